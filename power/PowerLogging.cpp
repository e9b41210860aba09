#include "power/PowerLogging.h"

// Warnings only, unless QT_LOGGING_RULES asks for more.
Q_LOGGING_CATEGORY(lcPower, "tallowick.power", QtWarningMsg)
