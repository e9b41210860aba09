// Feeds arbitrary INI files and an arbitrary read and write to the INI
// engine and checks what must hold for every input: the file comes back
// byte for byte, reads stay within the profile-function limits, a value
// read and written back reads the same and a second such save changes no
// byte, every write that is taken reads back exactly, and the application
// rows loaded from the file, saved and loaded again, are the same rows.
#include "fuzz/AppRowsRoundTrip.h"
#include "fuzz/IniFuzzInput.h"
#include "settings/IniDocument.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const IniFuzzInput input
        = IniFuzzInput::decode(std::string_view(reinterpret_cast<const char*>(data), size));

    const IniDocument document(input.file);
    check(document.text() == input.file);

    const std::string read = document.profileString(input.section, input.key);
    check(read.size() <= IniDocument::MaxProfileString);
    check(read.find('\0') == std::string::npos);
    const std::int32_t number = document.profileInt(input.section, input.key, -1);
    check(!read.empty() || number == -1);

    // Load, save, load: the same value, and the next save is a no-op.
    IniDocument saved = document;
    if (saved.set(input.section, input.key, read)) {
        const std::string once = saved.text();
        IniDocument reloaded(once);
        check(reloaded.profileString(input.section, input.key) == read);
        check(reloaded.set(input.section, input.key, read));
        check(reloaded.text() == once);
    }

    check(appRowsSurviveSaving(document));
    // The value as an application's, alone in an App section.
    const IniDocument oneRow(std::string("[App]\n0=") + input.value + '\n');
    check(appRowsSurviveSaving(oneRow));

    IniDocument written = document;
    if (!written.set(input.section, input.key, input.value))
        return 0;
    const std::string text = written.text();
    const IniDocument reread(text);
    check(reread.text() == text);
    const std::optional<std::string_view> back = reread.value(input.section, input.key);
    check(back && *back == input.value);
    return 0;
}
