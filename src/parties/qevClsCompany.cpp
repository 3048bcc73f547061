#include "parties/qevClsCompany.h"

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
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

// Role columns with the record's flags, in the order the loads read them.
struct Role {
    const char16_t* column;
    bool qevClsCompany::*flag;
};
constexpr Role loadedRoles[] = {
    {u"isAuction", &qevClsCompany::isAuction},
    {u"isInsuranceCompany", &qevClsCompany::isInsuranceCompany},
    {u"isPayee", &qevClsCompany::isPayee},
    {u"isDealer", &qevClsCompany::isDealer},
    {u"isRepairman", &qevClsCompany::isRepairMan},
    {u"isBank", &qevClsCompany::isBank},
    {u"isTransferCompany", &qevClsCompany::isTransferCompany},
};
constexpr Role savedRoles[] = {
    {u"isDealer", &qevClsCompany::isDealer},
    {u"isAuction", &qevClsCompany::isAuction},
    {u"isPayee", &qevClsCompany::isPayee},
    {u"isInsuranceCompany", &qevClsCompany::isInsuranceCompany},
    {u"isBank", &qevClsCompany::isBank},
    {u"isTransferCompany", &qevClsCompany::isTransferCompany},
    {u"isRepairman", &qevClsCompany::isRepairMan},
    {u"isInvestor", &qevClsCompany::isInvestor},
    {u"isDealership", &qevClsCompany::isDealership},
};
struct XmlRole {
    const char16_t* element;
    bool qevClsCompany::*flag;
};
constexpr XmlRole xmlRoles[] = {
    {u"isDealer", &qevClsCompany::isDealer},
    {u"isAuction", &qevClsCompany::isAuction},
    {u"isPayee", &qevClsCompany::isPayee},
    {u"isBank", &qevClsCompany::isBank},
    {u"isInsuranceCo", &qevClsCompany::isInsuranceCompany},
    {u"isInvestor", &qevClsCompany::isInvestor},
    {u"isRepair", &qevClsCompany::isRepairMan},
    {u"isTransferCompany", &qevClsCompany::isTransferCompany},
    {u"isDealership", &qevClsCompany::isDealership},
};

QString name(const char16_t* text)
{
    return QString::fromUtf16(text);
}

bool isTrue(const Recordset& row, const QString& column)
{
    return row.hasField(column) && !row.isNull(column) && row.toBool(column);
}

} // namespace

qevClsCompany::qevClsCompany()
    : m_address(std::make_shared<qevClsAddress>()), m_fax(std::make_shared<qevClsPhoneNumbers>()),
      m_phoneNumber(std::make_shared<qevClsPhoneNumbers>())
{}

qevClsCompany::~qevClsCompany() = default;

void qevClsCompany::setAddress(std::shared_ptr<qevClsAddress> address)
{
    m_address = address ? std::move(address) : std::make_shared<qevClsAddress>();
}

void qevClsCompany::setFax(std::shared_ptr<qevClsPhoneNumbers> fax)
{
    m_fax = fax ? std::move(fax) : std::make_shared<qevClsPhoneNumbers>();
}

void qevClsCompany::setPhoneNumber(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_phoneNumber = phone ? std::move(phone) : std::make_shared<qevClsPhoneNumbers>();
}

bool qevClsCompany::verifyClass(qevClsErrorMsgs& errmsgs, const QString& label, bool required)
{
    if (companyName.isEmpty() && !required)
        return true;
    bool valid = true;
    if (companyName.isEmpty()) {
        errmsgs.Add(qevModMessages::missingMessage(label + u" name"_s, QString()));
        valid = false;
    }
    if (companyName.size() > 41) {
        errmsgs.Add(qevModMessages::tooLongMessage(label + u" name"_s, u"41"_s));
        valid = false;
    }
    if (!m_address->verifyClass(errmsgs, false))
        valid = false;
    return valid;
}

void qevClsCompany::copy(const qevClsCompany& source)
{
    m_address->copy(*source.address());
    clientInfoOnly = source.clientInfoOnly;
    companyid = source.companyid;
    companyName = source.companyName;
    m_fax->setNumber(source.Fax()->Number());
    m_phoneNumber->setNumber(source.PhoneNumber()->Number());
}

QDomElement qevClsCompany::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(m_address->ExportElement(u"qevClsAddress"_s));
    element.appendChild(newTextElement(u"name"_s, companyName));
    element.appendChild(newTextElement(u"qbid"_s, qbid));
    element.appendChild(newTextElement(u"editSequence"_s, ValueText::fromLong(EditSequence)));
    element.appendChild(newTextElement(u"phone"_s, m_phoneNumber->Number()));
    element.appendChild(newTextElement(u"fax"_s, m_fax->Number()));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(companyid)));
    for (const XmlRole& role : xmlRoles)
        element.appendChild(
            newTextElement(name(role.element), ValueText::fromBool(this->*role.flag)));
    return element;
}

void qevClsCompany::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    m_address->ImportElement(element.firstChildElement(u"qevClsAddress"_s));
    companyName = nodeText(element, u"name"_s);
    qbid = nodeText(element, u"qbid"_s);
    EditSequence = ValueText::toLong(nodeText(element, u"editSequence"_s));
    m_phoneNumber->setNumber(nodeText(element, u"phone"_s));
    m_fax->setNumber(nodeText(element, u"fax"_s));
    companyid = ValueText::toLong(nodeText(element, u"id"_s));
    for (const XmlRole& role : xmlRoles)
        this->*role.flag = ValueText::toBool(nodeText(element, name(role.element)));
}

QString qevClsCompany::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsCompany"_s));
}

void qevClsCompany::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

// ---- storage -------------------------------------------------------------

void qevClsCompany::loadRow(const Recordset& row, Load load)
{
    auto text = [&row](const QString& column, const auto& setter) {
        if (!row.isNull(column))
            setter(row.text(column));
    };
    if (load == Load::Short)
        companyid = row.toInt(u"ID"_s);
    text(u"City"_s, [this](const QString& v) { m_address->setCity(v); });
    text(u"State"_s, [this](const QString& v) { m_address->setState(v); });
    text(u"Street_Address"_s, [this](const QString& v) { m_address->setStreet(v); });
    text(u"Zip"_s, [this](const QString& v) { m_address->setZip(v); });
    text(u"Fax"_s, [this](const QString& v) { m_fax->setNumber(v); });
    text(u"Phone"_s, [this](const QString& v) { m_phoneNumber->setNumber(v); });
    for (const Role& role : loadedRoles)
        if (isTrue(row, name(role.column)))
            this->*role.flag = true;
    if (load == Load::Full) {
        if (isTrue(row, u"isInvestor"_s))
            isInvestor = true;
        // The accounting link's columns and the name are read leniently:
        // an older database may lack them.
        if (row.hasField(u"qbid"_s))
            qbid = row.isNull(u"qbid"_s) ? QString() : row.text(u"qbid"_s);
        if (row.hasField(u"editSequence"_s) && !row.isNull(u"editSequence"_s))
            EditSequence = row.toInt(u"editSequence"_s);
    }
    if (!row.isNull(u"Company_Name"_s))
        companyName = row.text(u"Company_Name"_s);
    if (load == Load::Full)
        companyid = row.toInt(u"ID"_s);
}

void qevClsCompany::fromID(qint32& id)
{
    if (id == -1)
        id = companyid;
    Recordset row(Module1::getDatabase(), u"SELECT * FROM tblCompanies WHERE ID = ?"_s, {id});
    if (!row.eof())
        loadRow(row, Load::Full);
}

void qevClsCompany::fromQBID(const QString& qbidToFind)
{
    if (!qbidToFind.isEmpty())
        qbid = qbidToFind;
    if (qbid.isEmpty())
        return; // an empty id names no company
    Recordset row(Module1::getDatabase(),
                  u"SELECT * FROM tblCompanies WHERE qbid = ? ORDER BY ID"_s, {qbid});
    if (!row.eof())
        loadRow(row, Load::Full);
}

void qevClsCompany::fromStock(qint32 stockNumber)
{
    Recordset row(Module1::getDatabase(),
                  u"SELECT c.* FROM tblCompanies c JOIN tblDeal d ON d.Auction_Buyer = c.ID "
                  u"WHERE d.Stock_Number = ?"_s,
                  {stockNumber});
    if (!row.eof())
        loadRow(row, Load::Short);
}

void qevClsCompany::fromName(const QString& nameToFind)
{
    if (nameToFind.isEmpty())
        return;
    Recordset row(Module1::getDatabase(),
                  u"SELECT * FROM tblCompanies WHERE lower(Company_Name) = lower(?) ORDER BY ID"_s,
                  {nameToFind});
    if (!row.eof())
        loadRow(row, Load::Short);
}

bool qevClsCompany::addToDB(qevClsErrorMsgs& errmsgs, bool allowCompUpdate)
{
    if (companyName.isEmpty() || (companyid != -1 && companyid < 3 && !allowCompUpdate))
        return true;
    return store(errmsgs);
}

bool qevClsCompany::store(qevClsErrorMsgs& errmsgs)
{
    bool writing = false;
    // One unit of work: the dealership mark moves to this company only when
    // the whole save succeeds. A database that cannot take the clearing of
    // the old mark is a fault of the database, not of this company's data:
    // it reaches the caller as it is.
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    if (isDealership)
        db.execute(u"UPDATE tblCompanies SET isDealership = ?"_s, {false});
    try {
        qint32 target = companyid;
        const bool isNew = companyid == -1 || companyid == 0;
        std::unique_ptr<Recordset> row;
        if (!isNew) {
            if (!clientInfoOnly) {
                const qint64 sameName =
                    db.scalar(u"SELECT COUNT(*) FROM tblCompanies WHERE lower(Company_Name) = "
                              u"lower(?) AND ID <> ?"_s,
                              {companyName, companyid})
                        .toLongLong();
                if (sameName > 0) {
                    errmsgs.Add(u"You cannot edit a company to have the same name as an existing "
                                u"company."_s);
                    errmsgs.Add(u"Please choose an unique name and try again."_s);
                    return false;
                }
            }
            row = std::make_unique<Recordset>(
                tx.connection(),
                u"SELECT * FROM tblCompanies WHERE lower(Company_Name) = lower(?) OR ID = ? "
                u"ORDER BY CASE WHEN ID = ? THEN 0 ELSE 1 END, ID"_s,
                QVariantList{companyName, companyid, companyid});
        } else {
            row = std::make_unique<Recordset>(
                tx.connection(),
                u"SELECT * FROM tblCompanies WHERE lower(Company_Name) = lower(?) ORDER BY ID"_s,
                QVariantList{companyName});
        }
        if (!row->eof()) {
            // A new company whose name is stored becomes that company.
            target = row->toInt(u"ID"_s);
        } else {
            target = qint32(NextId::of(db, u"tblCompanies"_s, u"ID"_s));
            db.execute(u"INSERT INTO tblCompanies (ID) VALUES (?)"_s, {target});
            row = std::make_unique<Recordset>(tx.connection(),
                                              u"SELECT * FROM tblCompanies WHERE ID = ?"_s,
                                              QVariantList{target});
        }
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(*row, errmsgs))
            return false;
        row->edit();
        row->setValue(u"Company_Name"_s, companyName);
        PartyRules::setIfNotEmpty(*row, u"Street_Address"_s, m_address->Street());
        PartyRules::setIfNotEmpty(*row, u"Zip"_s, m_address->zip());
        PartyRules::setIfNotEmpty(*row, u"Phone"_s, m_phoneNumber->Number());
        PartyRules::setIfNotEmpty(*row, u"State"_s, m_address->State());
        PartyRules::setIfNotEmpty(*row, u"City"_s, m_address->City());
        PartyRules::setIfNotEmpty(*row, u"Fax"_s, m_fax->Number());
        for (const Role& role : savedRoles)
            if (this->*role.flag)
                row->setValue(name(role.column), true);
        row->setValue(u"isCurrent"_s, true);
        QString learnedQbid = qbid;
        qint32 learnedSequence = EditSequence;
        if (!clientInfoOnly) {
            if (!qbid.isEmpty()) {
                row->setValue(u"qbid"_s, qbid);
                row->setValue(u"editSequence"_s, EditSequence);
            } else if (!row->isNull(u"qbid"_s)) {
                learnedQbid = row->text(u"qbid"_s);
                learnedSequence =
                    row->isNull(u"editSequence"_s) ? 0 : row->toInt(u"editSequence"_s);
            }
        }
        writing = true;
        row->update();
        locker.unLockCurrentRecord(*row, errmsgs, true);
        tx.commit();
        companyid = target;
        qbid = learnedQbid;
        EditSequence = learnedSequence;
        return true;
    } catch (const DbException&) {
        errmsgs.Add(writing ? u"You are attempting to pass bad data to tblCompanies."_s
                            : u"There was an error opening tblCompanines"_s);
        return false;
    }
}

bool qevClsCompany::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    // Only the refusal of a company still in use is a message; a database
    // error reaches the caller.
    TransactionScope tx;
    if (!PartyReferences::checkUnused(*tx.connection(), PartyReferences::Kind::Company, companyid,
                                      errmsgs))
        return false;
    tx.connection()->execute(u"DELETE FROM tblCompanies WHERE ID = ?"_s, {companyid});
    tx.commit();
    return true;
}

void qevClsCompany::fillCombo(ComboSink& combo) const
{
    combo.clear();
    QStringList roles;
    QVariantList values{true};
    const std::pair<const char16_t*, bool> chosen[] = {{u"isAuction", isAuction},
                                                       {u"isDealer", isDealer},
                                                       {u"isInsuranceCompany", isInsuranceCompany},
                                                       {u"isPayee", isPayee}};
    for (const auto& [column, set] : chosen) {
        if (set) {
            roles.append(name(column) + u" = ?"_s);
            values.append(true);
        }
    }
    QString statement = u"SELECT ID, Company_Name FROM tblCompanies WHERE isCurrent = ?"_s;
    if (!roles.isEmpty())
        statement += u" AND ("_s + roles.join(u" OR "_s) + u")"_s;
    Recordset rows(Module1::getDatabase(),
                   statement + u" ORDER BY lower(Company_Name), Company_Name"_s, values);
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(u"Company_Name"_s), rows.toInt(u"ID"_s));
}
