#pragma once

#include "controls/StatusLine.h"

#include <string>
#include <vector>

// The status line, keeping every text in order and the last one apart.
class RecordingStatus final : public StatusLine
{
public:
    void setStatus(const std::string& status) override
    {
        text = status;
        texts.push_back(status);
    }

    std::string text;
    std::vector<std::string> texts;
};
