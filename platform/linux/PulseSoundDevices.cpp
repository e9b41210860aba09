/*
 * Counts the server's sinks with a short-lived single-threaded libpulse main loop. count()
 * connects without spawning a server and iterates the loop until the context is ready or has
 * failed. It then asks for the sink list and iterates again until onSink sees the list's end or
 * the operation stops running. The library is opened once into a function-local static, and a
 * missing library or symbol makes the count 0.
 */
#include "platform/linux/PulseSoundDevices.h"

#include <pulse/pulseaudio.h>

#include <dlfcn.h>

namespace {

// libpulse and its many codec libraries are loaded only when the count is
// asked for, not at every start of the program.
struct Pulse
{
    // RTLD_LOCAL keeps libpulse's symbols out of the global namespace; the handle is never closed,
    // so the resolved pointers stay valid for the program's life.
    void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);

// Each member gets the function's own pointer type and stays null when the library did not open or
// lacks that symbol.
#define TALLOWICK_PULSE_FUNCTION(name)                                                                       \
    decltype(&::name) name = library ? reinterpret_cast<decltype(&::name)>(dlsym(library, #name)) : nullptr
    TALLOWICK_PULSE_FUNCTION(pa_mainloop_new);
    TALLOWICK_PULSE_FUNCTION(pa_mainloop_get_api);
    TALLOWICK_PULSE_FUNCTION(pa_mainloop_iterate);
    TALLOWICK_PULSE_FUNCTION(pa_mainloop_free);
    TALLOWICK_PULSE_FUNCTION(pa_context_new);
    TALLOWICK_PULSE_FUNCTION(pa_context_connect);
    TALLOWICK_PULSE_FUNCTION(pa_context_get_state);
    TALLOWICK_PULSE_FUNCTION(pa_context_get_sink_info_list);
    TALLOWICK_PULSE_FUNCTION(pa_context_disconnect);
    TALLOWICK_PULSE_FUNCTION(pa_context_unref);
    TALLOWICK_PULSE_FUNCTION(pa_operation_get_state);
    TALLOWICK_PULSE_FUNCTION(pa_operation_unref);
#undef TALLOWICK_PULSE_FUNCTION

    bool usable() const
    {
        return pa_mainloop_new && pa_mainloop_get_api && pa_mainloop_iterate && pa_mainloop_free
            && pa_context_new && pa_context_connect && pa_context_get_state && pa_context_get_sink_info_list
            && pa_context_disconnect && pa_context_unref && pa_operation_get_state && pa_operation_unref;
    }
};

struct Query
{
    int sinks = 0;
    bool done = false;
};

// libpulse calls this once per sink with eol 0, then once with a nonzero eol (negative on
// failure); either end marks the query done.
void onSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    auto* query = static_cast<Query*>(userdata);
    if (eol != 0)
        query->done = true;
    else if (info)
        ++query->sinks;
}

} // namespace

int PulseSoundDevices::count() const
{
    // Initialised once, thread-safely, on the first call; later calls reuse the resolved pointers.
    static const Pulse pulse;
    if (!pulse.usable())
        return 0;
    pa_mainloop* loop = pulse.pa_mainloop_new();
    pa_context* context = pulse.pa_context_new(pulse.pa_mainloop_get_api(loop), "Tallowick");
    Query query;
    if (pulse.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_context_state_t state;
        // Blocks in each iteration until the state is READY or no longer good (failed or
        // terminated).
        while ((state = pulse.pa_context_get_state(context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
            pulse.pa_mainloop_iterate(loop, 1, nullptr);
        if (state == PA_CONTEXT_READY) {
            pa_operation* op = pulse.pa_context_get_sink_info_list(context, onSink, &query);
            // A cancelled or finished operation also ends the wait, so a dropped connection cannot
            // leave this loop spinning without its final callback.
            while (op && !query.done && pulse.pa_operation_get_state(op) == PA_OPERATION_RUNNING)
                pulse.pa_mainloop_iterate(loop, 1, nullptr);
            if (op)
                pulse.pa_operation_unref(op);
        }
        pulse.pa_context_disconnect(context);
    }
    pulse.pa_context_unref(context);
    pulse.pa_mainloop_free(loop);
    // Sinks counted before a failure are still returned; a refused connection gives 0.
    return query.sinks;
}
