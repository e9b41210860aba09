#pragma once

// Shared by the control tests: a host window to place controls on, and a
// recorder for the title bar's window operations.

#include "controls/WindowOps.h"
#include "platform/fake/FakePacer.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

#include <utility>
#include <vector>

// A 500 x 300 pixel window holding the controls under test, shown
// and exposed so that mouse events reach it through its window.
class ControlHost : public QWidget
{
public:
    ControlHost() { resize(500, 300); }

    template <typename Control, typename... Args> Control* add(Args&&... args)
    {
        auto* control = new Control(std::forward<Args>(args)...);
        control->setParent(this);
        control->show();
        return control;
    }

    void showExposed()
    {
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
        park();
    }

    // The toolkit drops a movement to where the pointer already is, so each
    // test starts with the pointer in a corner that no control covers, and
    // moves it somewhere else first when it is already there.
    void park()
    {
        QTest::mouseMove(this, QPoint(width() - 2, height() - 2));
        QTest::mouseMove(this, QPoint(width() - 1, height() - 1));
    }
};

class FakeWindowOps final : public WindowOps
{
public:
    void moveWindow(QWidget&, QPoint topLeft) override { moves.push_back(topLeft); }
    void setTopmost(QWidget&, bool topmost) override { topmostCalls.push_back(topmost); }

    std::vector<QPoint> moves;
    std::vector<bool> topmostCalls;
};
