#pragma once

#include <QImage>

// The title bar's two-colour glyphs: white strokes on RGB(127, 127, 255),
// which nearly matches the bar.
namespace TitleGlyphs {

inline const QColor background(127, 127, 255);
inline const QColor stroke(255, 255, 255);

QImage alwaysOnTop(); // 11 x 9, a filled rectangle
QImage trayArrow(); // 9 x 7, a double chevron pointing right
QImage closeCross(); // 15 x 14

} // namespace TitleGlyphs
