#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Whole-file access for small text files that must never be seen half
// written: replace() puts the new content in place in one step, so a reader,
// or the file left behind by a crash, holds either the old or the new whole
// content. Files in places that another user controls (see refusal()) are
// neither read nor written.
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
        std::string error; // why a Failed read failed, for the user
    };

    static constexpr std::uint64_t NoSizeLimit = UINT64_MAX;

    virtual ~AtomicFile() = default;

    // The file's current stamp; nullopt when it is missing or cannot be examined.
    virtual std::optional<Stamp> stamp(const std::string& path) const = 0;

    // The whole content. Missing: no such file; Failed: it exists but cannot
    // be read as a regular file, it is larger than sizeLimit bytes (then
    // nothing of it is read), or it is a link into a folder that does not
    // exist, so that it could not be created either.
    virtual Content read(const std::string& path, std::uint64_t sizeLimit = NoSizeLimit) const = 0;

    // Replaces the file's content atomically, keeping its permissions and
    // owner (a new file gets the default owner and mode 0644 under the
    // umask); the new content is never
    // readable by more users than the old. Fails, leaving the file as it
    // was, when the file or its directory is read-only, the place is refused
    // or anything on the way fails. Returns the state of the new file.
    virtual std::optional<State> replace(const std::string& path, std::string_view bytes) = 0;

    // Removes the file (a link itself, not what it names). True when it is
    // gone or was never there; false when it stays or the place is refused.
    virtual bool remove(const std::string& path) = 0;

    // Why the file must not be read or written where it is (it, a link or a
    // folder on the way is another user's or others can write it); empty
    // when it may.
    virtual std::string refusal(const std::string& path) const = 0;

    // Removes what replacements of this file that were killed before their
    // end left beside it. Only for a moment when no replacement of the file
    // is under way.
    virtual void removeLeftovers(const std::string& path) = 0;
};
