#pragma once

#include "platform/PowerService.h"

#include <string_view>

// What a D-Bus error reply to a power or session request means for the
// user: a policy or the user said no, no service was there to answer, or
// the service failed the request for a reason of its own.
PowerOutcome PowerOutcomeOfError(std::string_view errorName);

// The error says that nobody owns the name called: the service is not
// running (as opposed to running and refusing).
bool NobodyOwnsTheName(std::string_view errorName);
