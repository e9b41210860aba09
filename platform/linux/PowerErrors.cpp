/*
 * Sorts D-Bus error names into power outcomes by exact string match, refusals first, then unowned
 * names and transport errors, with everything else counted as a failure of the service.
 */
#include "platform/linux/PowerErrors.h"

#include <array>

PowerOutcome PowerOutcomeOfError(std::string_view errorName)
{
    static constexpr std::array<std::string_view, 5> NotAllowed { "org.freedesktop.DBus.Error.AccessDenied",
        "org.freedesktop.DBus.Error.AuthFailed", "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
        "org.freedesktop.PolicyKit1.Error.NotAuthorized", "org.freedesktop.PolicyKit1.Error.Cancelled" };
    static constexpr std::array<std::string_view, 6> NoService { "org.freedesktop.DBus.Error.NoReply",
        "org.freedesktop.DBus.Error.Timeout", "org.freedesktop.DBus.Error.TimedOut",
        "org.freedesktop.DBus.Error.Disconnected", "org.freedesktop.DBus.Error.NoServer",
        "org.freedesktop.DBus.Error.NoNetwork" };
    for (const std::string_view name : NotAllowed) {
        if (errorName == name)
            return PowerOutcome::NotAllowed;
    }
    // The two unowned-name errors join the transport errors below as NoService.
    if (NobodyOwnsTheName(errorName))
        return PowerOutcome::NoService;
    for (const std::string_view name : NoService) {
        if (errorName == name)
            return PowerOutcome::NoService;
    }
    // A name on neither list, or any unknown name, is Failed.
    return PowerOutcome::Failed;
}

bool NobodyOwnsTheName(std::string_view errorName)
{
    // Exact comparisons only; a name that merely starts with these does not match.
    return errorName == "org.freedesktop.DBus.Error.ServiceUnknown"
        || errorName == "org.freedesktop.DBus.Error.NameHasNoOwner";
}
