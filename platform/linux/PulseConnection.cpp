/*
 * Keeps one libpulse context on a threaded main loop, made lazily by lock(). When it starts a
 * connection, lock() may wait outside the loop lock on a condition variable until the connection
 * settles or settleWait passes. Loop callbacks first check that their context is still the current
 * one, then pass server and sink events to DefaultSinkState, which asks its questions back through
 * the SinkQuestions overrides. A timer on the loop drops a connection that has not settled in time
 * and marks it hung, so the next connection is not waited for.
 */
#include "platform/linux/PulseConnection.h"

#include <algorithm>

namespace {

// A connection that is not ready with its default sink by then is taken for
// a server that hangs, and dropped.
constexpr pa_usec_t SettleLimitUsec = 5 * PA_USEC_PER_SEC;

} // namespace

PulseConnection::~PulseConnection()
{
    // No loop means nothing was started, so there is nothing to stop.
    if (!m_loop)
        return;
    // The loop thread is stopped first, so no callback runs while drop() tears the context down
    // without the lock.
    m_pulse->pa_threaded_mainloop_stop(m_loop);
    drop();
    m_pulse->pa_threaded_mainloop_free(m_loop);
}

bool PulseConnection::startLoop()
{
    m_pulse = PulseLibrary::load();
    if (!m_pulse) {
        qCDebug(lcSound) << "libpulse is not available";
        return false;
    }
    m_loop = m_pulse->pa_threaded_mainloop_new();
    // A loop that fails to start is freed and cleared, so the next lock() tries again from the
    // start.
    if (m_loop && m_pulse->pa_threaded_mainloop_start(m_loop) < 0) {
        m_pulse->pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
    }
    return m_loop != nullptr;
}

bool PulseConnection::lock()
{
    if (!m_loop && !startLoop())
        return false;
    m_pulse->pa_threaded_mainloop_lock(m_loop);
    if (m_context)
        return true;
    // Whether to wait depends on how the last connection ended, read before a new one begins.
    const bool wait = !m_lastHung;
    connect();
    // A failed connect leaves m_context null and nothing to wait for; either way the lock is held
    // on return, and the caller learns readiness from sink().
    if (!wait || !m_context)
        return true;
    // The lock is released during the wait because the loop thread needs it to run the callbacks
    // that end in settled().
    unlock();
    waitSettled();
    m_pulse->pa_threaded_mainloop_lock(m_loop);
    return true;
}

void PulseConnection::connect()
{
    {
        std::lock_guard<std::mutex> guard(m_settledMutex);
        // Cleared before the new context, so the wait cannot see the last connection's flag.
        m_settled = false;
    }
    pa_mainloop_api* api = m_pulse->pa_threaded_mainloop_get_api(m_loop);
    m_context = m_pulse->pa_context_new(api, "Tallowick");
    if (!m_context)
        return;
    m_pulse->pa_context_set_state_callback(m_context, &PulseConnection::onState, this);
    m_pulse->pa_context_set_subscribe_callback(m_context, &PulseConnection::onSubscription, this);
    // PA_CONTEXT_NOAUTOSPAWN keeps libpulse from starting a server; on failure drop() also marks
    // the connection settled, so a waiting lock() returns at once.
    if (m_pulse->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        qCDebug(lcSound) << "no sound server";
        drop();
        return;
    }
    // Fires SettleLimitUsec after now on the loop unless settled() frees it first.
    m_settleLimit = m_pulse->pa_context_rttime_new(
        m_context, m_pulse->pa_rtclock_now() + SettleLimitUsec, &PulseConnection::onSettleLimit, this);
}

void PulseConnection::drop()
{
    if (m_context) {
        // The callbacks are cleared before disconnecting, so tearing down the context does not
        // call back into this object.
        m_pulse->pa_context_set_state_callback(m_context, nullptr, nullptr);
        m_pulse->pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        m_pulse->pa_context_disconnect(m_context);
        m_pulse->pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_ready = false;
    m_sink.clear();
    // A dropped connection also counts as settled: the limit timer is freed and any waiter wakes.
    settled();
}

void PulseConnection::settled()
{
    if (m_settleLimit) {
        m_pulse->pa_threaded_mainloop_get_api(m_loop)->time_free(m_settleLimit);
        m_settleLimit = nullptr;
    }
    {
        std::lock_guard<std::mutex> guard(m_settledMutex);
        m_settled = true;
    }
    // Notified after the mutex is released; every waiter rechecks m_settled.
    m_settledChanged.notify_all();
}

void PulseConnection::waitSettled()
{
    std::unique_lock<std::mutex> guard(m_settledMutex);
    // The predicate guards against spurious wakeups; on timeout the connection keeps going on the
    // loop and may still become ready.
    if (!m_settledChanged.wait_for(guard, m_settleWait, [this] { return m_settled; }))
        qCDebug(lcSound)
            << "the sound server did not answer in time; the connection goes on in the background";
}

void PulseConnection::askServerInfo()
{
    // The operation is handed to forget rather than kept; the answer comes through onServerInfo.
    m_pulse->forget(m_pulse->pa_context_get_server_info(m_context, &PulseConnection::onServerInfo, this));
}

bool PulseConnection::askSinkNamed(const std::string& name)
{
    pa_operation* operation = m_pulse->pa_context_get_sink_info_by_name(
        m_context, name.c_str(), &PulseConnection::onSinkInfo, this);
    m_pulse->forget(operation);
    // False when libpulse returned no operation, so the caller knows no answer will come.
    return operation != nullptr;
}

bool PulseConnection::askSinkNumbered(std::uint32_t index)
{
    pa_operation* operation
        = m_pulse->pa_context_get_sink_info_by_index(m_context, index, &PulseConnection::onSinkInfo, this);
    m_pulse->forget(operation);
    return operation != nullptr;
}

void PulseConnection::askSinkList()
{
    m_pulse->forget(
        m_pulse->pa_context_get_sink_info_list(m_context, &PulseConnection::onSinkListEntry, this));
}

void PulseConnection::setSinkVolume(std::uint32_t index, const std::vector<std::uint32_t>& volume)
{
    pa_cvolume levels {};
    // Values past PA_CHANNELS_MAX are dropped; an empty vector sends zero channels.
    levels.channels = std::uint8_t(std::min<std::size_t>(volume.size(), PA_CHANNELS_MAX));
    std::copy_n(volume.begin(), levels.channels, levels.values);
    m_pulse->forget(
        m_pulse->pa_context_set_sink_volume_by_index(m_context, index, &levels, nullptr, nullptr));
}

void PulseConnection::onState(pa_context* context, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    // A callback for a context already dropped is ignored.
    if (context != c->m_context)
        return;
    switch (c->m_pulse->pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        qCDebug(lcSound) << "connected to the sound server";
        c->m_ready = true;
        // A ready connection clears the hung mark, so a later reconnect is waited for again.
        c->m_lastHung = false;
        // Subscribes to sink and server events, which arrive in onSubscription.
        c->m_pulse->forget(c->m_pulse->pa_context_subscribe(context,
            pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr,
            nullptr));
        c->m_sink.connected();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        qCDebug(lcSound) << "the sound server is gone";
        // A failure that is not a hang also clears the mark, so the next lock() waits.
        c->m_lastHung = false;
        c->drop();
        break;
    default:
        break;
    }
}

void PulseConnection::onSubscription(
    pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    if (context != c->m_context)
        return;
    // The event type packs a facility and a kind; masks split them.
    const unsigned facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const unsigned kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER)
        c->m_sink.serverChanged();
    else if (facility == PA_SUBSCRIPTION_EVENT_SINK && kind == PA_SUBSCRIPTION_EVENT_CHANGE)
        c->m_sink.sinkChanged(index);
    else if (facility == PA_SUBSCRIPTION_EVENT_SINK)
        c->m_sink.sinkAddedOrRemoved();
}

void PulseConnection::onServerInfo(pa_context* context, const pa_server_info* info, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    if (context != c->m_context)
        return;
    // A missing info or default sink name is passed on as an empty name.
    c->m_sink.serverInfo(info && info->default_sink_name ? info->default_sink_name : "");
}

void PulseConnection::onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    if (context != c->m_context)
        return;
    // eol 0 with info is one sink; otherwise the answer has ended, and a negative eol passes true
    // as an error.
    if (eol == 0 && info) {
        const pa_cvolume& levels = info->volume;
        c->m_sink.sinkReported(SinkReport { info->index, info->name ? info->name : "",
            std::vector<std::uint32_t>(
                levels.values, levels.values + std::min<unsigned>(levels.channels, PA_CHANNELS_MAX)) });
        return;
    }
    c->m_sink.sinkAnswerEnded(eol < 0);
}

void PulseConnection::onSinkListEntry(pa_context* context, const pa_sink_info* info, int eol, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    if (context != c->m_context)
        return;
    if (eol == 0 && info)
        c->m_sink.sinkListed();
    else
        c->m_sink.sinkListEnded(eol > 0);
}

void PulseConnection::onSettleLimit(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* self)
{
    auto* c = static_cast<PulseConnection*>(self);
    // Only the current connection's limit counts.
    if (event != c->m_settleLimit)
        return;
    qCDebug(lcSound) << "the sound server hangs; the connection is dropped";
    // Marks the hang so the next lock() connects without waiting.
    c->m_lastHung = true;
    c->drop();
}
