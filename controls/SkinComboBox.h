#pragma once

#include <QComboBox>

// A drop-down list in the skin's look: flat, one back colour, white text,
// a grey outline and a white arrow; its list drops down black with white
// text and the dark blue of the buttons' hover for the entry under the
// pointer. Opening it costs the same for ten entries as for tens of
// thousands: only the entries shown are measured.
class SkinComboBox final : public QComboBox
{
    Q_OBJECT

public:
    SkinComboBox(QWidget* parent, const QColor& back);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_back;
};
