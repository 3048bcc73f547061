#include "accounting/qevClsBuisnessInvestmentList.h"

#include "accounting/ListKey.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int investmentColumnTwips = 3500;

// A position the list does not hold, and a key no investment has, reach the
// caller as the collection's errors.
[[noreturn]] void noSuchInvestmentPosition()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s,
                      u"qevClsBuisnessInvestmentList"_s);
}

[[noreturn]] void noSuchInvestmentKey()
{
    throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s,
                      u"qevClsBuisnessInvestmentList"_s);
}
} // namespace

qevClsBuisnessInvestmentList::qevClsBuisnessInvestmentList() = default;
qevClsBuisnessInvestmentList::~qevClsBuisnessInvestmentList() = default;

qevClsBuisnessInvestmentList::Item
qevClsBuisnessInvestmentList::addInvestment(const qevClsBuisnessInvestment& investment)
{
    return Add(investment.amount, investment.investmentDate, investment.id, investment.toAccount(),
               investment.custInvestor(), investment.compInvestor(), investment.qbid,
               investment.fromAccount());
}

qevClsBuisnessInvestmentList::Item qevClsBuisnessInvestmentList::Add(
    double amount, const QDate& investmentDate, qint32 id, std::shared_ptr<qevClsAccount> toAccount,
    std::shared_ptr<qevClsPerson> person, std::shared_ptr<qevClsCompany> company,
    const QString& qbid, std::shared_ptr<qevClsAccount> fromAccount)
{
    if (itemById(id))
        throw RaisedError(RaisedError::DuplicateKey,
                          u"This key is already associated with an element of this collection"_s,
                          u"qevClsBuisnessInvestmentList"_s);
    auto investment = std::make_shared<qevClsBuisnessInvestment>();
    investment->amount = amount;
    investment->investmentDate = investmentDate;
    investment->id = id;
    investment->setToAccount(std::move(toAccount));
    investment->setCustInvestor(std::move(person));
    investment->setCompInvestor(std::move(company));
    investment->qbid = qbid;
    investment->setFromAccount(std::move(fromAccount));
    m_items.append(investment);
    m_byId.insert(id, investment);
    return investment;
}

qevClsBuisnessInvestmentList::Item qevClsBuisnessInvestmentList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        noSuchInvestmentPosition();
    return m_items.at(position - 1);
}

qevClsBuisnessInvestmentList::Item qevClsBuisnessInvestmentList::item(const QString& key) const
{
    const std::optional<qint32> id = ListKey::idOf(key);
    Item investment = id ? itemById(*id) : nullptr;
    if (!investment)
        noSuchInvestmentKey();
    return investment;
}

void qevClsBuisnessInvestmentList::Remove(const QString& key)
{
    Remove(qint32(m_items.indexOf(item(key))) + 1);
}

qevClsBuisnessInvestmentList::Item qevClsBuisnessInvestmentList::itemById(qint32 wanted) const
{
    return m_byId.value(wanted);
}

void qevClsBuisnessInvestmentList::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        noSuchInvestmentPosition();
    m_byId.remove(m_items.at(position - 1)->id);
    m_items.removeAt(position - 1);
}

void qevClsBuisnessInvestmentList::fillList()
{
    QStringList terms;
    QVariantList values;
    auto add = [&](const QString& condition, const QVariant& value) {
        terms.append(condition);
        values.append(value);
    };
    if (id != -1)
        add(u"i.ID = ?"_s, id);
    if (compInvestor != -1)
        add(u"i.compInvestor = ?"_s, compInvestor);
    if (custInvestor != -1)
        add(u"i.custInvestor = ?"_s, custInvestor);
    if (accountID != -1)
        add(u"i.toAccount = ?"_s, accountID);
    if (maxAmount != -1)
        add(u"i.amount <= ?"_s, maxAmount);
    if (minAmount != -1)
        add(u"i.amount >= ?"_s, minAmount);
    if (maxDate != EmptyDates::noDate())
        add(u"i.date <= ?"_s, maxDate);
    if (minDate != EmptyDates::noDate())
        add(u"i.date >= ?"_s, minDate);
    const QString where = terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
    // Emptied first: a read that fails leaves nothing of an earlier fill.
    Clear();
    Recordset rows(Module1::getDatabase(),
                   u"SELECT i.ID, i.amount, i.date, i.custInvestor, i.compInvestor, i.qbid, "
                   u"ta.ID AS toid, ta.Name AS toname, ta.AccountTypeID AS totype, "
                   u"ta.qbid AS toqbid, fa.ID AS fromid, fa.Name AS fromname, "
                   u"fa.AccountTypeID AS fromtype, fa.qbid AS fromqbid, p.First_Name, "
                   u"p.Last_Name, p.Social_Security_Number, p.CompanyName, c.Company_Name "
                   u"FROM tblInvestments i JOIN tblAccounts ta ON ta.ID = i.toAccount "
                   u"JOIN tblAccounts fa ON fa.ID = i.fromAccount "
                   u"LEFT JOIN tblPerson p ON p.ID = i.custInvestor "
                   u"LEFT JOIN tblCompanies c ON c.ID = i.compInvestor"_s +
                       where + u" ORDER BY i.ID"_s,
                   values, Recordset::Access::ReadForward);
    // The columns' positions, looked up once for the whole read.
    struct AccountColumns {
        int id;
        int name;
        int type;
        int qbid;
    };
    const auto accountColumns = [&rows](const QString& prefix) {
        return AccountColumns{
            rows.fieldPosition(prefix + u"id"_s), rows.fieldPosition(prefix + u"name"_s),
            rows.fieldPosition(prefix + u"type"_s), rows.fieldPosition(prefix + u"qbid"_s)};
    };
    const AccountColumns toColumns = accountColumns(u"to"_s);
    const AccountColumns fromColumns = accountColumns(u"from"_s);
    const int personColumn = rows.fieldPosition(u"custInvestor"_s);
    const int firstColumn = rows.fieldPosition(u"First_Name"_s);
    const int lastColumn = rows.fieldPosition(u"Last_Name"_s);
    const int personCompanyColumn = rows.fieldPosition(u"CompanyName"_s);
    const int ssnColumn = rows.fieldPosition(u"Social_Security_Number"_s);
    const int companyColumn = rows.fieldPosition(u"compInvestor"_s);
    const int companyNameColumn = rows.fieldPosition(u"Company_Name"_s);
    const int amountColumn = rows.fieldPosition(u"amount"_s);
    const int dateColumn = rows.fieldPosition(u"date"_s);
    const int idColumn = rows.fieldPosition(u"ID"_s);
    const int qbidColumn = rows.fieldPosition(u"qbid"_s);
    auto text = [&rows](int column) {
        const QVariant value = rows.valueAt(column);
        return DbValue::isNull(value) ? QString() : DbValue::toText(value);
    };
    auto account = [&](const AccountColumns& columns) {
        auto result = std::make_shared<qevClsAccount>();
        result->id = DbValue::toInt(rows.valueAt(columns.id));
        result->acctName = text(columns.name);
        const QVariant type = rows.valueAt(columns.type);
        if (!DbValue::isNull(type))
            result->accountType()->accountType = DbValue::toInt(type);
        result->qbid = text(columns.qbid);
        return result;
    };
    while (!rows.eof()) {
        // The investor side not stored is made only when asked for.
        std::shared_ptr<qevClsPerson> person;
        const QVariant personId = rows.valueAt(personColumn);
        if (!DbValue::isNull(personId)) {
            person = std::make_shared<qevClsPerson>();
            person->setId(DbValue::toInt(personId));
            person->setFirstName(text(firstColumn));
            person->setLastName(text(lastColumn));
            person->setCompanyName(text(personCompanyColumn));
            person->setSSN(text(ssnColumn));
        }
        std::shared_ptr<qevClsCompany> company;
        const QVariant companyId = rows.valueAt(companyColumn);
        if (!DbValue::isNull(companyId)) {
            company = std::make_shared<qevClsCompany>();
            company->companyid = DbValue::toInt(companyId);
            company->companyName = text(companyNameColumn);
        }
        Add(DbValue::toDouble(rows.valueAt(amountColumn)),
            DbValue::toDate(rows.valueAt(dateColumn)), DbValue::toInt(rows.valueAt(idColumn)),
            account(toColumns), person, company, text(qbidColumn), account(fromColumns));
        rows.moveNext();
    }
}

void qevClsBuisnessInvestmentList::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(5);
    for (int column = 0; column < 5; ++column) {
        grid.setColumnWidth(column, investmentColumnTwips);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    grid.setColumnWidth(0, 0);
    const QStringList headings{u"id"_s, u"Investor"_s, u"Amount"_s, u"Date"_s, u"Deposited To"_s};
    for (int column = 0; column < headings.size(); ++column)
        grid.setText(0, column, headings.at(column));
    int row = 1;
    for (const Item& investment : m_items) {
        grid.setText(row, 0, QString::number(investment->id));
        grid.setText(row, 1, investment->investor());
        grid.setText(row, 2, ValueText::fromDouble(investment->amount));
        grid.setText(row, 3, ValueText::fromDate(investment->investmentDate));
        grid.setText(row, 4, investment->toAccount()->acctName);
        grid.setRowData(row, investment->id);
        ++row;
    }
}

void qevClsBuisnessInvestmentList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsBuisnessInvestment investment;
        investment.ImportElement(child);
        addInvestment(investment);
    }
}

QDomElement qevClsBuisnessInvestmentList::ExportElements(const QString& listName,
                                                         const QString& itemName) const
{
    return XmlListForm::listElement(listName, itemName, m_items);
}

QString qevClsBuisnessInvestmentList::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsBuisnessInvestmentList"_s, u"qevClsBuisnessInvestment"_s));
}

void qevClsBuisnessInvestmentList::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}
