#pragma once

#include "platform/linux/DefaultSinkState.h"
#include "platform/linux/PulseLibrary.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

// One connection to the sound server, served by libpulse's threaded main
// loop, feeding the server's events to the default-sink state. It is made at
// the first lock() and anew at the next lock() after it was lost; a server
// that does not get the connection ready within a few seconds is taken for
// hung, and the connection dropped. Never starts a server.
//
// Everything here lives under the main loop's lock, except the settled
// flag, which the caller's bounded wait watches under its own mutex.
class PulseConnection final : private SinkQuestions
{
public:
    // A call that starts a connection waits at most settleWait for it to
    // learn the default sink, so that the first press after a start acts.
    explicit PulseConnection(std::chrono::milliseconds settleWait)
        : m_settleWait(settleWait)
    {
    }
    ~PulseConnection() override;
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Takes the main loop's lock, connecting first when no connection
    // stands; false without libpulse.
    bool lock();
    void unlock() { m_pulse->pa_threaded_mainloop_unlock(m_loop); }

    // Under the lock: the default sink when the connection is ready.
    DefaultSinkState* sink() { return m_context && m_ready ? &m_sink : nullptr; }

private:
    bool startLoop();
    void connect();
    void drop();
    void waitSettled();

    void askServerInfo() override;
    bool askSinkNamed(const std::string& name) override;
    bool askSinkNumbered(std::uint32_t index) override;
    void askSinkList() override;
    void setSinkVolume(std::uint32_t index, const std::vector<std::uint32_t>& volume) override;
    void settled() override;

    static void onState(pa_context* context, void* self);
    static void onSubscription(
        pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* self);
    static void onServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void onSinkInfo(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void onSinkListEntry(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void onSettleLimit(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self);

    const std::chrono::milliseconds m_settleWait;
    const PulseLibrary* m_pulse = nullptr;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_time_event* m_settleLimit = nullptr;
    bool m_ready = false;
    // The last connection hung: the next one is not waited for.
    bool m_lastHung = false;
    DefaultSinkState m_sink { *this };

    std::mutex m_settledMutex;
    std::condition_variable m_settledChanged;
    bool m_settled = false;
};
