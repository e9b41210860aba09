/*
 * Holds the binding helpers the pages share. The show functions put a model value into a control,
 * and the on-functions connect a control's user signal to a callback that writes the value back.
 */
#include "core/pages/PageBinding.h"

#include "controls/TextBox.h"

#include <QCheckBox>
#include <QRadioButton>

namespace PageBinding {

void showText(TextBox* box, const std::string& text)
{
    // The box is set only when the text differs. This keeps the model's echo of the user's own
    // edit from setting the box again and firing another Change.
    if (box->Text() != QString::fromStdString(text))
        box->setText(QString::fromStdString(text));
}

void onEdit(TextBox* box, std::function<void(const std::string&)> write)
{
    QObject::connect(
        box, &TextBox::Change, box, [box, write = std::move(write)] { write(box->Text().toStdString()); });
}

void bindTexts(std::span<TextBox* const> boxes, const std::function<void(int, const std::string&)>& write)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        onEdit(boxes[i], [write, i](const std::string& text) { write(int(i), text); });
}

void showTick(QCheckBox* box, int value)
{
    // Any value other than 1, such as 0 or 2, leaves the box unticked.
    box->setChecked(value == 1);
}

void onTick(QCheckBox* box, std::function<void(int)> write)
{
    QObject::connect(
        box, &QCheckBox::toggled, box, [write = std::move(write)](bool ticked) { write(ticked ? 1 : 0); });
}

void showOption(std::span<QRadioButton* const> options, int index)
{
    // An index of -1 means no choice was made. A valid index checks that button, and
    // auto-exclusive radio buttons uncheck its siblings.
    if (index >= 0)
        options[size_t(index)]->setChecked(true);
}

void onChoose(std::span<QRadioButton* const> options, const std::function<void(int)>& write)
{
    for (size_t i = 0; i < options.size(); ++i)
        QObject::connect(options[i], &QRadioButton::toggled, options[i], [write, i](bool chosen) {
            // toggled also fires for the button that loses its check, so only the newly checked
            // button writes its index.
            if (chosen)
                write(int(i));
        });
}

} // namespace PageBinding
