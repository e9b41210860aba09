#pragma once

#include "controls/TextBoxLogic.h"
#include "controls/UserControl.h"

class FocusMark;
class QLineEdit;
class Pacer;

// The skinned single-line text field, always 330 twips high: white text on
// black in a grey frame, dark blue while the pointer is over it or while it
// has the focus. Enabled false does not grey it: the field stays focusable
// and shows the highlight, but its text is read-only and it raises neither
// KeyPressed, EnterPressed nor FocusGained. A focus that the keyboard
// brought is marked in the skin's colour.
class TextBox : public UserControl
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr, Pacer* pacer = nullptr);

    static inline const QString defaultText = QStringLiteral("Text Box");
    static constexpr double fixedHeight = 330;

    QString Text() const { return m_text; }
    void setText(const QString& text);
    // Hides QWidget::setEnabled on purpose: the field never greys out.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The most characters typing may enter; 0 sets no limit.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);
    // Drops the highlight; the focus and hover flags stay as they are.
    void ShowNormal();

    const TextBoxLogic& state() const { return m_logic; }
    QLineEdit* innerBox() const { return m_inner; }
    const FocusMark* focusMark() const { return m_focusMark; }

signals:
    void EnterPressed();
    void Change();
    // A handler may replace the character code; 0 discards the character.
    void KeyPressed(int& keyAscii);
    void FocusGained();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    std::vector<StoredProperty> storedProperties() override;
    void applyStoredProperties() override;

private:
    bool innerKeyPress(QKeyEvent* event);
    void innerTextChanged(const QString& text);
    void applyEnabled();
    void applyMaxLength();
    void refresh();

    QLineEdit* m_inner;
    FocusMark* m_focusMark;
    QString m_text = defaultText;
    bool m_enabled = true;
    int m_maxLength = 0;
    bool m_forwardingKey = false;
    TextBoxLogic m_logic;
};
