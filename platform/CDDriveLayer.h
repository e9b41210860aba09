#pragma once

#include "platform/CDDevice.h"
#include "platform/CDDriveFinder.h"
#include "platform/DiscChangeWatch.h"

#include <memory>

// The drive search, the drive and the disc watch, made together because
// they must look at the same drives and the same mount table.
struct CDDriveLayer
{
    std::unique_ptr<CDDriveFinder> finder;
    std::unique_ptr<CDDevice> device;
    std::unique_ptr<DiscChangeWatch> watch;
};

inline constexpr const char* TestCDDriveVariable = "TALLOWICK_TEST_CD_DRIVE";
inline constexpr const char* TestCDDriveMarker = "tallowick-test-cd-drive";
