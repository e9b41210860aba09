#pragma once

#include "apps/AppListModel.h"

#include <array>
#include <string>
#include <vector>

// The rows of an application list as { title, path, key }.
inline std::vector<std::array<std::string, 3>> AppRows(const AppListModel& list)
{
    std::vector<std::array<std::string, 3>> rows;
    for (int n = 0; n < list.appCount(); ++n)
        rows.push_back({ list.appTitle(n), list.appPath(n), list.appKey(n) });
    return rows;
}
