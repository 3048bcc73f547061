#pragma once

#include <QApplication>
#include <QString>

// The application of a random-input run: an exception that escapes an event
// handler is a fault of the window under test. It is written to the error
// output, naming the run, and the process ends with its own exit code, so
// that the run list tells it from a crash and from a failed check.
class CatchingApplication final : public QApplication {
public:
    static constexpr int kEscapedException = 3;

    CatchingApplication(int& argc, char** argv);
    void setRunName(const QString& name) { m_runName = name; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    [[noreturn]] void escaped(const QObject* receiver, const QString& what) const;

    QString m_runName;
};
