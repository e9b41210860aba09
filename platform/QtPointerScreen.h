/*
 * The PointerScreen answered from Qt's screens and cursor position.
 */
#pragma once

#include "platform/PointerScreen.h"

class QtPointerScreen final : public PointerScreen
{
public:
    QRect geometry() const override;
};
