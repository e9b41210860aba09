#pragma once

#include <QLabel>

// The one-line status text at the foot of a window. Accessibility tools
// read it as a status bar named by its text, and hear each new text.
class StatusBarLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit StatusBarLabel(const QString& text, QWidget* parent = nullptr);
};
