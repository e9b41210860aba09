/*
 * Constructing the label registers the skinned accessibility interfaces; repeated calls add
 * nothing.
 */
#include "controls/StatusBarLabel.h"

#include "controls/SkinAccessible.h"

StatusBarLabel::StatusBarLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    SkinAccessible::install();
}
