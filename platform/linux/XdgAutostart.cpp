#include "platform/linux/XdgAutostart.h"

#include "platform/linux/XdgConfigHome.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <filesystem>
#include <string_view>

Q_LOGGING_CATEGORY(lcAutostart, "tallowick.platform")

namespace {

// The Exec key's argument rules: an argument holding a reserved character
// is put in double quotes, inside which ", `, $ and \ take a backslash;
// a literal % is doubled so that it is not read as a field code.
std::string ExecArgument(const std::string& argument)
{
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string text;
    const bool quoted = argument.find_first_of(reserved) != std::string::npos;
    if (quoted)
        text += '"';
    for (char c : argument) {
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\'))
            text += '\\';
        if (c == '%')
            text += '%';
        text += c;
    }
    if (quoted)
        text += '"';
    return text;
}

// The escapes of a string value, applied after the Exec quoting.
std::string StringValue(const std::string& value)
{
    std::string text;
    for (char c : value) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\r':
            text += "\\r";
            break;
        default:
            text += c;
        }
    }
    return text;
}

} // namespace

std::string XdgAutostart::entryPath()
{
    const std::string base = XdgConfigHome();
    return base.empty() ? std::string() : base + "/autostart/tallowick.desktop";
}

std::string XdgAutostart::entryText(const std::string& programPath)
{
    return "[Desktop Entry]\nType=Application\nName=Tallowick\n"
           "Comment=System actions on global keyboard hotkeys\nIcon=tallowick\nExec="
        + StringValue(ExecArgument(programPath)) + "\n";
}

void XdgAutostart::SetRunAtStartup(bool enable)
{
    const std::string path = entryPath();
    if (path.empty())
        return;
    if (!enable) {
        std::error_code error;
        std::filesystem::remove(path, error);
        return;
    }
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile entry(file);
    const std::string text = entryText(m_programPath);
    if (!entry.open(QIODevice::WriteOnly)
        || entry.write(text.data(), qint64(text.size())) != qint64(text.size()) || !entry.commit())
        qCWarning(lcAutostart) << "cannot write" << file << entry.errorString();
}

std::string RunningProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

std::unique_ptr<Autostart> CreateAutostart()
{
    return std::make_unique<XdgAutostart>(RunningProgramPath());
}
