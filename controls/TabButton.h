#pragma once

#include "controls/TabButtonLogic.h"
#include "controls/UserControl.h"

class ButtonFace;

// One page selector of the main window's tab column, always 1650 x 450
// twips. It lights up under the pointer, raises Click on the release of any
// mouse button and then shows the black look of the selected tab.
class TabButton : public UserControl
{
    Q_OBJECT

public:
    explicit TabButton(QWidget* parent = nullptr);

    static inline const QString defaultCaption = QStringLiteral("Tab Button");
    static constexpr double fixedWidth = 1650;
    static constexpr double fixedHeight = 450;

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // Lets a previously selected tab fall back to its normal look at the
    // next pointer movement.
    void ShowUnclick();

    const TabButtonLogic& state() const { return m_logic; }
    ButtonFace* face() const { return m_face; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    std::vector<StoredProperty> storedProperties() override;
    void applyStoredProperties() override;

private:
    void layoutElements();
    void refresh();

    ButtonFace* m_face;
    QString m_caption = defaultCaption;
    TabButtonLogic m_logic;
};
