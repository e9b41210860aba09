/*
 * Defines the timer's logging category, which shows warnings and above by default.
 */
#include "timer/TimerLogging.h"

Q_LOGGING_CATEGORY(lcTimer, "tallowick.timer", QtWarningMsg)
