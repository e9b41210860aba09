#include "power/PowerOutcomeText.h"

#include "power/PowerActionNames.h"

std::optional<std::string> PowerOutcomeText(int powerActionIndex, PowerOutcome outcome)
{
    if (powerActionIndex < 0 || powerActionIndex >= int(PowerActionNames.size()))
        return std::nullopt;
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
    return std::string(PowerActionNames[size_t(powerActionIndex)]) + " failed: " + cause;
}
