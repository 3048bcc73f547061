#pragma once

#include <QApplication>
#include <exception>

// The program's application object. Its one addition is the last resort for a
// window handler that lets an exception out: the failure is shown as the
// program's error message, written to the log under `logCategory`, and the
// event is dropped, so the program goes on instead of ending with what the
// clerk had typed. Handlers still catch what they expect; this only keeps a
// fault that slipped past them from ending the program.
class ProgramApplication final : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The log category the escaped failures are written under.
    static const char* logCategory();
    // The text the clerk is shown for an escaped failure.
    static QString messageFor(const std::exception_ptr& failure);

private:
    static void report(const QObject* receiver, const QEvent* event,
                       const std::exception_ptr& failure);
};
