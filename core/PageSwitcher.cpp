#include "core/PageSwitcher.h"

void PageSwitcher::TabButton1_Click(int index)
{
    if (!m_bolTabSelected) {
        m_bolTabSelected = true;
        m_intCurrentTab = index;
        m_view.setPageVisible(index, true);
        m_view.ShowTab(index);
        return;
    }
    if (index == m_intCurrentTab)
        return;
    const int previous = m_intCurrentTab;
    m_view.ShowUnclick(previous);
    m_view.pageLeft(previous);
    m_view.setPageVisible(previous, false);
    m_view.setPageVisible(index, true);
    m_view.ShowTab(index);
    m_intCurrentTab = index;
}
