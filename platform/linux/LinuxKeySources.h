#pragma once

#include "platform/KeyStateSource.h"

// The kernel's keyboards, the desktop's global-shortcuts portal or X Record,
// chosen for the kind of session (platform/KeySourceChoice).
ChosenKeySource createLinuxKeySource();
