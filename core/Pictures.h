#pragma once

#include <QPixmap>

// The program's own pictures, drawn in code so that nothing but the source
// is needed to build them.
namespace Pictures {

QPixmap windowIcon(); // 32 x 32
QPixmap welcome(); // 131 x 57, the page area before the first pick
QPixmap welcomeBanner(); // 224 x 23
QPixmap aboutPicture(); // 192 x 51
QPixmap powerAction(int index); // 32 x 32: shutdown, reboot, logoff, standby
QPixmap cdDrive(); // 32 x 32
QPixmap redCross(); // 32 x 32, transparent around the cross
QPixmap application(); // 32 x 32, beside program paths and the start-up choice

inline constexpr int digitWidth = 13;
inline constexpr int digitHeight = 17;
inline constexpr int colonWidth = 7;
QPixmap digit(int d); // 13 x 17, dotted white and grey on black
QPixmap colon(); // 7 x 17

} // namespace Pictures
