#pragma once

#include <QWidget>

// The eight settings pages of the main window, frameMain(0) to
// frameMain(7). Each page builds and places its controls, binds them to its
// page model and connects them to the commands they set off.
class Page : public QWidget
{
public:
    static constexpr double frameLeft = 1685;
    static constexpr double frameTop = 984.616;
    static constexpr double frameWidth = 4880;
    static constexpr double frameHeight = 3615;

    explicit Page(QWidget* parent);
};
