#pragma once

#include "platform/WindowHints.h"

#include <vector>

class FakeWindowHints final : public WindowHints
{
public:
    void keepOffTaskbarAndPager(QWidget& window) override { windows.push_back(&window); }

    std::vector<QWidget*> windows;
};
