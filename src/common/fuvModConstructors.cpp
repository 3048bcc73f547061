#include "common/fuvModConstructors.h"

#include "common/fuvClsColumn.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvModMath.h"

#include <QDomElement>
#include <QFont>

namespace fuvModConstructors {

QFont newFont(const QString& name, double size, bool bold, bool italic, bool underline,
              bool strikethrough)
{
    QFont font;
    font.setFamily(name);
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    return font;
}

QFont copyFont(const QFont& font)
{
    return newFont(font.family(), fuvModMath::roundTo(font.pointSizeF(), 4), font.bold(),
                   font.italic(), font.underline(), font.strikeOut());
}

fuvClsColumn newColumn(qint16 index, const QString& heading, qint16 width, qint32 alignment)
{
    fuvClsColumn column;
    column.Index = index;
    column.Text = heading;
    column.Width = width;
    column.Align = alignment;
    return column;
}

QSharedPointer<fuvClsDataPair> newDataPair(qint32 key, const QVariant& value)
{
    auto pair = QSharedPointer<fuvClsDataPair>::create();
    pair->pair(key, value);
    return pair;
}

QSharedPointer<fuvClsDataPair> newDataPairFromElement(const QDomElement& element)
{
    auto pair = QSharedPointer<fuvClsDataPair>::create();
    pair->ImportElement(element);
    return pair;
}

QString phoneNumberText(QString& number)
{
    for (const QChar c : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char(' '), QLatin1Char('-')})
        number.remove(c);
    bool numeric = !number.isEmpty();
    for (const QChar c : std::as_const(number))
        numeric = numeric && c.isDigit() && c.unicode() < 128;
    if (!numeric)
        return number;
    // Read as a number: leading zeros are lost.
    QString digits = number;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits == QStringLiteral("0"))
        digits.clear();
    const QString last = digits.right(4);
    const QString middle = digits.size() > 4 ? digits.mid(qMax<qsizetype>(digits.size() - 7, 0),
                                                          qMin<qsizetype>(3, digits.size() - 4))
                                             : QString();
    const QString first = digits.size() > 7 ? digits.left(digits.size() - 7) : QString();
    return QLatin1Char('(') + first + QStringLiteral(") ") + middle + QLatin1Char('-') + last;
}

} // namespace fuvModConstructors
