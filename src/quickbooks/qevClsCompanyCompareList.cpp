#include "quickbooks/qevClsCompanyCompareList.h"

#include "common/fuvModXml.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsPhoneNumbers.h"
#include "quickbooks/CompareGrid.h"
#include "quickbooks/CompareListBuild.h"
#include "quickbooks/CompareListSort.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

using CompanyPtr = std::shared_ptr<qevClsCompany>;

struct VendorTraits {
    using Record = qevClsCompany;
    static QString table() { return u"tblCompanies"_s; }
    static QString head() { return u"SELECT * FROM tblCompanies WHERE ID > 1"_s; }
    static QStringList nameColumns() { return {u"company_name"_s}; }
    static CompanyPtr blank() { return std::make_shared<qevClsCompany>(); }
    static CompanyPtr fromRow(const Recordset& row)
    {
        auto company = blank();
        const auto text = [&row](const QString& column) {
            return row.isNull(column) ? QString() : row.text(column);
        };
        company->companyid = row.toInt(u"ID"_s);
        // A company stored without a name reads as the empty name.
        company->companyName = text(u"company_name"_s);
        company->address()->setStreet(text(u"street_address"_s));
        company->address()->setCity(text(u"city"_s));
        company->address()->setState(text(u"state"_s));
        company->address()->setZip(text(u"zip"_s));
        company->PhoneNumber()->setNumber(text(u"phone"_s));
        company->Fax()->setNumber(text(u"fax"_s));
        company->qbid = text(u"qbid"_s);
        if (!row.isNull(u"editSequence"_s))
            company->EditSequence = row.toInt(u"editSequence"_s);
        return company;
    }
    static CompanyPtr copyOf(const qevClsCompany& from, bool)
    {
        auto company = blank();
        company->companyName = from.companyName;
        company->address()->setStreet(from.address()->Street());
        company->address()->setCity(from.address()->City());
        company->address()->setState(from.address()->State());
        company->address()->setZip(from.address()->zip());
        company->PhoneNumber()->setNumber(from.PhoneNumber()->Number());
        company->Fax()->setNumber(from.Fax()->Number());
        company->qbid = from.qbid;
        company->EditSequence = from.EditSequence;
        return company;
    }
    static CompanyPtr copyRecord(const qevClsCompany& from)
    {
        auto company = copyOf(from, true);
        company->companyid = from.companyid;
        return company;
    }
    static void takeRowValues(qevClsCompany& packageSide, const qevClsCompany& row)
    {
        packageSide.companyid = row.companyid;
    }
    static CompanyPtr idOnly(const qevClsCompany& row)
    {
        auto company = blank();
        company->companyid = row.companyid;
        company->qbid = row.qbid;
        company->EditSequence = row.EditSequence;
        return company;
    }
    static bool equal(const CompanyPtr& db, const CompanyPtr& qb)
    {
        qevClsCompanyCompare pair;
        pair.setDbCompany(db);
        pair.setQbCompany(qb);
        return pair.equal();
    }
    // As the company's own store without leave to change the first two
    // companies: those, and a company without a name, are passed by.
    static bool mayRefresh(const qevClsCompany& row, qevClsErrorMsgs&)
    {
        return !row.companyName.isEmpty() && row.companyid > 2;
    }
    // The package's edit sequence goes into the row alone.
    static void refresh(const qevClsCompany& row, qint32 editSequence, qevClsErrorMsgs& errmsgs)
    {
        if (mayRefresh(row, errmsgs))
            PartyRangeQuery::refreshEditSequence(table(), id(row), editSequence, name(row),
                                                 errmsgs);
    }
    static QString qbid(const qevClsCompany& c) { return c.qbid; }
    static void setQbid(qevClsCompany& c, const QString& id) { c.qbid = id; }
    static qint32 editSequence(const qevClsCompany& c) { return c.EditSequence; }
    static void setEditSequence(qevClsCompany& c, qint32 value) { c.EditSequence = value; }
    static qint32 id(const qevClsCompany& c) { return c.companyid; }
    static QString name(const qevClsCompany& c) { return c.companyName; }
};

} // namespace

void qevClsCompanyCompareList::AddItem(const qevClsCompanyCompare& entry)
{
    Add(entry.qbCompany(), entry.dbCompany());
}

qevClsCompanyCompareList::Ptr
qevClsCompanyCompareList::Add(std::shared_ptr<qevClsCompany> qbCompany,
                              std::shared_ptr<qevClsCompany> dbCompany)
{
    auto entry = std::make_shared<qevClsCompanyCompare>();
    entry->setQbCompany(std::move(qbCompany));
    entry->setDbCompany(std::move(dbCompany));
    m_entries.append(entry);
    return entry;
}

void qevClsCompanyCompareList::addToGrid(GridSink& grid) const
{
    CompareGrid::preparePairs(
        grid, {u"Name"_s, u"Street"_s, u"City"_s, u"State"_s, u"Zip"_s, u"Phone"_s, u"Fax"_s},
        Count(), 1000);
    const auto cells = [](const qevClsCompany& c) {
        return QStringList{c.companyName,        c.address()->Street(), c.address()->City(),
                           c.address()->State(), c.address()->zip(),    c.PhoneNumber()->Number(),
                           c.Fax()->Number()};
    };
    for (qint32 d = 1; d <= Count(); ++d) {
        const Ptr& entry = m_entries.at(d - 1);
        CompareGrid::writeRow(grid, 3 * d - 2, cells(*entry->dbCompany()));
        CompareGrid::writeRow(grid, 3 * d - 1, cells(*entry->qbCompany()));
    }
}

void qevClsCompanyCompareList::fillList(qevClsCompanyList& packageVendors, qevClsErrorMsgs* errmsgs)
{
    Clear(0);
    CompareListBuild<VendorTraits>::run(
        packageVendors, nameStarts(), nameEnds(),
        [this](const CompanyPtr& db, const CompanyPtr& qb) { Add(qb, db); }, errmsgs);
}

void qevClsCompanyCompareList::Sort(qint32 sideCode, ProgressSink* bar)
{
    if (Count() == 0)
        return;
    m_entries = CompareListSort<qevClsCompanyCompare>::sorted(
        m_entries, sideCode, bar, [](const qevClsCompanyCompare& entry) {
            auto renewed = std::make_shared<qevClsCompanyCompare>();
            renewed->setQbCompany(entry.qbCompany());
            renewed->setDbCompany(entry.dbCompany());
            return renewed;
        });
}

void qevClsCompanyCompareList::ImportElements(const QDomElement& element)
{
    Clear(0);
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        qevClsCompanyCompare entry;
        entry.ImportElement(node.toElement());
        AddItem(entry);
    }
}

QDomElement qevClsCompanyCompareList::ExportElements(const QString& elementName,
                                                     const QString& childName) const
{
    QDomElement list = fuvModXml::newTextElement(elementName, QString());
    for (const Ptr& entry : m_entries)
        list.appendChild(entry->ExportElement(childName));
    return list;
}

QString qevClsCompanyCompareList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsCompanyCompareList"_s, u"qevClsCompanyCompare"_s));
}

void qevClsCompanyCompareList::FromString(const QString& text)
{
    Clear(0);
    ImportElements(fuvModXml::requiredElementFromString(text));
}

qevClsCompanyCompareList::Ptr qevClsCompanyCompareList::removeFromQueue()
{
    const Ptr last = item(Count());
    Remove(Count());
    return last;
}
