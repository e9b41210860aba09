#pragma once

class QWidget;

// What the title bar does to the window that holds it: let the window
// manager move it with the pointer, and switch its topmost state.
class WindowOps
{
public:
    virtual ~WindowOps() = default;
    virtual void startMove(QWidget& window) = 0;
    virtual void setTopmost(QWidget& window, bool topmost) = 0;
};

class QtWindowOps final : public WindowOps
{
public:
    void startMove(QWidget& window) override;
    void setTopmost(QWidget& window, bool topmost) override;
};
