#pragma once

#include "hotkeys/HotkeyPrompt.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class Pacer;
class ScreenSize;
class WindowHints;
class formSelectHotkey;

// Runs the selection dialog for its callers. The dialog is not modal, so a
// second AskHotkey can start while a first one waits (another hotkey box got
// the focus): the open dialog is then preset for the newest caller, only
// that caller receives the dialog's result, and every earlier caller that
// is still waiting receives the empty text, so its box keeps its text.
class HotkeyAsker final : public QObject, public HotkeyPrompt
{
public:
    HotkeyAsker(const ScreenSize& screen, Pacer& pacer, WindowHints& hints, QObject* parent = nullptr);
    ~HotkeyAsker() override;

    // Loads and zooms open a new dialog, or raises the one already open.
    void showDialog() override;
    // Waits in a nested event loop, so everything else keeps running.
    QString AskHotkey(const QString& text) override;

    // Tells the dialog about hotkeys in use elsewhere: the notice for a text
    // chosen in place of the asking box's text.
    using ConflictCheck = std::function<std::string(const std::string& text, const std::string& ownText)>;
    void setConflictCheck(ConflictCheck check) { m_conflictCheck = std::move(check); }

    // The open dialog, if any.
    formSelectHotkey* dialog() const { return m_dialog; }

    // For tests: the next showDialog shows nothing and the next AskHotkey
    // returns this answer at once.
    void setNextAnswer(const QString& answer) { m_nextAnswer = answer; }

private:
    void dialogClosed(const QString& selectedHotkey);

    const ScreenSize& m_screen;
    Pacer& m_pacer;
    WindowHints& m_hints;
    ConflictCheck m_conflictCheck;
    QPointer<formSelectHotkey> m_dialog;
    std::optional<QString> m_nextAnswer;
    int m_latestAsk = 0;
    int m_answeredAsk = 0;
    QString m_answer;
};
