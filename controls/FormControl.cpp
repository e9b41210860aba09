#include "controls/FormControl.h"

#include "controls/MouseCapture.h"
#include "controls/SkinAccessible.h"
#include "controls/TitleGlyphs.h"
#include "controls/Twips.h"
#include "controls/WindowOps.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr double barInset = 45;
constexpr double barHeight = 300;
const QPointF alwaysOnTopHome(150, 120);
const QPointF alwaysOnTopPushed(190, 160);
const QPointF rightArrowHome(450, 130);
const QPointF rightArrowPressed(490, 190);

QPointF crossHome(double width)
{
    return { width - 350, 90 };
}
QPointF crossPressed(double width)
{
    return { width - 280, 120 };
}

WindowOps& windowOpsOr(WindowOps* given, std::unique_ptr<WindowOps>& own)
{
    if (given != nullptr)
        return *given;
    own = std::make_unique<QtWindowOps>();
    return *own;
}

void sizeToText(QLabel* label)
{
    const QFontMetrics metrics = label->fontMetrics();
    label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
}

} // namespace

FormControl::FormControl(QWidget* parent, WindowOps* windowOps)
    : UserControl(parent)
    , m_windowOps(windowOpsOr(windowOps, m_ownWindowOps))
    , m_titleBar(new QLabel(this))
    , m_captionLabel(new QLabel(this))
{
    setBackground(Qt::black);

    m_titleBar->setObjectName(QStringLiteral("TitleBar"));
    m_titleBar->setAutoFillBackground(true);
    QPalette bar = m_titleBar->palette();
    bar.setColor(QPalette::Window, QColor(128, 128, 255));
    m_titleBar->setPalette(bar);
    m_titleBar->installEventFilter(this);

    m_captionLabel->setObjectName(QStringLiteral("lblCaption"));
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPointSizeF(11.25);
    m_captionLabel->setFont(captionFont);
    QPalette text = m_captionLabel->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    m_captionLabel->setPalette(text);
    m_captionLabel->installEventFilter(this);
    setCaptionText(QStringLiteral("Sample form Control By Marrowvane"));

    m_alwaysOnTopImage
        = addImage("imgAlwaysOnTop", TitleGlyphs::alwaysOnTop(), QStringLiteral("Always On Top"));
    m_rightArrow = addImage("imgRightArrow", TitleGlyphs::trayArrow(), QStringLiteral("Show In Systray"));
    m_cross = addImage("imgCross", TitleGlyphs::closeCross(), QStringLiteral("Close"));
    resize(Twips::toPixels(6390), Twips::toPixels(405));
}

FormControl::~FormControl() = default;

QLabel* FormControl::addImage(const char* name, const QImage& glyph, const QString& toolTip)
{
    auto* image = new QLabel(this);
    image->setObjectName(QLatin1String(name));
    // Each glyph pixel becomes a whole block of screen pixels on a scaled
    // screen, so the strokes stay sharp instead of being smoothed.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(
        glyph.scaled((QSizeF(glyph.size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    image->setPixmap(pixmap);
    image->resize(glyph.size());
    image->setToolTip(toolTip);
    image->installEventFilter(this);
    return image;
}

void FormControl::setCaption(const QString& caption)
{
    store(m_caption, caption, QStringLiteral("Caption"));
    setCaptionText(caption);
    layoutElements();
    SkinAccessible::announceName(this);
}

void FormControl::setSystray_Button(bool visible)
{
    store(m_systrayButton, visible, QStringLiteral("Systray_Button"));
    m_rightArrow->setVisible(visible);
}

void FormControl::setAlwaysOnTop_Button(bool visible)
{
    store(m_alwaysOnTopButton, visible, QStringLiteral("AlwaysOnTop_Button"));
    m_alwaysOnTopImage->setVisible(visible);
}

void FormControl::setCaptionText(const QString& text)
{
    // A label sized to its text keeps its left edge.
    m_captionLabel->setText(text);
    sizeToText(m_captionLabel);
}

void FormControl::place(QLabel* image, QPointF& position, QPointF to)
{
    position = to;
    image->move(Twips::toPixels(to.x()), Twips::toPixels(to.y()));
}

void FormControl::layoutElements()
{
    const double width = Width();
    const double barWidth = width - 2 * barInset;
    m_titleBar->setGeometry(Twips::toPixels(barInset), Twips::toPixels(barInset), Twips::toPixels(barWidth),
        Twips::toPixels(barHeight));
    place(m_cross, m_crossPos, crossHome(width));
    place(m_alwaysOnTopImage, m_alwaysOnTopPos, alwaysOnTopHome);
    place(m_rightArrow, m_rightArrowPos, rightArrowHome);
    // Centred on the bar's width without its left inset, so the caption
    // sits 45 twips left of the control's centre and 7 above the bar's.
    const double captionWidth = Twips::fromPixels(m_captionLabel->width());
    const double captionHeight = Twips::fromPixels(m_captionLabel->height());
    m_captionLabel->move(Twips::toPixels((barWidth - captionWidth) / 2),
        Twips::toPixels((barHeight - captionHeight + 90) / 2 - 7));
}

void FormControl::resizeEvent(QResizeEvent*)
{
    layoutElements();
}

void FormControl::AlwaysOnTop()
{
    if (m_onTop) {
        place(m_alwaysOnTopImage, m_alwaysOnTopPos, alwaysOnTopHome);
        m_windowOps.setTopmost(*window(), false);
    } else {
        place(m_alwaysOnTopImage, m_alwaysOnTopPos, alwaysOnTopPushed);
        m_windowOps.setTopmost(*window(), true);
    }
    m_onTop = !m_onTop;
}

void FormControl::startDrag(const QMouseEvent& press)
{
    MouseCapture::forApplication().release();
    // The window follows the pointer while the button stays down. The
    // program moves it itself: a move handed to the window manager can
    // start after a quick click has already ended and then follow a
    // pointer with no button held.
    m_drag.press(press.globalPosition().toPoint(), window()->pos());
}

void FormControl::dragMoved(const QMouseEvent& move)
{
    // A movement carries the buttons the display server saw held when it
    // was made, not when it is handled: movements that wait in the queue
    // while the program is busy still move the window after the button is
    // up (its release, behind them in the queue, ends the drag), and a
    // movement made after a release that went elsewhere ends it at once.
    const bool held = move.buttons() != Qt::NoButton;
    if (const std::optional<QPoint> topLeft = m_drag.move(move.globalPosition().toPoint(), held))
        m_windowOps.moveWindow(*window(), *topLeft);
}

void FormControl::imagePressed(QObject* image)
{
    if (image == m_cross)
        place(m_cross, m_crossPos, crossPressed(Width()));
    else if (image == m_rightArrow)
        place(m_rightArrow, m_rightArrowPos, rightArrowPressed);
}

void FormControl::imageReleased(QObject* image)
{
    if (image == m_cross) {
        place(m_cross, m_crossPos, crossHome(Width()));
        emit FormClose();
    } else if (image == m_rightArrow) {
        emit FormShowInTray();
        place(m_rightArrow, m_rightArrowPos, rightArrowHome);
    }
}

bool FormControl::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool release = type == QEvent::MouseButtonRelease;
    const bool dragSource = watched == m_titleBar || watched == m_captionLabel;
    if (type == QEvent::MouseMove && dragSource && m_drag.active()) {
        dragMoved(*static_cast<QMouseEvent*>(event));
        return true;
    }
    if (!press && !release)
        return false;
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    const bool rightButton = mouse.button() == Qt::RightButton;
    if (dragSource && release) {
        m_drag.release();
    } else if (watched == m_titleBar) {
        if (press)
            startDrag(mouse);
    } else if (watched == m_captionLabel) {
        if (press && !rightButton)
            startDrag(mouse);
    } else if (watched == m_alwaysOnTopImage) {
        if (release)
            AlwaysOnTop();
    } else if (!rightButton) {
        if (press)
            imagePressed(watched);
        else
            imageReleased(watched);
    }
    return true;
}

std::vector<StoredProperty> FormControl::storedProperties()
{
    return {
        StoredProperty::member(QStringLiteral("Caption"), defaultCaption, m_caption),
        StoredProperty::member(QStringLiteral("Systray_Button"), false, m_systrayButton),
        StoredProperty::member(QStringLiteral("AlwaysOnTop_Button"), false, m_alwaysOnTopButton),
    };
}

void FormControl::applyStoredProperties()
{
    m_rightArrow->setVisible(m_systrayButton);
    m_alwaysOnTopImage->setVisible(m_alwaysOnTopButton);
    setCaptionText(m_caption);
}
