#include "deal/qevClsDealer.h"

#include "admin/qevClsCounty.h"
#include "admin/qevClsTaxJurisdiction.h"
#include "common/MadeOnFirstUse.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsTax.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

namespace qevClsDealerParts {

std::shared_ptr<qevClsTax> taxOfType(qint32 type)
{
    auto tax = std::make_shared<qevClsTax>();
    tax->setTypeOfTax(type);
    return tax;
}

void addIfMissing(bool missing, qevClsErrorMsgs& errmsgs, const QString& field,
                  const QString& owner = {})
{
    if (missing)
        errmsgs.Add(qevModMessages::missingMessage(field, owner));
}

void addIfTooLong(const QString& text, qsizetype limit, qevClsErrorMsgs& errmsgs,
                  const QString& field)
{
    if (text.size() > limit)
        errmsgs.Add(qevModMessages::tooLongMessage(field, QString::number(limit)));
}

} // namespace qevClsDealerParts

qevClsDealer::qevClsDealer()
    : m_currentSalesTax(qevClsDealerParts::taxOfType(2)),
      m_currentCarSalesTax(qevClsDealerParts::taxOfType(1))
{}

qevClsDealer::~qevClsDealer() = default;

qevClsAddress& qevClsDealer::address() const
{
    return MadeOnFirstUse::made(m_address);
}
qevClsPhoneNumbers& qevClsDealer::Fax() const
{
    return MadeOnFirstUse::made(m_fax);
}
qevClsPhoneNumbers& qevClsDealer::Phone1() const
{
    return MadeOnFirstUse::made(m_phone1);
}
qevClsPhoneNumbers& qevClsDealer::Phone2() const
{
    return MadeOnFirstUse::made(m_phone2);
}
qevClsCounty& qevClsDealer::county() const
{
    return MadeOnFirstUse::made(m_county);
}
qevClsTax& qevClsDealer::CurrentSalesTax() const
{
    return *m_currentSalesTax;
}
qevClsTax& qevClsDealer::currentCarSalesTax() const
{
    return *m_currentCarSalesTax;
}
qevClsTaxJurisdiction& qevClsDealer::taxJurisdiction() const
{
    return MadeOnFirstUse::made(m_taxJurisdiction);
}

qevClsDealer::Parts qevClsDealer::parts() const
{
    using MadeOnFirstUse::made;
    made(m_taxJurisdiction);
    made(m_county);
    made(m_phone2);
    made(m_phone1);
    made(m_fax);
    made(m_address);
    return {m_taxJurisdiction,
            m_currentSalesTax,
            m_currentCarSalesTax,
            m_county,
            m_phone2,
            m_phone1,
            m_fax,
            m_address};
}

void qevClsDealer::setParts(const Parts& parts)
{
    using MadeOnFirstUse::takeOver;
    takeOver(m_taxJurisdiction, parts.taxJurisdiction);
    takeOver(m_currentSalesTax, parts.currentSalesTax);
    takeOver(m_currentCarSalesTax, parts.currentCarSalesTax);
    takeOver(m_county, parts.county);
    takeOver(m_phone2, parts.phone2);
    takeOver(m_phone1, parts.phone1);
    takeOver(m_fax, parts.fax);
    takeOver(m_address, parts.address);
}

bool qevClsDealer::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    using qevClsDealerParts::addIfMissing;
    using qevClsDealerParts::addIfTooLong;
    address().verifyClass(errmsgs, true);
    addIfMissing(m_companyName.isEmpty(), errmsgs, QStringLiteral("Company name"),
                 QStringLiteral("Location"));
    addIfTooLong(m_companyName, 50, errmsgs, QStringLiteral("Location Company name"));
    addIfMissing(county().id() == -1, errmsgs, QStringLiteral("County"));
    addIfMissing(currentCarSalesTax().TaxID() == -1, errmsgs,
                 QStringLiteral("Current car sales tax"));
    addIfMissing(CurrentSalesTax().TaxID() == -1, errmsgs, QStringLiteral("Current sales tax"));
    addIfMissing(m_dealerNumber.isEmpty(), errmsgs, QStringLiteral("Dealer number"));
    addIfTooLong(m_dealerNumber, 8, errmsgs, QStringLiteral("Dealer number"));
    Fax().verifyClass(errmsgs, QStringLiteral("Location Fax"), false);
    addIfMissing(m_locationName.isEmpty(), errmsgs, QStringLiteral("Location name"));
    addIfTooLong(m_locationName, 30, errmsgs, QStringLiteral("Location name"));
    Phone1().verifyClass(errmsgs, QStringLiteral("Location phone 1"), true);
    Phone2().verifyClass(errmsgs, QStringLiteral("Location phone 2 "), false);
    addIfMissing(m_password.isEmpty(), errmsgs, QStringLiteral("Location password"));
    if (!PasswordHash::isHashed(m_password))
        addIfTooLong(m_password, 50, errmsgs, QStringLiteral("Location password"));
    addIfMissing(m_port == 0, errmsgs, QStringLiteral("Port"), QStringLiteral("Location"));
    addIfMissing(taxJurisdiction().id() == -1, errmsgs, QStringLiteral("Tax Jurisdiction"));
    addIfMissing(m_taxNumber.isEmpty(), errmsgs, QStringLiteral("Tax number"));
    addIfTooLong(m_taxNumber, 20, errmsgs, QStringLiteral("Tax number"));
    return errmsgs.Count() == 0;
}

bool qevClsDealer::fromID(const QString& locationId)
{
    m_id = locationId;
    Recordset row(Module1::getDatabase(),
                  QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID = ?"), {locationId},
                  Recordset::Access::ReadOnly);
    m_id = QStringLiteral("0");
    if (row.eof())
        return false;
    m_id = locationId;
    // Each column on its own: a Null one keeps its field, the rest still load.
    // A printout wants whatever the row still holds, so a column that cannot
    // be read (a damaged or older table) is passed over the same way.
    const auto textOf = [&row](const QString& column, const auto& assign) {
        try {
            if (!row.isNull(column))
                assign(row.text(column));
        } catch (const DbException&) {
            // passed over: the field keeps its value
        }
    };
    // Printouts take either name field; both show the firm's name.
    textOf(QStringLiteral("Name_of_Company"), [this](const QString& v) {
        m_companyName = v;
        m_locationName = v;
    });
    textOf(QStringLiteral("Street"), [this](const QString& v) { address().setStreet(v); });
    textOf(QStringLiteral("State"), [this](const QString& v) { address().setState(v); });
    textOf(QStringLiteral("City"), [this](const QString& v) { address().setCity(v); });
    textOf(QStringLiteral("Zip"), [this](const QString& v) { address().setZip(v); });
    textOf(QStringLiteral("Phone_1"), [this](const QString& v) { Phone1().setNumber(v); });
    textOf(QStringLiteral("Fax"), [this](const QString& v) { Fax().setNumber(v); });
    textOf(QStringLiteral("Dealer_Number"), [this](const QString& v) { m_dealerNumber = v; });
    textOf(QStringLiteral("Tax_Number"), [this](const QString& v) { m_taxNumber = v; });

    try {
        Recordset initial(
            Module1::getDatabase(),
            QStringLiteral("SELECT ID, company_owner FROM tblInitialValues ORDER BY ID"), {},
            Recordset::Access::ReadOnly);
        if (!initial.eof() && !initial.isNull(QStringLiteral("company_owner")))
            m_companyOwner = initial.text(QStringLiteral("company_owner"));
    } catch (const DbException&) {
        // The owner is one line of the printout: it keeps what it held.
    }
    return true;
}

QDomElement qevClsDealer::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(address().ExportElement(QStringLiteral("qevClsAddress")));
    element.appendChild(county().ExportElement(QStringLiteral("qevClsCounty")));
    element.appendChild(CurrentSalesTax().ExportElement(QStringLiteral("qevClsTax")));
    element.appendChild(taxJurisdiction().ExportElement(QStringLiteral("qevClsTaxJurisdiction")));
    element.appendChild(currentCarSalesTax().ExportElement(QStringLiteral("carSalesTax")));
    element.appendChild(newTextElement(QStringLiteral("dealerNumber"), m_dealerNumber));
    element.appendChild(newTextElement(QStringLiteral("fax"), Fax().Number()));
    element.appendChild(newTextElement(QStringLiteral("id"), m_id));
    element.appendChild(newTextElement(QStringLiteral("locationName"), m_locationName));
    // The password, typed or hashed, never goes into a form that can be
    // saved or sent: the element stays empty.
    element.appendChild(newTextElement(QStringLiteral("password"), QString()));
    element.appendChild(newTextElement(QStringLiteral("phone1"), Phone1().Number()));
    element.appendChild(newTextElement(QStringLiteral("phone2"), Phone2().Number()));
    element.appendChild(newTextElement(QStringLiteral("port"), ValueText::fromLong(m_port)));
    element.appendChild(newTextElement(QStringLiteral("taxNumber"), m_taxNumber));
    element.appendChild(newTextElement(QStringLiteral("companyName"), m_companyName));
    element.appendChild(
        newTextElement(QStringLiteral("isActive"), ValueText::fromBool(m_isActiveLocation)));
    element.appendChild(newTextElement(QStringLiteral("companyOwner"), m_companyOwner));
    return element;
}

void qevClsDealer::ImportElement(const QDomElement& element)
{
    using fuvModXml::childNode;
    using fuvModXml::nodeText;
    address().ImportElement(childNode(element, QStringLiteral("qevClsAddress")).toElement());
    county().ImportElement(childNode(element, QStringLiteral("qevClsCounty")).toElement());
    CurrentSalesTax().ImportElement(childNode(element, QStringLiteral("qevClsTax")).toElement());
    taxJurisdiction().ImportElement(
        childNode(element, QStringLiteral("qevClsTaxJurisdiction")).toElement());
    currentCarSalesTax().ImportElement(
        childNode(element, QStringLiteral("carSalesTax")).toElement());
    m_dealerNumber = nodeText(element, QStringLiteral("dealerNumber"));
    Fax().setNumber(nodeText(element, QStringLiteral("fax")));
    m_id = nodeText(element, QStringLiteral("id"));
    m_locationName = nodeText(element, QStringLiteral("locationName"));
    // Forms carry no password; a form from an older version that still holds
    // one is taken as typed. A missing or empty one must not become the
    // password "0" nor clear the one the object holds.
    const QString password = element.firstChildElement(QStringLiteral("password")).text();
    if (!password.isEmpty())
        m_password = password;
    Phone1().setNumber(nodeText(element, QStringLiteral("phone1")));
    Phone2().setNumber(nodeText(element, QStringLiteral("phone2")));
    m_port = ValueText::toLong(nodeText(element, QStringLiteral("port")));
    m_taxNumber = nodeText(element, QStringLiteral("taxNumber"));
    m_companyName = nodeText(element, QStringLiteral("companyName"));
    m_isActiveLocation = ValueText::toBool(nodeText(element, QStringLiteral("isActive")));
    m_companyOwner = nodeText(element, QStringLiteral("companyOwner"));
}

QString qevClsDealer::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsDealer")));
}

void qevClsDealer::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

QString qevClsDealer::storedPassword() const
{
    // A typed password, or a plain one an older database kept, is stored
    // hashed; a hash read from the table goes back unchanged.
    return PasswordHash::isHashed(m_password) ? m_password : PasswordHash::hash(m_password);
}

bool qevClsDealer::addToDB(qevClsErrorMsgs& errmsgs)
{
    // A row keyed by the empty text would stand for "no location" (what the
    // current-location look-up answers when none is marked) in every list.
    if (m_id.isEmpty()) {
        errmsgs.Add(qevModMessages::missingMessage(QStringLiteral("Location id"), {}));
        return false;
    }
    try {
        const QString password = m_password.isEmpty() ? QString() : storedPassword();
        TransactionScope tx;
        const QString select = QStringLiteral("SELECT * FROM tblLocation WHERE Location_ID = ?");
        {
            Recordset found(tx.connection(), select, {m_id});
            if (found.eof()) {
                found.addNew();
                found.setValue(QStringLiteral("Location_ID"), m_id);
                found.update();
            }
        }
        Recordset row(tx.connection(), select, {m_id});
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs))
            return false; // the scope takes the inserted row back
        row.edit();
        row.setValue(QStringLiteral("Location_Name"), m_locationName);
        row.setValue(QStringLiteral("Name_of_Company"), m_companyName);
        row.setValue(QStringLiteral("Street"), address().Street());
        row.setValue(QStringLiteral("City"), address().City());
        row.setValue(QStringLiteral("State"), address().State());
        row.setValue(QStringLiteral("Zip"), address().zip());
        row.setValue(QStringLiteral("Phone_1"), Phone1().Number());
        row.setValue(QStringLiteral("Phone_2"), Phone2().Number());
        row.setValue(QStringLiteral("Fax"), Fax().Number());
        row.setValue(QStringLiteral("Dealer_Number"), m_dealerNumber);
        row.setValue(QStringLiteral("County"), county().id());
        row.setValue(QStringLiteral("Tax_Number"), m_taxNumber);
        row.setValue(QStringLiteral("Tax_Jurisdiction_ID"), taxJurisdiction().id());
        row.setValue(QStringLiteral("Current_Sales_Tax_ID"), CurrentSalesTax().TaxID());
        row.setValue(QStringLiteral("Current_Car_Sales_Tax_ID"), currentCarSalesTax().TaxID());
        row.setValue(QStringLiteral("isActiveLocation"), m_isActiveLocation);
        row.setValue(QStringLiteral("Port"), m_port);
        // No password at hand (a form carries none) keeps the stored one.
        if (!password.isEmpty())
            row.setValue(QStringLiteral("LocationPassword"), password);
        row.update();
        locker.unLockCurrentRecord(row, errmsgs, true);
        if (!m_clientInfoOnly) {
            Recordset initial(tx.connection(),
                              QStringLiteral("SELECT * FROM tblInitialValues ORDER BY ID"));
            if (!initial.eof()) {
                initial.edit();
                initial.setValue(QStringLiteral("company_owner"), m_companyOwner);
                initial.update();
            }
        }
        tx.commit();
        if (!password.isEmpty())
            m_password = password;
        return true;
    } catch (const DbException& error) {
        errmsgs.Add(error.message());
        return false;
    }
}

void qevClsDealer::fillLocationCombo(ComboSink& combo)
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT Location_ID FROM tblLocation"
                                  " WHERE isActiveLocation = TRUE"),
                   {}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(QStringLiteral("Location_ID")));
}
