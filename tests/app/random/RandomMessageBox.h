#pragma once

#include "platform/MessageBoxPort.h"

#include <QRandomGenerator>

// Answers every message box with one of its own buttons, chosen at random
// from the run's generator; once the run is winding up, with its first
// button (Ok or Yes). Installs itself for its lifetime.
class RandomMessageBox final : public MessageBoxPort {
public:
    explicit RandomMessageBox(QRandomGenerator& random);
    ~RandomMessageBox() override;
    RandomMessageBox(const RandomMessageBox&) = delete;
    RandomMessageBox& operator=(const RandomMessageBox&) = delete;

    void answerFirstButton() { m_random = nullptr; }
    // Writes each box and its answer to the error output.
    void setTrace(bool on) { m_trace = on; }
    int shown() const { return m_shown; }
    Answer ask(const Request& request) override;

private:
    MessageBoxPort* m_previous;
    QRandomGenerator* m_random;
    int m_shown = 0;
    bool m_trace = false;
};
