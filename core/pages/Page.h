#pragma once

#include <QWidget>

#include <string>

struct PageCommands;
struct SettingsPages;

// One settings page of the main window. A page builds and places its
// controls, binds them to its page model, connects them to the commands
// they set off, and does what it does when it is shown and left.
class Page : public QWidget
{
public:
    static constexpr double frameLeft = 1685;
    static constexpr double frameTop = 984.616;
    static constexpr double frameWidth = 4880;
    static constexpr double frameHeight = 3615;

    explicit Page(QWidget* parent);

    // Shows the page's model now and after every change, and writes the
    // user's changes back to it.
    virtual void bind(const SettingsPages& models);
    // Connects the page's controls to what they set off; once, after bind.
    virtual void connectCommands(const PageCommands& commands);
    // The user picked the page's tab: the page starts what runs while it is
    // seen, and gives the status line's text.
    virtual std::string shown() = 0;
    // Another page was picked: the page stops what runs while it is seen.
    virtual void left();
};
