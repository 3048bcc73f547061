#include "accounting/qevClsAccountDeposits.h"

#include "accounting/ListKey.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/qevClsPerson.h"
#include "platform/DataFolder.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QFile>
#include <QSaveFile>

qevClsAccountDeposits::qevClsAccountDeposits() = default;
qevClsAccountDeposits::~qevClsAccountDeposits() = default;

QChar qevClsAccountDeposits::separator()
{
    return Windows1252::toChar(142);
}

qevClsAccountDeposits::Item
qevClsAccountDeposits::addaccountDeposit(const qevClsAccountDeposit& deposit)
{
    return Add(deposit.DepositDate, deposit.ActualCashDeposited, deposit.DepositNumber,
               deposit.notDeposited, deposit.location, deposit.sharedDepositTo(),
               deposit.sharedDepositFrom(), deposit.qbid, deposit.sharedReciepts(),
               deposit.sharedCashedChecks(), deposit.sharedSurplusFunds(),
               deposit.actualCreditCardDeposited, deposit.sharedJournalEntry(),
               deposit.surplusAmount);
}

qevClsAccountDeposits::Item qevClsAccountDeposits::Add(
    const QDate& DepositDate, double ActualCashDeposited, qint32 DepositNumber, bool notDeposited,
    const QString& location, std::shared_ptr<qevClsAccount> depositTo,
    std::shared_ptr<qevClsAccount> depositFrom, const QString& qbid,
    std::shared_ptr<qevClsAccountDepositItemList> reciepts,
    std::shared_ptr<qevClsCashedChecks> cashedChecks, std::shared_ptr<qevClsAccount> surplusFunds,
    double actualCreditCardDeposited, std::shared_ptr<qevClsJournalEntry> journalEntry,
    double surplusAmount)
{
    if (itemByKey(DepositNumber))
        return {};
    auto entry = std::make_shared<qevClsAccountDeposit>();
    entry->DepositDate = DepositDate;
    entry->ActualCashDeposited = ActualCashDeposited;
    entry->DepositNumber = DepositNumber;
    entry->notDeposited = notDeposited;
    entry->location = location;
    entry->setDepositTo(std::move(depositTo));
    entry->setDepositFrom(std::move(depositFrom));
    entry->qbid = qbid;
    entry->setReciepts(std::move(reciepts));
    entry->setCashedChecks(std::move(cashedChecks));
    entry->setSurplusFunds(std::move(surplusFunds));
    entry->actualCreditCardDeposited = actualCreditCardDeposited;
    entry->setJournalEntry(std::move(journalEntry));
    entry->surplusAmount = surplusAmount;
    m_items.append(entry);
    m_byNumber.insert(entry->DepositNumber, entry);
    return entry;
}

namespace {

// A key no deposit has, and a position the list does not hold, reach the
// caller as the collection's errors.
[[noreturn]] void noSuchDepositKey()
{
    throw RaisedError(RaisedError::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"),
                      QStringLiteral("qevClsAccountDeposits"));
}

[[noreturn]] void noSuchDepositPosition()
{
    throw RaisedError(RaisedError::SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                      QStringLiteral("qevClsAccountDeposits"));
}

} // namespace

qevClsAccountDeposits::Item qevClsAccountDeposits::item(const QString& key) const
{
    const std::optional<qint32> depositNumber = ListKey::idOf(key);
    const Item deposit = depositNumber ? itemByKey(*depositNumber) : nullptr;
    if (!deposit)
        noSuchDepositKey();
    return deposit;
}

void qevClsAccountDeposits::Remove(const QString& key)
{
    Remove(qint32(m_items.indexOf(item(key))) + 1);
}

qevClsAccountDeposits::Item qevClsAccountDeposits::item(qint32 position) const
{
    if (position < 1 || position > Count())
        noSuchDepositPosition();
    return m_items.at(position - 1);
}

qevClsAccountDeposits::Item qevClsAccountDeposits::itemByKey(qint32 depositNumber) const
{
    return m_byNumber.value(depositNumber);
}

void qevClsAccountDeposits::Remove(qint32 position)
{
    if (position < 1 || position > Count())
        noSuchDepositPosition();
    m_byNumber.remove(m_items.takeAt(position - 1)->DepositNumber);
}

void qevClsAccountDeposits::addToGrid(GridSink& grid) const
{
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(3);
    grid.clearCells();
    grid.setColumnWidth(0, 500);
    for (const int column : {1, 2}) {
        grid.setColumnWidth(column, 1500);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    grid.setText(0, 0, QStringLiteral("Deposit Number"));
    grid.setText(0, 1, QStringLiteral("Deposit Date"));
    grid.setText(0, 2, QStringLiteral("Deposit Location"));
    qint32 row = 1;
    for (const auto& deposit : m_items) {
        grid.setText(row, 0, ValueText::fromLong(deposit->DepositNumber));
        grid.setText(row, 1, ValueText::fromDate(deposit->DepositDate));
        grid.setText(row, 2, deposit->location);
        ++row;
    }
}

void qevClsAccountDeposits::fillaccountDeposits(bool detailed)
{
    QString statement =
        QStringLiteral("SELECT d.Deposit_Number AS deposit_number, d.Actual_Cash AS actual_cash, "
                       "d.Actual_Credit_Card AS actual_credit_card, d.Date AS depositdate, "
                       "d.Location_ID AS location_id, d.qbid AS depositqbid, a.ID AS accountid, "
                       "a.qbid AS accountqbid, a.Name AS accountname "
                       "FROM tblDeposit d INNER JOIN tblAccounts a ON d.Account = a.ID "
                       "WHERE d.Deposit_Number > ?");
    QVariantList values{0};
    if (cashOnly) {
        statement += QStringLiteral(" AND d.Actual_Credit_Card = ?");
        values.append(0.0);
    }
    if (creditCardOnly) {
        statement += QStringLiteral(" AND d.Actual_Credit_Card > ?");
        values.append(0.0);
    }
    if (!location.isEmpty()) {
        statement += QStringLiteral(" AND d.Location_ID = ?");
        values.append(location);
    }
    if (acctid != -1) {
        statement += QStringLiteral(" AND a.ID = ?");
        values.append(acctid);
    }
    statement += QStringLiteral(" ORDER BY d.Date DESC, d.Deposit_Number DESC");
    Recordset rows(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const qint32 number = rows.toInt(QStringLiteral("deposit_number"));
        // A number already listed keeps the values of its first fill.
        if (itemByKey(number))
            continue;
        auto entry = std::make_shared<qevClsAccountDeposit>();
        qevClsAccountDeposit& deposit = *entry;
        if (!rows.isNull(QStringLiteral("actual_cash")))
            deposit.ActualCashDeposited = rows.toDouble(QStringLiteral("actual_cash"));
        if (!rows.isNull(QStringLiteral("actual_credit_card")))
            deposit.actualCreditCardDeposited = rows.toDouble(QStringLiteral("actual_credit_card"));
        deposit.DepositDate = rows.toDate(QStringLiteral("depositdate"));
        deposit.DepositNumber = number;
        deposit.location = rows.text(QStringLiteral("location_id"));
        deposit.qbid = rows.text(QStringLiteral("depositqbid"));
        deposit.depositTo().id = rows.toInt(QStringLiteral("accountid"));
        deposit.depositTo().qbid = rows.text(QStringLiteral("accountqbid"));
        deposit.depositTo().acctName = rows.text(QStringLiteral("accountname"));
        if (detailed) {
            qevClsErrorMsgs ignored;
            deposit.loadExistingDeposit(ignored);
        }
        // The entry is the deposit itself: nothing to share or copy.
        m_items.append(entry);
        m_byNumber.insert(number, entry);
    }
}

QString qevClsAccountDeposits::ToString() const
{
    QStringList parts;
    for (const auto& deposit : m_items)
        parts.append(deposit->ToString());
    return parts.join(separator());
}

void qevClsAccountDeposits::FromString(const QString& text)
{
    if (text.isEmpty())
        return;
    for (const QString& part : text.split(separator())) {
        qevClsAccountDeposit deposit;
        deposit.FromString(part);
        addaccountDeposit(deposit);
    }
}

bool qevClsAccountDeposits::printToFile(const QString& path, QString* error) const
{
    QByteArray content;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            if (error)
                *error = existing.errorString();
            return false;
        }
        content = existing.readAll();
        existing.close();
    }
    QString text;
    const QString end = QStringLiteral("\r\n");
    for (const auto& deposit : m_items) {
        text += QStringLiteral("Date: ") + ValueText::fromDate(deposit->DepositDate) + end;
        for (const auto& payment : deposit->reciepts())
            text += ValueText::fromLong(payment->id) + u' ' + payment->paymentBy + u' ' +
                    ValueText::fromDouble(payment->totalPayment()) + u' ' +
                    ValueText::fromDateTime(payment->payDate) + u' ' + payment->wayPaid + end;
        text += QStringLiteral("Cashed Checks") + end;
        for (const auto& check : deposit->cashedChecks())
            text += ValueText::fromLong(check->id) + u' ' + check->custCasher().FullName(false) +
                    u' ' + ValueText::fromDouble(check->amount()) + u' ' +
                    ValueText::fromDateTime(check->CashedCheckDate()) + end;
        text += QStringLiteral("end cashed checks") + end;
        text += QStringLiteral("Cash/cc: ") + ValueText::fromDouble(deposit->ActualCashDeposited) +
                u' ' + ValueText::fromDouble(deposit->actualCreditCardDeposited) + end;
        text += QStringLiteral("Total: ") + ValueText::fromDouble(deposit->total()) + end;
        text += QStringLiteral("To Acct: ") + deposit->depositTo().acctName + end;
        text += QStringLiteral("Surplus: ") + deposit->surplusFunds().acctName + end;
        text += end;
    }
    // A plain text file of the program's: Windows-1252, as the others.
    content += Windows1252::fromUnicode(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void qevClsAccountDeposits::printToFile() const
{
    QString error;
    if (!printToFile(DataFolder::current().path() + printFileName(), &error))
        throw RaisedError(RaisedError::PathFileAccess, error,
                          QStringLiteral("qevClsAccountDeposits"));
}
