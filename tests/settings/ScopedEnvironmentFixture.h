/*
 * Lets a test set or unset environment variables, then puts back, on destruction, the values they
 * had before it touched them.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Sets or unsets environment variables for one test and restores them.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const char* name, std::optional<std::string> value)
    {
        const char* old = std::getenv(name);
        // The old value is copied into a string before setenv runs, and every call is saved, even
        // for a name that was set before.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        // Restoring newest first leaves each name at its oldest saved value. For example, with
        // HOME at "/a", setting it to "/b" and then unsetting it restores "/b" and then "/a".
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
