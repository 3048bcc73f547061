#pragma once

#include <QSharedPointer>
#include <memory>

class QDomElement;
class QFont;
class QString;
class QVariant;
class fuvClsAddress;
class fuvClsColumn;
class fuvClsCompany;
class fuvClsDataPair;
class fuvClsPhone;
class fuvClsRectangle;
class fuvClsStatusQueryItem;
class fuvClsTitleQueryItem;
class fuvClsTree;
class qevClsColor;
class qevClsVehicleFeature;

// Factory functions that create a small value object and fill it in one
// expression, through the class's own setters in a fixed order.
namespace fuvModConstructors {

QFont newFont(const QString& name, double size, bool bold, bool italic, bool underline,
              bool strikethrough);
// A separate font with the source's name, size (to four decimals), bold,
// italic, underline and strikethrough; weight and character set not copied.
QFont copyFont(const QFont& font);
// Placed by one Move, so listeners see a single change.
std::unique_ptr<fuvClsRectangle> newRectangle(double left, double top, double width, double height);
QSharedPointer<fuvClsAddress> newAddress(const QString& street, const QString& city,
                                         const QString& state, const QString& zipCode);
fuvClsColumn newColumn(qint16 index, const QString& heading, qint16 width, qint32 alignment);
// The company keeps the given address and phones themselves; a missing one
// is replaced by an empty one, as the company never lacks a part.
QSharedPointer<fuvClsCompany> newCompany(const QString& name, QSharedPointer<fuvClsAddress> address,
                                         QSharedPointer<fuvClsPhone> phone,
                                         QSharedPointer<fuvClsPhone> fax);
QSharedPointer<fuvClsDataPair> newDataPair(qint32 key, const QVariant& value);
// Raises what the pair's ImportElement raises.
QSharedPointer<fuvClsDataPair> newDataPairFromElement(const QDomElement& element);
fuvClsTitleQueryItem newTitleQueryItem(const QString& titleType, const QString& transaction,
                                       const QString& dateToBeCompleted, const QString& oldSystemId,
                                       const QString& yearOfVehicle, const QString& model,
                                       const QString& vin, const QString& buyerLastName,
                                       const QString& buyerFirstName);
fuvClsStatusQueryItem newStatusQueryItem(const QString& status, const QString& stockId,
                                         const QString& year, const QString& model,
                                         const QString& vin, const QString& buyerLastName,
                                         const QString& buyerFirstName,
                                         const QString& dateOfStatusChange);
// A phone whose Number is phoneNumberText of the number; a variable passed in
// is left holding the stripped number.
QSharedPointer<fuvClsPhone> newPhone(QString& number);
QSharedPointer<fuvClsPhone> newPhone(const QString& number);
// The label is set before the content, so it is not handed on to the content;
// with no content the node has none.
QSharedPointer<fuvClsTree> newTreeNode(const QString& label, const QString& icon,
                                       const QString& listLabel,
                                       QSharedPointer<fuvClsDataPair> content, qint16 category,
                                       bool isLeaf);
// The colour or feature named by the pair's value as text, with the pair's key
// as its id.
qevClsColor newColorFromPair(const fuvClsDataPair& pair);
qevClsVehicleFeature newFeatureFromPair(const fuvClsDataPair& pair);
// The text a new phone's Number gets: the number stripped of "(", ")",
// blanks and "-" (left in the caller's variable) and put into the mask
// "(###) ###-####" from the right, digits beyond ten going into the first
// group. A stripped text that is not a number comes back as it is.
QString phoneNumberText(QString& number);

} // namespace fuvModConstructors
