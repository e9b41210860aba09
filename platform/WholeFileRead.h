#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Reads a file's whole content through a system's read call, no more than
// a size limit: the file may grow while it is read, so the limit is checked
// as the bytes come, not only against the size the file had.
enum class WholeFileRead { Ok, TooLarge, Failed };

// readSome(buffer, room) reads up to room bytes and returns how many, 0 at
// the end of the file, or -1 when the read failed (the caller keeps the
// reason). expectedSize is the file's size before the read. On anything but
// Ok, bytes is left empty.
WholeFileRead ReadWholeFile(std::string& bytes, std::uint64_t expectedSize, std::uint64_t sizeLimit,
    const std::function<std::int64_t(char* buffer, std::size_t room)>& readSome);

// Why a file over the limit was not read, for the user: "it is larger
// than 4 MB".
std::string TooLargeText(std::uint64_t sizeLimit);
