#include "core/Logging.h"

// Warnings only, unless QT_LOGGING_RULES asks for more.
Q_LOGGING_CATEGORY(lcCore, "tallowick.core", QtWarningMsg)
