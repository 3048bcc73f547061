#include "app/fuvModDebug.h"

#include <QCoreApplication>

namespace fuvModDebug {

bool isDebug()
{
    if (!QCoreApplication::instance())
        return false;
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString& argument : arguments) {
        if (argument.contains(QStringLiteral("/Debug"), Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace fuvModDebug
