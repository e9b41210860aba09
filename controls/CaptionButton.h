#pragma once

#include "controls/UserControl.h"

class ButtonFace;

// What the two skinned buttons share: a face holding the caption label, the
// stored Caption and the Click event. Setting Caption notifies the change,
// shows the text and runs the button's layout.
class CaptionButton : public UserControl
{
    Q_OBJECT

public:
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    ButtonFace* face() const { return m_face; }

signals:
    void Click();

protected:
    CaptionButton(QWidget* parent, const QString& defaultCaption);

    // Places the face and the caption for the current size and caption.
    virtual void layoutElements() = 0;
    void resizeEvent(QResizeEvent* event) override;
    std::vector<StoredProperty> storedProperties() override;
    void applyStoredProperties() override;

private:
    ButtonFace* m_face;
    QString m_defaultCaption;
    QString m_caption;
};
