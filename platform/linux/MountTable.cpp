/*
 * Parses the text of a mounts table into device, mount point and type entries, decoding each
 * field's octal escapes, and reads a whole file into a string to feed it.
 */
#include "platform/linux/MountTable.h"

#include <fstream>
#include <sstream>

namespace {

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// Mount tables write space, tab, newline and backslash as \ooo.
std::string DecodeMountField(const std::string& field)
{
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // A backslash needs three octal digits after it, so i + 3 must still be inside the field;
        // otherwise it is kept as is. Example: "a\040b" gives 0*64 + 4*8 + 0 = 32, a space, so "a
        // b".
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1])
            && IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            text += static_cast<char>(
                (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            // Skips the three digits; the loop's ++i moves past the last.
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

} // namespace

std::vector<MountEntry> ParseMountTable(const std::string& text)
{
    std::vector<MountEntry> mounts;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        // Lines with fewer than two fields are skipped; a missing type stays empty, and fields
        // after the third are ignored.
        if (fields >> device >> mountPoint) {
            fields >> type;
            mounts.push_back({ DecodeMountField(device), DecodeMountField(mountPoint), DecodeMountField(type) });
        }
    }
    return mounts;
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // A file that did not open has nothing to copy, so the result is empty.
    text << file.rdbuf();
    return text.str();
}
