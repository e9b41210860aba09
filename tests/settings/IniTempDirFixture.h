/*
 * Gives each test its own temporary directory, with helpers to name files in it, make folders with
 * chosen permission bits, and read or write whole files as raw bytes. Before removing anything,
 * the destructor gives the owner full access on every entry, so folders a test locked down can
 * still be walked and deleted.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh directory under the system's temporary directory, removed with
// everything in it (read-only parts included) when the object goes.
class IniTempDir
{
public:
    IniTempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowick-ini-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, which is why the pattern is kept in a writable
        // string.
        m_path = ::mkdtemp(pattern.data());
    }
    ~IniTempDir()
    {
        // Failures are collected here instead of thrown, so cleanup cannot throw out of the
        // destructor.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored))
            std::filesystem::permissions(
                entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::permissions(
            m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    IniTempDir(const IniTempDir&) = delete;
    IniTempDir& operator=(const IniTempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    // A folder in here with the given permission bits.
    std::string folder(const std::string& name, unsigned mode) const
    {
        const std::filesystem::path folder = m_path / name;
        std::filesystem::create_directories(folder);
        // The bits replace the folder's mode outright, so a mode of 0 leaves the folder with no
        // access at all.
        std::filesystem::permissions(folder, std::filesystem::perms(mode));
        return folder.string();
    }

    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path m_path;
};
