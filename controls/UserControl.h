#pragma once

#include "controls/PropertyBag.h"

#include <QWidget>

#include <memory>
#include <vector>

class Pacer;

// Base of the skinned controls: geometry in twips, the stored settings read
// and written through the shared rules, and the notification that a
// property changed.
class UserControl : public QWidget
{
    Q_OBJECT

public:
    double Width() const;
    double Height() const;
    void setWidth(double twips);
    void Move(double left, double top, double width, double height);

    // Reads the stored settings in the control's order, each with its
    // default when absent, then applies them to the control's elements.
    void ReadProperties(const PropertyBag& bag);
    // Writes the stored settings in the same order, leaving out defaults.
    void WriteProperties(PropertyBag& bag) const;

signals:
    void PropertyChanged(const QString& name);

protected:
    explicit UserControl(QWidget* parent);
    ~UserControl() override;

    // Stores a property's member and notifies the change under its name.
    template <typename T> void store(T& member, const T& value, const QString& name)
    {
        member = value;
        emit PropertyChanged(name);
    }
    // The control's own background, filled in one colour.
    void setBackground(const QColor& colour);
    // A one-pixel outline along the control's edge, transparent inside.
    void setOutline(const QColor& colour) { m_outline = colour; }
    void paintEvent(QPaintEvent* event) override;

    // The given pacer, or one owned by the control that really pauses and
    // serves pending events.
    Pacer& pacerOr(Pacer* given);

    // The control's stored properties, in their stored order. The setters
    // only store the member; applyStoredProperties does the rest.
    virtual std::vector<StoredProperty> storedProperties() = 0;
    virtual void applyStoredProperties() = 0;

private:
    std::unique_ptr<Pacer> m_ownPacer;
    QColor m_outline;
};
