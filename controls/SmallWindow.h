#pragma once

class FormControl;
class QString;
class QWidget;

// What the program's small windows (the warning, the hotkey dialog) share:
// the window title, a black background, the design size in twips, and the
// title bar across the top carrying the program's name.
void dressSmallWindow(
    QWidget& window, FormControl& titleBar, const QString& windowTitle, double width, double height);
