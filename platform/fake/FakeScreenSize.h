#pragma once

#include "platform/ScreenSize.h"

class FakeScreenSize final : public ScreenSize
{
public:
    explicit FakeScreenSize(QSize size)
        : m_size(size)
    {
    }
    QSize pixels(const QWidget&) const override { return m_size; }

private:
    QSize m_size;
};
