/*
 * Holds one function pointer for each libpulse entry point in the list macro. Each pointer is
 * typed with decltype of the library's own declaration, so calls through it are checked against
 * the real signature. load() hands out such a table, or nullptr when the library or any listed
 * function is absent. forget drops the caller's reference to an operation whose outcome arrives
 * only through its callback. Because the list macro drives both the member declarations and the
 * set of names, adding a function to the list is enough to add its member.
 */
#pragma once

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

// Every function of libpulse that the sound backend calls.
#define TALLOWICK_PULSE_FUNCTIONS(F)                                                                         \
    F(pa_threaded_mainloop_new)                                                                              \
    F(pa_threaded_mainloop_free)                                                                             \
    F(pa_threaded_mainloop_start)                                                                            \
    F(pa_threaded_mainloop_stop)                                                                             \
    F(pa_threaded_mainloop_lock)                                                                             \
    F(pa_threaded_mainloop_unlock)                                                                           \
    F(pa_threaded_mainloop_get_api)                                                                          \
    F(pa_context_new)                                                                                        \
    F(pa_context_connect)                                                                                    \
    F(pa_context_disconnect)                                                                                 \
    F(pa_context_unref)                                                                                      \
    F(pa_context_get_state)                                                                                  \
    F(pa_context_set_state_callback)                                                                         \
    F(pa_context_set_subscribe_callback)                                                                     \
    F(pa_context_subscribe)                                                                                  \
    F(pa_context_get_server_info)                                                                            \
    F(pa_context_get_sink_info_by_name)                                                                      \
    F(pa_context_get_sink_info_by_index)                                                                     \
    F(pa_context_get_sink_info_list)                                                                         \
    F(pa_context_set_sink_volume_by_index)                                                                   \
    F(pa_context_rttime_new)                                                                                 \
    F(pa_rtclock_now)                                                                                        \
    F(pa_operation_unref)

// libpulse, loaded at the first use rather than at every start of the
// program (it pulls in many codec libraries), and kept loaded.
struct PulseLibrary
{
    // The library; nullptr when it or one of its functions is missing.
    static const PulseLibrary* load();

    // Operations are followed through their callbacks only.
    void forget(pa_operation* operation) const
    {
        // libpulse returns a null operation when a request could not be started, so a failed call
        // can be handed here just like a started one.
        if (operation)
            pa_operation_unref(operation);
    }

// Each member shares the function's name, so unqualified calls inside the struct, such as the one
// in forget, go through the member pointer rather than the linked symbol; all pointers start null
// until load fills them.
#define TALLOWICK_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    TALLOWICK_PULSE_FUNCTIONS(TALLOWICK_PULSE_MEMBER)
#undef TALLOWICK_PULSE_MEMBER
};
