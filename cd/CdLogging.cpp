#include "cd/CdLogging.h"

// Warnings only, unless QT_LOGGING_RULES asks for more.
Q_LOGGING_CATEGORY(lcCd, "tallowick.cd", QtWarningMsg)
