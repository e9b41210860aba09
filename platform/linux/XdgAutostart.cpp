#include "platform/linux/XdgAutostart.h"

#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/linux/SafePath.h"
#include "platform/linux/XdgConfigHome.h"

#include <QLoggingCategory>

#include <filesystem>
#include <string_view>

Q_LOGGING_CATEGORY(lcAutostart, "tallowick.platform", QtWarningMsg)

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

// The Exec line's command. GLib looks for the program named first before it
// expands the field codes, so a path with a '%' (doubled there) names no
// program for it: env, which it finds, starts the program instead.
std::string ExecCommand(const std::string& programPath)
{
    const std::string program = ExecArgument(programPath);
    return programPath.find('%') == std::string::npos ? program : "env " + program;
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
        + StringValue(ExecCommand(programPath)) + "\n";
}

void XdgAutostart::SetRunAtStartup(bool enable)
{
    const std::string path = entryPath();
    if (path.empty())
        return;
    // A place another user controls is left alone, and the user learns why.
    if (const std::string refusal = m_files.refusal(path); !refusal.empty()) {
        m_messageBox.show("Tallowick did not change its autostart entry " + path + ": " + refusal + ".",
            MessageBox::Icon::Warning);
        return;
    }
    // This copy alone writes the entry, so any temporary file beside it is
    // what a killed write left.
    m_files.removeLeftovers(path);
    if (!enable) {
        if (!m_files.remove(path))
            qCWarning(lcAutostart) << "cannot remove" << path.c_str();
        return;
    }
    SafePath::createPrivateFolders(SafePath::folderOf(path));
    if (!m_files.replace(path, entryText(m_programPath)))
        qCWarning(lcAutostart) << "cannot write" << path.c_str();
}

std::string RunningProgramPath()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}
