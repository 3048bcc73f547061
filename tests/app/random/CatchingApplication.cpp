#include "CatchingApplication.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

CatchingApplication::CatchingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CatchingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        escaped(receiver, QString::fromUtf8(error.what()));
    } catch (...) {
        escaped(receiver, QStringLiteral("an exception of an unknown type"));
    }
}

void CatchingApplication::escaped(const QObject* receiver, const QString& what) const
{
    const QString where = receiver ? QString::fromUtf8(receiver->metaObject()->className()) + u' ' +
                                         receiver->objectName()
                                   : QString();
    std::fprintf(stderr, "%s: exception out of an event handler (%s): %s\n", qPrintable(m_runName),
                 qPrintable(where), qPrintable(what));
    std::fflush(stderr);
    // The window's state after an escaped exception is no longer the
    // program's; nothing of it is worth tearing down.
    std::_Exit(kEscapedException);
}
