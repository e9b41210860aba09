#pragma once

class QWidget;

class QPoint;

// What the title bar does to the window that holds it: move it (to a
// top-left corner in global pixels), and switch its topmost state.
class WindowOps
{
public:
    virtual ~WindowOps() = default;
    virtual void moveWindow(QWidget& window, QPoint topLeft) = 0;
    virtual void setTopmost(QWidget& window, bool topmost) = 0;
};

class QtWindowOps final : public WindowOps
{
public:
    void moveWindow(QWidget& window, QPoint topLeft) override;
    void setTopmost(QWidget& window, bool topmost) override;
};
