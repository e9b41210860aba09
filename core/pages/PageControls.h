#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class CommandButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTimer;
class QWidget;
class TextBox;

// Makers for the controls of the main window, placed by their twip
// positions inside their parent and given the window's look.
namespace PageControls {

QLabel* label(QWidget* parent, const QString& text, double left, double top); // sized to its text
QLabel* image(QWidget* parent, const QPixmap& picture, double left, double top, double width, double height);
QCheckBox* checkBox(
    QWidget* parent, const QString& text, double left, double top, double width, double height);
QRadioButton* optionButton(
    QWidget* parent, const QString& text, double left, double top, double width, double height);
TextBox* textBox(QWidget* parent, const QString& text, double left, double top, double width);
CommandButton* commandButton(
    QWidget* parent, const QString& caption, double left, double top, double width, double height = 375);
void place(QWidget* widget, double left, double top, double width, double height);
QComboBox* dropDownList(
    QWidget* parent, double left, double top, double width, double height, const QColor& back = Qt::black);
void horizontalLine(QWidget* parent, double x1, double y, double x2);
// The page timers follow the second: each tick asks for the next one, timed
// to the millisecond.
void secondTicker(QTimer& timer);

// The colour of the lines and frames drawn on the window and its pages.
inline const QColor lineGrey { 128, 128, 128 };

} // namespace PageControls
