#include "apps/ProgramTitle.h"

#include <QString>

#include <algorithm>

namespace {

constexpr qsizetype MaxExtension = 4;

qsizetype LastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

// The name without an extension, when it has one.
QString Stem(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype length = name.size() - dot - 1;
    if (dot < 0 || length < 1 || length > MaxExtension)
        return name;
    const QStringView extension = QStringView(name).mid(dot + 1);
    if (!std::all_of(extension.begin(), extension.end(), [](QChar c) { return c.isLetterOrNumber(); })
        || std::all_of(extension.begin(), extension.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return name;
    return name.left(dot);
}

} // namespace

std::string ProgramTitleFromPath(const std::string& path)
{
    // Counted in characters, not bytes, so a name in UTF-8 keeps whole letters.
    const QString text = QString::fromStdString(path);
    const qsizetype separator = LastSeparator(text);
    if (separator < 0)
        return {};
    const QString name = Stem(text.mid(separator + 1));
    if (name.isEmpty())
        return {};
    return (name.left(1).toUpper() + name.mid(1).toLower()).toStdString();
}

std::string ListTitleFromPath(const std::string& path)
{
    std::string title = ProgramTitleFromPath(path);
    if (!title.empty())
        return title;
    // Cut from the bytes as they are: a name that is not UTF-8 stays the same
    // bytes in the title, so the settings file can tell title and path apart.
    const std::size_t separator = path.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    return name.empty() ? path : name;
}
