#include "common/fuvModConstructors.h"

#include "common/ValueText.h"
#include "common/fuvClsColumn.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvClsTree.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsPhone.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "printing/fuvClsRectangle.h"
#include "reports/fuvClsStatusQueryItem.h"
#include "reports/fuvClsTitleQueryItem.h"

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

std::unique_ptr<fuvClsRectangle> newRectangle(double left, double top, double width, double height)
{
    auto rectangle = std::make_unique<fuvClsRectangle>();
    rectangle->Move(left, top, width, height);
    return rectangle;
}

QSharedPointer<fuvClsAddress> newAddress(const QString& street, const QString& city,
                                         const QString& state, const QString& zipCode)
{
    auto address = QSharedPointer<fuvClsAddress>::create();
    address->setStreet(street);
    address->setCity(city);
    address->setState(state);
    address->setZipCode(zipCode);
    return address;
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

QSharedPointer<fuvClsCompany> newCompany(const QString& name, QSharedPointer<fuvClsAddress> address,
                                         QSharedPointer<fuvClsPhone> phone,
                                         QSharedPointer<fuvClsPhone> fax)
{
    auto company = QSharedPointer<fuvClsCompany>::create();
    company->setName(name);
    company->setAddress(std::move(address));
    company->setPhone(std::move(phone));
    company->setFax(std::move(fax));
    return company;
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

fuvClsTitleQueryItem newTitleQueryItem(const QString& titleType, const QString& transaction,
                                       const QString& dateToBeCompleted, const QString& oldSystemId,
                                       const QString& yearOfVehicle, const QString& model,
                                       const QString& vin, const QString& buyerLastName,
                                       const QString& buyerFirstName)
{
    fuvClsTitleQueryItem item;
    item.TitleType = titleType;
    item.Transaction = transaction;
    item.DateToBeCompleted = dateToBeCompleted;
    item.OldSystemId = oldSystemId;
    item.YearOfVehicle = yearOfVehicle;
    item.Model = model;
    item.Vin = vin;
    item.BuyerLastName = buyerLastName;
    item.BuyerFirstName = buyerFirstName;
    return item;
}

fuvClsStatusQueryItem newStatusQueryItem(const QString& status, const QString& stockId,
                                         const QString& year, const QString& model,
                                         const QString& vin, const QString& buyerLastName,
                                         const QString& buyerFirstName,
                                         const QString& dateOfStatusChange)
{
    fuvClsStatusQueryItem item;
    item.Status = status;
    item.StockId = stockId;
    item.Year = year;
    item.Model = model;
    item.Vin = vin;
    item.BuyerLastName = buyerLastName;
    item.BuyerFirstName = buyerFirstName;
    item.DateOfStatusChange = dateOfStatusChange;
    return item;
}

QSharedPointer<fuvClsPhone> newPhone(QString& number)
{
    const QString formatted = phoneNumberText(number);
    auto phone = QSharedPointer<fuvClsPhone>::create();
    phone->setNumber(formatted);
    return phone;
}

QSharedPointer<fuvClsPhone> newPhone(const QString& number)
{
    QString stripped = number;
    return newPhone(stripped);
}

QSharedPointer<fuvClsTree> newTreeNode(const QString& label, const QString& icon,
                                       const QString& listLabel,
                                       QSharedPointer<fuvClsDataPair> content, qint16 category,
                                       bool isLeaf)
{
    auto node = QSharedPointer<fuvClsTree>::create();
    node->setLabel(label);
    node->setIcon(icon);
    node->setIsLeaf(isLeaf);
    node->setListLabel(listLabel);
    node->setCategory(category);
    if (content)
        node->setContent(std::move(content));
    return node;
}

qevClsColor newColorFromPair(const fuvClsDataPair& pair)
{
    qevClsColor color;
    color.setColor(ValueText::fromVariant(pair.value()));
    color.setId(pair.key());
    return color;
}

qevClsVehicleFeature newFeatureFromPair(const fuvClsDataPair& pair)
{
    qevClsVehicleFeature feature;
    feature.setFeature(ValueText::fromVariant(pair.value()));
    feature.setId(pair.key());
    return feature;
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
