#pragma once

#include "controls/UserControl.h"

class ButtonFace;
class FocusMark;

// What the two skinned buttons share: a face holding the caption label, the
// stored Caption and the Click event. Setting Caption notifies the change,
// shows the text and runs the button's layout. With the focus, Space and
// Enter press the button, and a focus that the keyboard brought is marked.
class CaptionButton : public UserControl
{
    Q_OBJECT

public:
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    ButtonFace* face() const { return m_face; }
    const FocusMark* focusMark() const { return m_focusMark; }

signals:
    void Click();

protected:
    CaptionButton(QWidget* parent, const QString& defaultCaption);

    // Places the face and the caption for the current size and caption.
    virtual void layoutElements() = 0;
    // Space or Enter on the focused button; raises Click.
    virtual void pressByKey();
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::vector<StoredProperty> storedProperties() override;
    void applyStoredProperties() override;

private:
    ButtonFace* m_face;
    FocusMark* m_focusMark;
    QString m_defaultCaption;
    QString m_caption;
};
