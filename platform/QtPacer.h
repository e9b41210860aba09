/*
 * The Pacer that Qt's event loop and timers carry out.
 */
#pragma once

#include "platform/Pacer.h"

class QtPacer final : public Pacer
{
public:
    void pause(int milliseconds) override;
    void pumpEvents() override;
};
