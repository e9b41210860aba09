#pragma once

#include "core/DispatchTargets.h"
#include "core/PageSwitcher.h"
#include "core/pages/PageCommands.h"
#include "platform/TrayIcon.h"
#include "settings/SettingsPages.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class Clock;
class CommandButton;
class FormControl;
class Page;
class Pacer;
class ProgramIcons;
class QLabel;
class ScreenSize;
class SoundDevices;
class StatusText;
class TabButton;
class WindowHints;
class ZoomAnimation;

// The main window: the zoom in and out, the notification icon, the eight
// settings pages with their tab column and the status line.
// The page values live in the page models; a hidden start builds none of
// the window's controls, and the controls are built and bound to the
// models when the window is first shown or one of them is first asked for.
class FormMain final : public QWidget, public MainWindowToggle, private PageView
{
    Q_OBJECT

public:
    struct Services
    {
        TrayIcon& tray;
        const ScreenSize& screen;
        WindowHints& windowHints;
        Pacer& pacer;
        const SoundDevices& sound;
        const Clock& clock;
        ProgramIcons& icons;
        SettingsPages pages;
        StatusText& status;
        // Ends the program at once.
        std::function<void()> endProgram;
    };

    static constexpr double designWidth = 6630;
    static constexpr double designHeight = 5000;
    static constexpr int pageCount = 8;

    explicit FormMain(Services services);
    ~FormMain() override;

    // Sizes the window as the start-up does and makes the zoom that scales
    // that size.
    void prepareWindow();

    void showWindow(bool show) override;
    // A later start of the program asks for the window: zoom it open when
    // hidden, else raise it.
    void showForLaterStart();
    // Adds the notification icon, or removes it.
    void showTrayIcon(bool add);
    // The notification icon was clicked, with its mouse message.
    void trayClicked(int mouseMessage);
    // The tray icon's right-click menu: show or hide, and exit.
    std::vector<TrayIcon::MenuItem> trayMenu();
    // The title bar's close box, and the window manager's close.
    void hideWindow();
    // A click on a tab of the tab column, 0 to pageCount - 1.
    void pickPage(int index);

    const PageSwitcher& pages() const { return m_switcher; }
    QString statusText() const;
    double savedHeight() const { return m_savedHeight; }
    int savedWidth() const { return m_savedWidth; }

    // What the pages' controls set off: each page connects its controls
    // once they are built (at once when they are built already).
    void setPageCommands(const PageCommands& commands);
    bool controlsBuilt() const { return m_titleBar != nullptr; }

    // The controls, built when first asked for.
    Page* frameMain(int index)
    {
        buildControls();
        return m_pages.at(size_t(index));
    }
    // The one page of that class.
    template <typename PageClass> PageClass& page()
    {
        buildControls();
        for (Page* candidate : m_pages)
            if (auto* found = dynamic_cast<PageClass*>(candidate))
                return *found;
        throw std::logic_error("no such page");
    }
    CommandButton& cmdExit() { return built(m_cmdExit); }
    FormControl& FormControl1() { return built(m_titleBar); }
    TabButton& TabButton1(int index) { return built(m_tabs.at(size_t(index))); }
    QLabel& imgWelcome(int index) { return built(m_welcome.at(size_t(index))); }

    bool isMainWindowVisible() const override;

protected:
    // Query-unload: the program's own close (the Exit button, the session
    // ending) ends the program; the window manager's close only hides it.
    void closeEvent(QCloseEvent* event) override;

private:
    // PageView
    void setPageVisible(int page, bool visible) override;
    void releaseTab(int page) override;
    void leavePage(int page) override;
    void enterPage(int page) override;

    // Builds the controls once, binds them to the models and lays them out
    // as the load would have.
    void buildControls();
    // The control that a member points to once the controls are built.
    template <typename Control> Control& built(Control* const& member)
    {
        buildControls();
        return *member;
    }
    void buildWindow();
    void buildTabColumn();
    void layOut();

    Services m_services;
    PageSwitcher m_switcher { *this };
    double m_savedHeight = 0;
    int m_savedWidth = 0;
    std::unique_ptr<ZoomAnimation> m_zoom;
    std::optional<PageCommands> m_commands;

    FormControl* m_titleBar = nullptr;
    CommandButton* m_cmdExit = nullptr;
    QWidget* m_shape1 = nullptr;
    QLabel* m_lblStatus = nullptr;
    std::array<TabButton*, pageCount> m_tabs {};
    std::array<QLabel*, 2> m_welcome {};
    // In the order of their tabs
    std::array<Page*, pageCount> m_pages {};
};
