/*
 * Window hints for tests that only record which windows were kept off the taskbar and which fill
 * colours were asked for.
 */
#pragma once

#include "platform/WindowHints.h"

#include <QColor>

#include <vector>

class FakeWindowHints final : public WindowHints
{
public:
    void keepOffTaskbarAndPager(QWidget& window) override { windows.push_back(&window); }

    void fillUnpaintedWith(QWidget&, const QColor& colour) override { fills.push_back(colour); }

    std::vector<QWidget*> windows;
    std::vector<QColor> fills;
};
