#pragma once

#include "platform/CDDriveFinder.h"

// Reports the drive a test sets; no drive by default.
class FakeCDDriveFinder final : public CDDriveFinder
{
public:
    std::optional<CDDrive> FindCDDrive() const override { return m_drive; }
    void setDrive(std::optional<CDDrive> drive) { m_drive = std::move(drive); }

private:
    std::optional<CDDrive> m_drive;
};
