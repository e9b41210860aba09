#include "platform/linux/PulseMixer.h"

#include "platform/linux/PulseVolumeScale.h"

#include <QLoggingCategory>

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcSound, "tallowick.sound", QtWarningMsg)

namespace {

// libpulse and its many codec libraries are loaded at the first use, not at
// every start of the program.
struct Pulse
{
    void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);

#define TALLOWICK_PULSE_FUNCTION(name)                                                                       \
    decltype(&::name) name = library ? reinterpret_cast<decltype(&::name)>(dlsym(library, #name)) : nullptr
    TALLOWICK_PULSE_FUNCTION(pa_threaded_mainloop_new);
    TALLOWICK_PULSE_FUNCTION(pa_threaded_mainloop_free);
    TALLOWICK_PULSE_FUNCTION(pa_threaded_mainloop_start);
    TALLOWICK_PULSE_FUNCTION(pa_threaded_mainloop_stop);
    TALLOWICK_PULSE_FUNCTION(pa_threaded_mainloop_lock);
    TALLOWICK_PULSE_FUNCTION(pa_threaded_mainloop_unlock);
    TALLOWICK_PULSE_FUNCTION(pa_threaded_mainloop_get_api);
    TALLOWICK_PULSE_FUNCTION(pa_context_new);
    TALLOWICK_PULSE_FUNCTION(pa_context_connect);
    TALLOWICK_PULSE_FUNCTION(pa_context_disconnect);
    TALLOWICK_PULSE_FUNCTION(pa_context_unref);
    TALLOWICK_PULSE_FUNCTION(pa_context_get_state);
    TALLOWICK_PULSE_FUNCTION(pa_context_set_state_callback);
    TALLOWICK_PULSE_FUNCTION(pa_context_set_subscribe_callback);
    TALLOWICK_PULSE_FUNCTION(pa_context_subscribe);
    TALLOWICK_PULSE_FUNCTION(pa_context_get_server_info);
    TALLOWICK_PULSE_FUNCTION(pa_context_get_sink_info_by_name);
    TALLOWICK_PULSE_FUNCTION(pa_context_get_sink_info_by_index);
    TALLOWICK_PULSE_FUNCTION(pa_context_get_sink_info_list);
    TALLOWICK_PULSE_FUNCTION(pa_context_set_sink_volume_by_index);
    TALLOWICK_PULSE_FUNCTION(pa_context_rttime_new);
    TALLOWICK_PULSE_FUNCTION(pa_rtclock_now);
    TALLOWICK_PULSE_FUNCTION(pa_operation_unref);
#undef TALLOWICK_PULSE_FUNCTION

    bool usable() const
    {
        return pa_threaded_mainloop_new && pa_threaded_mainloop_free && pa_threaded_mainloop_start
            && pa_threaded_mainloop_stop && pa_threaded_mainloop_lock && pa_threaded_mainloop_unlock
            && pa_threaded_mainloop_get_api && pa_context_new && pa_context_connect && pa_context_disconnect
            && pa_context_unref && pa_context_get_state && pa_context_set_state_callback
            && pa_context_set_subscribe_callback && pa_context_subscribe && pa_context_get_server_info
            && pa_context_get_sink_info_by_name && pa_context_get_sink_info_by_index
            && pa_context_get_sink_info_list && pa_context_set_sink_volume_by_index && pa_context_rttime_new
            && pa_rtclock_now && pa_operation_unref;
    }

    // Operations are followed through their callbacks only.
    void forget(pa_operation* operation) const
    {
        if (operation)
            pa_operation_unref(operation);
    }
};

// A connection that is not ready with its default sink by then is taken for
// a server that hangs, and dropped.
constexpr pa_usec_t SettleLimitUsec = 5 * PA_USEC_PER_SEC;

} // namespace

// Everything below the lock of the threaded main loop, except the settled
// flag, which the caller's bounded wait watches under its own mutex.
struct PulseMixer::Connection
{
    explicit Connection(std::chrono::milliseconds settleWait)
        : m_settleWait(settleWait)
    {
    }
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Takes the main loop's lock, connecting first when no connection
    // stands; false without libpulse.
    bool lock();
    void unlock() { m_pulse->pa_threaded_mainloop_unlock(m_loop); }

    bool ready() const { return m_context && m_ready; }
    std::optional<std::uint32_t> word() const;
    void write(std::uint32_t word);
    int sinks() const { return ready() ? m_sinkCount : 0; }

private:
    bool startLoop();
    void connect();
    void drop();
    void settle();
    void waitSettled();
    void requestServerInfo();
    void requestSink(const char* name);
    void requestSinkList();

    static void onState(pa_context* context, void* self);
    static void onSubscription(
        pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void onSinkListEntry(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void onSettleLimit(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self);

    const std::chrono::milliseconds m_settleWait;
    const Pulse* m_pulse = nullptr;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_time_event* m_settleLimit = nullptr;
    bool m_ready = false;
    // The last connection hung: the next one is not waited for.
    bool m_lastHung = false;

    bool m_haveSink = false;
    std::uint32_t m_sinkIndex = 0;
    pa_cvolume m_volume {};
    // Counts the writes; a sink report asked for before the latest write
    // may carry an older volume than the one written.
    unsigned m_writes = 0;
    std::deque<unsigned> m_sinkRequests;
    int m_sinkCount = 0;
    int m_listed = 0;

    std::mutex m_settledMutex;
    std::condition_variable m_settledChanged;
    bool m_settled = false;
};

PulseMixer::Connection::~Connection()
{
    if (!m_loop)
        return;
    m_pulse->pa_threaded_mainloop_stop(m_loop);
    drop();
    m_pulse->pa_threaded_mainloop_free(m_loop);
}

bool PulseMixer::Connection::startLoop()
{
    static const Pulse pulse;
    if (!pulse.usable()) {
        qCDebug(lcSound) << "libpulse is not available";
        return false;
    }
    m_pulse = &pulse;
    m_loop = pulse.pa_threaded_mainloop_new();
    if (m_loop && pulse.pa_threaded_mainloop_start(m_loop) < 0) {
        pulse.pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
    return m_loop != nullptr;
}

bool PulseMixer::Connection::lock()
{
    if (!m_loop && !startLoop())
        return false;
    m_pulse->pa_threaded_mainloop_lock(m_loop);
    if (m_context)
        return true;
    const bool wait = !m_lastHung;
    connect();
    if (!wait || !m_context)
        return true;
    unlock();
    waitSettled();
    m_pulse->pa_threaded_mainloop_lock(m_loop);
    return true;
}

void PulseMixer::Connection::connect()
{
    {
        std::lock_guard<std::mutex> guard(m_settledMutex);
        m_settled = false;
    }
    pa_mainloop_api* api = m_pulse->pa_threaded_mainloop_get_api(m_loop);
    m_context = m_pulse->pa_context_new(api, "Tallowick");
    if (!m_context)
        return;
    m_pulse->pa_context_set_state_callback(m_context, &Connection::onState, this);
    m_pulse->pa_context_set_subscribe_callback(m_context, &Connection::onSubscription, this);
    if (m_pulse->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        qCDebug(lcSound) << "no sound server";
        drop();
        return;
    }
    m_settleLimit = m_pulse->pa_context_rttime_new(
        m_context, m_pulse->pa_rtclock_now() + SettleLimitUsec, &Connection::onSettleLimit, this);
}

void PulseMixer::Connection::drop()
{
    if (m_settleLimit) {
        m_pulse->pa_threaded_mainloop_get_api(m_loop)->time_free(m_settleLimit);
        m_settleLimit = nullptr;
    }
    if (m_context) {
        m_pulse->pa_context_set_state_callback(m_context, nullptr, nullptr);
        m_pulse->pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        m_pulse->pa_context_disconnect(m_context);
        m_pulse->pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_ready = false;
    m_haveSink = false;
    m_sinkCount = 0;
    m_listed = 0;
    m_sinkRequests.clear();
    settle();
}

void PulseMixer::Connection::settle()
{
    if (m_settleLimit) {
        m_pulse->pa_threaded_mainloop_get_api(m_loop)->time_free(m_settleLimit);
        m_settleLimit = nullptr;
    }
    {
        std::lock_guard<std::mutex> guard(m_settledMutex);
        m_settled = true;
    }
    m_settledChanged.notify_all();
}

void PulseMixer::Connection::waitSettled()
{
    std::unique_lock<std::mutex> guard(m_settledMutex);
    if (!m_settledChanged.wait_for(guard, m_settleWait, [this] { return m_settled; }))
        qCDebug(lcSound)
            << "the sound server did not answer in time; the connection goes on in the background";
}

std::optional<std::uint32_t> PulseMixer::Connection::word() const
{
    if (!ready() || !m_haveSink || m_volume.channels == 0)
        return std::nullopt;
    const std::uint32_t left = PulseVolumeScale::toChannel(m_volume.values[0]);
    const std::uint32_t right = PulseVolumeScale::toChannel(m_volume.values[m_volume.channels > 1 ? 1 : 0]);
    return left | (right << 16);
}

void PulseMixer::Connection::write(std::uint32_t word)
{
    if (!ready() || !m_haveSink || m_volume.channels == 0)
        return;
    // The first channel takes the left half, every other channel the right.
    const pa_volume_t left = PulseVolumeScale::fromChannel(std::uint16_t(word & 0xFFFF));
    const pa_volume_t right = PulseVolumeScale::fromChannel(std::uint16_t(word >> 16));
    for (unsigned channel = 0; channel < m_volume.channels; ++channel)
        m_volume.values[channel] = channel == 0 ? left : right;
    ++m_writes;
    m_pulse->forget(
        m_pulse->pa_context_set_sink_volume_by_index(m_context, m_sinkIndex, &m_volume, nullptr, nullptr));
}

void PulseMixer::Connection::requestServerInfo()
{
    m_pulse->forget(m_pulse->pa_context_get_server_info(m_context, &Connection::onServerInfo, this));
}

void PulseMixer::Connection::requestSink(const char* name)
{
    pa_operation* operation = name
        ? m_pulse->pa_context_get_sink_info_by_name(m_context, name, &Connection::onSinkInfo, this)
        : m_pulse->pa_context_get_sink_info_by_index(m_context, m_sinkIndex, &Connection::onSinkInfo, this);
    if (operation)
        m_sinkRequests.push_back(m_writes);
    m_pulse->forget(operation);
}

void PulseMixer::Connection::requestSinkList()
{
    m_pulse->forget(m_pulse->pa_context_get_sink_info_list(m_context, &Connection::onSinkListEntry, this));
}

void PulseMixer::Connection::onState(pa_context* context, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (context != c->m_context)
        return;
    switch (c->m_pulse->pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        qCDebug(lcSound) << "connected to the sound server";
        c->m_ready = true;
        c->m_lastHung = false;
        c->m_pulse->forget(c->m_pulse->pa_context_subscribe(context,
            pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr,
            nullptr));
        // Answers come in the order asked: the list is complete before the
        // default sink is known and the connection counts as settled.
        c->requestSinkList();
        c->requestServerInfo();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        qCDebug(lcSound) << "the sound server is gone";
        c->m_lastHung = false;
        c->drop();
        break;
    default:
        break;
    }
}

void PulseMixer::Connection::onSubscription(
    pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (context != c->m_context)
        return;
    const unsigned facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const unsigned kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        // The default sink may have moved, to headphones for example.
        c->requestServerInfo();
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
        if (kind == PA_SUBSCRIPTION_EVENT_CHANGE) {
            if (c->m_haveSink && index == c->m_sinkIndex)
                c->requestSink(nullptr);
        } else {
            c->requestSinkList();
            c->requestServerInfo();
        }
    }
}

void PulseMixer::Connection::onServerInfo(pa_context* context, const pa_server_info* info, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (context != c->m_context)
        return;
    if (info && info->default_sink_name && *info->default_sink_name) {
        c->requestSink(info->default_sink_name);
        return;
    }
    qCDebug(lcSound) << "the sound server has no default sink";
    c->m_haveSink = false;
    c->settle();
}

void PulseMixer::Connection::onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (context != c->m_context || c->m_sinkRequests.empty())
        return;
    if (eol == 0 && info) {
        const bool sameSink = c->m_haveSink && info->index == c->m_sinkIndex;
        // A report asked for before a later write of ours is out of date
        // for the volume; a newer report follows that write.
        if (!sameSink)
            qCDebug(lcSound) << "default sink" << info->name << "with" << info->volume.channels << "channels";
        if (!sameSink || c->m_sinkRequests.front() == c->m_writes) {
            c->m_sinkIndex = info->index;
            c->m_volume = info->volume;
            c->m_haveSink = true;
        }
        return;
    }
    c->m_sinkRequests.pop_front();
    if (eol < 0) {
        // The sink went away between the event and the question; the
        // server's own report of the new default follows.
        c->m_haveSink = false;
    }
    c->settle();
}

void PulseMixer::Connection::onSinkListEntry(
    pa_context* context, const pa_sink_info* info, int eol, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (context != c->m_context)
        return;
    if (eol == 0 && info) {
        ++c->m_listed;
        return;
    }
    if (eol > 0)
        c->m_sinkCount = c->m_listed;
    c->m_listed = 0;
}

void PulseMixer::Connection::onSettleLimit(
    pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* self)
{
    auto* c = static_cast<Connection*>(self);
    if (event != c->m_settleLimit)
        return;
    qCDebug(lcSound) << "the sound server hangs; the connection is dropped";
    c->m_lastHung = true;
    c->drop();
}

PulseMixer::PulseMixer(std::chrono::milliseconds settleWait)
    : m_connection(std::make_unique<Connection>(settleWait))
{
}

PulseMixer::~PulseMixer() = default;

std::optional<std::uint32_t> PulseMixer::volumeWord()
{
    if (!m_connection->lock())
        return std::nullopt;
    const std::optional<std::uint32_t> word = m_connection->word();
    m_connection->unlock();
    return word;
}

void PulseMixer::setVolumeWord(std::uint32_t word)
{
    if (!m_connection->lock())
        return;
    m_connection->write(word);
    m_connection->unlock();
}

int PulseMixer::count() const
{
    if (!m_connection->lock())
        return 0;
    const int sinks = m_connection->sinks();
    m_connection->unlock();
    return sinks;
}
