#include "power/SystemPower.h"

#include "platform/PowerService.h"
#include "power/PowerLogging.h"
#include "power/PowerOutcomeText.h"

#include <array>

void SystemPower::DoPowerAction(int powerActionIndex)
{
    qCDebug(lcPower) << "DoPowerAction" << powerActionIndex;
    static constexpr std::array requests { PowerRequest::PowerOff, PowerRequest::Reboot, PowerRequest::LogOff,
        PowerRequest::Suspend };
    if (powerActionIndex < 0 || powerActionIndex >= int(requests.size()))
        return;
    m_service.request(requests[size_t(powerActionIndex)], [this, powerActionIndex](PowerOutcome outcome) {
        const auto text = PowerOutcomeText(powerActionIndex, outcome);
        if (!text) {
            qCDebug(lcPower) << "power action" << powerActionIndex << "started";
            return;
        }
        qCWarning(lcPower).noquote() << QString::fromStdString(*text);
        if (m_report)
            m_report(*text);
    });
}
