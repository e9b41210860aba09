#pragma once

#include "platform/FileChooser.h"

#include <deque>
#include <vector>

// Answers with the paths queued by answer(), in order, and the empty text
// (a cancel) when none is queued; records every request.
class FakeFileChooser final : public FileChooser
{
public:
    std::string chooseFile(const Request& request) override
    {
        m_requests.push_back(request);
        if (m_answers.empty())
            return {};
        std::string path = m_answers.front();
        m_answers.pop_front();
        return path;
    }

    void answer(const std::string& path) { m_answers.push_back(path); }
    const std::vector<Request>& requests() const { return m_requests; }

private:
    std::deque<std::string> m_answers;
    std::vector<Request> m_requests;
};
