#pragma once

#include "platform/AtomicFile.h"

// Windows files: the new content goes to a temporary file
// ".<name>.<n>.tmp" beside the target, written through to the disk and
// flushed, then put in the target's place in one step: ReplaceFileW keeps
// the old file's attributes and security, MoveFileExW (write-through) makes
// a new file. A kill at any moment leaves the old or the new whole file.
// A file in the ANSI code page (an older installation's) is read as UTF-8.
// Windows' access control decides who may write where, so no place is
// refused beforehand.
class WindowsAtomicFile final : public AtomicFile
{
public:
    std::optional<Stamp> stamp(const std::string& path) const override;
    Content read(const std::string& path, std::uint64_t sizeLimit = NoSizeLimit) const override;
    std::optional<State> replace(const std::string& path, std::string_view bytes) override;
    bool remove(const std::string& path) override;
    std::string refusal(const std::string& path) const override;
    void removeLeftovers(const std::string& path) override;
};
