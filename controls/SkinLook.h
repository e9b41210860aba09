#pragma once

class QWidget;

// Colours shared by the skinned windows' plain controls.
namespace SkinLook {

// Check boxes and option buttons: a black square or circle in a grey
// outline with a light-blue mark, white text, readable at a glance.
void markColours(QWidget* mark);

} // namespace SkinLook
