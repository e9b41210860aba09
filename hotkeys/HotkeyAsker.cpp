/*
 * Keeps at most one hotkey dialog open and answers callers from it. showDialog builds or raises
 * the dialog, and AskHotkey presets it and waits in a nested loop. dialogClosed stores the answer
 * stamped with the newest ask and forgets the dialog.
 */
#include "hotkeys/HotkeyAsker.h"

#include "hotkeys/formSelectHotkey.h"

#include <QEventLoop>

HotkeyAsker::HotkeyAsker(const ScreenSize& screen, Pacer& pacer, WindowHints& hints, QObject* parent)
    : QObject(parent)
    , m_screen(screen)
    , m_pacer(pacer)
    , m_hints(hints)
{
}

HotkeyAsker::~HotkeyAsker()
{
    delete m_dialog;
}

void HotkeyAsker::showDialog()
{
    if (m_nextAnswer)
        return;
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new formSelectHotkey(m_screen, m_pacer, m_hints);
    connect(m_dialog, &formSelectHotkey::closed, this, &HotkeyAsker::dialogClosed);
    m_dialog->load();
}

QString HotkeyAsker::AskHotkey(const QString& text)
{
    if (m_nextAnswer) {
        const QString answer = *m_nextAnswer;
        m_nextAnswer.reset();
        return answer;
    }
    if (!m_dialog || !m_dialog->isOpen())
        return QString();
    // Each ask gets a number; with waits 1 and 2 pending, the close stamps 2, so ask 1 returns
    // empty text.
    const int ask = ++m_latestAsk;
    if (m_conflictCheck) {
        const std::string own = text.toStdString();
        m_dialog->setConflictNotice([check = m_conflictCheck, own](const QString& chosen) {
            return QString::fromStdString(check(chosen.toStdString(), own));
        });
    }
    m_dialog->preset(text);
    QEventLoop wait;
    const QPointer<formSelectHotkey> dialog = m_dialog;
    connect(dialog, &formSelectHotkey::closed, &wait, &QEventLoop::quit);
    connect(dialog, &QObject::destroyed, &wait, &QEventLoop::quit);
    // The dialog may close while it is being preset (its events ran).
    if (dialog && dialog->isOpen())
        wait.exec();
    return ask == m_answeredAsk ? m_answer : QString();
}

void HotkeyAsker::dialogClosed(const QString& selectedHotkey)
{
    m_answer = selectedHotkey;
    m_answeredAsk = m_latestAsk;
    // Cleared so the next showDialog builds a fresh dialog and AskHotkey without one returns empty
    // text.
    m_dialog = nullptr;
}
