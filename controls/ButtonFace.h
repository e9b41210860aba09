#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// The face of a skinned button: a borderless child filled with the colour
// of the button's state, holding the caption label. It reports movements
// (in twips, relative to itself) while it holds the mouse capture or while
// the pointer is over it, and presses and releases of any button. A press
// takes the capture, as the toolkit does for the element pressed, and the
// release lets it go again before it is reported. So the release is
// reported unless a movement report released the capture in between and the
// pointer is no longer over the face, and after a release the face holds
// the capture only when the button takes it again.
class ButtonFace : public QWidget
{
    Q_OBJECT

public:
    struct Reports
    {
        std::function<void(double x, double y)> move;
        std::function<void()> press;
        std::function<void()> release;
    };

    explicit ButtonFace(QWidget* parent);

    void setReports(Reports reports) { m_reports = std::move(reports); }
    void setColour(const QColor& colour);
    QColor colour() const;
    QLabel* caption() const { return m_caption; }
    // Places the caption, sized to its text, at a position in twips.
    void placeCaption(double left, double top);
    // The caption's size in twips, as a label sized to its text has it.
    double captionWidth() const;
    double captionHeight() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_caption;
    Reports m_reports;
};
