#pragma once

#include "platform/CDDriveLayer.h"

// The drives that the kernel's CD driver lists, the mount table and its
// watch; or the stand-in system that TALLOWICK_TEST_CD_DRIVE names (see
// TestCDDriveMarker), for end-to-end tests only.
CDDriveLayer createLinuxCDDriveLayer();
