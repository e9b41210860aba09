#include "apps/ProgramTitle.h"

#include <QString>

std::string ProgramTitleFromPath(const std::string& path)
{
    // Counted in characters, not bytes, so a name in UTF-8 keeps whole letters.
    const QString text = QString::fromStdString(path);
    if (text.size() < 5)
        return {};
    const QString stem = text.left(text.size() - 4);
    const qsizetype separator = std::max(stem.lastIndexOf(u'/'), stem.lastIndexOf(u'\\'));
    if (separator < 0)
        return {};
    const QString name = stem.mid(separator + 1);
    if (name.isEmpty())
        return {};
    return (name.left(1).toUpper() + name.mid(1).toLower()).toStdString();
}
