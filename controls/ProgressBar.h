#pragma once

#include "controls/UserControl.h"

class QLabel;
class Pacer;

// A horizontal bar in the program's colours: a black field in a light-blue
// frame, a light-blue fill for Value against Min to Max, and an optional
// white percentage label. Every assignment of Value redraws the bar and
// serves pending events twice, so a caller can drive it from a busy loop.
class ProgressBar : public UserControl
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr, Pacer* pacer = nullptr);

    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    int Value() const { return m_value; }
    void setValue(int value);
    bool Percent_Visible() const { return m_percentVisible; }
    void setPercent_Visible(bool visible);

    QLabel* fill() const { return m_progress; }
    QLabel* percentLabel() const { return m_percent; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    std::vector<StoredProperty> storedProperties() override;
    void applyStoredProperties() override;

private:
    void redraw();
    void sizePercentToText();

    Pacer& m_pacer;
    QLabel* m_progress;
    QLabel* m_percent;
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
    bool m_percentVisible = true;
};
