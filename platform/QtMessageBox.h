/*
 * A message box built on QMessageBox, parented to the given widget, which may be null.
 */
#pragma once

#include "platform/MessageBox.h"

class QWidget;

class QtMessageBox final : public MessageBox
{
public:
    explicit QtMessageBox(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void show(const std::string& text, Icon icon) override;

private:
    QWidget* m_parent;
};
