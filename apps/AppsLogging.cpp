#include "apps/AppsLogging.h"

// Warnings only, unless QT_LOGGING_RULES asks for more.
Q_LOGGING_CATEGORY(lcApps, "tallowick.apps", QtWarningMsg)
