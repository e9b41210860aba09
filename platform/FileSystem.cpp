/*
 * Two path checks: one asks Qt's file info, the other scans UTF-8 bytes.
 */
#include "platform/FileSystem.h"

#include <QFileInfo>

bool FileExists(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    // A directory counts as absent here.
    return info.exists() && !info.isDir();
}

bool HoldsControlCharacter(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The C1 range is caught only as the pair C2 80 to C2 9F, so a lone C2 at the end passes.
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // U+0080 to U+009F are the two bytes C2 80 to C2 9F.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F
            && static_cast<unsigned char>(text[i + 1]) >= 0x80)
            return true;
    }
    return false;
}
