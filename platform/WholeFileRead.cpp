/*
 * Reads through the callback into one buffer sized from the expected size. The buffer grows by
 * 4096 bytes only when it is full, and the limit is checked before each read.
 */
#include "platform/WholeFileRead.h"

WholeFileRead ReadWholeFile(std::string& bytes, std::uint64_t expectedSize, std::uint64_t sizeLimit,
    const std::function<std::int64_t(char* buffer, std::size_t room)>& readSome)
{
    // One byte of room beyond the size, so that the end is seen without
    // growing the buffer (which would double it).
    bytes.resize(static_cast<std::size_t>(expectedSize) + 1);
    std::size_t filled = 0;
    for (;;) {
        // Checked before each read, so one read at most passes the limit before it is caught. For
        // example, with limit 10 and expected size 10 the buffer holds 11; an eleventh byte makes
        // filled 11, and the result is TooLarge.
        if (filled > sizeLimit) {
            bytes.clear();
            return WholeFileRead::TooLarge;
        }
        if (filled == bytes.size())
            bytes.resize(filled + 4096);
        const std::int64_t got = readSome(bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            bytes.clear();
            return WholeFileRead::Failed;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return WholeFileRead::Ok;
}

std::string TooLargeText(std::uint64_t sizeLimit)
{
    constexpr std::uint64_t MB = 1024 * 1024;
    return "it is larger than "
        + (sizeLimit % MB == 0 ? std::to_string(sizeLimit / MB) + " MB"
                               : std::to_string(sizeLimit) + " bytes");
}
