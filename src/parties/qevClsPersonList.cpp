#include "parties/qevClsPersonList.h"

#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/PartyGrid.h"
#include "parties/PartyRules.h"
#include "parties/PersonSearchRec.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/MessageBox.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <QHash>
#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

// Collects "column ILIKE ?" conditions with their bound patterns.
struct qevClsPersonList::Conditions {
    QStringList parts;
    QVariantList values;

    void like(const QString& column, const QString& pattern)
    {
        parts.append(column + u" ILIKE ?"_s + LikePattern::escapeClause());
        values.append(pattern);
    }
    void beginsWith(const QString& column, const QString& text)
    {
        if (!text.isEmpty())
            like(column, LikePattern::startsWith(text));
    }
    QString where() const
    {
        return parts.isEmpty() ? QString() : u" WHERE "_s + parts.join(u" AND "_s);
    }
};

namespace {

// Name columns in the order clause with a missing name sorting as an empty
// one, so that every engine lists the same order; letter case plays no part
// ("baker" stands between "Adams" and "Carter"), the stored text only breaks ties.
QString nameOrder(const QString& columns)
{
    QStringList parts;
    for (const QString& column : columns.split(u", "_s)) {
        const QString name = u"COALESCE("_s + column + u", '')"_s;
        parts.append(u"lower("_s + name + u"), "_s + name);
    }
    return parts.join(u", "_s);
}

int monthDay(const QDate& date)
{
    return date.month() * 100 + date.day();
}

bool birthdayMatches(const PersonSearchRec& criteria, const QDate& birthDate)
{
    using Birthday = PersonSearchRec::Birthday;
    const bool known = birthDate.isValid() && birthDate != EmptyDates::noDate();
    switch (criteria.birthday) {
    case Birthday::Any:
    case Birthday::DateRange: // decided by the statement
        return true;
    case Birthday::InMonth:
        return known && birthDate.month() == criteria.birthMonth;
    case Birthday::DayRange: {
        if (!known)
            return false;
        const int day = monthDay(birthDate);
        const int from = monthDay(criteria.fromDate);
        const int to = monthDay(criteria.toDate);
        if (from <= to)
            return day >= from && day <= to;
        return day >= from || day <= to; // the range runs over the year end
    }
    }
    return true;
}

} // namespace

void qevClsPersonList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        qevClsPerson person;
        person.ImportElement(node.toElement());
        addPerson(person, QString());
    }
}

QDomElement qevClsPersonList::ExportElements(const QString& elementName,
                                             const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_items.items());
}

QString qevClsPersonList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsPersonList"_s, u"qevClsPerson"_s));
}

void qevClsPersonList::FromString(const QString& tStr)
{
    Clear(); // a text that does not parse leaves the list empty
    ImportElements(fuvModXml::requiredElementFromString(tStr));
}

void qevClsPersonList::fillPersonList()
{
    Clear();
    Conditions conditions;
    conditions.parts.append(u"ID <> 0"_s);
    conditions.beginsWith(u"First_Name"_s, m_firstName);
    conditions.beginsWith(u"Last_Name"_s, m_lastName);
    conditions.beginsWith(u"CompanyName"_s, m_companyName);
    conditions.beginsWith(u"Social_Security_Number"_s, m_ssn);
    if (m_openDealOnly) {
        // Open means: the status of the deal is not a closed one, read
        // from the deal row itself or from the current status history.
        const QString openDeals =
            m_clientInfoOnly
                ? u"SELECT d.%1 FROM tblDeal d JOIN tblCodes c ON c.ID = d.Note_Status "
                  u"WHERE c.isClosed = ? AND d.%1 IS NOT NULL"_s
                : u"SELECT d.%1 FROM tblDeal d WHERE d.%1 IS NOT NULL AND d.Stock_Number IN "
                  u"(SELECT s.Stock_Number FROM currentstatus2 s WHERE s.isClosed = ?)"_s;
        conditions.parts.append(u"(ID IN ("_s + openDeals.arg(u"Buyer_1"_s) + u") OR ID IN ("_s +
                                openDeals.arg(u"Buyer_2"_s) + u"))"_s);
        conditions.values.append(false);
        conditions.values.append(false);
    }
    Recordset rows(Module1::getDatabase(),
                   u"SELECT * FROM tblPerson"_s + conditions.where() + u" ORDER BY "_s +
                       nameOrder(u"Last_Name, CompanyName, First_Name"_s),
                   conditions.values);
    for (; !rows.eof(); rows.moveNext()) {
        qevClsPerson person;
        person.loadFromRow(rows);
        addPerson(person, QString());
    }
}

void qevClsPersonList::clearProperties()
{
    m_lastName.clear();
    m_firstName.clear();
}

void qevClsPersonList::Clear()
{
    m_items.clear();
}

void qevClsPersonList::addPerson(const qevClsPerson& person, const QString& key)
{
    Add(person.DriversLicense(), person.BirthDate(), person.LastName(), person.FirstName(),
        person.SSN(), person.OtherPhone(), person.WorkPhone(), person.HomePhone(), person.Phone(),
        person.Fax(), person.address(), person.qbid(), ValueText::fromLong(person.EditSequence()),
        person.companyName(), person.id(), key);
}

qevClsPersonList::PersonPtr qevClsPersonList::Add(
    const QString& DriversLicense, const QDate& BirthDate, const QString& LastName,
    const QString& FirstName, const QString& SSN, std::shared_ptr<qevClsPhoneNumbers> OtherPhone,
    std::shared_ptr<qevClsPhoneNumbers> WorkPhone, std::shared_ptr<qevClsPhoneNumbers> HomePhone,
    std::shared_ptr<qevClsPhoneNumbers> Phone, std::shared_ptr<qevClsPhoneNumbers> Fax,
    std::shared_ptr<qevClsAddress> incAddress, const QString& qbid, const QString& EditSequence,
    const QString& companyName, qint32 id, const QString& key)
{
    if (!key.isEmpty() && m_items.hasKey(key))
        return PersonPtr();
    auto person = std::make_shared<qevClsPerson>();
    person->setDriversLicense(DriversLicense);
    person->setBirthDate(BirthDate);
    person->setLastName(LastName);
    person->setFirstName(FirstName);
    person->setSSN(SSN);
    person->setOtherPhone(std::move(OtherPhone));
    person->setWorkPhone(std::move(WorkPhone));
    person->setHomePhone(std::move(HomePhone));
    person->setPhone(std::move(Phone));
    person->setFax(std::move(Fax));
    person->setAddress(std::move(incAddress));
    person->setQbid(qbid);
    person->setEditSequence(ValueText::toLong(EditSequence));
    person->setCompanyName(companyName);
    person->setId(id);
    m_items.append(person, key);
    return person;
}

void qevClsPersonList::addToGrid(GridSink& theGrid, const QList<qint32>* withErrs) const
{
    static const QStringList headings{u"Company Name"_s,    u"Social Security Number"_s,
                                      u"First Name"_s,      u"Last Name"_s,
                                      u"Street"_s,          u"City"_s,
                                      u"State"_s,           u"Zip"_s,
                                      u"Drivers License"_s, u"Home phone"_s,
                                      u"work phone"_s,      u"other phone"_s,
                                      u"Phone"_s,           u"Fax"_s,
                                      u"birth date"_s};
    PartyGrid::prepare(theGrid, headings, Count(), 1200, 1800);
    int row = 1;
    for (const PersonPtr& p : m_items.items()) {
        const QStringList cells{p->companyName(),
                                p->SSN(),
                                p->FirstName(),
                                p->LastName(),
                                p->address()->Street(),
                                p->address()->City(),
                                p->address()->State(),
                                p->address()->zip(),
                                p->DriversLicense(),
                                p->HomePhone()->Number(),
                                p->WorkPhone()->Number(),
                                p->OtherPhone()->Number(),
                                p->Phone()->Number(),
                                p->Fax()->Number(),
                                PartyRules::textFromDate(p->BirthDate())};
        for (int column = 0; column < cells.size(); ++column)
            theGrid.setText(row, column, cells.at(column));
        ++row;
    }
    PartyGrid::markErrorRows(withErrs, theGrid);
}

QStringList qevClsPersonList::qbidList() const
{
    QStringList ids;
    for (const PersonPtr& person : m_items.items())
        ids.append(person->qbid());
    return ids;
}

void qevClsPersonList::removePositions(const QList<qint32>& positions)
{
    for (qsizetype i = positions.size() - 1; i >= 0; --i)
        m_items.remove(positions.at(i));
}

bool qevClsPersonList::addToDB(qevClsErrorMsgs& errmsgs)
{
    QList<qint32> failed;
    qint32 position = 0;
    for (const PersonPtr& person : m_items.items()) {
        ++position;
        person->setFirstName(PartyRules::trimBlanks(person->FirstName()));
        person->setLastName(PartyRules::trimBlanks(person->LastName()));
        person->address()->setState(PartyRules::trimBlanks(person->address()->State()));
        person->address()->setStreet(PartyRules::trimBlanks(person->address()->Street()));
        person->address()->setCity(PartyRules::trimBlanks(person->address()->City()));
        if (!person->addToDB(errmsgs, true, true))
            failed.append(position);
    }
    removePositions(failed);
    return failed.isEmpty();
}

bool qevClsPersonList::verifyClass(qevClsErrorMsgs& errmsgs, QList<qint32>* withErrs,
                                   ProgressSink* prgProgress)
{
    if (Count() == 0)
        return true;
    if (prgProgress) {
        prgProgress->setVisible(true);
        prgProgress->setMaximum(Count());
        prgProgress->setValue(0);
    }
    bool valid = true;
    qint32 position = 0;
    for (const PersonPtr& person : m_items.items()) {
        ++position;
        if (prgProgress)
            prgProgress->setValue(prgProgress->value() + 1);
        if (!person->verifyClass(true, errmsgs, false, false, false, false, false, false, false,
                                 false)) {
            valid = false;
            if (withErrs)
                withErrs->append(position);
        }
    }
    if (prgProgress) {
        prgProgress->setValue(0);
        prgProgress->setVisible(false);
    }
    return valid;
}

void qevClsPersonList::removeUnassigned()
{
    QList<qint32> unassigned;
    qint32 position = 0;
    for (const PersonPtr& person : m_items.items()) {
        ++position;
        if (person->companyName().isEmpty() && person->LastName().isEmpty() &&
            person->FirstName().isEmpty())
            unassigned.append(position);
    }
    removePositions(unassigned);
}

void qevClsPersonList::fillCombo(ComboSink& combobox) const
{
    combobox.clear();
    for (const PersonPtr& person : m_items.items())
        combobox.addItem(person->FullName(true));
}

void qevClsPersonList::appendFound(const Conditions& conditions, const PersonSearchRec& criteria)
{
    // The ids first, in name order; then each found person is loaded by its
    // id. Days of the year cannot be compared the same way on every engine:
    // the month and day-of-year choices are decided on the birth dates read
    // with the ids.
    QList<qint32> found;
    {
        const auto db = Module1::getDatabase();
        QSqlQuery rows = db->run(
            u"SELECT ID, Date_of_Birth FROM tblPerson"_s + conditions.where() + u" ORDER BY "_s +
                nameOrder(u"Last_Name, First_Name"_s),
            conditions.values);
        while (rows.next())
            if (birthdayMatches(criteria, DbValue::toDate(rows.value(1))))
                found.append(DbValue::toInt(rows.value(0)));
    }
    for (const qint32 id : std::as_const(found)) {
        qevClsPerson person;
        person.fromID(id);
        addPerson(person, QString());
    }
}

bool qevClsPersonList::DBSearch(const PersonSearchRec& criteria)
{
    Conditions conditions;
    conditions.beginsWith(u"CompanyName"_s, criteria.companyName);
    conditions.beginsWith(u"First_Name"_s, criteria.firstName);
    conditions.beginsWith(u"Last_Name"_s, criteria.lastName);
    conditions.beginsWith(u"Street_Address"_s, criteria.streetAddress);
    conditions.beginsWith(u"City"_s, criteria.city);
    conditions.beginsWith(u"State"_s, criteria.state);
    conditions.beginsWith(u"Zip_Code"_s, criteria.zip);
    if (!criteria.phone.isEmpty()) {
        const QString pattern = LikePattern::contains(criteria.phone);
        QStringList phones;
        for (const QString& column : {u"Home_Phone_Number"_s, u"Work_Phone_Number"_s,
                                      u"Other_Phone_Number"_s, u"phone"_s}) {
            phones.append(column + u" ILIKE ?"_s + LikePattern::escapeClause());
            conditions.values.append(pattern);
        }
        conditions.parts.append(u"("_s + phones.join(u" OR "_s) + u")"_s);
    }
    conditions.beginsWith(u"Texas_Drivers_License_Number"_s, criteria.driversLicense);
    conditions.beginsWith(u"Social_Security_Number"_s, criteria.ssn);
    using Birthday = PersonSearchRec::Birthday;
    if (criteria.birthday == Birthday::DateRange && criteria.fromDate <= criteria.toDate) {
        // The day after the last one, so that a stored time of day still counts.
        conditions.parts.append(u"Date_of_Birth >= ? AND Date_of_Birth < ?"_s);
        conditions.values.append(criteria.fromDate);
        conditions.values.append(criteria.toDate.addDays(1));
    }
    try {
        appendFound(conditions, criteria);
    } catch (const DbException&) {
        MessageBox::show(u"Search Error.  Don't do that again!"_s, MessageBox::programTitle());
        return false;
    }
    return true;
}
