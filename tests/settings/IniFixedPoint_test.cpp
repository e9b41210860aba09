#include "fuzz/AppRowsRoundTrip.h"
#include "fuzz/IniFuzzInput.h"
#include "settings/IniDocument.h"
#include "settings/SettingsLayout.h"

#include "IniTempDirFixture.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Loads a value and saves it back, twice: the first save gives a file that
// reads the same value, and the second changes no byte.
void expectFixedPoint(
    const std::string& file, const std::string& section, const std::string& key, const std::string& origin)
{
    IniDocument document(file);
    const std::string loaded = document.profileString(section, key);
    if (!document.set(section, key, loaded))
        return; // names that no write can take
    const std::string saved = document.text();
    IniDocument reloaded(saved);
    EXPECT_EQ(reloaded.profileString(section, key), loaded) << origin << " [" << section << "] " << key;
    ASSERT_TRUE(reloaded.set(section, key, loaded));
    EXPECT_EQ(reloaded.text(), saved) << origin << " [" << section << "] " << key;
}

// Each fuzz input is loaded, saved and loaded again, once with the section
// and key names found in it and once with each key Tallowick writes; its
// application rows, and its value as one, come back the same.
TEST(IniFixedPoint, LoadSaveLoadOverTheFuzzCorpus)
{
    const fs::path corpus = fs::path(TALLOWICK_SOURCE_DIR) / "fuzz/corpus/ini_fuzz";
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const IniFuzzInput input = IniFuzzInput::decode(IniTempDir::read(entry.path().string()));
        const std::string origin = entry.path().filename().string();
        expectFixedPoint(input.file, input.section, input.key, origin);
        for (const SettingKey& key : SettingsLayout)
            expectFixedPoint(input.file, std::string(key.section), std::to_string(key.key), origin);
        EXPECT_TRUE(appRowsSurviveSaving(IniDocument(input.file))) << origin;
        EXPECT_TRUE(appRowsSurviveSaving(IniDocument("[App]\n0=" + input.value + '\n'))) << origin;
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << corpus;
}

} // namespace
