#include "common/fuvModDebug.h"

#include <QCoreApplication>

namespace fuvModDebug {

bool isDebug()
{
    if (!QCoreApplication::instance())
        return false;
    return isDebug(QCoreApplication::arguments());
}

bool isDebug(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).contains(QStringLiteral("/Debug"), Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace fuvModDebug
