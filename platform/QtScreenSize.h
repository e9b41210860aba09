#pragma once

#include "platform/ScreenSize.h"

class QtScreenSize final : public ScreenSize
{
public:
    QSize pixels(const QWidget& window) const override;
    // The primary screen's available geometry, wherever that screen lies
    // among the others.
    QRect area(const QWidget& window) const override;
};
