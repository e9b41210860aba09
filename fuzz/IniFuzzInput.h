#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// One input of the INI fuzzer, shared with the unit test that replays the
// fuzzer's corpus: a section, a key and a value to read and write, and the
// bytes of the file. Layout: one byte each for the lengths of section and
// key (modulo 65), two bytes (big end first) for the value's (modulo 513),
// then the three texts and the file; a length beyond the input is cut.
struct IniFuzzInput
{
    std::string section, key, value, file;

    static IniFuzzInput decode(std::string_view data)
    {
        const auto byte = [&data](std::size_t i) {
            return i < data.size() ? static_cast<std::size_t>(static_cast<unsigned char>(data[i])) : 0;
        };
        const std::size_t sectionSize = byte(0) % 65;
        const std::size_t keySize = byte(1) % 65;
        const std::size_t valueSize = (byte(2) << 8 | byte(3)) % 513;
        data.remove_prefix(std::min<std::size_t>(4, data.size()));
        const auto take = [&data](std::size_t size) {
            const std::string_view part = data.substr(0, size);
            data.remove_prefix(part.size());
            return std::string(part);
        };
        IniFuzzInput input;
        input.section = take(sectionSize);
        input.key = take(keySize);
        input.value = take(valueSize);
        input.file = std::string(data);
        return input;
    }
};
