#pragma once

#include <QAccessible>

class QVariant;
class QWidget;

// What accessibility tools (screen readers, AT-SPI clients) learn of the
// skinned controls: a role, a name and a state each, as the toolkit's own
// widgets give them. Every skinned control installs the interfaces when it
// is made; the controls announce their own changes through the functions
// below so that a screen reader hears them.
namespace SkinAccessible {

// Registers the controls' interfaces with the toolkit; later calls do
// nothing more.
void install();

void announceName(QWidget* control);
void announceState(QWidget* control, QAccessible::State changed);
void announceValue(QWidget* control, const QVariant& value);

} // namespace SkinAccessible
