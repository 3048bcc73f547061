#include "accounting/qevClsCashedChecks.h"

#include "accounting/DepositPostingRoles.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "deal/DealPostingRoles.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "platform/GridSink.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"

#include <QDomElement>
#include <cmath>

namespace {

// A key no check has, and a position the list does not hold, reach the
// caller as the collection's errors.
[[noreturn]] void noSuchCheckKey()
{
    throw RaisedError(RaisedError::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("qevClsCashedChecks"));
}

[[noreturn]] void noSuchCheckPosition()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("qevClsCashedChecks"));
}

} // namespace

qevClsCashedChecks::qevClsCashedChecks() = default;
qevClsCashedChecks::~qevClsCashedChecks() = default;

void qevClsCashedChecks::addCashedCheck(const qevClsCashedCheck& check)
{
    Add(check.location, check.amount(), check.CheckNumber, check.sharedTransaction(),
        check.CashedCheckDate(), check.id, check.sharedCompany(), check.sharedPerson(),
        check.sharedEmployee(), check.depositId, check.salesQBID, check.journalQBID,
        check.journalCredit, check.sharedToAccount());
}

qevClsCashedChecks::Item qevClsCashedChecks::Add(
    const QString& location, double amount, const QString& checkNumber,
    std::shared_ptr<qevClsTransaction> transaction, const QDateTime& date, qint32 id,
    std::shared_ptr<qevClsCompany> company, std::shared_ptr<qevClsPerson> person,
    std::shared_ptr<qevClsEmployee> employee, qint32 depositNumber, const QString& salesQBID,
    const QString& journalQBID, const QString& journalCredit,
    std::shared_ptr<qevClsAccount> undepositedFunds)
{
    if (itemByKey(id))
        throw RaisedError(RaisedError::DuplicateKey,
                          QStringLiteral("This key is already associated with an element of "
                                         "this collection"));
    // A part not given stays the new check's own empty one.
    auto added = std::make_shared<qevClsCashedCheck>();
    if (person)
        added->setCustCasher(std::move(person));
    if (company)
        added->setVendCasher(std::move(company));
    if (transaction)
        added->setTransaction(std::move(transaction));
    if (employee)
        added->setCashedBy(std::move(employee));
    if (undepositedFunds)
        added->setToAccount(std::move(undepositedFunds));
    added->journalCredit = journalCredit;
    added->journalQBID = journalQBID;
    added->salesQBID = salesQBID;
    added->depositId = depositNumber;
    added->id = id;
    added->CheckNumber = checkNumber;
    added->location = location;
    added->setCashedCheckDate(date);
    added->setAmount(amount);
    m_items.append(added);
    return added;
}

qevClsCashedChecks::Item qevClsCashedChecks::item(const QString& key) const
{
    for (const auto& check : m_items)
        if (QString::number(check->id) == key)
            return check;
    noSuchCheckKey();
}

void qevClsCashedChecks::Remove(const QString& key)
{
    const qsizetype at = m_items.indexOf(item(key));
    m_items.removeAt(at);
}

qevClsCashedChecks::Item qevClsCashedChecks::item(qint32 position) const
{
    if (position < 1 || position > Count())
        noSuchCheckPosition();
    return m_items.at(position - 1);
}

qevClsCashedChecks::Item qevClsCashedChecks::itemByKey(qint32 checkId) const
{
    for (const auto& check : m_items)
        if (check->id == checkId)
            return check;
    return {};
}

void qevClsCashedChecks::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        noSuchCheckPosition();
    m_items.removeAt(position - 1);
}

void qevClsCashedChecks::fillList()
{
    Clear();
    QString statement = QStringLiteral(
        "SELECT cc.id AS ccid, cc.amount AS amount, cc.locationID AS locationid, "
        "cc.\"by\" AS byid, cc.depositID AS depositid, cc.date AS cashed, cc.checkNum AS checknum, "
        "cc.salesqbid AS salesqbid, cc.journalqbid AS journalqbid, "
        "cc.journalCredit AS journalcredit, cc.companyid AS companyid, "
        "fa.ID AS fromid, fa.Name AS fromname, fa.qbid AS fromqbid, "
        "ta.ID AS toid, ta.Name AS toname, ta.qbid AS toqbid, "
        "pe.ID AS personid, pe.Last_Name AS last_name, pe.First_Name AS first_name, "
        "pe.CompanyName AS companyname, e.Display_ID AS display_id, tr.ID AS transactionid "
        "FROM tblCashedChecks cc "
        "INNER JOIN tblPerson pe ON cc.custid = pe.ID "
        "INNER JOIN tblEmployee e ON cc.\"by\" = e.ID "
        "INNER JOIN tblTransactionRegister tr ON cc.transactionID = tr.ID "
        "INNER JOIN tblAccounts fa ON tr.AccountID = fa.ID "
        "INNER JOIN tblAccounts ta ON cc.toAccountID = ta.ID WHERE 1 = 1");
    QVariantList values;
    const auto where = [&](const QString& condition, const QVariant& value) {
        statement += QStringLiteral(" AND ") + condition;
        values.append(value);
    };
    if (id != -1)
        where(QStringLiteral("cc.id = ?"), id);
    if (!locationID.isEmpty())
        where(QStringLiteral("cc.locationID = ?"), locationID);
    if (undeposited)
        where(QStringLiteral("cc.depositID = ?"), 0);
    if (DepositNum != -1)
        where(QStringLiteral("cc.depositID = ?"), DepositNum);
    if (acctid != -1)
        where(QStringLiteral("fa.ID = ?"), acctid);
    if (custID != -1)
        where(QStringLiteral("pe.ID = ?"), custID);
    if (minAmt != -1)
        where(QStringLiteral("cc.amount >= ?"), minAmt);
    if (maxAmt != -1)
        where(QStringLiteral("cc.amount <= ?"), maxAmt);
    if (minDate != EmptyDates::noDate())
        where(QStringLiteral("cc.date >= ?"), QDateTime(minDate, QTime(0, 0)));
    if (maxDate != EmptyDates::noDate())
        where(QStringLiteral("cc.date <= ?"), QDateTime(maxDate, QTime(0, 0)));
    statement += QStringLiteral(" ORDER BY cc.date, cc.id");
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        qevClsCashedCheck check;
        check.location = rows.text(QStringLiteral("locationid"));
        check.custCasher().setLastName(rows.text(QStringLiteral("last_name")));
        check.custCasher().setFirstName(rows.text(QStringLiteral("first_name")));
        check.custCasher().setCompanyName(rows.text(QStringLiteral("companyname")));
        check.custCasher().setId(rows.toInt(QStringLiteral("personid")));
        check.cashedBy().setId(rows.toInt(QStringLiteral("byid")));
        check.cashedBy().setDisplay_ID(rows.text(QStringLiteral("display_id")));
        check.CheckNumber = rows.text(QStringLiteral("checknum"));
        check.depositId = rows.toInt(QStringLiteral("depositid"));
        check.toAccount().id = rows.toInt(QStringLiteral("toid"));
        check.toAccount().acctName = rows.text(QStringLiteral("toname"));
        check.toAccount().qbid = rows.text(QStringLiteral("toqbid"));
        check.id = rows.toInt(QStringLiteral("ccid"));
        auto& transaction = check.Transaction();
        transaction.list().Add(rows.toDouble(QStringLiteral("amount")), QString(),
                               std::make_shared<qevClsAccount>(), -1);
        transaction.account().id = rows.toInt(QStringLiteral("fromid"));
        transaction.account().acctName = rows.text(QStringLiteral("fromname"));
        transaction.account().qbid = rows.text(QStringLiteral("fromqbid"));
        check.setCashedCheckDate(rows.toDateTime(QStringLiteral("cashed")));
        // The stored payout replaces date, lines and account: a payout
        // re-dated in the register dates the cashed check.
        transaction.fromID(rows.toInt(QStringLiteral("transactionid")));
        check.setCashedCheckDate(transaction.transactiondate);
        check.journalQBID = rows.text(QStringLiteral("journalqbid"));
        check.journalCredit = rows.text(QStringLiteral("journalcredit"));
        check.salesQBID = rows.text(QStringLiteral("salesqbid"));
        addCashedCheck(check);
    }
}

void qevClsCashedChecks::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(3);
    grid.clearCells();
    const int width = grid.widthTwips();
    grid.setColumnWidth(0, int(std::lround(width / 6.0)));
    grid.setColumnWidth(1, int(std::lround(width / 6.0)));
    grid.setColumnWidth(2, int(std::lround(width * 4 / 6.0)));
    grid.setText(0, 0, QStringLiteral("Date"));
    grid.setText(0, 1, QStringLiteral("Amount"));
    grid.setText(0, 2, QStringLiteral("Name"));
    qint32 row = 1;
    for (const auto& check : m_items) {
        grid.setText(row, 0, ValueText::fromDateTime(check->CashedCheckDate()));
        grid.setText(row, 1, ValueText::fromDouble(check->amount()));
        grid.setText(row, 2, check->custCasher().FullName(false));
        ++row;
    }
}

qint32 qevClsCashedChecks::addToGridForaccountDeposit(GridSink& grid, qint32 currow) const
{
    const auto undeposited = DealPostingRoles::accountOf(DepositPostingRoles::undepositedFunds);
    if (!undeposited) {
        MessageBox::show(QStringLiteral("The account for undeposited funds has not been setup, "
                                        "cashed checks cannot be shown"),
                         MessageBox::programTitle());
        return 0;
    }
    grid.setRowCount(grid.rowCount() + Count() + 1);
    for (const auto& check : m_items) {
        grid.setText(currow, 1, QStringLiteral("check"));
        grid.setText(currow, 2, check->custCasher().FullName(false));
        grid.setText(currow, 3, ValueText::fromDateTime(check->CashedCheckDate()));
        grid.setText(currow, 4, check->cashedBy().Display_ID());
        grid.setText(currow, 5, check->location);
        if (check->accountID() == undeposited->id)
            grid.setText(currow, 6, ValueText::fromDouble(-check->amount()));
        grid.setText(currow, 7, ValueText::fromDouble(check->amount()));
        ++currow;
    }
    return currow;
}

double qevClsCashedChecks::total() const
{
    double sum = 0;
    for (const auto& check : m_items)
        sum += check->amount();
    return sum;
}

double qevClsCashedChecks::totalCashFromUF() const
{
    const auto undeposited = DealPostingRoles::accountOf(DepositPostingRoles::undepositedFunds);
    if (!undeposited)
        return 0;
    double sum = 0;
    for (const auto& check : m_items)
        if (check->accountID() == undeposited->id)
            sum += check->amount();
    return sum;
}

QDomElement qevClsCashedChecks::ExportElements(const QString& listName,
                                               const QString& checkName) const
{
    QDomElement element = fuvModXml::newTextElement(listName, QString());
    for (const auto& check : m_items)
        element.appendChild(check->ExportElement(checkName));
    return element;
}

void qevClsCashedChecks::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsCashedCheck check;
        check.ImportElement(child);
        addCashedCheck(check);
    }
}

QString qevClsCashedChecks::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(QStringLiteral("qevClsCashedChecks"), QStringLiteral("qevClsCashedCheck")));
}

void qevClsCashedChecks::FromString(const QString& text)
{
    ImportElements(fuvModXml::requiredElementFromString(text));
}

void qevClsCashedChecks::removeAfterDate(const QDateTime& when)
{
    for (qint32 position = Count(); position >= 1; --position)
        if (m_items.at(position - 1)->CashedCheckDate() > when)
            m_items.removeAt(position - 1);
}
