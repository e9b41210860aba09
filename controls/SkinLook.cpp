#include "controls/SkinLook.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace SkinLook {

void markColours(QWidget* mark)
{
    // The style draws the mark's outline a shade darker than the window
    // colour, which is grey here rather than the window's black.
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(128, 128, 255));
    palette.setColor(QPalette::WindowText, Qt::white);
    mark->setPalette(palette);
}

} // namespace SkinLook
