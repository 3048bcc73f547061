#include "quickbooks/qevClsOtherNameCompareList.h"

#include "common/fuvModString.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/CompareListBuild.h"
#include "quickbooks/CompareListSort.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using OtherPtr = std::shared_ptr<qevClsOtherName>;

void copyCompared(qevClsOtherName& to, const qevClsOtherName& from)
{
    to.setFirstName(from.FirstName());
    to.setLastName(from.LastName());
    to.setCompanyName(from.companyName());
    to.address()->setStreet(from.address()->Street());
    to.address()->setCity(from.address()->City());
    to.address()->setState(from.address()->State());
    to.address()->setZip(from.address()->zip());
    to.Phone()->setNumber(from.Phone()->Number());
    to.OtherPhone()->setNumber(from.OtherPhone()->Number());
    to.Fax()->setNumber(from.Fax()->Number());
    to.setQbid(from.qbid());
    to.setEditSequence(from.EditSequence());
}

struct OtherNameTraits {
    using Record = qevClsOtherName;
    static QString table() { return u"tblOtherName"_s; }
    static QString head() { return u"SELECT * FROM tblOtherName WHERE ID > 0"_s; }
    static QStringList nameColumns() { return {u"lastname"_s, u"companyname"_s}; }
    static OtherPtr blank() { return std::make_shared<qevClsOtherName>(); }
    static OtherPtr fromRow(const Recordset& row)
    {
        auto other = blank();
        other->loadFromRow(row, true);
        return other;
    }
    static OtherPtr copyRecord(const qevClsOtherName& from)
    {
        auto other = copyOf(from, true);
        other->setId(from.id());
        return other;
    }
    static OtherPtr copyOf(const qevClsOtherName& from, bool)
    {
        auto other = blank();
        copyCompared(*other, from);
        return other;
    }
    static void takeRowValues(qevClsOtherName& packageSide, const qevClsOtherName& row)
    {
        packageSide.setId(row.id());
    }
    static OtherPtr idOnly(const qevClsOtherName& row)
    {
        auto other = blank();
        other->setId(row.id());
        other->setQbid(row.qbid());
        other->setEditSequence(row.EditSequence());
        return other;
    }
    static bool equal(const OtherPtr& db, const OtherPtr& qb)
    {
        qevClsOtherNameCompare pair;
        pair.setDbOther(db);
        pair.setQbOther(qb);
        return pair.equal();
    }
    // Stored through the other name's own store with the row's values and
    // the package's edit sequence; a row without any name is refused there.
    static void refresh(const qevClsOtherName& row, qint32 editSequence, qevClsErrorMsgs& errmsgs)
    {
        const OtherPtr stored = copyRecord(row);
        stored->setEditSequence(editSequence);
        stored->addToDB(errmsgs);
    }
    static QString qbid(const qevClsOtherName& p) { return p.qbid(); }
    static void setQbid(qevClsOtherName& p, const QString& id) { p.setQbid(id); }
    static qint32 editSequence(const qevClsOtherName& p) { return p.EditSequence(); }
    static void setEditSequence(qevClsOtherName& p, qint32 value) { p.setEditSequence(value); }
    static qint32 id(const qevClsOtherName& p) { return p.id(); }
    static QString name(const qevClsOtherName& p)
    {
        return p.FirstName() + u" "_s + p.LastName() + u" "_s + p.companyName();
    }
};

} // namespace

QString qevClsOtherNameCompareList::separator()
{
    return fuvModString::chrOf(131);
}

void qevClsOtherNameCompareList::AddItem(const qevClsOtherNameCompare& entry)
{
    Add(entry.dbOther(), entry.qbOther());
}

qevClsOtherNameCompareList::Ptr
qevClsOtherNameCompareList::Add(std::shared_ptr<qevClsOtherName> dbOther,
                                std::shared_ptr<qevClsOtherName> qbOther)
{
    auto entry = std::make_shared<qevClsOtherNameCompare>();
    entry->setDbOther(std::move(dbOther));
    entry->setQbOther(std::move(qbOther));
    m_entries.append(entry);
    return entry;
}

QString qevClsOtherNameCompareList::ToString() const
{
    QStringList texts;
    for (const Ptr& entry : m_entries)
        texts.append(entry->ToString());
    return texts.join(separator());
}

void qevClsOtherNameCompareList::FromString(const QString& text)
{
    Clear(0);
    if (text.isEmpty())
        return;
    for (const QString& part : text.split(separator())) {
        qevClsOtherNameCompare entry;
        entry.FromString(part);
        AddItem(entry);
    }
}

void qevClsOtherNameCompareList::addToGrid(GridSink& grid) const
{
    CompareGrid::preparePairs(grid,
                              {u"Name"_s, u"Street"_s, u"City"_s, u"State"_s, u"Zip"_s, u"Phone"_s,
                               u"Other Phone"_s, QString()},
                              Count(), 1000);
    const auto cells = [](const qevClsOtherName& p) {
        return QStringList{p.companyName() + u" "_s + p.FirstName() + u" "_s + p.LastName(),
                           p.address()->Street(),
                           p.address()->City(),
                           p.address()->State(),
                           p.address()->zip(),
                           p.Phone()->Number(),
                           p.OtherPhone()->Number(),
                           QString()};
    };
    for (qint32 d = 1; d <= Count(); ++d) {
        const Ptr& entry = m_entries.at(d - 1);
        CompareGrid::writeRow(grid, 3 * d - 2, cells(*entry->dbOther()));
        CompareGrid::writeRow(grid, 3 * d - 1, cells(*entry->qbOther()));
    }
}

void qevClsOtherNameCompareList::fillList(qevClsOtherNameList& packageNames,
                                          qevClsErrorMsgs* errmsgs)
{
    Clear(0);
    CompareListBuild<OtherNameTraits>::run(
        packageNames, nameStarts(), nameEnds(),
        [this](const OtherPtr& db, const OtherPtr& qb) { Add(db, qb); }, errmsgs);
}

void qevClsOtherNameCompareList::Sort(qint32 sideCode, ProgressSink* bar)
{
    if (Count() == 0)
        return;
    m_entries = CompareListSort<qevClsOtherNameCompare>::sorted(
        m_entries, sideCode, bar, [](const qevClsOtherNameCompare& entry) {
            auto renewed = std::make_shared<qevClsOtherNameCompare>();
            renewed->setDbOther(entry.dbOther());
            renewed->setQbOther(entry.qbOther());
            return renewed;
        });
}
