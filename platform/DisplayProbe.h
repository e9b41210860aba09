#pragma once

#include <string>

// Whether the named X display accepts a connection. Qt aborts when it
// cannot reach its display, so the program asks first.
bool XDisplayReachable(const std::string& display);
