#include "app/ui/ProgramApplication.h"

#include "common/RaisedError.h"
#include "common/ui/modMainForm.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

namespace {

Q_LOGGING_CATEGORY(escapedFailures, "dxm.escapedFailure")

// The failure's own words: a raised error's or an engine failure's
// description, else what the exception says of itself.
QString describe(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RaisedError& raised) {
        return raised.description();
    } catch (const DbException& engine) {
        return engine.description();
    } catch (const std::exception& other) {
        return QString::fromLocal8Bit(other.what());
    } catch (...) {
        // Not one of ours and not a standard one: its kind is all there is.
        return QStringLiteral("Unknown error");
    }
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

const char* ProgramApplication::logCategory()
{
    return escapedFailures().categoryName();
}

QString ProgramApplication::messageFor(const std::exception_ptr& failure)
{
    return QStringLiteral("An Error Has Occured: ") + describe(failure);
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    // A busy mark the failed handler set on its window is its own: nothing
    // clears it once the handler is gone. One that was there before belongs
    // to a handler still under way, which clears it itself.
    const QPointer<QWidget> window =
        receiver->isWidgetType() ? static_cast<QWidget*>(receiver)->window() : nullptr;
    const bool wasBusy = window && modMainForm::isBusy(window);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (window && !wasBusy)
            modMainForm::clearBusy(window);
        report(receiver, event, std::current_exception());
        return false;
    }
}

void ProgramApplication::report(const QObject* receiver, const QEvent* event,
                                const std::exception_ptr& failure)
{
    const QString message = messageFor(failure);
    qCCritical(escapedFailures).noquote()
        << "A handler of" << receiver->metaObject()->className() << receiver->objectName()
        << "let a failure out of event" << int(event->type()) << ":" << message;
    MessageBox::error(message);
}
