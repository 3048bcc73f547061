#include "reports/QXVclsSFTRSingleCounty.h"

#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/Recordset.h"
#include "reports/QXVclsLocReport.h"

#include <QStringList>

namespace QXVclsSFTRSingleCountyForm {

QString className()
{
    return QStringLiteral("QXVclsSFTRSingleCounty");
}

QString separator()
{
    return TextForm::separator(QXVclsSFTRSingleCounty::kSeparatorCode);
}

// The amount as short as it reads back exactly: the text form must give
// back the very figures it carried.
QString amount(double value)
{
    const QString shortest = ValueText::fromDouble(value);
    if (ValueText::toDouble(shortest) == value)
        return shortest;
    return QString::number(value, 'g', 17);
}

QString cityLine(const Recordset& row)
{
    return row.text(QStringLiteral("City")) + QStringLiteral(", ") +
           row.text(QStringLiteral("State")) + QStringLiteral(" ") +
           row.text(QStringLiteral("Zip"));
}

} // namespace QXVclsSFTRSingleCountyForm

QXVclsSFTRSingleCounty::QXVclsSFTRSingleCounty() : m_rDate(ValueText::zeroDate()) {}

void QXVclsSFTRSingleCounty::setMainDB(bool value)
{
    m_mainDB = value;
    m_valid = false;
}

void QXVclsSFTRSingleCounty::setRDate(const QDate& value)
{
    m_rDate = value;
    m_valid = false;
}

void QXVclsSFTRSingleCounty::setCountyID(const QString& value)
{
    m_countyID = value;
    m_valid = false;
}

void QXVclsSFTRSingleCounty::CalculateAll()
{
    m_carPrincPmt = m_carPrincDown = m_carPrincDDP = 0;
    m_itemPrincPmt = m_itemPrincDown = m_itemPrincDDP = 0;
    m_taxPmt = m_taxDown = m_taxDDP = 0;
    m_intPmt = 0;
    m_taxableTot = m_grossTot = 0;
    Surcharge25Receipts = Surcharge25Total = Surcharge1Receipts = Surcharge1Total = 0;
    double lateFees = 0;

    const auto connection = Module1::getDatabase();
    {
        Recordset initial(connection, QStringLiteral("SELECT * FROM tblInitialValues"), {},
                          Recordset::Access::ReadOnly);
        m_ownerName = initial.text(QStringLiteral("Company_Owner"));
    }
    {
        // The business heads the return whatever county it lies in; the key
        // order makes the first location the same on every engine.
        Recordset business(connection,
                           QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID <> ? "
                                          "ORDER BY Location_ID"),
                           {QStringLiteral("NA")}, Recordset::Access::ReadOnly);
        m_ownerStreetAddr = business.text(QStringLiteral("Street"));
        m_ownerCityStZip = QXVclsSFTRSingleCountyForm::cityLine(business);
        m_busPhone = business.text(QStringLiteral("Phone_1"));
        m_taxPayerNum = business.text(QStringLiteral("Tax_Number"));
    }

    // tblLocation.County holds a number: a county id that is none matches
    // no location.
    bool numeric = false;
    const qint64 county = m_countyID.trimmed().toLongLong(&numeric);
    QStringList locations;
    if (numeric) {
        Recordset rows(connection,
                       QStringLiteral("SELECT * FROM tblLocation WHERE County = ? "
                                      "ORDER BY Location_ID"),
                       {county}, Recordset::Access::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            locations.append(rows.text(QStringLiteral("Location_ID")));
    }
    if (locations.isEmpty()) {
        m_valid = false;
        return;
    }

    for (const QString& locationID : locations) {
        QXVclsLocReport location;
        location.setlocationID(locationID);
        location.setMainDB(true);
        location.setRDate(m_rDate);
        location.CalculateAll(false);
        const NoteMonthFigures& f = location.figures();
        m_carPrincPmt += f.CarPrincPmt;
        m_carPrincDown += f.CarPrincDown;
        m_carPrincDDP += f.CarPrincDDP;
        m_itemPrincPmt += f.ItemPrincPmt;
        m_itemPrincDown += f.ItemPrincDown;
        m_itemPrincDDP += f.ItemPrincDDP;
        m_taxPmt += f.TaxPmt;
        m_taxDown += f.TaxDown;
        m_taxDDP += f.TaxDDP;
        m_intPmt += f.IntPmt;
        lateFees += f.LateFeePmt;
        Surcharge25Receipts += location.Surcharge25Receipts;
        Surcharge25Total += location.Surcharge25Total;
        Surcharge1Receipts += location.Surcharge1Receipts;
        Surcharge1Total += location.Surcharge1Total;
    }
    m_taxableTot = m_carPrincDown + m_carPrincDDP + m_carPrincPmt;
    m_grossTot = m_itemPrincPmt + m_taxableTot + m_itemPrincDown + m_itemPrincDDP + m_intPmt +
                 m_taxPmt + m_taxDown + m_taxDDP + lateFees;
    m_valid = true;
}

QString QXVclsSFTRSingleCounty::ToString() const
{
    using namespace QXVclsSFTRSingleCountyForm;
    const QStringList fields{
        className(),
        m_countyID,
        amount(m_grossTot),
        amount(m_taxableTot),
        ValueText::fromBool(m_mainDB),
        ValueText::fromBool(m_valid),
        ValueText::fromDate(m_rDate.isValid() ? m_rDate : ValueText::zeroDate()),
        amount(m_carPrincDDP),
        amount(m_carPrincDown),
        amount(m_carPrincPmt),
        amount(m_intPmt),
        amount(m_itemPrincDDP),
        amount(m_itemPrincDown),
        amount(m_itemPrincPmt),
        amount(m_taxDDP),
        amount(m_taxDown),
        amount(m_taxPmt),
        m_busPhone,
        m_ownerName,
        m_ownerStreetAddr,
        m_ownerCityStZip,
        m_taxPayerNum,
        amount(Surcharge25Receipts),
        amount(Surcharge25Total),
        amount(Surcharge1Receipts),
        amount(Surcharge1Total),
    };
    QString text;
    for (const QString& field : fields)
        text += field + separator();
    return text;
}

void QXVclsSFTRSingleCounty::FromString(const QString& text)
{
    using namespace QXVclsSFTRSingleCountyForm;
    const QStringList parts = TextForm::split(text, separator());
    if (TextForm::field(parts, 0) != className()) {
        m_valid = false;
        return;
    }
    TextForm::field(parts, kFieldCount - 1);
    // Everything is read before anything is kept: a malformed text changes
    // nothing.
    QXVclsSFTRSingleCounty read;
    read.m_countyID = parts.at(1);
    read.m_grossTot = ValueText::toDouble(parts.at(2));
    read.m_taxableTot = ValueText::toDouble(parts.at(3));
    read.m_valid = ValueText::toBool(parts.at(5));
    ValueText::toBool(parts.at(4));
    read.m_rDate = ValueText::toDate(parts.at(6));
    read.m_carPrincDDP = ValueText::toDouble(parts.at(7));
    read.m_carPrincDown = ValueText::toDouble(parts.at(8));
    read.m_carPrincPmt = ValueText::toDouble(parts.at(9));
    read.m_intPmt = ValueText::toDouble(parts.at(10));
    read.m_itemPrincDDP = ValueText::toDouble(parts.at(11));
    read.m_itemPrincDown = ValueText::toDouble(parts.at(12));
    read.m_itemPrincPmt = ValueText::toDouble(parts.at(13));
    read.m_taxDDP = ValueText::toDouble(parts.at(14));
    read.m_taxDown = ValueText::toDouble(parts.at(15));
    read.m_taxPmt = ValueText::toDouble(parts.at(16));
    read.m_busPhone = parts.at(17);
    read.m_ownerName = parts.at(18);
    read.m_ownerStreetAddr = parts.at(19);
    read.m_ownerCityStZip = parts.at(20);
    read.m_taxPayerNum = parts.at(21);
    read.Surcharge25Receipts = ValueText::toDouble(parts.at(22));
    read.Surcharge25Total = ValueText::toDouble(parts.at(23));
    read.Surcharge1Receipts = ValueText::toDouble(parts.at(24));
    read.Surcharge1Total = ValueText::toDouble(parts.at(25));
    read.m_mainDB = false;
    *this = read;
}
