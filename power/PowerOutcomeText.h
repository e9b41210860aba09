#pragma once

#include "platform/PowerService.h"
#include "power/PowerAction.h"

#include <optional>
#include <string>

// The status line's words for a power action that did not start: the
// action's name (as the warning window spells it) and one text per cause.
// Nothing for an action that started.
std::optional<std::string> PowerOutcomeText(PowerAction action, PowerOutcome outcome);
