#pragma once

#include "platform/ScreenSize.h"

class FakeScreenSize final : public ScreenSize
{
public:
    explicit FakeScreenSize(QSize size)
        : m_area(QPoint(0, 0), size)
    {
    }
    // A primary screen's free part that need not start at 0, 0.
    explicit FakeScreenSize(QRect area)
        : m_area(area)
    {
    }
    QSize pixels(const QWidget&) const override { return m_area.size(); }
    QRect area(const QWidget&) const override { return m_area; }

private:
    QRect m_area;
};
