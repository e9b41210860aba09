#pragma once

#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CommandButton;
class FormControl;
class Pacer;
class QCheckBox;
class QLabel;
class ScreenSize;
class TextBox;
class WindowHints;
class ZoomAnimation;

// The hotkey selection dialog: four modifier boxes and one character make
// the hotkey text shown under "Shortcut key will be :". Set (with a
// character) closes it with that text as its result; Cancel, the close box
// and any other way of closing give the empty result (Escape is Cancel).
// Under the hotkey it tells when the combination is in use elsewhere. Each
// opening is a new dialog; it deletes itself once it has zoomed shut.
class formSelectHotkey final : public QWidget
{
    Q_OBJECT

public:
    // The check boxes' index plan.
    enum Key { Alt = 0, Shift = 1, Ctrl = 2, Win = 3 };

    formSelectHotkey(const ScreenSize& screen, Pacer& pacer, WindowHints& hints, QWidget* parent = nullptr);
    ~formSelectHotkey() override;

    // Puts the dialog on top and zooms it open.
    void load();
    // Ticks the boxes and fills the character from a hotkey text; the result
    // label follows.
    void preset(const QString& text);
    // What the line under the hotkey says about a hotkey text (empty: nothing).
    void setConflictNotice(std::function<QString(const QString& text)> notice);

    // True from load until the dialog has zoomed shut.
    bool isOpen() const { return m_open; }
    QString selectedHotkey() const { return m_selectedHotkey; }

    QCheckBox* chkKey(int index) const { return m_chkKey[static_cast<std::size_t>(index)]; }
    TextBox* txtChar() const { return m_txtChar; }
    QLabel* lblShortcutKey() const { return m_lblShortcutKey; }
    QLabel* lblConflict() const { return m_lblConflict; }
    CommandButton* cmdOk() const { return m_cmdOk; }
    CommandButton* cmdCancel() const { return m_cmdCancel; }
    FormControl* formControl() const { return m_formControl; }

signals:
    // The dialog has zoomed shut; the result is final.
    void closed(const QString& selectedHotkey);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ComposeHotkeyText();
    void showConflict();
    void setClicked();
    void unloadDialog();

    const ScreenSize& m_screen;
    Pacer& m_pacer;
    FormControl* m_formControl;
    std::array<QCheckBox*, 4> m_chkKey {};
    TextBox* m_txtChar;
    QLabel* m_lblShortcutKey;
    QLabel* m_lblConflict;
    std::function<QString(const QString&)> m_conflictNotice;
    CommandButton* m_cmdOk;
    CommandButton* m_cmdCancel;
    std::unique_ptr<ZoomAnimation> m_zoom;
    QRect m_shape1;
    bool m_open = false;
    bool m_loading = false;
    bool m_closeWhenLoaded = false;
    bool m_unloading = false;
    QString m_selectedHotkey;
};
