/*
 * Dresses a small window: its title, a filled black background, a fixed size converted from twips,
 * and a title bar placed at the top.
 */
#include "controls/SmallWindow.h"

#include "controls/FormControl.h"
#include "controls/SkinnedWindow.h"
#include "controls/Twips.h"

#include <QWidget>

void dressSmallWindow(
    QWidget& window, FormControl& titleBar, const QString& windowTitle, double width, double height)
{
    window.setWindowTitle(windowTitle);
    QPalette back = window.palette();
    back.setColor(QPalette::Window, Qt::black);
    window.setPalette(back);
    window.setAutoFillBackground(true);
    SkinnedWindow::resize(window, QSize(Twips::toPixels(width), Twips::toPixels(height)));
    titleBar.setCaption(QStringLiteral("Tallowick v1.0"));
    // The title bar spans the full design width and is 345 twips high.
    titleBar.Move(0, 0, width, 345);
}
