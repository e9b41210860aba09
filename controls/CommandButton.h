#pragma once

#include "controls/CommandButtonLogic.h"
#include "controls/UserControl.h"

class ButtonFace;
class Pacer;

// The skinned push button: a light-blue outline around a face that lights
// up under the pointer and looks pressed while a mouse button is held on it.
// Any mouse button raises Click on release when the pointer is still counted
// as over the button; the keyboard never does.
class CommandButton : public UserControl
{
    Q_OBJECT

public:
    // The pacer serves the button's short pauses; by default they really
    // wait and then serve pending events.
    explicit CommandButton(QWidget* parent = nullptr, Pacer* pacer = nullptr);
    ~CommandButton() override;

    static inline const QString defaultCaption = QStringLiteral("command button");

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    const CommandButtonLogic& state() const { return m_logic; }
    ButtonFace* face() const { return m_face; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    std::vector<StoredProperty> storedProperties() override;
    void applyStoredProperties() override;

private:
    void layoutElements();
    void refresh();

    ButtonFace* m_face;
    QString m_caption = defaultCaption;
    CommandButtonLogic m_logic;
};
