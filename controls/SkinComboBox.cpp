#include "controls/SkinComboBox.h"

#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>

namespace {

const QColor outline(128, 128, 128);
const QColor highlight(0, 0, 130);

// The list drops down under the box instead of popping up over it: a
// pop-up is sized to the widest and tallest of all the entries, which
// measures each of them at every opening.
class DropDownStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

SkinComboBox::SkinComboBox(QWidget* parent, const QColor& back)
    : QComboBox(parent)
    , m_back(back)
{
    setEditable(false);
    auto* style = new DropDownStyle;
    style->setParent(this);
    setStyle(style);
    // Entries of one height: the list lays out only the rows it shows.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    QPalette list = view()->palette();
    list.setColor(QPalette::Base, Qt::black);
    list.setColor(QPalette::Window, Qt::black);
    list.setColor(QPalette::Text, Qt::white);
    list.setColor(QPalette::Highlight, highlight);
    list.setColor(QPalette::HighlightedText, Qt::white);
    view()->setPalette(list);
    view()->setFont(font());
}

void SkinComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), m_back);
    painter.setPen(outline);
    painter.drawRect(frame);

    // A small white arrow at the right end.
    const int arrowWidth = qMax(7, height() / 3);
    const QPointF tip(width() - 4 - arrowWidth / 2.0, height() / 2.0 + arrowWidth / 4.0);
    QPainterPath arrow;
    arrow.moveTo(tip.x() - arrowWidth / 2.0, tip.y() - arrowWidth / 2.0);
    arrow.lineTo(tip.x() + arrowWidth / 2.0, tip.y() - arrowWidth / 2.0);
    arrow.lineTo(tip);
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(arrow, Qt::white);

    painter.setPen(Qt::white);
    const QRect text = rect().adjusted(4, 0, -(arrowWidth + 8), 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width()));
}
