#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/EmptyDates.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsTax.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "records/qevClsAlert.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "records/qevClsDoc.h"
#include "repairs/qevClsLaborTrackingEntry.h"
#include "repairs/qevClsLaborTrackingList.h"
#include "reports/QXVclsCashSalesReport.h"
#include "reports/QXVclsLateReport.h"
#include "reports/QXVclsNotePrincipalBalReport.h"
#include "service/DealLetters.h"
#include "service/LoopbackFixture.h"
#include "service/ParitySide.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsMainServer.h"
#include "service/qevClsVoreClient.h"
#include "support/PaymentDeskRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The same work through the stand-alone facade on one fresh database and
// through the networked client and a loopback server on another: the rows
// stored and what the caller gets back must be the same, money to the cent.

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kAdmin = ParitySide::kAdmin;

// What the caller learns, line by line.
using Transcript = QStringList;

struct ParityScenario {
    const char* name;
    std::function<void(DbConnection&)> seed;
    std::function<void(qevClsVoreOperations&, qevClsErrorMsgs&, Transcript&)> run;
    QStringList statements;
};

QString outcome(bool done, const qevClsErrorMsgs& errors)
{
    return (done ? u"done"_s : u"refused"_s) + u" "_s + errors.Display();
}

// A bank account, an office expense account and the owner's equity, as the
// register, fee and investment windows need them.
void seedAccounts(DbConnection& db)
{
    PaymentDeskRows rows(db);
    rows.account(10, u"Office"_s, 6);
    rows.account(12, u"Checking"_s);
    db.execute(u"UPDATE tblAccounts SET feeAccountID = 203 WHERE ID = 12"_s);
    db.execute(u"INSERT INTO tblAccounts (ID, Name, accounttypeid) VALUES (202, 'Owner "
               "Investment', 11), (203, 'Bank Charges', 13)"_s);
    db.execute(u"UPDATE tblAccounts SET bucketid = 18 WHERE ID = 202"_s);
    rows.person(5, u"Ada"_s, u"Byron"_s);
    rows.transaction(1, {{10, 100}}, -1, -1, u"998"_s, 12);
}

std::unique_ptr<qevClsTransaction> officeCheck(double amount)
{
    auto made = std::make_unique<qevClsTransaction>();
    made->account().id = 12;
    made->transactiondate = QDate(2026, 3, 5).startOfDay();
    made->toPrint = true;
    auto office = std::make_shared<qevClsAccount>();
    office->id = 10;
    made->list().Add(amount, u"Paper"_s, office, -1);
    return made;
}

void checkScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    auto written = officeCheck(40.125);
    qevClsTransactionList unprinted;
    QString next;
    said << outcome(ops.addTransaction(kAdmin, *written, unprinted, next, errors), errors) << next
         << unprinted.ToString();
    const auto loaded = ops.loadCheck(2, errors);
    said << (loaded ? loaded->ToString() : u"none"_s) << ops.loadNextCheckNum(12, errors);
    const auto found = ops.gettransactionList(errors, 12, -1, -1, {}, {}, EmptyDates::noDate(),
                                              EmptyDates::noDate(), -1, -1, -1, -1, false);
    said << (found ? found->ToString() : u"none"_s);
    if (loaded) {
        said << outcome(ops.voidTransaction(kAdmin, *loaded, unprinted, next, errors), errors)
             << next << unprinted.ToString();
        said << outcome(ops.deleteTransaction(kAdmin, *loaded, unprinted, errors), errors)
             << unprinted.ToString();
    }
    const auto register12 = ops.getAccountDetails(errors, 12);
    said << (register12 ? register12->ToString() : u"none"_s);
}

void feeOf(qevClsFee& fee, double amount)
{
    for (const auto& [accountId, credit] : {std::pair{12, true}, std::pair{203, false}}) {
        auto account = std::make_shared<qevClsAccount>();
        account->id = accountId;
        fee.journalEntry()->list()->Add(-1, amount, credit, account,
                                        std::make_shared<qevClsPerson>(),
                                        std::make_shared<qevClsCompany>(), {});
    }
    fee.description = u"Service charge"_s;
    fee.journalEntry()->tDate = QDate(2026, 3, 2);
}

void feeScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    qevClsFee fee;
    feeOf(fee, 25.5);
    said << outcome(ops.addFee(kAdmin, fee, errors, false), errors);
    auto found =
        ops.getFeeList(errors, u"SERV"_s, -1, -1, -1, EmptyDates::noDate(), EmptyDates::noDate());
    said << (found ? found->ToString() : u"none"_s);
    // The window removes the stored fee by its id, whatever its own copy holds.
    qevClsFee stored;
    stored.FromString(fee.ToString());
    stored.id = 1;
    said << outcome(ops.addFee(kAdmin, stored, errors, true), errors);
    found = ops.getFeeList(errors, {}, -1, -1, -1, EmptyDates::noDate(), EmptyDates::noDate());
    said << (found ? found->ToString() : u"none"_s);
}

void investmentScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    qevClsBuisnessInvestment investment;
    auto from = std::make_shared<qevClsAccount>();
    from->id = 202;
    auto into = std::make_shared<qevClsAccount>();
    into->id = 12;
    investment.setFromAccount(from);
    investment.setToAccount(into);
    auto investor = std::make_shared<qevClsPerson>();
    investor->setId(5);
    investment.setCustInvestor(investor);
    investment.amount = 1234.56;
    investment.investmentDate = QDate(2026, 3, 3);
    said << outcome(ops.addInvestment(investment, false, kAdmin, errors), errors);
    const auto found = ops.getInvestmentList(errors, -1, -1, -1, -1, -1, EmptyDates::noDate(),
                                             EmptyDates::noDate());
    said << (found ? found->ToString() : u"none"_s);
    qevClsBuisnessInvestment loaded;
    said << outcome(ops.loadInvestment(1, loaded, errors), errors) << loaded.ToString();
    said << outcome(ops.addInvestment(loaded, true, kAdmin, errors), errors);
}

void journalScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    qevClsJournalEntry entry;
    entry.tDate = QDate(2026, 3, 4);
    // Written by hand, so it may be removed again.
    entry.internal = false;
    for (const auto& [accountId, credit] : {std::pair{12, true}, std::pair{10, false}}) {
        auto account = std::make_shared<qevClsAccount>();
        account->id = accountId;
        entry.list()->Add(-1, 70.1, credit, account, std::make_shared<qevClsPerson>(),
                          std::make_shared<qevClsCompany>(), {});
    }
    said << outcome(ops.addJournalEntry(kAdmin, entry, errors), errors)
         << QString::number(entry.id);
    qevClsJournalEntry loaded;
    said << outcome(ops.loadJE(entry.id, loaded, errors), errors) << loaded.ToString();
    const auto found =
        ops.getJEList(errors, -1, -1, -1, EmptyDates::noDate(), EmptyDates::noDate(), -1, -1, -1);
    said << (found ? found->ToString() : u"none"_s);
    said << outcome(ops.deleteJE(kAdmin, entry.id, errors), errors);
}

void referenceScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    qint64 make = -1, model = -1, body = -1, pair = -1;
    said << outcome(ops.addMake(kAdmin, u"Studebaker"_s, make, errors), errors)
         << QString::number(make);
    said << outcome(ops.addModel(kAdmin, u"Lark"_s, model, errors), errors)
         << QString::number(model);
    said << outcome(ops.addMakeModelCombo(kAdmin, make, model, pair, errors), errors);
    said << outcome(ops.addbody(kAdmin, u"Wagon"_s, body, errors), errors);
    qevClsColor color;
    color.setColor(u"Teal"_s);
    said << outcome(ops.addcolor(kAdmin, color, errors), errors);
}

void settingsScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    said << outcome(ops.editTitleFee(15.5, kAdmin, errors), errors)
         << outcome(ops.editdocFee(99.99, kAdmin, errors), errors)
         << outcome(ops.editlicenseFee(20.004, kAdmin, errors), errors)
         << outcome(ops.updateACV(kAdmin, true, false, errors), errors);
}

void reportScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    QXVclsLateReport late;
    late.setReportdate(QDate(2026, 3, 31));
    said << outcome(ops.getLateREport(kAdmin, late, errors), errors) << late.ToString();
    QXVclsNotePrincipalBalReport principal;
    principal.setReportdate(QDate(2026, 3, 1));
    said << outcome(ops.getNotePrincipalBallanceReport(kAdmin, principal, errors), errors)
         << principal.ToString();
    QXVclsCashSalesReport cash;
    cash.setReportdate(QDate(2026, 3, 1));
    said << outcome(ops.getCashSalesReport(kAdmin, cash, errors), errors) << cash.ToString();
    const auto accounts = ops.getAccountReport(QDate(2026, 1, 1), QDate(2026, 12, 31), -1, errors);
    said << (accounts ? accounts->ToString() : u"none"_s);
}

// The car a document is scanned for, the same stock number on either side.
qint32 documentStock = -1;

void seedCar(DbConnection& db)
{
    StoredSale sale(db);
    documentStock = sale.addCar(u"1HGCM82633A004352"_s);
}

void documentScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    qevClsDoc document;
    document.stocknum = documentStock;
    document.StrToType(u"Contract"_s);
    constexpr qsizetype kScanned = 3000;
    for (int i = 0; i < kScanned; ++i)
        document.picture.append(char((i * 7) % 256));
    // As a record read from the scanned file holds it: the file's bytes and
    // the zero byte the transfer text leaves out.
    document.picture.append('\0');
    said << outcome(ops.storeDocument(document, kAdmin, errors), errors);
    qevClsDoc back;
    back.stocknum = documentStock;
    back.docType = document.docType;
    // A record read from the stored file carries that zero byte again and one
    // read from a reply does not, so both are compared on the scanned bytes.
    said << outcome(ops.getDoc(back, errors), errors)
         << QString::number(qMin(back.picture.size(), kScanned))
         << QString::fromLatin1(
                QCryptographicHash::hash(back.picture.left(kScanned), QCryptographicHash::Sha256)
                    .toHex())
         << QString::number(back.stocknum);
}

// A note sold on each database through the facade itself, before the
// server starts: 1,000.00 financed at 20 % in twelve monthly installments of
// 95.00, the first due five months ago, late fees of 5 % after ten days.
// The same stock number on either side.
qint32 noteStock = -1;

QDate noteSold()
{
    return QDate::currentDate().addMonths(-6);
}

QDate installmentDue(int number)
{
    return noteSold().addMonths(number);
}

class PayingTaker : public SalePaymentTaker {
public:
    bool takePayment(const Request& request, qevClsPaymentGroup& group) override
    {
        group.paymentType->setId(qevClsPaymentType::down);
        group.paymentDate = request.paymentDate;
        group.placePaid = u"01"_s;
        group.casher->setId(request.user);
        group.paymentList->addTendered(qevClsWayPaid::cash, request.amount);
        return true;
    }
};

void seedNoteSale(DbConnection& db)
{
    StoredSale sale(db);
    sale.bindEveryPostingRole();
    db.execute(u"UPDATE tblInitialValues SET Late_Rate = ?, Late_Limit = ?, ChargeLateFees = ?, "
               "Late_Day_Count_Min = ?"_s,
               {0.05, 0, true, 10});
    noteStock = sale.addCar(u"1HGCM82633A004353"_s);
    qevClsErrorMsgs errors;
    qevClsDeal deal;
    deal.fromStock(noteStock, errors, false);
    deal.setDealTypeID(3);
    deal.setDealType(u"Note"_s);
    auto buyer = std::make_shared<qevClsPerson>();
    buyer->setFirstName(u"Dana"_s);
    buyer->setLastName(u"Rivera"_s);
    buyer->setSSN(u"123-45-6789"_s);
    buyer->setBirthDate(QDate(1980, 4, 2));
    buyer->address()->setStreet(u"12 Elm St"_s);
    buyer->address()->setCity(u"Austin"_s);
    buyer->address()->setState(u"TX"_s);
    buyer->address()->setZip(u"78701"_s);
    buyer->HomePhone()->setNumber(u"(512) 555-0101"_s);
    deal.buyer().setBuyer1(buyer);
    deal.setSalespersonID(kAdmin);
    deal.setSellDate(noteSold());
    deal.setPrice(1000);
    qevClsAccountTable& note = deal.acctTable();
    note.setAmountFinanced(1000);
    note.setPayment(95);
    note.setPaymentPT(95);
    note.setApr(0.2);
    note.setAprPT(0.2);
    note.setNumberOfPayments(12);
    note.setPaymentsPerYear(12);
    note.setFirstPaymentDate(installmentDue(1));
    note.setChargeLateFees(true);
    note.setLateRate(0.05);
    note.setMinLateDays(10);
    qevClsVoreClient facade;
    PayingTaker taker;
    bool stopped = false;
    EXPECT_TRUE(facade.addDeal(deal, kAdmin, errors, taker, nullptr, stopped))
        << errors.Display().toStdString();
}

QString cents(double amount)
{
    return QString::number(amount, 'f', 2);
}

QString positionText(const qevClsVoreOperations::DeskPosition& position, bool withInstallment)
{
    return QStringList{cents(position.nextPayment),
                       position.nextDueDate.toString(Qt::ISODate),
                       cents(position.balance),
                       withInstallment ? cents(position.contractPayment) : u"-"_s,
                       position.paidOff ? u"paid off"_s : u"open"_s,
                       cents(position.behindAhead)}
        .join(u' ');
}

// What is owed at the date, every figure but the server's clock; the
// payoff it quotes.
double owedAt(qevClsVoreOperations& ops, const QDate& day, qevClsErrorMsgs& errors,
              Transcript& said)
{
    double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
           payoffWsc = 0;
    qevClsMiscRecords misc;
    QDate futureDate;
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    const bool done = ops.getOwedForDeal(noteStock, day, payoff, installment, dueNow, misc,
                                         futureDate, futureDue, kAdmin, warnings, behind, balance,
                                         false, serverTime, perYear, payoffWsc, errors);
    said << outcome(done, errors)
         << QStringList{cents(payoff),
                        cents(installment),
                        cents(dueNow),
                        misc.ToString(),
                        futureDate.toString(Qt::ISODate),
                        cents(futureDue),
                        warnings.ToString(),
                        cents(behind),
                        cents(balance),
                        QString::number(perYear),
                        cents(payoffWsc)}
                .join(u" | "_s);
    return payoff;
}

// A cash payment on the note at the desk: what is owed first (which holds the
// account for the payment), then the payment, then the account let go.
void payNote(qevClsVoreOperations& ops, double amount, const QDate& day, qevClsErrorMsgs& errors,
             Transcript& said)
{
    owedAt(ops, day, errors, said);
    qevClsPaymentGroup group;
    group.paymentType->setId(qevClsPaymentType::account);
    group.paymentDate = day;
    group.placePaid = u"01"_s;
    group.paymentList->addTendered(qevClsWayPaid::cash, amount);
    group.deal->setStocknum(noteStock);
    auto payer = std::make_shared<qevClsPerson>();
    payer->setId(1);
    group.cust.set(payer);
    group.casher->setId(kAdmin);
    qevClsVoreOperations::DeskPosition position;
    qevClsMiscRecords after;
    said << outcome(ops.makePayment(kAdmin, group, position, after, qevClsMiscRecords(), 0, errors),
                    errors);
    // The server's reply carries no installment: it is left as given.
    // The late fee a posting charged is compared in the rows it stored.
    said << positionText(position, false) << after.ToString() << QString::number(group.id);
    said << outcome(ops.unlockBuyerTable(noteStock, errors), errors);
}

void notePaymentsScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    // The letters the payments print, wherever they are printed.
    DealLetters::setPrinter([&said](const DealLetters::Request& letter) {
        said << letter.letter + u" "_s + QString::number(letter.stockNumber) + u" "_s +
                    letter.options.join(u'|');
    });
    const auto printerBack = qScopeGuard([] { DealLetters::setPrinter({}); });
    payNote(ops, 40, installmentDue(1), errors, said);
    payNote(ops, 95, installmentDue(1).addDays(5), errors, said);
    // Twenty days after the second installment fell due: late.
    payNote(ops, 95, installmentDue(2).addDays(20), errors, said);
    const QDate payoffDay = installmentDue(3).addDays(2);
    const double payoff = owedAt(ops, payoffDay, errors, said);
    ops.unlockBuyerTable(noteStock, errors);
    payNote(ops, payoff, payoffDay, errors, said);
    // The payoff taken back.
    qevClsPaymentGroup last;
    said << outcome(ops.loadLastPayment(noteStock, last, errors), errors)
         << QString::number(last.id) + u" "_s + cents(last.total());
    qevClsVoreOperations::DeskPosition position;
    qevClsMiscRecords misc;
    bool locked = true;
    said << outcome(ops.removepayment(kAdmin, last.id, noteStock, position, misc, locked, false,
                                      true, errors),
                    errors)
         << positionText(position, true) << misc.ToString() << (locked ? u"locked"_s : u"let go"_s);
    // The removal window gives the account back as it closes.
    said << outcome(ops.unlockBuyerTable(noteStock, errors), errors);
}

// The ledger held for change: the client keeps the session of its load for
// the changes that follow; the facade holds nothing for a ledger.
qevClsMiscRecords ledgerForChange(qevClsVoreOperations& ops, qevClsErrorMsgs& errors)
{
    if (auto* networked = dynamic_cast<qevClsLocalClient*>(&ops)) {
        const auto ledger = networked->getMiscAccount(noteStock, false, errors, nullptr);
        return ledger ? *ledger : qevClsMiscRecords();
    }
    return ops.getMiscAccount(noteStock, errors);
}

void miscChargeScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    const QString loaded = ledgerForChange(ops, errors).ToString();
    qevClsMiscRecords ledger;
    said << outcome(ops.addMiscCharge(kAdmin, noteStock, u"Towing"_s, 45.5, installmentDue(7),
                                      ledger, errors),
                    errors)
         << loaded << ledger.ToString();
    const qint32 number = ledger.Count() > 0 ? ledger.item(ledger.Count())->Number : -1;
    said << outcome(ops.editMiscCharge(kAdmin, noteStock, -1, number, -1, -1, 50.255,
                                       installmentDue(8), ledger, errors),
                    errors)
         << ledger.ToString();
    said << outcome(ops.removeMiscCharge(kAdmin, noteStock, number, ledger, errors), errors)
         << ledger.ToString() << ops.getMiscAccount(noteStock, errors).ToString();
    // The edit left the buyer lock held; the window lets it go as it closes.
    said << outcome(ops.unlockBuyerTable(noteStock, errors), errors);
}

void depositScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    // Money taken at the desk first, to be banked.
    payNote(ops, 95, installmentDue(1), errors, said);
    qevClsAccountDeposit deposit;
    said << outcome(ops.getUndepositedPayments(u"01"_s, deposit, false, true, errors, nullptr),
                    errors)
         << deposit.ToString();
    deposit.depositTo().id = 101;
    deposit.DepositDate = noteSold().addDays(1);
    deposit.ActualCashDeposited = deposit.total();
    said << outcome(ops.addaccountDeposit(deposit, kAdmin, errors, nullptr), errors)
         << QString::number(deposit.DepositNumber);
    const auto saved = ops.getaccountDepositList(errors, false, true, u"01"_s, nullptr);
    said << (saved ? saved->ToString() : u"none"_s);
    qevClsAccountDeposit loaded;
    said << outcome(ops.loadExistingDeposit(deposit.DepositNumber, loaded, errors, nullptr), errors)
         << loaded.ToString();
    said << outcome(ops.removeAccountDeposit(loaded, kAdmin, errors, nullptr), errors);
    const auto left = ops.getaccountDepositList(errors, false, true, u"01"_s, nullptr);
    said << (left ? left->ToString() : u"none"_s);
}

// A car's notes: a comment and an alert added (each list sent back), the
// comments read, one comment for a list of deals, a labour entry, and a
// second car stocked like the first.
void carNotesScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    qevClsComment comment;
    comment.setcomment(u"Needs tires"_s);
    comment.setcommentDate(QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    qevClsCommentList comments;
    said << outcome(ops.addComment(comment, documentStock, comments, kAdmin, errors), errors)
         << comments.ToString();
    qevClsAlert alert;
    alert.setAlert(u"Spare key at the desk"_s);
    alert.setAlertDate(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    qevClsAlertList alerts;
    said << outcome(ops.addAlert(alert, documentStock, alerts, kAdmin, errors), errors)
         << alerts.ToString();
    qevClsCommentList read;
    said << outcome(ops.getComments(read, documentStock, kAdmin, errors), errors)
         << read.ToString();
    qevClsComment forAll;
    forAll.setcomment(u"Lot moved"_s);
    forAll.setcommentDate(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    said << outcome(ops.addComments(qevClsDealList(), forAll, kAdmin, errors), errors);
    qevClsLaborTrackingEntry labour;
    auto worker = std::make_shared<qevClsEmployee>();
    worker->setId(kAdmin);
    labour.setEmployee(worker);
    auto car = std::make_shared<qevClsCar>();
    car->fromStock(documentStock);
    labour.setCar(car);
    labour.info = u"Brake pads"_s;
    labour.LaborDate = QDateTime(QDate(2026, 3, 6), QTime(9, 0));
    labour.amount = 45.5;
    qevClsLaborTrackingList labourList;
    said << outcome(ops.addLabor(labour, labourList, kAdmin, errors), errors);
    qevClsCar second;
    second.copy(*car);
    second.setStocknum(-1);
    second.setVin(u"1HGCM82633A004359"_s);
    said << outcome(ops.addCar(second, kAdmin, errors), errors);
}

// Parties saved with the ids the server gives them, a pending check stored
// and deleted, the fee settings and the accounts handed over.
void partiesScenario(qevClsVoreOperations& ops, qevClsErrorMsgs& errors, Transcript& said)
{
    qevClsPerson person;
    person.setFirstName(u"Dana"_s);
    person.setLastName(u"Rivera"_s);
    person.setSSN(u"123-45-6789"_s);
    person.setBirthDate(QDate(1980, 4, 2));
    person.address()->setStreet(u"12 Elm St"_s);
    person.address()->setCity(u"Austin"_s);
    person.address()->setState(u"TX"_s);
    person.address()->setZip(u"78701"_s);
    person.HomePhone()->setNumber(u"(512) 555-0101"_s);
    said << outcome(ops.addPerson(kAdmin, person, errors), errors) << QString::number(person.id());
    qevClsCompany company;
    company.companyName = u"Lone Star Auto Glass"_s;
    company.isRepairMan = true;
    company.address()->setStreet(u"4 Oak Ave"_s);
    company.address()->setCity(u"Austin"_s);
    company.address()->setState(u"TX"_s);
    company.address()->setZip(u"78702"_s);
    said << outcome(ops.addcompany(kAdmin, company, errors), errors)
         << QString::number(company.companyid);
    qevClsOtherName other;
    other.setCompanyName(u"City Water"_s);
    other.setFirstName(u"Pat"_s);
    other.setLastName(u"Lee"_s);
    said << outcome(ops.addOtherNAme(kAdmin, other, errors), errors) << QString::number(other.id());
    qevClsPendingCheck pending;
    pending.checkPtr = officeCheck(42.25);
    // The desk is not told the stored check's id: the list names it.
    said << outcome(ops.addPendingCheck(kAdmin, pending, errors), errors);
    const auto waiting = ops.getPendingChecks(errors);
    const qint32 stored = waiting && waiting->Count() > 0 ? waiting->item(1)->id() : -1;
    said << outcome(ops.deletePendingCheck(kAdmin, stored, errors), errors);
    qevClsTax none;
    said << outcome(ops.addFees(kAdmin, none, none, none, 150, errors), errors);
    qevClsAccountList accounts;
    said << outcome(ops.synchronizeAccounts(accounts, errors), errors);
}

// The rows a payment, a misc charge or a deposit writes, compared whole (ids
// included: both databases start alike). Left out: the networked desk's own
// queue of requests kept pending (tblPendingTransactions), which only it has.
const QStringList kAccountRows{
    u"SELECT * FROM tblPaymentGroup ORDER BY 1"_s,
    u"SELECT * FROM tblPayment ORDER BY 1"_s,
    u"SELECT * FROM tblPaymentLines ORDER BY 1"_s,
    u"SELECT * FROM tblPaymentBreakDown ORDER BY 1"_s,
    u"SELECT * FROM tblcustaccts ORDER BY 1, 2"_s,
    u"SELECT * FROM tblMiscInvoices ORDER BY 1"_s,
    u"SELECT * FROM tblMiscInvoiceLines ORDER BY 1"_s,
    u"SELECT * FROM tblJournalEntry ORDER BY 1"_s,
    u"SELECT * FROM tblJournalEntryLines ORDER BY 1"_s,
    u"SELECT * FROM tblLate ORDER BY 1"_s,
    u"SELECT * FROM tblBuyerDeals ORDER BY 1"_s,
    u"SELECT * FROM tblDeposit ORDER BY 1"_s,
};

const QStringList kRegisterRows{
    u"SELECT * FROM tblTransactionRegister ORDER BY 1"_s,
    u"SELECT * FROM tblTransactionLines ORDER BY 1"_s,
};

std::vector<ParityScenario> parityScenarios()
{
    return {
        {"a check written, voided and removed", seedAccounts, checkScenario, kRegisterRows},
        {"a bank fee stored and removed",
         seedAccounts,
         feeScenario,
         {u"SELECT * FROM tblFees ORDER BY 1"_s, u"SELECT * FROM tblJournalEntry ORDER BY 1"_s}},
        {"an investment loaded and removed",
         seedAccounts,
         investmentScenario,
         {u"SELECT * FROM tblInvestments ORDER BY 1"_s}},
        {"a journal entry stored, read and removed",
         seedAccounts,
         journalScenario,
         {u"SELECT * FROM tblJournalEntry ORDER BY 1"_s}},
        {"vehicle reference data",
         {},
         referenceScenario,
         {u"SELECT * FROM tblMakes ORDER BY 1"_s, u"SELECT * FROM tblModels ORDER BY 1"_s,
          u"SELECT * FROM tblMakeModel ORDER BY 1"_s, u"SELECT * FROM tblBodys ORDER BY 1"_s,
          u"SELECT * FROM tblCarColors ORDER BY 1"_s}},
        {"default fees and price switches",
         {},
         settingsScenario,
         {u"SELECT Title_Fee, Document_Fee, License_Fee, showPrice, showACV FROM "
          "tblInitialValues ORDER BY 1"_s}},
        {"each report on a small book", seedAccounts, reportScenario, {}},
        {"a document sent and read back", seedCar, documentScenario, {}},
        {"a car's comments, alerts and labour",
         seedCar,
         carNotesScenario,
         {u"SELECT * FROM tblComments ORDER BY 1"_s, u"SELECT * FROM tblAlerts ORDER BY 1"_s,
          u"SELECT * FROM tblLaborLog ORDER BY 1"_s,
          u"SELECT Vehicle_Identification_Number FROM tblCar ORDER BY 1"_s}},
        {"parties, a pending check and the fee settings",
         seedAccounts,
         partiesScenario,
         {u"SELECT * FROM tblPerson ORDER BY 1"_s, u"SELECT * FROM tblCompanies ORDER BY 1"_s,
          u"SELECT * FROM tblPendingchecks ORDER BY 1"_s,
          u"SELECT Repo_Fee FROM tblInitialValues ORDER BY 1"_s}},
        {"payments on a note account and the last one taken back", seedNoteSale,
         notePaymentsScenario, kAccountRows},
        {"a misc charge added, edited and removed", seedNoteSale, miscChargeScenario, kAccountRows},
        {"a deposit of the money taken, listed and removed", seedNoteSale, depositScenario,
         kAccountRows},
    };
}

class LocalClientParity : public ::testing::TestWithParam<ParityScenario> {};

struct ParityRun {
    Transcript said;
    QStringList stored;
};

ParityRun runSide(const ParityScenario& scenario, bool networked)
{
    ParitySide side(networked, scenario.seed);
    qevClsErrorMsgs errors;
    ParityRun run;
    scenario.run(side.ops(), errors, run.said);
    run.stored = side.stored(scenario.statements);
    return run;
}

} // namespace

TEST_P(LocalClientParity, StoresAndAnswersAsTheFacadeDoes)
{
    const ParityScenario& scenario = GetParam();
    const ParityRun direct = runSide(scenario, false);
    const ParityRun networked = runSide(scenario, true);
    ASSERT_EQ(networked.said.size(), direct.said.size());
    for (qsizetype i = 0; i < direct.said.size(); ++i)
        EXPECT_EQ(networked.said.at(i).toStdString(), direct.said.at(i).toStdString())
            << "line " << i;
    EXPECT_EQ(networked.stored.join(u'\n').toStdString(), direct.stored.join(u'\n').toStdString());
    // Each scenario starts with work the facade does, so both sides did more
    // than refuse alike.
    ASSERT_FALSE(direct.said.isEmpty());
    EXPECT_TRUE(direct.said.first().startsWith(u"done"_s)) << direct.said.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, LocalClientParity, ::testing::ValuesIn(parityScenarios()),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(u"[^A-Za-z0-9]"_s), QString());
                             return name.toStdString();
                         });

// The stock number's alerts travel in an argument of their own, after the
// deal's warnings; the desk shows the same warnings as the facade does.
TEST(LocalClientOwedAlerts, TheAlertsComeInTheirOwnArgumentAndEndTheWarnings)
{
    const auto seed = [](DbConnection& db) {
        seedNoteSale(db);
        qevClsVoreClient facade;
        qevClsAlert alert;
        alert.setAlert(u"Spare key at the desk"_s);
        qevClsAlertList alerts;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(facade.addAlert(alert, noteStock, alerts, kAdmin, errors))
            << errors.Display().toStdString();
    };
    // The warnings' text form writes each blank as its marker.
    const QString alertLine = u"Spare\u00FEkey\u00FEat\u00FEthe\u00FEdesk"_s;
    QStringList shown;
    for (const bool networked : {false, true}) {
        ParitySide side(networked, seed);
        qevClsErrorMsgs errors;
        Transcript said;
        owedAt(side.ops(), installmentDue(1), errors, said);
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(said.at(1).contains(alertLine)) << said.at(1).toStdString();
        shown << said.at(1);
        side.ops().unlockBuyerTable(noteStock, errors);
        if (!networked)
            continue;
        auto& client = dynamic_cast<qevClsLocalClient&>(side.ops());
        qevClsCommandRequest::Reply reply;
        ASSERT_TRUE(client.call(
            u"getOwedForDeal"_s,
            {QString::number(noteStock), u"4/2/2026"_s, u"False"_s, u"3/5/2026 10:00:00 AM"_s},
            kAdmin, errors, nullptr, &reply))
            << errors.Display().toStdString();
        ASSERT_TRUE(reply.has(13));
        EXPECT_FALSE(reply.arg(6).contains(u"Spare key"_s)) << reply.arg(6).toStdString();
        qevClsAlertList sent;
        sent.FromString(reply.arg(13));
        ASSERT_EQ(sent.Count(), 1);
        client.unlockBuyerTable(noteStock, errors);
    }
    EXPECT_EQ(shown.at(1).toStdString(), shown.at(0).toStdString());
}
