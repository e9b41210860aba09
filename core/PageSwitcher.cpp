/*
 * Keeps one page shown at a time. The first pick only shows and enters its page. A later pick of a
 * different page releases its tab, leaves it and hides it, and then shows and enters the new page.
 * Picking the shown page again does nothing.
 */
#include "core/PageSwitcher.h"

void PageSwitcher::pickPage(int index)
{
    if (!m_anyPicked) {
        m_anyPicked = true;
        m_current = index;
        m_view.setPageVisible(index, true);
        m_view.enterPage(index);
        return;
    }
    if (index == m_current)
        return;
    const int previous = m_current;
    m_view.releaseTab(previous);
    m_view.leavePage(previous);
    m_view.setPageVisible(previous, false);
    m_view.setPageVisible(index, true);
    m_view.enterPage(index);
    // current changes only after the calls above, so they all see the previous page's index.
    m_current = index;
}
