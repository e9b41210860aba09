#pragma once

#include "controls/StatusLine.h"

#include <QObject>
#include <QString>

// The status line's text: everything that reports writes it here, and the
// main window's label shows it once the window is built.
class StatusText final : public QObject, public StatusLine
{
    Q_OBJECT

public:
    void setStatus(const std::string& text) override;
    QString text() const { return m_text; }

signals:
    void changed(const QString& text);

private:
    QString m_text;
};
