/*
 * A gtest fixture that puts a SettingsFile, backed by an IniStore over the platform's atomic file,
 * in a fresh temporary directory. The config directory, message box, autostart and CD drive are
 * fakes. Hotkey registrations and page changes share one EventLog, so tests can check their order.
 * Members are built in declaration order, and each one is declared after the members it is built
 * from.
 */
#pragma once

#include "tests/settings/IniTempDirFixture.h"
#include "tests/settings/PageModelsFixture.h"

#include "platform/PlatformFactory.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakeCDDriveFinder.h"
#include "platform/fake/FakeConfigDirectory.h"
#include "platform/fake/FakeMessageBox.h"
#include "settings/IniStore.h"
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <memory>

// A settings file in its own temporary directory, and the fakes around it.
class SettingsTest : public ::testing::Test
{
protected:
    // The path comes from the SettingsFile itself, so raw reads and writes touch the same file the
    // code under test uses.
    std::string filePath() const { return file.path(); }
    std::string fileText() const { return IniTempDir::read(filePath()); }
    void setFileText(const std::string& text) const { IniTempDir::write(filePath(), text); }

    IniTempDir dir;
    FakeConfigDirectory directory { dir.path().string() };
    FakeMessageBox messageBox;
    EventLog log;
    FakeAutostart autostart;
    // hotkeys and pages write to the same log, so their events interleave in the order they
    // happened.
    RecordingHotkeys hotkeys { log };
    LoggedPageModels pages { log };
    FakeCDDriveFinder cdDrive;
    std::unique_ptr<AtomicFile> atomicFile = createPlatformFactory()->createAtomicFile();
    // store is built from *atomicFile, so atomicFile is declared above it. file uses directory,
    // store and messageBox, which are all declared earlier.
    IniStore store { *atomicFile };
    SettingsFile file { directory, store, messageBox };
};
