/*
 * Wraps a frameless QLineEdit in a skinned control and filters its events into TextBoxLogic. The
 * logic's hooks repaint the background, take or release the mouse capture, and raise KeyPressed,
 * EnterPressed and FocusGained. Typed characters pass through the logic first, which may keep,
 * replace or swallow them. Focus changes caused by pop-ups or by switching windows leave the
 * logic's flags alone. The inner box's text, enabled state and length limit are stored as
 * properties and re-applied after loading.
 */
#include "controls/TextBox.h"

#include "controls/FocusMark.h"
#include "controls/MouseCapture.h"
#include "controls/SkinAccessible.h"
#include "controls/Twips.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {

// The context menu of the inner box takes and returns the focus without it
// moving between fields.
bool fromPopup(const QFocusEvent* event)
{
    return event->reason() == Qt::PopupFocusReason;
}

// Gives a replaced code a key the inner box acts on: 8 becomes Backspace and 13 becomes Return.
// Any other code is carried only by its text.
Qt::Key keyFor(int code)
{
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 13:
        return Qt::Key_Return;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

TextBox::TextBox(QWidget* parent, Pacer* pacer)
    : UserControl(parent)
    , m_inner(new QLineEdit(this))
    , m_focusMark(new FocusMark(*this))
    , m_logic(pacerOr(pacer),
          TextBoxLogic::Hooks {
              [this] { refresh(); },
              [this](bool captured) { MouseCapture::forApplication().setCaptured(this, captured); },
              [this](int& keyAscii) { emit KeyPressed(keyAscii); },
              [this] { emit EnterPressed(); },
              [this] { emit FocusGained(); },
          })
{
    setOutline(QColor(128, 128, 128));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Focusing the control hands the focus to the inner box.
    setFocusProxy(m_inner);
    m_inner->setObjectName(QStringLiteral("TextBox"));
    m_inner->setFrame(false);
    m_inner->setTextMargins(0, 0, 0, 0);
    m_inner->setFont(QFont(QStringLiteral("Arial"), 9));
    m_inner->setMouseTracking(true);
    m_inner->setText(m_text);
    // The filter sees the inner box's keys, focus changes and mouse events before the inner box
    // does.
    m_inner->installEventFilter(this);
    connect(m_inner, &QLineEdit::textChanged, this, &TextBox::innerTextChanged);
    setFixedHeight(Twips::toPixels(fixedHeight));
    resize(Twips::toPixels(2760), height());
    refresh();
}

void TextBox::setText(const QString& text)
{
    store(m_text, text, QStringLiteral("Text"));
    m_inner->setText(text);
}

void TextBox::setEnabled(bool enabled)
{
    store(m_enabled, enabled, QStringLiteral("Enabled"));
    applyEnabled();
}

void TextBox::setMaxLength(int maxLength)
{
    store(m_maxLength, maxLength, QStringLiteral("MaxLength"));
    applyMaxLength();
}

void TextBox::applyEnabled()
{
    m_logic.setEnabled(m_enabled);
    // A disabled field stays usable for focus and selection but cannot be edited.
    m_inner->setReadOnly(!m_enabled);
    QAccessible::State changed;
    // Both flags mark states that may have changed; the values themselves come from the interface.
    changed.editable = true;
    changed.readOnly = true;
    SkinAccessible::announceState(this, changed);
}

void TextBox::applyMaxLength()
{
    // 0 or a negative limit becomes 32767, QLineEdit's default. For example, 10 limits typing to
    // 10 characters.
    constexpr int noLimit = 32767;
    m_inner->setMaxLength(m_maxLength > 0 ? m_maxLength : noLimit);
}

void TextBox::ShowNormal()
{
    m_logic.showNormal();
}

void TextBox::innerTextChanged(const QString& text)
{
    // Keeps m_text in step with every change of the inner box's text, whether from typing or from
    // setText.
    m_text = text;
    SkinAccessible::announceName(this);
    emit Change();
}

void TextBox::refresh()
{
    const QColor colour = m_logic.colour();
    setBackground(colour);
    QPalette inner = m_inner->palette();
    // Both roles are set so the whole inner area takes the field's colour.
    for (const auto role : { QPalette::Base, QPalette::Window })
        inner.setColor(role, colour);
    inner.setColor(QPalette::Text, Qt::white);
    m_inner->setPalette(inner);
}

bool TextBox::innerKeyPress(QKeyEvent* event)
{
    const QString text = event->text();
    // The replacement being sent through passes untouched, as do keys with no single character
    // (arrows, for example). Tab, Backtab and Delete keep their normal handling.
    if (m_forwardingKey || text.size() != 1 || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || event->key() == Qt::Key_Delete)
        return false;
    const int code = text.at(0).unicode();
    // A KeyPressed handler may delete the field; the guard detects this before any member is used
    // again.
    const QPointer<TextBox> self(this);
    const int result = m_logic.typed(code);
    if (self == nullptr)
        return true;
    // For an unchanged code, the original event goes on. For a replaced code, for example 97
    // turned into 65 by a handler, a new event with the text for 65 is sent instead and the
    // original is swallowed. A result of 0 swallows the original and sends nothing.
    if (result == code)
        return false;
    if (result != 0) {
        QKeyEvent replaced(QEvent::KeyPress, keyFor(result), Qt::NoModifier, QString(QChar(result)));
        m_forwardingKey = true;
        // The flag lets the replacement pass through this filter without being run through the
        // logic again.
        QCoreApplication::sendEvent(m_inner, &replaced);
        m_forwardingKey = false;
    }
    return true;
}

bool TextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_inner)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return innerKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        // Coming back to the window keeps the field's state; the focus that
        // a window gives its first field when it opens counts as received.
        const auto* focus = static_cast<QFocusEvent*>(event);
        m_focusMark->follow(*focus);
        // Pop-up focus, or returning to the window while the logic already counts the field as
        // focused, goes to the inner box with no change to the flags.
        if (fromPopup(focus) || (focus->reason() == Qt::ActiveWindowFocusReason && m_logic.focused()))
            return false;
        // The inner box takes the focus (and starts its text cursor) before
        // the handlers run, so that a handler moving the focus on stops the
        // cursor again instead of leaving it blinking behind.
        static_cast<QObject*>(m_inner)->event(event);
        // Runs after the inner box has processed the event; true stops the event from being
        // delivered a second time.
        m_logic.innerFocusIn();
        return true;
    }
    case QEvent::FocusOut: {
        // Leaving the window is not a move of the focus to another field.
        const auto* focus = static_cast<QFocusEvent*>(event);
        m_focusMark->follow(*focus);
        // Only a real move to another field clears focus, hover and capture.
        if (!fromPopup(focus) && focus->reason() != Qt::ActiveWindowFocusReason) {
            m_logic.innerFocusOut();
            m_logic.controlFocusOut();
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The inner box takes the capture for its own press and lets it go
        // at the release; the hover flag stays set.
        if (MouseCapture::forApplication().holds(this))
            MouseCapture::forApplication().release();
        return false;
    case QEvent::MouseMove: {
        const QPointF pos = static_cast<QMouseEvent*>(event)->position();
        // The position is relative to the inner box and is converted to twips for the logic.
        if (m_inner->rect().contains(pos.toPoint()))
            m_logic.mouseMove(Twips::fromPixels(pos.x()), Twips::fromPixels(pos.y()), Width(), Height());
        return false;
    }
    default:
        return false;
    }
}

void TextBox::resizeEvent(QResizeEvent*)
{
    // The inner box is inset 80 twips at the sides and 60 at the top and bottom. At the default
    // width of 2760 twips, it becomes 2600 by 210 twips.
    const double width = Width();
    m_inner->setGeometry(Twips::toPixels(80), Twips::toPixels(60), Twips::toPixels(width - 160),
        Twips::toPixels(fixedHeight - 120));
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // While the control holds the capture, moves outside its rect still arrive, which lets the
    // logic see the pointer leave and end the hover.
    if (MouseCapture::forApplication().holds(this) || rect().contains(pos.toPoint()))
        m_logic.mouseMove(Twips::fromPixels(pos.x()), Twips::fromPixels(pos.y()), Width(), Height());
}

std::vector<StoredProperty> TextBox::storedProperties()
{
    // The names match those the setters pass to store, and the defaults match the members' initial
    // values.
    return {
        StoredProperty::member(QStringLiteral("Text"), defaultText, m_text),
        StoredProperty::member(QStringLiteral("Enabled"), true, m_enabled),
        StoredProperty::member(QStringLiteral("MaxLength"), 0, m_maxLength),
    };
}

void TextBox::applyStoredProperties()
{
    // Loaded values are pushed into the inner box and the logic, which the direct member writes
    // skipped.
    m_inner->setText(m_text);
    applyEnabled();
    applyMaxLength();
}
