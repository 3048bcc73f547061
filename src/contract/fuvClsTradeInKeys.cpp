#include "contract/fuvClsTradeInKeys.h"

#include <QString>

std::optional<QChar> fuvClsTradeInKeys::vinKey(QChar key)
{
    if (key == u'I' || key == u'i')
        return QChar(u'1');
    if (key == u'O' || key == u'o')
        return QChar(u'0');
    return plateKey(key);
}

std::optional<QChar> fuvClsTradeInKeys::plateKey(QChar key)
{
    if (key == u' ')
        return std::nullopt;
    return key.toUpper();
}

QStringList fuvClsTradeInKeys::plateWarnings(const QString& plate)
{
    QStringList warnings;
    if (plate.contains(u'I') || plate.contains(u'i'))
        warnings << QStringLiteral("License plate contains a I");
    if (plate.contains(u'O') || plate.contains(u'o'))
        warnings << QStringLiteral("License plate contains a O");
    return warnings;
}

QString fuvClsTradeInKeys::titleText(QString description)
{
    description.remove(QStringLiteral(" Title"));
    description.replace(QStringLiteral("No"), QStringLiteral("None"));
    return description;
}
