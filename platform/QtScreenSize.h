#pragma once

#include "platform/ScreenSize.h"

class QtScreenSize final : public ScreenSize
{
public:
    QSize pixels(const QWidget& window) const override;
};
