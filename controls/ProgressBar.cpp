/*
 * Builds the bar from two labels over the control's own black field: a fill label sized to the
 * value and a percentage label centred on the field. Each Value assignment computes the figures,
 * resizes the fill and relabels the percentage, pumping events after each step. A resize lays both
 * labels out again, and Min, Max and Percent_Visible are the stored settings.
 */
#include "controls/ProgressBar.h"

#include "controls/ProgressFigures.h"
#include "controls/SkinAccessible.h"
#include "controls/Twips.h"
#include "platform/Pacer.h"

#include <QLabel>
#include <QPointer>

namespace {

const QColor accent(128, 128, 255);

} // namespace

ProgressBar::ProgressBar(QWidget* parent, Pacer* pacer)
    : UserControl(parent)
    , m_pacer(pacerOr(pacer))
    , m_progress(new QLabel(this))
    , m_percent(new QLabel(QStringLiteral("100%"), this))
{
    setBackground(Qt::black);
    setOutline(accent);
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setAutoFillBackground(true);
    QPalette fill = m_progress->palette();
    fill.setColor(QPalette::Window, accent);
    m_progress->setPalette(fill);
    m_percent->setObjectName(QStringLiteral("Percent"));
    m_percent->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette text = m_percent->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    m_percent->setPalette(text);
    m_percent->raise();
    resize(Twips::toPixels(5940), Twips::toPixels(720));
}

void ProgressBar::setMin(int min)
{
    // Neither bound redraws the bar; a new range shows at the next Value assignment.
    store(m_min, min, QStringLiteral("min"));
}

void ProgressBar::setMax(int max)
{
    store(m_max, max, QStringLiteral("Max"));
}

void ProgressBar::setValue(int value)
{
    store(m_value, value, QStringLiteral("Value"));
    SkinAccessible::announceValue(this, value);
    redraw();
}

void ProgressBar::setPercent_Visible(bool visible)
{
    // Shown or hidden before the change is notified.
    m_percentVisible = visible;
    m_percent->setVisible(visible);
    emit PropertyChanged(QStringLiteral("Percent_Visible"));
}

void ProgressBar::sizePercentToText()
{
    const QFontMetrics metrics = m_percent->fontMetrics();
    m_percent->resize(metrics.horizontalAdvance(m_percent->text()), metrics.height());
}

void ProgressBar::redraw()
{
    // The field is the width less 90 twips, as in resizeEvent: at 5940 twips wide, Min 0, Max 100
    // and Value 40 give a 2340-twip fill and 40%. With no figures the bar keeps what it last
    // showed.
    const auto figures = ProgressFigures::of(m_min, m_max, m_value, Width() - 90);
    if (!figures)
        return;
    m_progress->resize(Twips::toPixels(figures->fillWidth), m_progress->height());
    // The pump may run a handler that closes the window holding the bar.
    const QPointer<ProgressBar> self(this);
    m_pacer.pumpEvents();
    // The bar was deleted during the pump, and its labels with it, so nothing more may be touched.
    if (self == nullptr)
        return;
    // The label keeps its left edge and grows or shrinks with its text.
    m_percent->setText(QString::number(figures->percent) + QLatin1Char('%'));
    sizePercentToText();
    m_pacer.pumpEvents();
}

void ProgressBar::resizeEvent(QResizeEvent*)
{
    const double width = Width();
    const double height = Height();
    // The fill spans the whole field here and shrinks to the value only at the next Value
    // assignment.
    const double fillWidth = width - 90;
    const double fillHeight = height - 90;
    m_progress->setGeometry(
        Twips::toPixels(40), Twips::toPixels(40), Twips::toPixels(fillWidth), Twips::toPixels(fillHeight));
    sizePercentToText();
    const double percentWidth = Twips::fromPixels(m_percent->width());
    const double percentHeight = Twips::fromPixels(m_percent->height());
    // Centred on the fill: a 600 by 240 twip label in a 5940 by 720 bar goes to 2675, 240.
    m_percent->move(Twips::toPixels((fillWidth - percentWidth) / 2 + 50),
        Twips::toPixels((fillHeight - percentHeight) / 2 + 45));
}

std::vector<StoredProperty> ProgressBar::storedProperties()
{
    // Value is left out, so a loaded bar starts at 0.
    return {
        StoredProperty::member(QStringLiteral("Min"), 0, m_min),
        StoredProperty::member(QStringLiteral("Max"), 100, m_max),
        StoredProperty::member(QStringLiteral("Percent_Visible"), true, m_percentVisible),
    };
}

void ProgressBar::applyStoredProperties()
{
    m_percent->setVisible(m_percentVisible);
}
