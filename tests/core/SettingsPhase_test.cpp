#include "core/SettingsPhase.h"
#include "platform/fake/FakeAtomicFile.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakeCDDriveFinder.h"
#include "platform/fake/FakeConfigDirectory.h"
#include "platform/fake/FakeMessageBox.h"
#include "platform/fake/FakeSingleInstance.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"
#include "tests/settings/PageModelsFixture.h"

#include <gtest/gtest.h>

namespace {

// What a save that was killed left beside the settings file goes at the
// load only when this copy holds the single-instance claim: without it, a
// copy still running may be in the middle of a save.
TEST(SettingsPhase, LeftoversGoOnlyWithTheClaim)
{
    for (const bool lockUsable : { true, false }) {
        SCOPED_TRACE(lockUsable ? "the claim held" : "no claim to take");
        FakeSingleInstance instance;
        if (!lockUsable)
            instance.makeUnusable();
        ASSERT_TRUE(instance.claim()) << "the program runs either way";
        FakeAtomicFile files;
        IniStore store(files);
        FakeConfigDirectory directory("/settings");
        FakeMessageBox messageBox;
        SettingsFile file(directory, store, messageBox);
        EventLog log;
        RecordingHotkeys hotkeys(log);
        LoggedPageModels pages(log);
        FakeCDDriveFinder cdDrive;
        FakeAutostart autostart;
        SettingsPhase phase(file, hotkeys, cdDrive, autostart, instance);
        phase.LoadSettings(pages.all);
        EXPECT_EQ(files.leftoverCleanups(), lockUsable ? 1 : 0);
        EXPECT_TRUE(hotkeys.enabled) << "the settings load all the same";
    }
}

} // namespace
