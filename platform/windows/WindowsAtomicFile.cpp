/*
 * Reads, stamps, replaces and removes files on Windows. A file's identity and times come from one
 * open handle, in nanoseconds. Each replace writes a uniquely named temporary file beside the
 * target, flushes it and closes it, and only then moves it over the target; a failure at any step
 * deletes the temporary file and returns nothing. removeLeftovers deletes temporary files that an
 * interrupted replace left behind, matched by the same naming rule.
 */
#include "platform/windows/WindowsAtomicFile.h"

#include "platform/TemporaryName.h"
#include "platform/WholeFileRead.h"
#include "platform/windows/AnsiDetection.h"
#include "platform/windows/WindowsHandle.h"
#include "platform/windows/WindowsText.h"

#include <QLoggingCategory>

#include <random>

#include <windows.h>

// The category passes only warnings unless logging rules ask for more, so every qCDebug in this
// file is silent by default.
Q_LOGGING_CATEGORY(lcAtomicFile, "tallowick.platform", QtWarningMsg)

namespace {

// FAT volumes keep write times to 2 s: a file changed less than this long
// ago may change again without its times moving.
constexpr std::int64_t SettleNs = 2'100'000'000;

// File times count 100 ns ticks since 1601; multiplying by 100 gives nanoseconds, e.g. 3 ticks
// become 300 ns.
std::int64_t nanoseconds(LARGE_INTEGER time)
{
    return time.QuadPart * 100;
}

// The clock's time on the same 100 ns FILETIME scale as the file times, so stateOf can subtract
// the two directly.
std::int64_t nowNs()
{
    FILETIME now {};
    GetSystemTimePreciseAsFileTime(&now);
    LARGE_INTEGER value {};
    value.LowPart = now.dwLowDateTime;
    value.HighPart = LONG(now.dwHighDateTime);
    return nanoseconds(value);
}

// Returns nothing when either query fails. settled is true only when the later of the write and
// change times lies more than 2.1 s in the past: a file written 1 s ago is not settled.
std::optional<AtomicFile::State> stateOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info {};
    FILE_BASIC_INFO times {};
    if (!GetFileInformationByHandle(file, &info)
        || !GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof(times)))
        return std::nullopt;
    AtomicFile::State state;
    state.stamp.device = info.dwVolumeSerialNumber;
    // The two 32-bit halves are joined into one value, e.g. high 1 and low 5 give 4294967301.
    state.stamp.inode = (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    state.stamp.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    state.stamp.modifiedNs = nanoseconds(times.LastWriteTime);
    state.stamp.changedNs = nanoseconds(times.ChangeTime);
    state.settled = nowNs() - std::max(state.stamp.modifiedNs, state.stamp.changedNs) > SettleNs;
    return state;
}

// Other processes may still read, write, delete or rename the file while it is open, so a read
// never blocks a replace. OPEN_EXISTING makes a missing file fail with ERROR_FILE_NOT_FOUND or
// ERROR_PATH_NOT_FOUND.
WindowsHandle openForReading(const std::wstring& path)
{
    return WindowsHandle(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Trailing line breaks and periods are cut, e.g. "Access is denied.\r\n" becomes "Access is
// denied"; with no system text the result is "error 5".
std::string errorText(DWORD error)
{
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    // When FormatMessageW fails the length is 0, so the text stays empty.
    std::wstring text(message != nullptr ? message : L"", length);
    LocalFree(message);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    return text.empty() ? "error " + std::to_string(error) : Utf8FromWide(text);
}

// WriteFile takes a DWORD count, so at most 1 GiB goes per call, and partial writes loop. A call
// that writes nothing counts as a failure, which ends the loop instead of retrying forever.
bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// "C:\a\b.ini" gives "C:\a"; a bare "b.ini" gives ".".
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// "C:\a\b.ini" and "b.ini" both give "b.ini".
std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Nothing when the file cannot be opened or its information cannot be read.
std::optional<AtomicFile::Stamp> WindowsAtomicFile::stamp(const std::string& path) const
{
    const WindowsHandle file = openForReading(WideFromUtf8(path));
    if (!file.valid())
        return std::nullopt;
    const std::optional<State> state = stateOf(file.get());
    return state ? std::optional<Stamp>(state->stamp) : std::nullopt;
}

// The checks run in this order: open, which tells a missing file from other failures; regular disk
// file and not a directory; size against the limit; the whole read; and finally the conversion
// from ANSI to UTF-8.
AtomicFile::Content WindowsAtomicFile::read(const std::string& path, std::uint64_t sizeLimit) const
{
    Content content;
    const WindowsHandle file = openForReading(WideFromUtf8(path));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        // Only a missing file or folder counts as Missing; access denied or a sharing conflict
        // counts as Failed.
        content.status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadStatus::Missing
                                                                                        : ReadStatus::Failed;
        content.error = errorText(error);
        return content;
    }
    const std::optional<State> state = stateOf(file.get());
    if (!state || GetFileType(file.get()) != FILE_TYPE_DISK
        || (GetFileAttributesW(WideFromUtf8(path).c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        content.status = ReadStatus::Failed;
        content.error = "it is not a regular file";
        return content;
    }
    // The stamped size is checked before any byte is read. ReadWholeFile can still report TooLarge
    // if the file grows during the read.
    if (state->stamp.size > sizeLimit) {
        content.status = ReadStatus::Failed;
        content.error = TooLargeText(sizeLimit);
        return content;
    }
    // The state is taken before the read, so a later write to the file makes its stamp differ from
    // this one.
    content.state = *state;
    const WholeFileRead result = ReadWholeFile(
        content.bytes, state->stamp.size, sizeLimit, [&file](char* buffer, std::size_t room) {
            DWORD got = 0;
            const DWORD chunk = DWORD(std::min<std::size_t>(room, 1u << 30));
            // The callback returns the count read, or -1 when ReadFile fails.
            return ReadFile(file.get(), buffer, chunk, &got, nullptr) ? std::int64_t(got) : std::int64_t(-1);
        });
    if (result != WholeFileRead::Ok) {
        content.status = ReadStatus::Failed;
        content.error
            = result == WholeFileRead::TooLarge ? TooLargeText(sizeLimit) : errorText(GetLastError());
        return content;
    }
    if (NeedsAnsiDecoding(content.bytes))
        content.bytes = Utf8FromAnsi(content.bytes);
    content.status = ReadStatus::Ok;
    return content;
}

// Directories and read-only files are refused before anything is written. The temporary file is
// created with CREATE_NEW, so it can never take over an existing file; only ERROR_FILE_EXISTS
// retries with a new random name, up to 100 times.
std::optional<AtomicFile::State> WindowsAtomicFile::replace(const std::string& path, std::string_view bytes)
{
    const std::wstring target = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        qCDebug(lcAtomicFile) << "not a writable file:" << path.c_str();
        return std::nullopt;
    }
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    std::random_device entropy;
    std::mt19937_64 random(entropy());
    std::wstring temporary;
    WindowsHandle file;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        // The random part stays below 10^12.
        temporary = WideFromUtf8(folder + "\\" + TemporaryName(name, random() % 1'000'000'000'000ULL));
        // Share mode 0 keeps every other opener away from the temporary file while it is written.
        file = WindowsHandle(CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
            CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
        if (!file.valid() && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (!file.valid()) {
        qCDebug(lcAtomicFile) << "cannot create a file in" << folder.c_str()
                              << errorText(GetLastError()).c_str();
        return std::nullopt;
    }
    if (!writeAll(file.get(), bytes) || !FlushFileBuffers(file.get())) {
        qCDebug(lcAtomicFile) << "cannot write" << path.c_str() << errorText(GetLastError()).c_str();
        // The handle has no sharing, so it is closed before DeleteFileW.
        file.reset();
        DeleteFileW(temporary.c_str());
        return std::nullopt;
    }
    // The handle has to be closed first because its share mode 0 would make the replace or move
    // fail.
    file.reset();
    // ReplaceFileW keeps the old file's attributes, security and streams;
    // it needs an old file, so a new one is moved into place.
    const bool placed = exists ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
            || MoveFileExW(
                temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                               : MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!placed) {
        qCDebug(lcAtomicFile) << "cannot replace" << path.c_str() << errorText(GetLastError()).c_str();
        DeleteFileW(temporary.c_str());
        return std::nullopt;
    }
    const WindowsHandle written = openForReading(target);
    const std::optional<State> state = written.valid() ? stateOf(written.get()) : std::nullopt;
    // Once placed, the new content counts as written; a default State reports that success even
    // when the file cannot be reopened and stamped.
    return state ? *state : State {};
}

// A file that is already missing counts as removed, so removing it twice succeeds both times.
bool WindowsAtomicFile::remove(const std::string& path)
{
    const std::wstring target = WideFromUtf8(path);
    if (DeleteFileW(target.c_str()))
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Empty means that no path is refused here.
std::string WindowsAtomicFile::refusal(const std::string&) const
{
    return {};
}

// Directories are skipped and only names that IsTemporaryName accepts for this target are deleted.
// A delete that fails is ignored.
void WindowsAtomicFile::removeLeftovers(const std::string& path)
{
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    WIN32_FIND_DATAW found {};
    const std::wstring pattern = WideFromUtf8(folder + "\\." + name + ".*.tmp");
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string candidate = Utf8FromWide(found.cFileName);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsTemporaryName(candidate, name)) {
            qCDebug(lcAtomicFile) << "removing the leftover" << candidate.c_str();
            DeleteFileW(WideFromUtf8(folder + "\\" + candidate).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
