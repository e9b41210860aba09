/*
 * Reboot with NoService gives "Reboot failed: no service answered"; Started gives nothing.
 */
#include "power/PowerOutcomeText.h"

std::optional<std::string> PowerOutcomeText(PowerAction action, PowerOutcome outcome)
{
    const char* cause = nullptr;
    switch (outcome) {
    case PowerOutcome::Started:
        return std::nullopt;
    case PowerOutcome::NotAllowed:
        cause = "not allowed";
        break;
    case PowerOutcome::NoService:
        cause = "no service answered";
        break;
    case PowerOutcome::Failed:
        cause = "refused by the system";
        break;
    }
    return std::string(PowerActionName(action)) + " failed: " + cause;
}
