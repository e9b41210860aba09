#pragma once

#include "apps/ProgramIcon.h"
#include "core/FormMain.h"
#include "core/PageModels.h"
#include "core/Startup.h"
#include "core/StartupSettings.h"
#include "platform/FileSystem.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeMessageBox.h"
#include "platform/fake/FakePacer.h"
#include "platform/fake/FakeScreenSize.h"
#include "platform/fake/FakeSingleInstance.h"
#include "platform/fake/FakeSoundDevices.h"
#include "platform/fake/FakeTrayIcon.h"
#include "platform/fake/FakeWindowHints.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

// The settings phase over a settings file in a temporary directory: writing
// the defaults creates the file (unless told it cannot), loading runs a
// script against the page models. Every call is logged in order.
class FakeStartupSettings final : public StartupSettings
{
public:
    std::string settingsPath() const override
    {
        return (m_dir.path() + QStringLiteral("/Tallowick.ini")).toStdString();
    }
    bool settingsFileMissing() const override { return !FileExists(settingsPath()); }
    void WriteDefaultSettings() override
    {
        calls.push_back("WriteDefaultSettings");
        if (canWrite) {
            QFile file(QString::fromStdString(settingsPath()));
            file.open(QIODevice::WriteOnly);
        }
    }
    void LoadSettings(const SettingsPages& pages) override
    {
        calls.push_back("LoadSettings");
        if (onLoad)
            onLoad(pages);
    }
    void createFile() { QFile(QString::fromStdString(settingsPath())).open(QIODevice::WriteOnly); }

    bool canWrite = true;
    std::function<void(const SettingsPages&)> onLoad
        = [](const SettingsPages& pages) { pages.startup.selectOptStartup(0); };
    std::vector<std::string> calls;

private:
    QTemporaryDir m_dir;
};

// A main window and its start-up with every service faked.
struct FormMainRig
{
    FakeSingleInstance instance;
    FakeStartupSettings settings;
    FakeMessageBox messageBox;
    FakeTrayIcon tray;
    FakeScreenSize screen { QSize(1280, 1024) };
    FakeWindowHints windowHints;
    FakePacer pacer;
    FakeSoundDevices sound { 1 };
    FakeClock clock;
    ProgramIcons icons;
    PageModels models;
    int endProgramCalls = 0;
    FormMain form { FormMain::Services { tray, screen, windowHints, pacer, sound, clock, icons, models.all(),
        models.status, [this] { ++endProgramCalls; } } };
    Startup startup { Startup::Services { instance, settings, messageBox, tray, models.all(), form } };

    // An ordinary start: the settings file is there already.
    Startup::LoadResult loadExisting()
    {
        settings.createFile();
        return startup.start();
    }
};
