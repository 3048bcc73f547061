#include "accounting/qevClsTransactionList.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/RegisterMoneyText.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/DealPostingRoles.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbConnection.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QStringList>

namespace {

const QChar itemSeparator(0x00CD); // the character of code 205

QString registerText(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : row.text(column);
}

qint32 registerInt(const Recordset& row, const QString& column, qint32 empty = -1)
{
    return row.isNull(column) ? empty : row.toInt(column);
}

void fillAddress(qevClsAddress& address, const Recordset& row, const QStringList& columns)
{
    address.setCity(registerText(row, columns.at(0)));
    address.setState(registerText(row, columns.at(1)));
    address.setStreet(registerText(row, columns.at(2)));
    address.setZip(registerText(row, columns.at(3)));
}

std::shared_ptr<qevClsAccount> registerAccountOf(const Recordset& row)
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = registerInt(row, QStringLiteral("transactionregister.tblaccounts.id"));
    account->acctName = registerText(row, QStringLiteral("transactionregister.tblaccounts.name"));
    account->Number = registerText(row, QStringLiteral("transactionregister.tblaccounts.number"));
    account->accountType()->accountType =
        registerInt(row, QStringLiteral("transactionregister.tblaccounts.accounttypeid"));
    account->qbid = registerText(row, QStringLiteral("transactionregister.tblaccounts.qbid"));
    account->parentID =
        registerInt(row, QStringLiteral("transactionregister.tblaccounts.parentaccountid"));
    account->EditSequence =
        registerInt(row, QStringLiteral("transactionregister.tblaccounts.editsequence"), 0);
    return account;
}

void fillPayees(qevClsTransaction& check, const Recordset& row)
{
    const qint32 company = registerInt(row, QStringLiteral("tblcompanies.id"), 0);
    if (company != 0) {
        qevClsCompany& payee = check.PaymentTo();
        payee.companyid = company;
        payee.companyName = registerText(row, QStringLiteral("company_name"));
        payee.qbid = registerText(row, QStringLiteral("tblcompanies.qbid"));
        payee.EditSequence = registerInt(row, QStringLiteral("tblcompanies.editsequence"), 0);
        fillAddress(*payee.address(), row,
                    {QStringLiteral("tblcompanies.city"), QStringLiteral("tblcompanies.state"),
                     QStringLiteral("tblcompanies.street_address"),
                     QStringLiteral("tblcompanies.zip")});
    }
    const qint32 person = registerInt(row, QStringLiteral("tblperson.id"), 0);
    if (person != 0) {
        qevClsPerson& payee = check.paymenttoCust();
        payee.setId(person);
        payee.setFirstName(registerText(row, QStringLiteral("tblperson.first_name")));
        payee.setLastName(registerText(row, QStringLiteral("tblperson.last_name")));
        payee.setCompanyName(registerText(row, QStringLiteral("tblperson.companyname")));
        fillAddress(*payee.address(), row,
                    {QStringLiteral("tblperson.city"), QStringLiteral("tblperson.state"),
                     QStringLiteral("tblperson.street_address"), QStringLiteral("zip_code")});
    }
    if (!row.isNull(QStringLiteral("tblothername.id"))) {
        qevClsOtherName& payee = check.paymentToOther();
        payee.setId(row.toInt(QStringLiteral("tblothername.id")));
        payee.setFirstName(registerText(row, QStringLiteral("firstname")));
        payee.setLastName(registerText(row, QStringLiteral("lastname")));
        payee.setCompanyName(registerText(row, QStringLiteral("tblothername.companyname")));
        fillAddress(*payee.address(), row,
                    {QStringLiteral("tblothername.city"), QStringLiteral("tblothername.state"),
                     QStringLiteral("street"), QStringLiteral("tblothername.zip")});
        payee.Phone()->setNumber(registerText(row, QStringLiteral("tblothername.phone")));
        payee.Fax()->setNumber(registerText(row, QStringLiteral("tblothername.fax")));
        payee.OtherPhone()->setNumber(registerText(row, QStringLiteral("otherphone")));
    }
}

std::shared_ptr<qevClsTransaction> transactionOf(const Recordset& row)
{
    auto check = std::make_shared<qevClsTransaction>();
    check->id = row.toInt(QStringLiteral("tbltransactionregister.id"));
    check->qbid = registerText(row, QStringLiteral("tbltransactionregister.qbid"));
    check->memo = registerText(row, QStringLiteral("tbltransactionregister.memo"));
    check->changeJournalID = registerText(row, QStringLiteral("changejournalqbid"));
    check->toPrint = row.toBool(QStringLiteral("toprint"));
    if (!row.isNull(QStringLiteral("check_number")))
        check->CheckNumber = row.text(QStringLiteral("check_number"));
    check->doNotAddToQB = row.toBool(QStringLiteral("noqb"));
    check->transactiondate = row.toDateTime(QStringLiteral("transaction_date"));
    check->Void = row.toBool(QStringLiteral("void"));
    if (!row.isNull(QStringLiteral("clear_date")))
        check->transactionCleardate = row.toDateTime(QStringLiteral("clear_date"));
    check->setAccount(registerAccountOf(row));
    fillPayees(*check, row);
    return check;
}

// A line's car counts as sold unless the line stands on the inventory
// account (the first of posting role 1), as the line rules expect it.
void addLineOf(qevClsTransaction& check, const Recordset& row, qint32 inventoryId)
{
    if (row.isNull(QStringLiteral("lineid")))
        return;
    auto account = std::make_shared<qevClsAccount>();
    account->id = registerInt(row, QStringLiteral("transactionlines.tblaccounts.id"));
    account->acctName = registerText(row, QStringLiteral("transactionlines.name"));
    account->Number = registerText(row, QStringLiteral("transactionlines.number"));
    account->parentID = registerInt(row, QStringLiteral("transactionlines.parentaccountid"));
    account->accountType()->accountType =
        registerInt(row, QStringLiteral("transactionlines.accounttypeid"));
    auto vehicle = RegisterLineDeal::none();
    RegisterLineDeal::fromRegisterRow(*vehicle, row);
    if (vehicle->stocknum() != -1)
        vehicle->car().setIsSold(inventoryId == -1 || account->id != inventoryId);
    check.list().Add(row.isNull(QStringLiteral("amount")) ? 0
                                                          : row.toDouble(QStringLiteral("amount")),
                     registerText(row, QStringLiteral("memo")), account, vehicle);
}

} // namespace

qevClsTransactionList::qevClsTransactionList() = default;
qevClsTransactionList::~qevClsTransactionList() = default;

void qevClsTransactionList::fillList()
{
    const auto inventory = DealPostingRoles::accountOf(DealPostingRoles::inventory);
    const qint32 inventoryId = inventory ? inventory->id : -1;
    QStringList where;
    QVariantList values;
    const auto add = [&where, &values](const QString& condition, const QVariant& value) {
        where.append(condition);
        values.append(value);
    };
    const QDate none = EmptyDates::noDate();
    // The vehicle the register shows for the line: a stock number with no
    // deal on file names none.
    if (stockLine != -1)
        add(QStringLiteral("Stock_Number = ?"), stockLine);
    if (lineAcct != -1)
        add(QStringLiteral("\"transactionlines.tblaccounts.id\" = ?"), lineAcct);
    if (unPrinted)
        add(QStringLiteral("toPrint = ?"), true);
    if (id != -1)
        add(QStringLiteral("\"tbltransactionregister.id\" = ?"), id);
    if (showVoid)
        add(QStringLiteral("void = ?"), true);
    if (accountID != -1)
        add(QStringLiteral("\"transactionregister.tblaccounts.id\" = ?"), accountID);
    // The dates carry a time of day: a range's last day is bounded by the day
    // after, so a transaction later that day is in it.
    if (transactionEndDate != none)
        add(QStringLiteral("transaction_Date < ?"), transactionEndDate.addDays(1));
    if (!minCheckNumber.isEmpty())
        add(QStringLiteral("Check_Number >= ?"), minCheckNumber);
    if (!maxCheckNumber.isEmpty())
        add(QStringLiteral("Check_Number <= ?"), maxCheckNumber);
    if (transactionStartdate != none)
        add(QStringLiteral("transaction_Date >= ?"), transactionStartdate);
    if (showFundTransfersOnly)
        add(QStringLiteral("fundtransfer = ?"), true);
    if (clearEndDate != none)
        add(QStringLiteral("Clear_date < ?"), clearEndDate.addDays(1));
    if (clearStartDate != none)
        add(QStringLiteral("Clear_date >= ?"), clearStartDate);
    if (companyid != -1)
        add(QStringLiteral("\"tblcompanies.id\" = ?"), companyid);
    if (custID != -1)
        add(QStringLiteral("\"tblperson.id\" = ?"), custID);
    if (OtherId != -1)
        add(QStringLiteral("\"tblothername.id\" = ?"), OtherId);
    // A transaction's stored total, read through the line index for the
    // rows the other filters leave rather than summed for the whole table.
    if (maxtransactionAmount != -1)
        add(QStringLiteral("(SELECT SUM(s.amount) FROM tblTransactionLines s WHERE "
                           "s.transactionID = \"tbltransactionregister.id\") <= ?"),
            maxtransactionAmount);
    if (mintransactionAmount != -1)
        add(QStringLiteral("(SELECT SUM(s.amount) FROM tblTransactionLines s WHERE "
                           "s.transactionID = \"tbltransactionregister.id\") >= ?"),
            mintransactionAmount);
    if (stocknum != -1)
        add(QStringLiteral("\"tbltransactionregister.id\" IN (SELECT transactionID FROM "
                           "tblTransactionLines WHERE stockNum = ?)"),
            stocknum);
    if (notClearedOnly) {
        where.append(QStringLiteral("(Clear_date IS NULL OR Clear_date = ? OR Clear_date >= ?)"));
        values << none << QDate::currentDate().addDays(1);
    }
    if (accountingId != -1)
        add(QStringLiteral("\"tbltransactionregister.id\" IN (SELECT transactionID FROM "
                           "tblTransactionLines WHERE accountid = ?)"),
            accountingId);
    if (!Vin.isEmpty())
        add(QStringLiteral("Vehicle_Identification_Number = ?"), Vin);
    QString statement = QStringLiteral("SELECT * FROM transactionRegister");
    if (!where.isEmpty())
        statement += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The register id keeps each transaction's rows together; the line id
    // keeps its lines in the order they were written.
    statement += QStringLiteral(" ORDER BY transaction_Date DESC, Check_Number DESC, "
                                "\"tbltransactionregister.id\" DESC, lineid");
    // A query that fails leaves the list as it was; once it has run, the
    // list holds every transaction read whole, up to a row that fails.
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadForward);
    m_items.clear();
    while (!rows.eof()) {
        const auto check = transactionOf(rows);
        while (!rows.eof() &&
               rows.toInt(QStringLiteral("tbltransactionregister.id")) == check->id) {
            addLineOf(*check, rows, inventoryId);
            rows.moveNext();
        }
        m_items.append(check);
    }
}

std::shared_ptr<qevClsTransaction>
qevClsTransactionList::addTransaction(const qevClsTransaction& transaction)
{
    auto added = Add(transaction.CheckNumber, transaction.transactionCleardate, transaction.id,
                     nullptr, nullptr, nullptr, transaction.transactiondate, transaction.Void,
                     transaction.qbid, transaction.EditSequence, nullptr, transaction.doNotAddToQB,
                     transaction.memo, transaction.toPrint, nullptr);
    added->shareObjectsOf(transaction);
    added->changeJournalID = transaction.changeJournalID;
    return added;
}

std::shared_ptr<qevClsTransaction> qevClsTransactionList::Add(
    const QString& CheckNumber, const QDateTime& transactionCleardate, qint32 id,
    std::shared_ptr<qevClsTransactionLineList> list, std::shared_ptr<qevClsAccount> account,
    std::shared_ptr<qevClsCompany> PaymentTo, const QDateTime& transactiondate, bool Void,
    const QString& qbid, qint32 EditSequence, std::shared_ptr<qevClsPerson> paymenttoCust,
    bool doNotAddToQB, const QString& memo, bool toPrint,
    std::shared_ptr<qevClsOtherName> paymentToOther)
{
    auto added = std::make_shared<qevClsTransaction>();
    added->CheckNumber = CheckNumber;
    added->transactionCleardate = transactionCleardate;
    added->id = id;
    added->setList(std::move(list));
    added->setAccount(std::move(account));
    added->setPaymentTo(std::move(PaymentTo));
    added->transactiondate = transactiondate;
    added->Void = Void;
    added->qbid = qbid;
    added->EditSequence = EditSequence;
    added->setPaymenttoCust(std::move(paymenttoCust));
    added->doNotAddToQB = doNotAddToQB;
    added->memo = memo;
    added->toPrint = toPrint;
    added->setPaymentToOther(std::move(paymentToOther));
    m_items.append(added);
    return added;
}

namespace qevClsTransactionListItems {

// A position the list does not hold reaches the caller as the collection's
// error.
RaisedError missingTransaction()
{
    return RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                       QStringLiteral("qevClsTransactionList"));
}

} // namespace qevClsTransactionListItems

std::shared_ptr<qevClsTransaction> qevClsTransactionList::item(qint32 index) const
{
    if (index < 1 || index > Count())
        throw qevClsTransactionListItems::missingTransaction();
    return m_items.at(index - 1);
}

void qevClsTransactionList::Remove(qint32 index)
{
    if (index < 1 || index > Count())
        throw qevClsTransactionListItems::missingTransaction();
    m_items.removeAt(index - 1);
}

void qevClsTransactionList::addToGrid(GridSink& grid) const
{
    QList<std::pair<const qevClsTransaction*, qint32>> rows;
    for (const auto& check : m_items)
        rows.append({check.get(), check->id});
    showInGrid(grid, rows, true);
    // Date, number, name, memo and amount share the width left beside the
    // vertical scroll bar, each a little narrower than its share.
    const auto usable = qint16(grid.widthTwips() - grid.scrollBarTwips());
    const double shares[] = {0.15, 0.10, 0.25, 0.25, 0.20};
    for (int column = 0; column < 5; ++column)
        grid.setColumnWidth(column, int(fuvModMath::roundTo(usable * shares[column], 0)) - 100);
}

void qevClsTransactionList::showInGrid(
    GridSink& grid, const QList<std::pair<const qevClsTransaction*, qint32>>& rows, bool timeOfDay)
{
    const QStringList headings{QStringLiteral("Date"), QStringLiteral("Num"),
                               QStringLiteral("Name"), QStringLiteral("Memo"),
                               QStringLiteral("Amount")};
    grid.setRowCount(0);
    grid.setRowCount(int(rows.size()) + 1);
    grid.setColumnCount(int(headings.size()));
    for (int column = 0; column < headings.size(); ++column)
        grid.setText(0, column, headings.at(column));
    int row = 0;
    for (const auto& [check, key] : rows) {
        ++row;
        grid.setText(row, 0,
                     timeOfDay ? ValueText::fromDateTime(check->transactiondate)
                               : ValueText::fromDate(check->transactiondate.date()));
        grid.setText(row, 1, check->CheckNumber);
        grid.setText(row, 2, check->Payee());
        grid.setText(row, 3, check->memo);
        grid.setText(row, 4, RegisterMoneyText::of(check->total()));
        grid.setRowData(row, key);
    }
}

QString qevClsTransactionList::ToString() const
{
    QStringList texts;
    for (const auto& check : m_items)
        texts.append(check->ToString());
    return texts.join(itemSeparator);
}

void qevClsTransactionList::FromString(const QString& text)
{
    Clear();
    const QStringList pieces = text.split(itemSeparator);
    if (text.isEmpty() || pieces.first().isEmpty())
        return;
    for (const QString& piece : pieces) {
        qevClsTransaction check;
        check.FromString(piece);
        addTransaction(check);
    }
}

double qevClsTransactionList::total() const
{
    double sum = 0;
    for (const auto& check : m_items)
        sum += check->total();
    return fuvModMath::roundTo(sum, 2);
}

bool qevClsTransactionList::updateChecks(qevClsErrorMsgs& errmsgs)
{
    qevClsJournalEntryList changed;
    bool all = true;
    // Each save gets a list of its own: the save refuses to start over
    // messages already in its list, and one failed check must not stop
    // the others.
    for (const auto& check : m_items) {
        qevClsErrorMsgs own;
        if (check->addToDB(own, changed, -1))
            continue;
        all = false;
        for (const auto& message : own.NewEnum())
            errmsgs.Add(message->ErrorMsg());
    }
    return all;
}

void qevClsTransactionList::getLastCheck()
{
    // A row without a number is no highest number (PostgreSQL would put it
    // first in a descending order).
    const Recordset row(
        Module1::getDatabase(),
        QStringLiteral("SELECT Check_Number, qbid, editsequence, noQB, memo, toprint "
                       "FROM tblCheckRegister WHERE bank_account_id = ? "
                       "ORDER BY CASE WHEN Check_Number IS NULL THEN 1 ELSE 0 END, "
                       "Check_Number DESC"),
        {accountID}, Recordset::Access::ReadOnly);
    if (row.eof())
        return;
    qevClsTransaction check;
    check.CheckNumber = QString::number(registerInt(row, QStringLiteral("Check_Number"), 0));
    check.id = 1;
    check.transactiondate = EmptyDates::noDate().startOfDay();
    check.qbid = registerText(row, QStringLiteral("qbid"));
    check.EditSequence = registerInt(row, QStringLiteral("editsequence"), 0);
    check.doNotAddToQB = row.toBool(QStringLiteral("noQB"));
    check.memo = registerText(row, QStringLiteral("memo"));
    check.toPrint = row.toBool(QStringLiteral("toprint"));
    addTransaction(check);
}
