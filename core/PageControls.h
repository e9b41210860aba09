#pragma once

#include <QPixmap>
#include <QString>

class CommandButton;
class QCheckBox;
class QLabel;
class QRadioButton;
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

} // namespace PageControls
