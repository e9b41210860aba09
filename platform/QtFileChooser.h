#pragma once

#include "platform/FileChooser.h"

class QWidget;

// QFileDialog, modal to its owner. Executables are told by their permission,
// not by their name, so the filter is a proxy model rather than a pattern.
class QtFileChooser final : public FileChooser
{
public:
    explicit QtFileChooser(QWidget* owner = nullptr)
        : m_owner(owner)
    {
    }
    std::string chooseFile(const Request& request) override;

private:
    QWidget* m_owner;
};
