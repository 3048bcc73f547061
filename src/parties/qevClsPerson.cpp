#include "parties/qevClsPerson.h"

#include "common/EmptyDates.h"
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
#include "platform/DbValue.h"
#include "platform/LikePattern.h"
#include "platform/NoticePrinter.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

struct StoredMatch {
    qint32 id = -1;
    bool sameSsn = false;
};

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Other rows that hold the SSN or the company name (each only when asked
// for); empty values never match, so a customer without an SSN is not taken
// for another customer without one.
QList<StoredMatch> otherRowsWith(const std::shared_ptr<DbConnection>& db, qint32 exceptId,
                                 const QString& ssn, const QString& companyName)
{
    QStringList conditions;
    QVariantList values{exceptId};
    if (!ssn.isEmpty()) {
        // Without regard to case, through the table's caseless index.
        conditions.append(u"lower(Social_Security_Number) = lower(?)"_s);
        values.append(ssn);
    }
    if (!companyName.isEmpty()) {
        conditions.append(u"lower(CompanyName) = lower(?)"_s);
        values.append(companyName);
    }
    QList<StoredMatch> matches;
    if (conditions.isEmpty())
        return matches;
    Recordset rows(
        db,
        u"SELECT ID, Social_Security_Number FROM tblPerson WHERE ID <> ? AND ID <> 0 AND ("_s +
            conditions.join(u" OR "_s) + u") ORDER BY ID"_s,
        values);
    for (; !rows.eof(); rows.moveNext())
        matches.append({rows.toInt(u"ID"_s),
                        !ssn.isEmpty() && sameText(rows.text(u"Social_Security_Number"_s), ssn)});
    return matches;
}

} // namespace

qevClsPerson::qevClsPerson()
    : m_address(std::make_shared<qevClsAddress>()),
      m_homePhone(std::make_shared<qevClsPhoneNumbers>()),
      m_workPhone(std::make_shared<qevClsPhoneNumbers>()),
      m_otherPhone(std::make_shared<qevClsPhoneNumbers>()),
      m_fax(std::make_shared<qevClsPhoneNumbers>()),
      m_phone(std::make_shared<qevClsPhoneNumbers>()), m_birthDate(EmptyDates::noDate())
{}

qevClsPerson::~qevClsPerson() = default;

void qevClsPerson::setAddress(std::shared_ptr<qevClsAddress> address)
{
    m_address = address ? std::move(address) : std::make_shared<qevClsAddress>();
}

void qevClsPerson::setHomePhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_homePhone = PartyRules::phoneOrNew(std::move(phone));
}
void qevClsPerson::setWorkPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_workPhone = PartyRules::phoneOrNew(std::move(phone));
}
void qevClsPerson::setOtherPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_otherPhone = PartyRules::phoneOrNew(std::move(phone));
}
void qevClsPerson::setFax(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_fax = PartyRules::phoneOrNew(std::move(phone));
}
void qevClsPerson::setPhone(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    m_phone = PartyRules::phoneOrNew(std::move(phone));
}

void qevClsPerson::setSSN(const QString& ssn)
{
    if (sameText(ssn, u"999-99-9999"_s) || sameText(ssn, u"___-__-____"_s))
        m_ssn.clear();
    else
        m_ssn = ssn;
}

bool qevClsPerson::isCompleteAddress() const
{
    qevClsAddress scratch;
    scratch.copy(*m_address);
    qevClsErrorMsgs discarded;
    return scratch.verifyClass(discarded, true);
}

bool qevClsPerson::hasCompletePhone() const
{
    return m_homePhone->isComplete() || m_workPhone->isComplete() || m_otherPhone->isComplete() ||
           m_phone->isComplete() || m_fax->isComplete();
}

QString qevClsPerson::headerLine() const
{
    return u"Errors For customer: [Company Name:"_s + m_companyName + u"; Name:"_s + m_firstName +
           u" "_s + m_lastName + u"; Address:"_s + m_address->Street() + u" "_s +
           m_address->City() + u", "_s + m_address->State() + u" "_s + m_address->zip() +
           u"; SSN: "_s + m_ssn + u"]"_s;
}

bool qevClsPerson::verifyClass(bool required, qevClsErrorMsgs& errmsgs, bool validateFullName,
                               bool validateAddress, bool validateBD, bool validateIsPerson,
                               bool validatePhone, bool validateDL, bool validateAddOrPhoneOrSSN,
                               bool validateSSN)
{
    if (!required && m_companyName.isEmpty() && m_ssn.isEmpty())
        return true;
    qevClsErrorMsgs own;
    const bool company = !m_companyName.isEmpty();
    if (!m_ssn.isEmpty() && !PartyRules::matchesPattern(m_ssn, u"###-##-####"_s))
        own.Add(qevModMessages::formatMessage(u"SSN"_s, u"###-##-####"_s));
    if (validateIsPerson) {
        validateFullName = true;
        if (m_ssn.isEmpty())
            own.Add(u"Customer must be a person with a SSN."_s);
    }
    if (validateFullName && (m_firstName.isEmpty() || m_lastName.isEmpty()) && !company)
        own.Add(u"Please enter a First AND Last Name, or Company Name"_s);
    if (m_companyName.size() > 41)
        own.Add(qevModMessages::tooLongMessage(u"Customer Company Name"_s, u"41"_s));
    if (m_driversLicense.size() > 20)
        own.Add(qevModMessages::tooLongMessage(u"Customer Drivers License"_s, u"20"_s));
    if (validateDL && !company && m_driversLicense.isEmpty())
        own.Add(qevModMessages::missingMessage(u"Drivers License"_s, u"Customer"_s));
    if (m_lastName.size() > 25)
        own.Add(qevModMessages::tooLongMessage(u"Customer Last Name"_s, u"25"_s));
    if (m_firstName.size() > 25)
        own.Add(qevModMessages::tooLongMessage(u"Customer First Name"_s, u"25"_s));
    if (validateBD && m_birthDate == EmptyDates::noDate() && !company)
        own.Add(qevModMessages::missingMessage(u"Birthdate"_s, u"Customer"_s));
    if (validateSSN && m_ssn.isEmpty())
        own.Add(qevModMessages::missingMessage(u"SSN"_s, u"Customer"_s));
    bool valid = m_address->verifyClass(own, validateAddress);
    valid &= m_homePhone->verifyClass(own, u"Customer Home Phone"_s, false);
    valid &= m_otherPhone->verifyClass(own, u"Customer Other Phone"_s, false);
    valid &= m_workPhone->verifyClass(own, u"Customer Work Phone"_s, false);
    valid &= m_phone->verifyClass(own, u"Customer Phone"_s, false);
    valid &= m_fax->verifyClass(own, u"Customer Fax"_s, false);
    if (validatePhone && !hasCompletePhone())
        own.Add(u"At least one phone number for Customer is required."_s);
    if (validateAddOrPhoneOrSSN && !hasCompletePhone() && !isCompleteAddress()) {
        if (company)
            own.Add(u"Phone number or address must be recorded to help find this customer"_s);
        else if (m_ssn.isEmpty())
            own.Add(u"SSN, Phone number or address must be recorded to help find this customer"_s);
    }
    if (valid && own.Count() == 0)
        return true;
    if (errmsgs.Count() > 0)
        errmsgs.Add(QString());
    errmsgs.Add(headerLine());
    errmsgs.Add(QString());
    for (const auto& message : own.NewEnum())
        errmsgs.Add(message->ErrorMsg());
    return false;
}

void qevClsPerson::copy(const qevClsPerson& newPerson)
{
    m_address->copy(*newPerson.address());
    m_birthDate = newPerson.m_birthDate;
    m_driversLicense = newPerson.m_driversLicense;
    m_firstName = newPerson.m_firstName;
    m_lastName = newPerson.m_lastName;
    m_ssn = newPerson.m_ssn;
    m_qbid = newPerson.m_qbid;
    m_editSequence = newPerson.m_editSequence;
    m_companyName = newPerson.m_companyName;
    m_id = newPerson.m_id;
    m_homePhone->setNumber(newPerson.HomePhone()->Number());
    m_otherPhone->setNumber(newPerson.OtherPhone()->Number());
    m_workPhone->setNumber(newPerson.WorkPhone()->Number());
    m_phone->setNumber(newPerson.Phone()->Number());
    m_fax->setNumber(newPerson.Fax()->Number());
    m_edit = false;
}

QDomElement qevClsPerson::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(m_address->ExportElement(u"qevClsAddress"_s));
    element.appendChild(newTextElement(u"ssn"_s, m_ssn));
    element.appendChild(newTextElement(u"firstname"_s, m_firstName));
    element.appendChild(newTextElement(u"lastname"_s, m_lastName));
    element.appendChild(newTextElement(u"dl"_s, m_driversLicense));
    element.appendChild(newTextElement(u"birthdate"_s, PartyRules::textFromDate(m_birthDate)));
    element.appendChild(newTextElement(u"qbid"_s, m_qbid));
    element.appendChild(newTextElement(u"editSequence"_s, ValueText::fromLong(m_editSequence)));
    element.appendChild(newTextElement(u"workPhone"_s, m_workPhone->Number()));
    element.appendChild(newTextElement(u"otherPhone"_s, m_otherPhone->Number()));
    element.appendChild(newTextElement(u"homePhone"_s, m_homePhone->Number()));
    element.appendChild(newTextElement(u"phone"_s, m_phone->Number()));
    element.appendChild(newTextElement(u"fax"_s, m_fax->Number()));
    element.appendChild(newTextElement(u"companyName"_s, m_companyName));
    element.appendChild(newTextElement(u"id"_s, ValueText::fromLong(m_id)));
    return element;
}

void qevClsPerson::ImportElement(const QDomElement& element)
{
    using fuvModXml::nodeText;
    m_address->ImportElement(element.firstChildElement(u"qevClsAddress"_s));
    setSSN(nodeText(element, u"ssn"_s));
    m_firstName = nodeText(element, u"firstname"_s);
    m_lastName = nodeText(element, u"lastname"_s);
    m_driversLicense = nodeText(element, u"dl"_s);
    m_birthDate = PartyRules::dateFromText(nodeText(element, u"birthdate"_s));
    m_qbid = nodeText(element, u"qbid"_s);
    m_editSequence = ValueText::toLong(nodeText(element, u"editSequence"_s));
    m_workPhone->setNumber(nodeText(element, u"workPhone"_s));
    m_otherPhone->setNumber(nodeText(element, u"otherPhone"_s));
    m_homePhone->setNumber(nodeText(element, u"homePhone"_s));
    m_phone->setNumber(nodeText(element, u"phone"_s));
    m_fax->setNumber(nodeText(element, u"fax"_s));
    m_companyName = nodeText(element, u"companyName"_s);
    m_id = ValueText::toLong(nodeText(element, u"id"_s));
}

QString qevClsPerson::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsPerson"_s));
}

void qevClsPerson::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::requiredElementFromString(tStr));
}

QString qevClsPerson::FullName(bool lnFirst) const
{
    QString name = m_companyName;
    auto append = [&name](const QString& separator, const QString& part) {
        if (!name.isEmpty())
            name += separator;
        name += part;
    };
    if (lnFirst) {
        QString separator = u" "_s;
        if (!m_lastName.isEmpty()) {
            append(u" "_s, m_lastName);
            separator = u", "_s;
        }
        if (!m_firstName.isEmpty())
            append(separator, m_firstName);
    } else {
        if (!m_firstName.isEmpty())
            append(u" "_s, m_firstName);
        if (!m_lastName.isEmpty())
            append(u" "_s, m_lastName);
    }
    return name;
}

// ---- storage -------------------------------------------------------------

void qevClsPerson::loadFromRow(const Recordset& row)
{
    loadFromRow(row, rowColumns(row));
}

qevClsPerson::RowColumns qevClsPerson::rowColumns(const Recordset& row)
{
    return RowColumns{row.findFieldPosition(u"ID"_s),
                      row.findFieldPosition(u"Social_Security_Number"_s),
                      row.findFieldPosition(u"CompanyName"_s),
                      row.findFieldPosition(u"First_Name"_s),
                      row.findFieldPosition(u"Last_Name"_s),
                      row.findFieldPosition(u"Street_Address"_s),
                      row.findFieldPosition(u"City"_s),
                      row.findFieldPosition(u"State"_s),
                      row.findFieldPosition(u"Zip_Code"_s),
                      row.findFieldPosition(u"Home_Phone_Number"_s),
                      row.findFieldPosition(u"Work_Phone_Number"_s),
                      row.findFieldPosition(u"Other_Phone_Number"_s),
                      row.findFieldPosition(u"phone"_s),
                      row.findFieldPosition(u"fax"_s),
                      row.findFieldPosition(u"Texas_Drivers_License_Number"_s),
                      row.findFieldPosition(u"Date_of_Birth"_s),
                      row.findFieldPosition(u"qbid"_s),
                      row.findFieldPosition(u"EditSequence"_s)};
}

void qevClsPerson::loadFromRow(const Recordset& row, const RowColumns& columns)
{
    // A column the set lacks, or a Null in it, leaves the field as it is.
    const auto read = [&row](int position, auto setter) {
        if (position < 0)
            return;
        const QVariant value = row.valueAt(position);
        if (!DbValue::isNull(value))
            setter(value);
    };
    const auto text = [&read](int position, auto setter) {
        read(position, [&setter](const QVariant& v) { setter(DbValue::toText(v)); });
    };
    read(columns.id, [this](const QVariant& v) { m_id = DbValue::toInt(v); });
    text(columns.ssn, [this](const QString& v) { setSSN(v); });
    text(columns.companyName, [this](const QString& v) { m_companyName = v; });
    text(columns.firstName, [this](const QString& v) { m_firstName = v; });
    text(columns.lastName, [this](const QString& v) { m_lastName = v; });
    text(columns.street, [this](const QString& v) { m_address->setStreet(v); });
    text(columns.city, [this](const QString& v) { m_address->setCity(v); });
    text(columns.state, [this](const QString& v) { m_address->setState(v); });
    text(columns.zip, [this](const QString& v) { m_address->setZip(v); });
    text(columns.homePhone, [this](const QString& v) { m_homePhone->setNumber(v); });
    text(columns.workPhone, [this](const QString& v) { m_workPhone->setNumber(v); });
    text(columns.otherPhone, [this](const QString& v) { m_otherPhone->setNumber(v); });
    text(columns.phone, [this](const QString& v) { m_phone->setNumber(v); });
    text(columns.fax, [this](const QString& v) { m_fax->setNumber(v); });
    text(columns.driversLicense, [this](const QString& v) { m_driversLicense = v; });
    read(columns.birthDate, [this](const QVariant& v) {
        const QDate date = DbValue::toDate(v);
        if (date.isValid())
            m_birthDate = date;
    });
    text(columns.qbid, [this](const QString& v) { m_qbid = v; });
    read(columns.editSequence, [this](const QVariant& v) { m_editSequence = DbValue::toInt(v); });
}

void qevClsPerson::loadWhere(const QString& condition, const QVariant& value)
{
    Recordset row(Module1::getDatabase(),
                  u"SELECT * FROM tblPerson WHERE "_s + condition + u" ORDER BY ID"_s, {value});
    if (!row.eof())
        loadFromRow(row);
}

void qevClsPerson::fromSSN(const QString& tSSN)
{
    if (tSSN.isEmpty())
        return;
    loadWhere(u"Social_Security_Number = ?"_s, tSSN);
}

qint32 qevClsPerson::buyer1IdOfStock(qint32 stocknum)
{
    return buyerIdOfStock(stocknum, u"Buyer_1"_s);
}

qint32 qevClsPerson::buyer2IdOfStock(qint32 stocknum)
{
    return buyerIdOfStock(stocknum, u"Buyer_2"_s);
}

qint32 qevClsPerson::buyerIdOfStock(qint32 stocknum, const QString& column)
{
    // The column is one of the two fixed names above.
    Recordset deal(Module1::getDatabase(),
                   u"SELECT "_s + column + u" FROM tblDeal WHERE Stock_Number = ?"_s, {stocknum});
    if (deal.eof() || deal.isNull(column))
        return -1;
    return deal.toInt(column);
}

void qevClsPerson::fromStock(qint32 stocknum, qint16 buyerNumber)
{
    m_id = buyerNumber == 1 ? buyer1IdOfStock(stocknum) : buyer2IdOfStock(stocknum);
    fromID(m_id);
}

void qevClsPerson::fromID(qint32 tid)
{
    if (tid != -1)
        m_id = tid;
    loadWhere(u"ID = ?"_s, m_id);
}

void qevClsPerson::fromQBID(const QString& tid)
{
    if (!tid.isEmpty())
        m_qbid = tid;
    // An empty id names no customer: it would otherwise pick any row whose
    // id was never set.
    if (m_qbid.isEmpty())
        return;
    loadWhere(u"qbid = ?"_s, m_qbid);
}

void qevClsPerson::fromName(const QString& tLastName, const QString& tFirstName)
{
    const bool ownLast = !m_lastName.isEmpty();
    const QString last = ownLast ? tLastName : m_lastName;
    const QString first = ownLast ? tFirstName : m_firstName;
    Recordset rows(Module1::getDatabase(),
                   u"SELECT ID FROM tblPerson WHERE First_Name ILIKE ?"_s +
                       LikePattern::escapeClause() + u" AND Last_Name ILIKE ?"_s +
                       LikePattern::escapeClause(),
                   {LikePattern::fromWildcards(first), LikePattern::fromWildcards(last)});
    if (rows.eof())
        return;
    rows.moveLast();
    if (rows.recordCount() != 1)
        return;
    rows.moveFirst();
    fromID(rows.toInt(u"ID"_s));
}

bool qevClsPerson::editingSSN(QString& oldSSn) const
{
    if (m_id == -1)
        return false;
    qevClsPerson stored;
    stored.fromID(m_id);
    if (sameText(stored.SSN(), m_ssn))
        return false;
    oldSSn = stored.SSN();
    return true;
}

void qevClsPerson::printERR(const qevClsErrorMsgs& errmsgs)
{
    // The title above, the messages from the third line of a sixth of an
    // inch on, each on a line of its own.
    QList<NoticeLine> lines{{u"Error Report"_s, 14, 1.0, 0.5}};
    int n = 0;
    for (const auto& message : errmsgs.NewEnum())
        lines.append({message->ErrorMsg(), 12, 0.5, double(++n + 2)});
    NoticePrinter::print(lines);
}

void qevClsPerson::makeCompanyNameUnique()
{
    auto db = Module1::getDatabase();
    for (int n = 2; n <= 500; ++n) {
        const QString candidate = m_companyName + u" "_s + QString::number(n);
        // A like comparison: wildcard characters of the name keep their meaning.
        const qint64 used =
            db->scalar(u"SELECT COUNT(*) FROM tblPerson WHERE CompanyName ILIKE ?"_s +
                           LikePattern::escapeClause(),
                       {LikePattern::fromWildcards(candidate)})
                .toLongLong();
        if (used == 0) {
            m_companyName = candidate;
            return;
        }
    }
}

void qevClsPerson::renameForNameConflict()
{
    const QString oldName = m_companyName;
    makeCompanyNameUnique();
    qevClsErrorMsgs report;
    report.Add(u"Customer with company name "_s + oldName + u" has been changed to "_s +
               m_companyName);
    report.Add(u"Because of a name conflict.  To update this company name to another "
               u"name please goto "_s);
    report.Add(u"Edit Customers"_s);
    printERR(report);
}

bool qevClsPerson::addToDB(qevClsErrorMsgs& errmsgs, bool UpdateList, bool required)
{
    m_companyName = PartyRules::trimBlanks(m_companyName);
    if (m_lastName.isEmpty() && m_firstName.isEmpty() && m_companyName.isEmpty() &&
        m_ssn.isEmpty()) {
        if (required)
            errmsgs.Add(u"Customer is Invalid."_s);
        return !UpdateList;
    }
    if (m_id == 0) {
        errmsgs.Add(u"Updates of this person are NOT allowed!"_s);
        return false;
    }
    return writeRow(errmsgs);
}

bool qevClsPerson::writeRow(qevClsErrorMsgs& errmsgs)
{
    bool storing = false;
    // Inside a larger save (a car bought from this person, say) an id taken
    // by another workstation in the meantime is that save's to retry: its
    // whole unit of work is rolled back and tried again with a fresh id.
    const bool nested = TransactionScope::ambientConnection() != nullptr;
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        qint32 target = m_id;
        bool stored = false;
        QString storedSsn;
        QString storedCompany;
        if (m_id != -1) {
            Recordset row(tx.connection(),
                          u"SELECT ID, Social_Security_Number, CompanyName FROM tblPerson "
                          u"WHERE ID = ?"_s,
                          {m_id});
            stored = !row.eof();
            if (stored) {
                storedSsn = row.text(u"Social_Security_Number"_s);
                storedCompany = row.text(u"CompanyName"_s);
            }
        }
        if (!stored && m_id == -1)
            target = qint32(NextId::of(db, u"tblPerson"_s, u"ID"_s));

        if (stored) {
            // A stored customer is never merged into another one: changing
            // it to another customer's SSN or company name is refused. A
            // name two or more others share is checked on every save, as a
            // new customer's is; without an SSN also when it did not change.
            const QString ssn = sameText(storedSsn, m_ssn) ? QString() : m_ssn;
            const bool companyChanged = !sameText(storedCompany, m_companyName);
            const QString company =
                companyChanged || m_ssn.isEmpty() ? m_companyName : QString();
            const QList<StoredMatch> others = otherRowsWith(tx.connection(), target, ssn, company);
            const bool bySsn = std::any_of(others.begin(), others.end(),
                                           [](const StoredMatch& m) { return m.sameSsn; });
            if (others.size() > 1 && m_ssn.isEmpty()) {
                // A name several others share merges with none of them.
                renameForNameConflict();
            } else if (others.size() > 1) {
                errmsgs.Add(u"Customer with SSN = "_s + m_ssn + u" already exists."_s);
                return false;
            } else if (others.size() == 1 && (bySsn || companyChanged)) {
                errmsgs.Add(bySsn ? u"Customer with SSN = "_s + m_ssn + u" already exists."_s
                                  : u"Customer with company name "_s + m_companyName +
                                        u" already exists."_s);
                return false;
            }
        } else {
            const QList<StoredMatch> others =
                otherRowsWith(tx.connection(), target, m_ssn, m_companyName);
            if (others.size() == 1) {
                target = others.first().id;
                stored = true;
            } else if (others.size() > 1) {
                if (!m_ssn.isEmpty()) {
                    errmsgs.Add(u"Customer with SSN = "_s + m_ssn + u" already exists."_s);
                    return false;
                }
                renameForNameConflict();
            }
        }
        if (!stored)
            db.execute(u"INSERT INTO tblPerson (ID) VALUES (?)"_s, {target});

        Recordset row(tx.connection(), u"SELECT * FROM tblPerson WHERE ID = ?"_s, {target});
        clsQevDBLocker& locker = clsQevDBLocker::instance();
        if (!locker.lockCurrentRecord(row, errmsgs))
            return false;
        row.edit();
        PartyRules::setIfNotEmpty(row, u"Social_Security_Number"_s, m_ssn);
        row.setValue(u"CompanyName"_s,
                     m_companyName.isEmpty() ? QVariant() : QVariant(m_companyName));
        PartyRules::setIfNotEmpty(row, u"First_Name"_s, m_firstName);
        PartyRules::setIfNotEmpty(row, u"Last_Name"_s, m_lastName);
        PartyRules::setIfNotEmpty(row, u"Street_Address"_s, m_address->Street());
        PartyRules::setIfNotEmpty(row, u"City"_s, m_address->City());
        PartyRules::setIfNotEmpty(row, u"State"_s, m_address->State());
        PartyRules::setIfNotEmpty(row, u"Zip_Code"_s, m_address->zip());
        PartyRules::setIfNotEmpty(row, u"Home_Phone_Number"_s, m_homePhone->Number());
        PartyRules::setIfNotEmpty(row, u"Work_Phone_Number"_s, m_workPhone->Number());
        PartyRules::setIfNotEmpty(row, u"Other_Phone_Number"_s, m_otherPhone->Number());
        PartyRules::setIfNotEmpty(row, u"phone"_s, m_phone->Number());
        PartyRules::setIfNotEmpty(row, u"fax"_s, m_fax->Number());
        PartyRules::setIfNotEmpty(row, u"Texas_Drivers_License_Number"_s, m_driversLicense);
        row.setValue(u"Date_of_Birth"_s, m_birthDate);
        row.setValue(u"qbid"_s, m_qbid.isNull() ? u""_s : m_qbid); // empty text, not Null
        row.setValue(u"EditSequence"_s, m_editSequence);
        storing = true;
        row.update();
        locker.unLockCurrentRecord(row, errmsgs, true);
        tx.commit();
        m_id = target;
        return true;
    } catch (const DbException& e) {
        if (nested && e.number() == DbException::DuplicateKey)
            throw;
        errmsgs.Add(storing ? u"You have attempted to pass bad values to tblPerson"_s
                            : u"There was an error opening tblPerson "_s);
        return false;
    }
}

bool qevClsPerson::removeFromDB(qevClsErrorMsgs& errmsgs)
{
    try {
        TransactionScope tx;
        if (!PartyReferences::checkUnused(*tx.connection(), PartyReferences::Kind::Person, m_id,
                                          errmsgs))
            return false;
        tx.connection()->execute(u"DELETE FROM tblPerson WHERE ID = ?"_s, {m_id});
        tx.commit();
        return true;
    } catch (const DbException& e) {
        errmsgs.Add(e.message());
        return false;
    }
}
