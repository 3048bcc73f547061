#include "parties/qevClsOtherName.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "parties/PartyReferences.h"
#include "parties/PartyRules.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

qevClsOtherName::qevClsOtherName()
    : m_phone(std::make_shared<qevClsPhoneNumbers>()),
      m_fax(std::make_shared<qevClsPhoneNumbers>()),
      m_otherPhone(std::make_shared<qevClsPhoneNumbers>()),
      m_address(std::make_shared<qevClsAddress>())
{}

qevClsOtherName::~qevClsOtherName() = default;

void qevClsOtherName::setPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_phone = PartyRules::phoneOrNew(std::move(phone));
}
void qevClsOtherName::setFax(std::shared_ptr<qevClsPhoneNumbers> fax)
{
    m_fax = PartyRules::phoneOrNew(std::move(fax));
}
void qevClsOtherName::setOtherPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_otherPhone = PartyRules::phoneOrNew(std::move(phone));
}
void qevClsOtherName::setAddress(std::shared_ptr<qevClsAddress> address)
{
    m_address = address ? std::move(address) : std::make_shared<qevClsAddress>();
}

bool qevClsOtherName::verifyClass(qevClsErrorMsgs& errmsgs)
{
    bool valid = true;
    auto fail = [&](const QString& message) {
        errmsgs.Add(message);
        valid = false;
    };
    if (m_companyName.isEmpty() && m_lastName.isEmpty() && m_firstName.isEmpty())
        fail(u"Please enter a First,Last, or Company Name"_s);
    if (m_companyName.size() > 41)
        fail(qevModMessages::tooLongMessage(u"Customer Company Name"_s, u"41"_s));
    if (m_lastName.size() > 25)
        fail(qevModMessages::tooLongMessage(u"Last Name"_s, u"25"_s));
    if (m_firstName.size() > 25)
        fail(qevModMessages::tooLongMessage(u"First Name"_s, u"25"_s));
    valid &= m_address->verifyClass(errmsgs, false);
    valid &= m_otherPhone->verifyClass(errmsgs, u"Other Phone"_s, false);
    valid &= m_phone->verifyClass(errmsgs, u"Phone"_s, false);
    valid &= m_fax->verifyClass(errmsgs, u"Fax"_s, false);
    return valid;
}

void qevClsOtherName::copy(const qevClsOtherName& other)
{
    m_address->copy(*other.address());
    m_firstName = other.m_firstName;
    m_lastName = other.m_lastName;
    m_otherPhone->setNumber(other.OtherPhone()->Number());
    m_qbid = other.m_qbid;
    m_editSequence = other.m_editSequence;
    m_companyName = other.m_companyName;
    m_id = other.m_id;
    m_phone->setNumber(other.Phone()->Number());
    m_fax->setNumber(other.Fax()->Number());
}

QDomElement qevClsOtherName::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(m_address->ExportElement(u"qevClsAddress"_s));
    element.appendChild(newTextElement(u"firstname"_s, m_firstName));
    element.appendChild(newTextElement(u"lastname"_s, m_lastName));
    element.appendChild(newTextElement(u"qbid"_s, m_qbid));
    element.appendChild(newTextElement(u"editSequence"_s, ValueText::fromLong(m_editSequence)));
    element.appendChild(newTextElement(u"otherPhone"_s, m_otherPhone->Number()));
    element.appendChild(newTextElement(u"phone"_s, m_phone->Number()));
    element.appendChild(newTextElement(u"fax"_s, m_fax->Number()));
    element.appendChild(newTextElement(u"companyName"_s, m_companyName));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(m_id)));
    return element;
}

void qevClsOtherName::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    const QDomElement address = element.firstChildElement(u"qevClsAddress"_s);
    if (!address.isNull())
        m_address->ImportElement(address);
    m_firstName = nodeText(element, u"firstname"_s);
    m_lastName = nodeText(element, u"lastname"_s);
    m_qbid = nodeText(element, u"qbid"_s);
    m_editSequence = ValueText::toLong(nodeText(element, u"editSequence"_s));
    m_otherPhone->setNumber(nodeText(element, u"otherPhone"_s));
    m_phone->setNumber(nodeText(element, u"phone"_s));
    m_fax->setNumber(nodeText(element, u"fax"_s));
    m_companyName = nodeText(element, u"companyName"_s);
    m_id = ValueText::toLong(nodeText(element, u"id"_s));
}

QString qevClsOtherName::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsOtherName"_s));
}

void qevClsOtherName::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

QString qevClsOtherName::FullName(bool lnFirst) const
{
    QString name = m_companyName;
    auto append = [&name](const QString& separator, const QString& part) {
        if (part.isEmpty())
            return;
        if (!name.isEmpty())
            name += separator;
        name += part;
    };
    if (lnFirst) {
        append(u" "_s, m_lastName);
        append(m_lastName.isEmpty() ? u" "_s : u", "_s, m_firstName);
    } else {
        append(u" "_s, m_firstName);
        append(u" "_s, m_lastName);
    }
    return name;
}

void qevClsOtherName::loadFromRow(const Recordset& row, bool withFax)
{
    auto text = [&row](const QString& column, const auto& setter) {
        if (row.hasField(column) && !row.isNull(column))
            setter(row.text(column));
    };
    if (!row.isNull(u"ID"_s))
        m_id = row.toInt(u"ID"_s);
    text(u"companyname"_s, [this](const QString& v) { m_companyName = v; });
    text(u"City"_s, [this](const QString& v) { m_address->setCity(v); });
    text(u"State"_s, [this](const QString& v) { m_address->setState(v); });
    text(u"Street"_s, [this](const QString& v) { m_address->setStreet(v); });
    text(u"Zip"_s, [this](const QString& v) { m_address->setZip(v); });
    text(u"QBID"_s, [this](const QString& v) { m_qbid = v; });
    if (row.hasField(u"EditSequence"_s) && !row.isNull(u"EditSequence"_s))
        m_editSequence = row.toInt(u"EditSequence"_s);
    text(u"OtherPhone"_s, [this](const QString& v) { m_otherPhone->setNumber(v); });
    text(u"phone"_s, [this](const QString& v) { m_phone->setNumber(v); });
    if (withFax)
        text(u"fax"_s, [this](const QString& v) { m_fax->setNumber(v); });
    text(u"FirstName"_s, [this](const QString& v) { m_firstName = v; });
    text(u"LastName"_s, [this](const QString& v) { m_lastName = v; });
}

void qevClsOtherName::fromID(qint32 id)
{
    if (id != -1)
        m_id = id;
    Recordset row(Module1::getDatabase(), u"SELECT * FROM tblOtherName WHERE ID = ?"_s, {m_id});
    if (!row.eof())
        loadFromRow(row, false);
}

void qevClsOtherName::fromQBID(const QString& qbidToFind)
{
    if (!qbidToFind.isEmpty())
        m_qbid = qbidToFind;
    if (m_qbid.isEmpty())
        return;
    Recordset row(Module1::getDatabase(),
                  u"SELECT * FROM tblOtherName WHERE QBID = ? ORDER BY ID"_s, {m_qbid});
    if (!row.eof())
        loadFromRow(row, false);
}

bool qevClsOtherName::addToDB(qevClsErrorMsgs& errmsgs)
{
    m_companyName = PartyRules::trimBlanks(m_companyName);
    if (m_companyName.isEmpty() && m_lastName.isEmpty() && m_firstName.isEmpty()) {
        errmsgs.Add(u"Company, first, or last name required"_s);
        return false;
    }
    bool storing = false;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        qint32 target = m_id;
        const bool stored =
            !db.scalar(u"SELECT ID FROM tblOtherName WHERE ID = ?"_s, {m_id}).isNull();
        if (!stored) {
            if (m_id == -1)
                target = qint32(NextId::of(db, u"tblOtherName"_s, u"ID"_s));
            db.execute(u"INSERT INTO tblOtherName (ID) VALUES (?)"_s, {target});
        }
        Recordset row(tx.connection(), u"SELECT * FROM tblOtherName WHERE ID = ?"_s, {target});
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs))
            return false;
        row.edit();
        row.setValue(u"companyname"_s,
                     m_companyName.isEmpty() ? QVariant() : QVariant(m_companyName));
        PartyRules::setIfNotEmpty(row, u"FirstName"_s, m_firstName);
        PartyRules::setIfNotEmpty(row, u"LastName"_s, m_lastName);
        PartyRules::setIfNotEmpty(row, u"Street"_s, m_address->Street());
        PartyRules::setIfNotEmpty(row, u"City"_s, m_address->City());
        PartyRules::setIfNotEmpty(row, u"State"_s, m_address->State());
        PartyRules::setIfNotEmpty(row, u"Zip"_s, m_address->zip());
        PartyRules::setIfNotEmpty(row, u"OtherPhone"_s, m_otherPhone->Number());
        PartyRules::setIfNotEmpty(row, u"phone"_s, m_phone->Number());
        PartyRules::setIfNotEmpty(row, u"fax"_s, m_fax->Number());
        row.setValue(u"QBID"_s, m_qbid.isNull() ? u""_s : m_qbid); // empty text, not Null
        row.setValue(u"EditSequence"_s, m_editSequence);
        storing = true;
        row.update();
        locker.unLockCurrentRecord(row, errmsgs, true);
        tx.commit();
        m_id = target;
        return true;
    } catch (const DbException&) {
        // The save's own message stands alone.
        errmsgs.Add(storing ? u"You have attempted to pass bad values to Other Name"_s
                            : u"There was an error opening tblOtherName "_s);
        return false;
    }
}

bool qevClsOtherName::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    // Only the refusal of a name still in use is a message; a database error
    // reaches the caller.
    TransactionScope tx;
    if (!PartyReferences::checkUnused(*tx.connection(), PartyReferences::Kind::OtherName, m_id,
                                      errmsgs))
        return false;
    tx.connection()->execute(u"DELETE FROM tblOtherName WHERE ID = ?"_s, {m_id});
    tx.commit();
    return true;
}
