// Feeds arbitrary INI text and an arbitrary write to the INI engine and
// checks what must hold for every input: the text comes back byte for byte,
// reads stay within the profile-function limits, and every write that is
// taken reads back.
#include "settings/IniDocument.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string_view trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(512);
    const std::string text = input.ConsumeRemainingBytesAsString();

    IniDocument document(text);
    check(document.text() == text);

    const std::string read = document.profileString(section, key);
    check(read.size() <= IniDocument::MaxProfileString);
    check(read.find('\0') == std::string::npos);
    const std::int32_t number = document.profileInt(section, key, -1);
    check(!read.empty() || number == -1);

    if (!document.set(section, key, value))
        return 0;
    const std::string written = document.text();
    const IniDocument reread(written);
    check(reread.text() == written);
    const std::optional<std::string_view> back = reread.value(section, key);
    check(back && *back == trim(value));
    return 0;
}
