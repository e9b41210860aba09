#include "controls/SkinAccessible.h"

#include "controls/ButtonFace.h"
#include "controls/CommandButton.h"
#include "controls/FormControl.h"
#include "controls/ProgressBar.h"
#include "controls/StatusBarLabel.h"
#include "controls/TabButton.h"
#include "controls/TextBox.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A button is read by the caption it shows and pressed through its Click.
class CaptionButtonAccessible : public QAccessibleWidget
{
public:
    CaptionButtonAccessible(CaptionButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return button()->face()->caption()->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return { pressAction() }; }

    // The face and its caption label only draw the button; a reader finds
    // the button alone, named by its caption.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    CaptionButton* button() const { return static_cast<CaptionButton*>(widget()); }
};

class CommandButtonAccessible final : public CaptionButtonAccessible
{
public:
    explicit CommandButtonAccessible(CommandButton* button)
        : CaptionButtonAccessible(button, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = static_cast<CommandButton*>(widget())->state().face() == CommandButtonFace::Pressed;
        return state;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            emit button()->Click();
    }
};

class TabButtonAccessible final : public CaptionButtonAccessible
{
public:
    explicit TabButtonAccessible(TabButton* tab)
        : CaptionButtonAccessible(tab, QAccessible::PageTab)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tab()->picked();
        return state;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            tab()->Pick();
    }

private:
    TabButton* tab() const { return static_cast<TabButton*>(widget()); }
};

// The text box is read by its text; the line edit inside keeps the
// toolkit's own interface for caret and selection.
class TextBoxAccessible final : public QAccessibleWidget
{
public:
    explicit TextBoxAccessible(TextBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return box()->Text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = box()->Enabled();
        state.readOnly = !box()->Enabled();
        return state;
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

class ProgressBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ProgressBarAccessible(ProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(bar()->Value());
        return QAccessibleWidget::text(kind);
    }

    // The bar only shows a value; tools cannot set it.
    QVariant currentValue() const override { return bar()->Value(); }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return bar()->Max(); }
    QVariant minimumValue() const override { return bar()->Min(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    ProgressBar* bar() const { return static_cast<ProgressBar*>(widget()); }
};

class FormControlAccessible final : public QAccessibleWidget
{
public:
    explicit FormControlAccessible(FormControl* titleBar)
        : QAccessibleWidget(titleBar, QAccessible::TitleBar)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<FormControl*>(widget())->Caption();
        return QAccessibleWidget::text(kind);
    }
};

// A label's own interface names it by its text and announces each new
// text; the status line only differs in its role.
class StatusBarLabelAccessible final : public QAccessibleWidget
{
public:
    explicit StatusBarLabelAccessible(StatusBarLabel* line)
        : QAccessibleWidget(line, QAccessible::StatusBar)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<StatusBarLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// The toolkit asks once per class of the object's ancestry, most derived
// first; the first answer is kept for the object's life.
QAccessibleInterface* skinInterface(const QString& className, QObject* object)
{
    if (auto* button = qobject_cast<CommandButton*>(object))
        return new CommandButtonAccessible(button);
    if (auto* tab = qobject_cast<TabButton*>(object))
        return new TabButtonAccessible(tab);
    if (auto* box = qobject_cast<TextBox*>(object))
        return new TextBoxAccessible(box);
    if (auto* bar = qobject_cast<ProgressBar*>(object))
        return new ProgressBarAccessible(bar);
    if (auto* titleBar = qobject_cast<FormControl*>(object))
        return new FormControlAccessible(titleBar);
    if (auto* line = qobject_cast<StatusBarLabel*>(object))
        return new StatusBarLabelAccessible(line);
    // The program's own windows are plain widgets, which the toolkit would
    // offer as nameless panes; they are windows named by their titles.
    if (className == QLatin1String("QWidget")) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void SkinAccessible::install()
{
    // The toolkit keeps each factory once.
    QAccessible::installFactory(skinInterface);
}

void SkinAccessible::announceName(QWidget* control)
{
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void SkinAccessible::announceState(QWidget* control, QAccessible::State changed)
{
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void SkinAccessible::announceValue(QWidget* control, const QVariant& value)
{
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}
