#pragma once

#include <QColor>
#include <QWidget>

// A drawn rectangle (outline and/or fill) or a straight line, placed like a
// control. It never takes mouse input.
class Shape final : public QWidget
{
public:
    enum class Kind {
        Rectangle,
        HorizontalLine,
    };

    Shape(QWidget* parent, Kind kind, QColor border, int borderWidth = 1, QColor fill = Qt::transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QColor m_border;
    int m_borderWidth;
    QColor m_fill;
};
