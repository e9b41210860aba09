#pragma once

#include "platform/AtomicFile.h"

// POSIX files: the new content goes to a temporary file beside the target,
// is flushed to disk and renamed over the target; the directory is flushed
// after the rename. A symbolic link is followed, so the file it points to is
// replaced and the link stays.
class LinuxAtomicFile final : public AtomicFile
{
public:
    std::optional<Stamp> stamp(const std::string& path) const override;
    Content read(const std::string& path) const override;
    std::optional<State> replace(const std::string& path, std::string_view bytes) override;
};
