#pragma once

#include <QPixmap>

#include <QIcon>

#include <array>

// The program's own pictures, drawn in code so that nothing but the source
// is needed to build them. Sizes are in device-independent pixels; each
// picture is drawn at the given pixel ratio (the screen's), so it stays
// sharp on a scaled screen.
namespace Pictures {

QPixmap windowIcon(qreal ratio); // 32 x 32, transparent around the key cap
QIcon applicationIcon(); // the key cap at the usual icon sizes
// The key cap as an icon of that many pixels a side (at a pixel ratio of 1),
// for the window, the tray and the icon files that are installed.
QPixmap iconOfSize(int pixels);
inline constexpr std::array<int, 8> installedIconSizes { 16, 22, 24, 32, 48, 64, 128, 256 };
QPixmap welcome(qreal ratio); // 131 x 57, the page area before the first pick
QPixmap welcomeBanner(qreal ratio); // 224 x 23; the About page shows it too
QPixmap aboutPicture(qreal ratio); // 192 x 51
QPixmap powerAction(int index, qreal ratio); // 32 x 32: shutdown, reboot, logoff, standby
QPixmap cdDrive(qreal ratio); // 32 x 32
QPixmap redCross(qreal ratio); // 32 x 32, transparent around the cross
QPixmap application(qreal ratio); // 32 x 32, beside program paths and the start-up choice

inline constexpr int digitWidth = 13;
inline constexpr int digitHeight = 17;
inline constexpr int colonWidth = 7;
QPixmap digit(int d, qreal ratio); // 13 x 17, dotted white and grey on black
QPixmap colon(qreal ratio); // 7 x 17

} // namespace Pictures
