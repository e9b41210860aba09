#pragma once

#include <array>
#include <string>
#include <vector>

// The application list as plain rows { title, path, key }, for fakes of the
// pages that hold it (Interface declares these functions).
template <class Interface>
class FakeAppRows : public Interface
{
public:
    int appCount() const override { return int(apps.size()); }
    std::string appTitle(int n) const override { return apps.at(size_t(n))[0]; }
    std::string appPath(int n) const override { return apps.at(size_t(n))[1]; }
    std::string appKey(int n) const override { return apps.at(size_t(n))[2]; }
    void addApp(const std::string& title, const std::string& path, const std::string& key) override
    {
        apps.push_back({ title, path, key });
    }

    std::vector<std::array<std::string, 3>> apps;
};
