#pragma once

#include <string>
#include <vector>

// Arguments joined into one Windows command line so that the C runtime's
// and CommandLineToArgvW's rules split it back into the same arguments:
// an argument with a space, a tab or a double quote (or an empty one) is put
// in double quotes; inside, a quote is escaped with a backslash and the
// backslashes right before a quote or the closing quote are doubled.
std::string JoinCommandLine(const std::vector<std::string>& arguments);
