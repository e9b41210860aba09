#include "platform/windows/NoSystemActions.h"

#include <QTimer>

namespace {

class NoCDDriveFinder final : public CDDriveFinder
{
public:
    std::optional<CDDrive> FindCDDrive() const override { return std::nullopt; }
};

class NoCDDevice final : public CDDevice
{
public:
    bool moveTray(const std::string&, bool) override { return false; }
    std::uint64_t mediumSize(const std::string&) const override { return 0; }
    std::string mountPoint(const std::string&) const override { return {}; }
};

// Nothing ever changes without drives; the start still counts as a change.
class NoDiscChangeWatch final : public DiscChangeWatch
{
public:
    void start(std::function<void()> changed) override
    {
        m_watching = true;
        QTimer::singleShot(0, [changed = std::move(changed)] { changed(); });
    }
    void stop() override { m_watching = false; }
    bool isWatching() const override { return m_watching; }

private:
    bool m_watching = false;
};

} // namespace

void NoPowerService::request(PowerRequest, PowerOutcomeHandler onOutcome)
{
    QTimer::singleShot(0, [onOutcome = std::move(onOutcome)] { onOutcome(PowerOutcome::NoService); });
}

CDDriveLayer createNoCDDriveLayer()
{
    return CDDriveLayer { std::make_unique<NoCDDriveFinder>(), std::make_unique<NoCDDevice>(),
        std::make_unique<NoDiscChangeWatch>() };
}
