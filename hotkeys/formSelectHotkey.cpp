/*
 * Builds and runs the hotkey selection dialog. The constructor lays out the controls in twips and
 * wires them so that each modifier toggle and each character change recomposes the result label
 * and refreshes the conflict line. load zooms the window open and gives the character box the
 * focus. Set, Cancel, the title-bar close and a window-manager close all end in unloadDialog,
 * which zooms the window shut, emits closed with the result and schedules the object's deletion.
 * The loading and unloading flags make that close run only once, and never in the middle of the
 * opening zoom.
 */
#include "hotkeys/formSelectHotkey.h"

#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/SkinLook.h"
#include "controls/SkinnedWindow.h"
#include "controls/SmallWindow.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/ZoomAnimation.h"
#include "hotkeys/HotkeyText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// The design size in twips; the conflict line's width is also derived from DesignWidth.
constexpr int DesignWidth = 4680;
constexpr double DesignHeight = 3390;
const QColor Grey(128, 128, 128);

QFont arial9()
{
    return QFont(QStringLiteral("Arial"), 9);
}

// Converts a rectangle given in twips to pixels, one coordinate at a time.
QRect pixelRect(double left, double top, double width, double height)
{
    return QRect(
        Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

// White Arial 9 on the window's black.
QLabel* label(QWidget* parent, const QString& text, double left, double top)
{
    auto* result = new QLabel(text, parent);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    result->setPalette(palette);
    result->setFont(arial9());
    // Only the position is set here; adjustSize fits the label to its text, so callers that need a
    // fixed box set its geometry afterwards.
    result->move(Twips::toPixels(left), Twips::toPixels(top));
    result->adjustSize();
    return result;
}

} // namespace

formSelectHotkey::formSelectHotkey(const ScreenSize& screen, Pacer& pacer, WindowHints& hints, QWidget* parent)
    : QWidget(parent, SkinnedWindow::flags(SkinnedWindow::Focus::Takes))
    , m_screen(screen)
    , m_pacer(pacer)
    , m_formControl(new FormControl(this))
    , m_txtChar(new TextBox(this, &pacer))
    , m_lblShortcutKey(nullptr)
    , m_lblConflict(nullptr)
    , m_cmdOk(new CommandButton(this, &pacer))
    , m_cmdCancel(new CommandButton(this, &pacer))
{
    dressSmallWindow(*this, *m_formControl, QStringLiteral("Select Hot Key"), DesignWidth, DesignHeight);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    SkinnedWindow::setUp(*this, SkinnedWindow::Focus::Takes, hints);
    // The dialog turns on neither optional picture of its title bar.
    m_formControl->setSystray_Button(false);
    m_formControl->setAlwaysOnTop_Button(false);
    // The title-bar close clears the result first, so it counts as a close without Set.
    connect(m_formControl, &FormControl::FormClose, this, [this] {
        m_selectedHotkey.clear();
        unloadDialog();
    });

    struct Box
    {
        const char* caption;
        double left, top, width;
    };
    // Listed in the Key enum's index order (Alt, Shift, Ctrl, Win), so m_chkKey[Alt] and the
    // others find the right box; the table must keep that order.
    const Box boxes[] = { { "Alt", 1216, 720, 720 }, { "Shift", 2730, 720, 735 }, { "Ctrl", 1216, 1080, 735 },
        { "Win", 2730, 1080, 735 } };
    for (std::size_t index = 0; index < m_chkKey.size(); ++index) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[index].caption), this);
        box->setFont(arial9());
        SkinLook::markColours(box);
        box->setGeometry(pixelRect(boxes[index].left, boxes[index].top, boxes[index].width, 255));
        // toggled also fires for preset's setChecked calls, so presetting recomposes the label as
        // well.
        connect(box, &QCheckBox::toggled, this, &formSelectHotkey::ComposeHotkeyText);
        m_chkKey[index] = box;
    }

    label(this, QStringLiteral("Character :"), 1133, 1575);
    m_txtChar->setText(QString());
    // The character box takes at most one character, which becomes the final part of the composed
    // text.
    m_txtChar->setMaxLength(1);
    m_txtChar->Move(2213, 1560, 1335, 330);
    connect(m_txtChar, &TextBox::Change, this, &formSelectHotkey::ComposeHotkeyText);

    QLabel* label2 = label(this, QStringLiteral("Shortcut key will be :"), 480, 2280);
    label2->setGeometry(pixelRect(480, 2280, 1650, 225));
    m_lblShortcutKey = label(this, QString(), 2205, 2280);
    m_lblConflict = label(this, QString(), 120, 2505);
    m_lblConflict->setObjectName(QStringLiteral("lblConflict"));
    m_lblConflict->setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette notice = m_lblConflict->palette();
    notice.setColor(QPalette::WindowText, QColor(255, 204, 0));
    m_lblConflict->setPalette(notice);
    m_lblConflict->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Spans the design width minus 120 twips on each side, with the text centred.
    m_lblConflict->setGeometry(pixelRect(120, 2505, DesignWidth - 240, 240));

    m_cmdOk->setCaption(QStringLiteral("Set"));
    m_cmdOk->Move(473, 2760, 1575, 375);
    connect(m_cmdOk, &CommandButton::Click, this, &formSelectHotkey::setClicked);
    m_cmdCancel->setCaption(QStringLiteral("Cancel"));
    m_cmdCancel->Move(2633, 2760, 1575, 375);
    m_cmdCancel->makeCancelButton();
    connect(m_cmdCancel, &CommandButton::Click, this, [this] {
        m_selectedHotkey.clear();
        unloadDialog();
    });
}

formSelectHotkey::~formSelectHotkey() = default;

void formSelectHotkey::load()
{
    m_formControl->AlwaysOnTop();
    m_open = true;
    const double fullWidth = Twips::fromPixels(width());
    const double fullHeight = Twips::fromPixels(height());
    // The frame that paintEvent draws, measured from the full size before the zoom starts.
    m_shape1 = pixelRect(15, 15, fullWidth - 15, fullHeight - 15);
    m_zoom = std::make_unique<ZoomAnimation>(
        *this, static_cast<int>(fullWidth), fullHeight, m_screen, m_pacer, ZoomAnimation::hotkeyDialog);
    m_zoom->setAfterResize([this] { m_formControl->setWidth(Twips::fromPixels(width())); });
    // While the zoom's event pump runs, a requested close only sets m_closeWhenLoaded.
    m_loading = true;
    m_zoom->show();
    m_loading = false;
    setVisible(true);
    // The dialog takes the keyboard from the window that had it, ready for
    // the character.
    raise();
    activateWindow();
    m_txtChar->setFocus(Qt::OtherFocusReason);
    // A close asked for while the zoom ran its event pump waits until the
    // zoom is done with the window.
    if (m_closeWhenLoaded)
        unloadDialog();
}

void formSelectHotkey::preset(const QString& text)
{
    // Each modifier counts when its word occurs anywhere in the text; for example, "Ctrl + Alt +
    // Z" ticks Ctrl and Alt and sets the character to Z.
    m_chkKey[Alt]->setChecked(text.contains(QLatin1String("Alt")));
    m_chkKey[Shift]->setChecked(text.contains(QLatin1String("Shift")));
    m_chkKey[Ctrl]->setChecked(text.contains(QLatin1String("Ctrl")));
    m_chkKey[Win]->setChecked(text.contains(QLatin1String("Win")));
    m_txtChar->setText(text.isEmpty() ? QString() : text.right(1));
    // A key typed next replaces the character.
    m_txtChar->innerBox()->selectAll();
}

void formSelectHotkey::ComposeHotkeyText()
{
    // The ticks are passed in the free function's Ctrl, Alt, Shift, Win order, not in the boxes'
    // index order.
    const std::string text = ::ComposeHotkeyText(m_chkKey[Ctrl]->isChecked(), m_chkKey[Alt]->isChecked(),
        m_chkKey[Shift]->isChecked(), m_chkKey[Win]->isChecked(), m_txtChar->Text().toStdString());
    m_lblShortcutKey->setText(QString::fromStdString(text));
    m_lblShortcutKey->adjustSize();
    showConflict();
}

void formSelectHotkey::setConflictNotice(std::function<QString(const QString& text)> notice)
{
    m_conflictNotice = std::move(notice);
    showConflict();
}

void formSelectHotkey::showConflict()
{
    // Reads the label's composed text, so the conflict line matches what Set would return; with no
    // notice function set, the line is cleared.
    m_lblConflict->setText(m_conflictNotice ? m_conflictNotice(m_lblShortcutKey->text()) : QString());
}

void formSelectHotkey::setClicked()
{
    // Set without a character does nothing and the dialog stays open, so a bare modifier part such
    // as "Ctrl + " is never returned.
    if (m_txtChar->Text().isEmpty())
        return;
    m_selectedHotkey = m_lblShortcutKey->text();
    unloadDialog();
}

void formSelectHotkey::closeEvent(QCloseEvent* event)
{
    // Closing from outside (the window manager) is a close without Set.
    event->ignore();
    // The event is ignored so the window stays up for unloadDialog's closing zoom and later
    // deletion, instead of closing at once.
    m_selectedHotkey.clear();
    unloadDialog();
}

void formSelectHotkey::unloadDialog()
{
    // A close during the opening zoom is deferred; load calls back here once the zoom has
    // returned.
    if (m_loading) {
        m_closeWhenLoaded = true;
        return;
    }
    // A second close, such as Cancel clicked while the closing zoom pumps events, stops here, so
    // closed is emitted and deleteLater is called only once.
    if (m_unloading)
        return;
    m_unloading = true;
    // Without a zoom, as when the dialog was never loaded, the window simply hides.
    if (m_zoom)
        m_zoom->hide();
    else
        hide();
    m_open = false;
    emit closed(m_selectedHotkey);
    // deleteLater rather than delete, because this can run inside a slot of one of the dialog's
    // own buttons.
    deleteLater();
}

void formSelectHotkey::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Grey, 1));
    // The grey frame, in twips, around the modifier boxes and the character line.
    painter.drawRect(pixelRect(480, 600, 3735, 1455));
    // m_shape1 stays null until load measures it.
    if (!m_shape1.isNull()) {
        painter.setPen(QPen(Grey, 2));
        painter.drawRect(m_shape1);
    }
}
