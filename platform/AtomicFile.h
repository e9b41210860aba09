#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Whole-file access for small text files that must never be seen half
// written: replace() puts the new content in place in one step, so a reader,
// or the file left behind by a crash, holds either the old or the new whole
// content.
class AtomicFile
{
public:
    // Identifies one version of a file on disk: a change of content or a
    // replacement changes at least one field.
    struct Stamp
    {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };

    // settled: the file's times are old enough that a later change could not
    // carry the same times, so an equal stamp means equal content.
    struct State
    {
        Stamp stamp;
        bool settled = false;
    };

    enum class ReadStatus { Ok, Missing, Failed };
    struct Content
    {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        State state; // taken before the bytes were read
    };

    virtual ~AtomicFile() = default;

    // The file's current stamp; nullopt when it is missing or cannot be examined.
    virtual std::optional<Stamp> stamp(const std::string& path) const = 0;

    // The whole content. Missing: no such file; Failed: it exists but cannot
    // be read as a regular file.
    virtual Content read(const std::string& path) const = 0;

    // Replaces the file's content atomically, keeping its permissions (a new
    // file gets the default ones). Fails, leaving the file as it was, when
    // the file or its directory is read-only or anything on the way fails.
    // Returns the state of the new file.
    virtual std::optional<State> replace(const std::string& path, std::string_view bytes) = 0;
};

// The backend of the system the program was built for.
std::unique_ptr<AtomicFile> createAtomicFile();
