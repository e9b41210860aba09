#pragma once

#include <memory>
#include <utility>

// Tells a control's state machine whether it still exists after running code
// that may delete it: event handlers and event pumps run in the middle of
// its steps, and a handler may close the window that holds the control.
// Pass a copy of a handler held by the owner, not the member itself.
class AliveToken
{
public:
    template <typename Code> bool survives(Code&& code)
    {
        const std::weak_ptr<char> alive = m_token;
        std::forward<Code>(code)();
        return !alive.expired();
    }

private:
    std::shared_ptr<char> m_token = std::make_shared<char>();
};
