#pragma once

#include "platform/AtomicFile.h"

// POSIX files: the new content goes to a temporary file ".<name>.<n>.tmp"
// beside the target, which gets the target's owner and mode before its
// first byte, is flushed to disk and renamed over the target; the directory
// is flushed after the rename. The user's own symbolic links are followed,
// so the file a link names is replaced (or created) and the link stays.
// Refused (see SafePath): a link that another user owns, and a folder on
// the way that another user owns or can write.
class LinuxAtomicFile final : public AtomicFile
{
public:
    std::optional<Stamp> stamp(const std::string& path) const override;
    Content read(const std::string& path, std::uint64_t sizeLimit = NoSizeLimit) const override;
    std::optional<State> replace(const std::string& path, std::string_view bytes) override;
    bool remove(const std::string& path) override;
    std::string refusal(const std::string& path) const override;
    void removeLeftovers(const std::string& path) override;
};
