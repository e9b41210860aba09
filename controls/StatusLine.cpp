/*
 * Constructing the line registers the skinned accessibility interfaces; repeated calls add
 * nothing.
 */
#include "controls/StatusLine.h"

#include "controls/SkinAccessible.h"

StatusLine::StatusLine(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    SkinAccessible::install();
}
