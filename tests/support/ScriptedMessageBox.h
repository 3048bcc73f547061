#pragma once

#include "platform/MessageBoxPort.h"

#include <QList>
#include <QStringList>
#include <functional>

// Answers message boxes from a script and remembers every box shown.
// Installs itself for its lifetime and restores the previous port after.
class ScriptedMessageBox final : public MessageBoxPort {
public:
    ScriptedMessageBox();
    ~ScriptedMessageBox() override;
    ScriptedMessageBox(const ScriptedMessageBox&) = delete;
    ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

    // Queues the answer for the next box; without one a box takes its
    // first button (Ok or Yes).
    void answerNext(Answer answer) { m_answers.append(answer); }

    // Runs the action each time a box is shown, before it is answered.
    void onShow(std::function<void()> action) { m_onShow = std::move(action); }

    Answer ask(const Request& request) override;

    const QList<Request>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }
    // "title|text" of every box shown so far, and forgets them.
    QStringList take();

private:
    MessageBoxPort* m_previous;
    QList<Answer> m_answers;
    QList<Request> m_shown;
    std::function<void()> m_onShow;
};
