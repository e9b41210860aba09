#include "platform/linux/PulseSoundDevices.h"

#include <pulse/pulseaudio.h>

namespace {

struct Query
{
    int sinks = 0;
    bool done = false;
};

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
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Tallowick");
    Query query;
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_context_state_t state;
        while ((state = pa_context_get_state(context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
            pa_mainloop_iterate(loop, 1, nullptr);
        if (state == PA_CONTEXT_READY) {
            pa_operation* op = pa_context_get_sink_info_list(context, onSink, &query);
            while (op && !query.done && pa_operation_get_state(op) == PA_OPERATION_RUNNING)
                pa_mainloop_iterate(loop, 1, nullptr);
            if (op)
                pa_operation_unref(op);
        }
        pa_context_disconnect(context);
    }
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return query.sinks;
}
