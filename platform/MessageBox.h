#pragma once

#include <string>

// A message box titled "Tallowick" with an OK button. show() returns when
// the user has closed it.
class MessageBox
{
public:
    enum class Icon { None, Warning, Critical };

    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, Icon icon) = 0;
};
