#include "reports/VehiclesSold.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"

#include <QStringList>
#include <algorithm>

namespace VehiclesSoldForm {

constexpr int kItemFields = 9;

QString separator()
{
    return QStringLiteral("%");
}

// The list travels inside the statement's text form: neither its own
// separator nor the statement's may stand in a text.
QStringList reserved()
{
    return {separator(), TextForm::separator(128)};
}

QString escaped(const QString& text)
{
    return TextForm::escape(text, reserved());
}

} // namespace VehiclesSoldForm

QString VehiclesSold::ToString() const
{
    using namespace VehiclesSoldForm;
    QStringList fields{ValueText::fromLong(m_items.size())};
    for (const Entry& entry : m_items) {
        const VehicleSold& sale = entry.item;
        fields << ValueText::fromDate(sale.DateOfSale().isValid() ? sale.DateOfSale()
                                                                  : ValueText::zeroDate())
               << escaped(sale.key.toString()) << escaped(sale.Make()) << escaped(sale.PurchaserName())
               << ValueText::fromDouble(sale.SalePrice()) << escaped(sale.TypeOfSale())
               << ValueText::fromDouble(sale.UnitPropertyTax()) << escaped(sale.Vin())
               << ValueText::fromLong(sale.Year());
    }
    QString text;
    for (const QString& field : fields)
        text += field + separator();
    return text;
}

void VehiclesSold::FromString(const QString& theString)
{
    using namespace VehiclesSoldForm;
    m_items.clear();
    const QStringList parts = TextForm::split(theString, separator());
    const qint32 count = ValueText::toLong(TextForm::field(parts, 0));
    if (count < 0)
        throw RaisedError(RaisedError::InvalidArgument, QStringLiteral("Invalid list count"));
    for (int i = 0; i < count; ++i) {
        const int at = kItemFields * i + 1;
        TextForm::field(parts, at + kItemFields - 1);
        const QString key = TextForm::unescape(parts.at(at + 1));
        Add(ValueText::toDate(parts.at(at)), ValueText::toInteger(parts.at(at + 8)),
            TextForm::unescape(parts.at(at + 2)), TextForm::unescape(parts.at(at + 7)),
            TextForm::unescape(parts.at(at + 3)), TextForm::unescape(parts.at(at + 5)),
            ValueText::toDouble(parts.at(at + 4)), ValueText::toDouble(parts.at(at + 6)), key, key);
    }
}

VehicleSold& VehiclesSold::Add(const QDate& DateOfSale, qint16 Year, const QString& Make,
                               const QString& Vin, const QString& PurchaserName,
                               const QString& TypeOfSale, double SalePrice, double UnitPropertyTax,
                               const QVariant& Key, const QString& sKey)
{
    if (!sKey.isEmpty() && indexOf(sKey) >= 0)
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"));
    Entry entry;
    entry.item.setDateOfSale(DateOfSale);
    entry.item.setYear(Year);
    entry.item.setMake(Make);
    entry.item.setVin(Vin);
    entry.item.setPurchaserName(PurchaserName);
    entry.item.setTypeOfSale(TypeOfSale);
    entry.item.setSalePrice(SalePrice);
    entry.item.setUnitPropertyTax(UnitPropertyTax);
    entry.item.key = Key;
    entry.listKey = sKey;
    m_items.append(entry);
    return m_items.last().item;
}

int VehiclesSold::indexOf(const QString& key) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (!m_items.at(i).listKey.isEmpty() && m_items.at(i).listKey == key)
            return i;
    return -1;
}

int VehiclesSold::indexAt(int position) const
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return position - 1;
}

const VehicleSold& VehiclesSold::item(int position) const
{
    return m_items.at(indexAt(position)).item;
}

const VehicleSold& VehiclesSold::item(const QString& key) const
{
    const int index = indexOf(key);
    if (index < 0)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    return m_items.at(index).item;
}

void VehiclesSold::Remove(int position)
{
    m_items.removeAt(indexAt(position));
}

void VehiclesSold::Remove(const QString& key)
{
    const int index = indexOf(key);
    if (index < 0)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    m_items.removeAt(index);
}

QList<VehicleSold> VehiclesSold::NewEnum() const
{
    QList<VehicleSold> items;
    items.reserve(m_items.size());
    for (const Entry& entry : m_items)
        items.append(entry.item);
    return items;
}

void VehiclesSold::SortBySaleTypeAndLastName()
{
    if (m_items.isEmpty())
        return;
    QStringList types;
    for (const Entry& entry : m_items)
        if (!types.contains(entry.item.TypeOfSale()))
            types.append(entry.item.TypeOfSale());
    QList<Entry> byDate = m_items;
    std::stable_sort(byDate.begin(), byDate.end(), [](const Entry& a, const Entry& b) {
        return a.item.DateOfSale() < b.item.DateOfSale();
    });
    QList<Entry> sorted;
    for (const QString& type : types)
        for (const Entry& entry : byDate)
            if (entry.item.TypeOfSale() == type)
                sorted.append(entry);
    for (int i = 0; i < sorted.size(); ++i) {
        sorted[i].listKey = QString::number(i);
        sorted[i].item.key = sorted[i].listKey;
    }
    m_items = sorted;
}
