#pragma once

#include <QSharedPointer>

class QDomElement;
class QFont;
class QString;
class QVariant;
class fuvClsColumn;
class fuvClsDataPair;

// Factory functions that create a small value object and fill it in one
// expression, through the class's own setters in a fixed order.
namespace fuvModConstructors {

QFont newFont(const QString& name, double size, bool bold, bool italic, bool underline,
              bool strikethrough);
// A separate font with the source's name, size (to four decimals), bold,
// italic, underline and strikethrough; weight and character set not copied.
QFont copyFont(const QFont& font);
fuvClsColumn newColumn(qint16 index, const QString& heading, qint16 width, qint32 alignment);
QSharedPointer<fuvClsDataPair> newDataPair(qint32 key, const QVariant& value);
// Raises what the pair's ImportElement raises.
QSharedPointer<fuvClsDataPair> newDataPairFromElement(const QDomElement& element);
// The text a new phone's Number gets: the number stripped of "(", ")",
// blanks and "-" (left in the caller's variable) and put into the mask
// "(###) ###-####" from the right, digits beyond ten going into the first
// group. A stripped text that is not a number comes back as it is.
QString phoneNumberText(QString& number);

} // namespace fuvModConstructors
