#pragma once

#include "controls/CaptionButton.h"
#include "controls/TabButtonLogic.h"

// One page selector of the main window's tab column, always 1650 x 450
// twips. It lights up under the pointer, raises Click on the release of any
// mouse button (or on Space or Enter) and then shows the black look of the
// selected tab. The arrow keys move the focus to the tab above or below.
class TabButton : public CaptionButton
{
    Q_OBJECT

public:
    explicit TabButton(QWidget* parent = nullptr);

    static inline const QString defaultCaption = QStringLiteral("Tab Button");
    static constexpr double fixedWidth = 1650;
    static constexpr double fixedHeight = 450;

    // Gives a previously selected tab its normal look again.
    void ShowUnclick();
    // Picks the tab as a click does: it counts as the picked tab, whose
    // page is shown, until ShowUnclick, and raises Click.
    void Pick();
    bool picked() const { return m_picked; }

    const TabButtonLogic& state() const { return m_logic; }

protected:
    void layoutElements() override;
    void pressByKey() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();
    // The tab beside this one in the column, above (-1) or below (+1).
    TabButton* neighbour(int direction) const;
    void setPicked(bool picked);

    TabButtonLogic m_logic;
    bool m_picked = false;
};
