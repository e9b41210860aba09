#include "power/SystemPower.h"

#include "controls/StatusLine.h"
#include "platform/PowerService.h"
#include "power/PowerLogging.h"
#include "power/PowerOutcomeText.h"

#include <optional>


namespace {

// Nothing for a value that is no action.
std::optional<PowerRequest> RequestFor(PowerAction action)
{
    switch (action) {
    case PowerAction::Shutdown:
        return PowerRequest::PowerOff;
    case PowerAction::Reboot:
        return PowerRequest::Reboot;
    case PowerAction::Logoff:
        return PowerRequest::LogOff;
    case PowerAction::Standby:
        return PowerRequest::Suspend;
    }
    return std::nullopt;
}

} // namespace

void SystemPower::DoPowerAction(PowerAction action)
{
    qCDebug(lcPower) << "DoPowerAction" << int(action);
    const std::optional<PowerRequest> request = RequestFor(action);
    if (!request)
        return;
    m_service.request(*request, [this, action](PowerOutcome outcome) {
        const auto text = PowerOutcomeText(action, outcome);
        if (!text) {
            qCDebug(lcPower) << "power action" << int(action) << "started";
            return;
        }
        qCWarning(lcPower).noquote() << QString::fromStdString(*text);
        m_status.setStatus(*text);
    });
}
