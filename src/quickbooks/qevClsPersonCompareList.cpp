#include "quickbooks/qevClsPersonCompareList.h"

#include "common/fuvModString.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/CompareListBuild.h"
#include "quickbooks/CompareListSort.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using PersonPtr = std::shared_ptr<qevClsPerson>;

void copyCompared(qevClsPerson& to, const qevClsPerson& from)
{
    to.setFirstName(from.FirstName());
    to.setLastName(from.LastName());
    to.setCompanyName(from.companyName());
    to.address()->setStreet(from.address()->Street());
    to.address()->setCity(from.address()->City());
    to.address()->setState(from.address()->State());
    to.address()->setZip(from.address()->zip());
    to.HomePhone()->setNumber(from.HomePhone()->Number());
    to.WorkPhone()->setNumber(from.WorkPhone()->Number());
    to.OtherPhone()->setNumber(from.OtherPhone()->Number());
    to.Fax()->setNumber(from.Fax()->Number());
    to.setQbid(from.qbid());
    to.setEditSequence(from.EditSequence());
}

struct CustomerTraits {
    using Record = qevClsPerson;
    static QString table() { return u"tblPerson"_s; }
    static QString head() { return u"SELECT * FROM tblPerson WHERE ID > 0"_s; }
    static QStringList nameColumns() { return {u"last_name"_s, u"companyName"_s}; }
    static PersonPtr blank() { return std::make_shared<qevClsPerson>(); }
    static qevClsPerson::RowColumns rowColumns(const Recordset& set)
    {
        return qevClsPerson::rowColumns(set);
    }
    static PersonPtr fromRow(const Recordset& row, const qevClsPerson::RowColumns& columns)
    {
        auto person = blank();
        person->loadFromRow(row, columns);
        person->Phone()->setNumber(QString());
        return person;
    }
    static PersonPtr copyRecord(const qevClsPerson& from)
    {
        auto person = copyOf(from, true);
        person->setDriversLicense(from.DriversLicense());
        person->setBirthDate(from.BirthDate());
        person->setId(from.id());
        return person;
    }
    static PersonPtr copyOf(const qevClsPerson& from, bool withSsn)
    {
        auto person = blank();
        copyCompared(*person, from);
        if (withSsn)
            person->setSSN(from.SSN());
        return person;
    }
    static void takeRowValues(qevClsPerson& packageSide, const qevClsPerson& row)
    {
        packageSide.setSSN(row.SSN());
        packageSide.setDriversLicense(row.DriversLicense());
        packageSide.setBirthDate(row.BirthDate());
        packageSide.setId(row.id());
    }
    static PersonPtr idOnly(const qevClsPerson& row)
    {
        auto person = blank();
        person->setId(row.id());
        person->setQbid(row.qbid());
        person->setEditSequence(row.EditSequence());
        return person;
    }
    static bool equal(const PersonPtr& db, const PersonPtr& qb)
    {
        qevClsPersonsCompare pair;
        pair.setDbPerson(db);
        pair.setQbPerson(qb);
        return pair.equal();
    }
    // As the person's own store: a row without any name or SSN is not
    // written.
    static bool mayRefresh(const qevClsPerson& row, qevClsErrorMsgs& errmsgs)
    {
        if (!row.LastName().isEmpty() || !row.FirstName().isEmpty() ||
            !row.companyName().trimmed().isEmpty() || !row.SSN().isEmpty())
            return true;
        errmsgs.Add(u"Customer is Invalid."_s, QString());
        return false;
    }
    // The package's edit sequence goes into the row alone.
    static void refresh(const qevClsPerson& row, qint32 editSequence, qevClsErrorMsgs& errmsgs)
    {
        if (mayRefresh(row, errmsgs))
            PartyRangeQuery::refreshEditSequence(table(), id(row), editSequence, name(row),
                                                 errmsgs);
    }
    static QString qbid(const qevClsPerson& p) { return p.qbid(); }
    static void setQbid(qevClsPerson& p, const QString& id) { p.setQbid(id); }
    static qint32 editSequence(const qevClsPerson& p) { return p.EditSequence(); }
    static void setEditSequence(qevClsPerson& p, qint32 value) { p.setEditSequence(value); }
    static qint32 id(const qevClsPerson& p) { return p.id(); }
    static QString name(const qevClsPerson& p)
    {
        return p.FirstName() + u" "_s + p.LastName() + u" "_s + p.companyName();
    }
};

} // namespace

QString qevClsPersonCompareList::separator()
{
    return fuvModString::chrOf(131);
}

void qevClsPersonCompareList::AddItem(const qevClsPersonsCompare& entry)
{
    Add(entry.dbPerson(), entry.qbPerson());
}

qevClsPersonCompareList::Ptr qevClsPersonCompareList::Add(std::shared_ptr<qevClsPerson> dbPerson,
                                                          std::shared_ptr<qevClsPerson> qbPerson)
{
    auto entry = std::make_shared<qevClsPersonsCompare>();
    entry->setDbPerson(std::move(dbPerson));
    entry->setQbPerson(std::move(qbPerson));
    m_entries.append(entry);
    return entry;
}

QString qevClsPersonCompareList::ToString() const
{
    QStringList texts;
    for (const Ptr& entry : m_entries)
        texts.append(entry->ToString());
    return texts.join(separator());
}

void qevClsPersonCompareList::FromString(const QString& text)
{
    Clear(0);
    if (text.isEmpty())
        return;
    for (const QString& part : text.split(separator())) {
        qevClsPersonsCompare entry;
        entry.FromString(part);
        AddItem(entry);
    }
}

void qevClsPersonCompareList::addToGrid(GridSink& grid) const
{
    CompareGrid::preparePairs(grid,
                              {u"Name"_s, u"Street"_s, u"City"_s, u"State"_s, u"Zip"_s,
                               u"Home Phone"_s, u"Work Phone"_s, u"Other Phone"_s},
                              Count(), 1000);
    const auto cells = [](const qevClsPerson& p) {
        return QStringList{p.companyName() + u" "_s + p.FirstName() + u" "_s + p.LastName(),
                           p.address()->Street(),
                           p.address()->City(),
                           p.address()->State(),
                           p.address()->zip(),
                           p.HomePhone()->Number(),
                           p.WorkPhone()->Number(),
                           p.OtherPhone()->Number()};
    };
    for (qint32 d = 1; d <= Count(); ++d) {
        const Ptr& entry = m_entries.at(d - 1);
        CompareGrid::writeRow(grid, 3 * d - 2, cells(*entry->dbPerson()));
        CompareGrid::writeRow(grid, 3 * d - 1, cells(*entry->qbPerson()));
    }
}

void qevClsPersonCompareList::fillList(qevClsPersonList& packageCustomers, qevClsErrorMsgs* errmsgs)
{
    Clear(0);
    CompareListBuild<CustomerTraits>::run(
        packageCustomers, nameStarts(), nameEnds(),
        [this](const PersonPtr& db, const PersonPtr& qb) { Add(db, qb); }, errmsgs);
}

void qevClsPersonCompareList::Sort(qint32 sideCode, ProgressSink* bar)
{
    if (Count() == 0)
        return;
    m_entries = CompareListSort<qevClsPersonsCompare>::sorted(
        m_entries, sideCode, bar, [](const qevClsPersonsCompare& entry) {
            auto renewed = std::make_shared<qevClsPersonsCompare>();
            renewed->setDbPerson(entry.dbPerson());
            renewed->setQbPerson(entry.qbPerson());
            return renewed;
        });
}
