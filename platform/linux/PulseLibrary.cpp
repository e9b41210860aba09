/*
 * Loads libpulse at run time with dlopen and fills a table of function pointers through dlsym,
 * once per process.
 */
#include "platform/linux/PulseLibrary.h"

#include <dlfcn.h>

namespace {

// Fills every function from the library; false when any is missing.
bool resolve(void* library, PulseLibrary& pulse)
{
    bool complete = true;
    // The templated lambda takes each member's pointer type; one missing symbol clears complete,
    // but the rest are still looked up.
    auto find = [library, &complete]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        complete = complete && function != nullptr;
    };
#define TALLOWICK_PULSE_RESOLVE(name) find(pulse.name, #name);
    TALLOWICK_PULSE_FUNCTIONS(TALLOWICK_PULSE_RESOLVE)
#undef TALLOWICK_PULSE_RESOLVE
    return complete;
}

} // namespace

const PulseLibrary* PulseLibrary::load()
{
    // The static is initialised once, even across threads; a failed load stays nullptr and is
    // never retried.
    static const PulseLibrary* const loaded = []() -> const PulseLibrary* {
        void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static PulseLibrary pulse;
        return resolve(library, pulse) ? &pulse : nullptr;
    }();
    return loaded;
}
