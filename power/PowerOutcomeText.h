#pragma once

#include "platform/PowerService.h"

#include <optional>
#include <string>

// The status line's words for a power action that did not start: the
// action's name (as the warning window spells it) and one text per cause.
// Nothing for an action that started, or for an index that is no action.
std::optional<std::string> PowerOutcomeText(int powerActionIndex, PowerOutcome outcome);
