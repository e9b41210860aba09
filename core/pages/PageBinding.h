#pragma once

#include <QWidget>

#include <functional>
#include <span>
#include <string>

class QCheckBox;
class QRadioButton;
class TextBox;

// How a page binds its controls to its model: each control shows the
// model's value now and whenever it changes, and the user's changes go back
// to the model. The models keep the values; the controls only show them.
namespace PageBinding {

// Shows the model's values in the page now and after every change.
template <typename Model> void follow(Model& model, QWidget* page, const std::function<void()>& show)
{
    show();
    QObject::connect(&model, &Model::changed, page, show);
}

void showText(TextBox* box, const std::string& text);
void onEdit(TextBox* box, std::function<void(const std::string&)> write);
// Boxes bound to the entries of one model array.
void bindTexts(std::span<TextBox* const> boxes, const std::function<void(int, const std::string&)>& write);
void showTick(QCheckBox* box, int value);
void onTick(QCheckBox* box, std::function<void(int)> write);
// An option group shows its chosen position; none chosen leaves it as it is.
void showOption(std::span<QRadioButton* const> options, int index);
void onChoose(std::span<QRadioButton* const> options, const std::function<void(int)>& write);

} // namespace PageBinding
