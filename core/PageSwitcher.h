#pragma once

// What the page switching asks of the main window.
class PageView
{
public:
    virtual ~PageView() = default;

    virtual void setPageVisible(int page, bool visible) = 0;
    // Gives the previously picked tab button its normal look again.
    virtual void releaseTab(int page) = 0;
    // Stops whatever the page runs while it is shown (its clock).
    virtual void leavePage(int page) = 0;
    // The page's start actions and status text.
    virtual void enterPage(int page) = 0;
};

// The tab column's rule: the first pick shows its page; picking the page
// already shown changes nothing; any other pick leaves the current page and
// shows the new one.
class PageSwitcher
{
public:
    explicit PageSwitcher(PageView& view)
        : m_view(view)
    {
    }

    void pickPage(int index);

    bool anyPicked() const { return m_anyPicked; }
    int current() const { return m_current; }

private:
    PageView& m_view;
    bool m_anyPicked = false;
    int m_current = 0;
};
