#include "accounting/qevClsInvoice.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsInvoiceLine.h"
#include "accounting/qevClsInvoiceLineList.h"
#include "accounting/qevClsInvoiceList.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"

#include <QRegularExpression>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

void addLine(qevClsInvoice& invoice, qint32 accountId, double amount, qint32 role = 0,
             qint16 forID = -1, const QString& description = {})
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = accountId;
    auto bucket = std::make_shared<qevClsBucket>();
    bucket->bucket = role;
    invoice.invoiceLineList()->Add(amount, account, bucket, -1, forID, description);
}

QList<qint32> ids(const qevClsInvoiceList& list)
{
    QList<qint32> result;
    for (const auto& invoice : list.NewEnum())
        result.append(invoice->id);
    return result;
}

} // namespace

TEST(qevClsInvoiceKindsTest, KindsByTheRolesOfTheLines)
{
    struct Case {
        QList<qint32> roles;
        bool notePrinc, tax, repair, interest;
    };
    const Case cases[] = {
        {{2}, false, true, false, false},     {{8, 2}, true, false, false, false},
        {{12, 4}, false, false, true, false}, {{11}, false, false, false, true},
        {{8}, false, false, false, false},    {{}, false, false, false, false},
    };
    for (const Case& c : cases) {
        qevClsInvoice invoice;
        for (const qint32 role : c.roles)
            addLine(invoice, 1, 10, role);
        EXPECT_EQ(invoice.isNotePrinc(), c.notePrinc);
        EXPECT_EQ(invoice.isTax(), c.tax);
        EXPECT_EQ(invoice.isRepair(), c.repair);
        EXPECT_EQ(invoice.isInterest(), c.interest);
    }
}

TEST(qevClsInvoiceKindsTest, TextFormCarriesLinesCustomerAndAccount)
{
    qevClsInvoice invoice;
    invoice.id = 5;
    invoice.tDate = QDate(2024, 4, 1);
    invoice.dueDate = QDate(2024, 5, 1);
    invoice.miscID = 3;
    invoice.groupID = 9;
    invoice.isDeal = true;
    invoice.addedFromStatChange = true;
    invoice.qbid = u"Q5"_s;
    invoice.doNotAdd = true;
    invoice.cust()->setId(4);
    invoice.cust()->setLastName(u"Diaz"_s);
    invoice.accountTo()->id = 17;
    invoice.accountTo()->acctName = u"A/R"_s;
    addLine(invoice, 8, 12.34, 9, 21, u"late fee"_s);
    qevClsInvoice back;
    back.FromString(invoice.ToString());
    EXPECT_EQ(back.id, 5);
    EXPECT_EQ(back.tDate, QDate(2024, 4, 1));
    EXPECT_EQ(back.dueDate, QDate(2024, 5, 1));
    EXPECT_EQ(back.miscID, 3);
    EXPECT_EQ(back.groupID, 9);
    EXPECT_TRUE(back.isDeal);
    EXPECT_TRUE(back.addedFromStatChange);
    EXPECT_EQ(back.qbid, u"Q5"_s);
    EXPECT_FALSE(back.doNotAdd);
    EXPECT_EQ(back.cust()->LastName(), u"Diaz"_s);
    EXPECT_EQ(back.accountTo()->acctName, u"A/R"_s);
    ASSERT_EQ(back.invoiceLineList()->Count(), 1);
    const auto line = back.invoiceLineList()->item(1);
    EXPECT_EQ(line->ForID, 21);
    EXPECT_EQ(line->description, u"late fee"_s);
    EXPECT_EQ(line->bucket()->bucket, 9);
    EXPECT_DOUBLE_EQ(line->amount, 12.34);
    // A text without its dates reads each as day 0.
    QString undated = invoice.ToString();
    undated.remove(QRegularExpression(u"<(Date|dueDate)>[^<]*</(Date|dueDate)>"_s));
    qevClsInvoice noDates;
    noDates.FromString(undated);
    EXPECT_EQ(noDates.tDate, QDate(1899, 12, 30));
    EXPECT_EQ(noDates.dueDate, QDate(1899, 12, 30));
    EXPECT_EQ(noDates.id, 5);
}

class InvoiceStorageTest : public AccountingTest {
protected:
    void SetUp() override
    {
        AccountingTest::SetUp();
        receivable = addAccount(u"Accounts Receivable"_s, 1);
        notes = addAccount(u"Notes Receivable"_s, 1);
        lateFees = addAccount(u"Late Fees"_s, 8);
        interest = addAccount(u"Interest"_s, 8);
        principal = addAccount(u"Car Principal"_s, 8);
        deposit = addAccount(u"Deposits"_s, 13);
        bindRole(receivable, 17);
        bindRole(notes, 22);
        bindRole(lateFees, 9);
        bindRole(interest, 11);
        bindRole(principal, 8);
        bindRole(deposit, 6);
    }

    std::unique_ptr<qevClsInvoice> invoiceOn(qint32 accountTo, QList<double> amounts,
                                             qint32 lineAccount = -1)
    {
        auto invoice = std::make_unique<qevClsInvoice>();
        invoice->tDate = QDate(2024, 6, 1);
        invoice->cust()->setId(1);
        invoice->accountTo()->id = accountTo;
        for (const double amount : amounts)
            addLine(*invoice, lineAccount == -1 ? principal : lineAccount, amount);
        return invoice;
    }

    qint32 receivable = -1, notes = -1, lateFees = -1, interest = -1, principal = -1, deposit = -1;
};

TEST_F(InvoiceStorageTest, FirstIdsAndNullsOnAnEmptyDatabase)
{
    auto invoice = invoiceOn(notes, {10.005, 20, 30});
    qevClsErrorMsgs errors;
    errors.Add(u"earlier"_s);
    // A store that goes ahead starts the list it was given afresh.
    ASSERT_TRUE(invoice->addToDB(-1, errors));
    EXPECT_EQ(messages(errors), QStringList());
    EXPECT_EQ(invoice->id, 1);
    EXPECT_EQ(invoice->invoiceLineList()->item(1)->id, 1);
    EXPECT_EQ(invoice->invoiceLineList()->item(3)->id, 3);
    for (const QString& column : {u"stockNum"_s, u"miscID"_s, u"groupID"_s, u"qbid"_s})
        EXPECT_TRUE(value(u"SELECT "_s + column + u" FROM tblMiscInvoices WHERE id = 1"_s).isNull())
            << column.toStdString();
    // Stored to the cent; the invoice's own total is not rounded.
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblMiscInvoiceLines WHERE id = 1"_s).toDouble(),
                     10.01);
    EXPECT_DOUBLE_EQ(invoice->total(), 60.005);
    EXPECT_EQ(value(u"SELECT toAccount FROM tblMiscInvoiceLines WHERE id = 3"_s).toInt(), notes);
}

TEST_F(InvoiceStorageTest, RefusedInvoicesStoreNothing)
{
    qevClsInvoice noLines;
    qevClsErrorMsgs errors;
    errors.Add(u"earlier"_s);
    EXPECT_FALSE(noLines.addToDB(5, errors));
    EXPECT_EQ(messages(errors), QStringList({u"earlier"_s, u"No line items for invoice."_s}));

    qevClsInvoice skipped;
    skipped.doNotAdd = true;
    qevClsErrorMsgs none;
    EXPECT_TRUE(skipped.addToDB(5, none));

    const struct {
        qint32 accountTo;
        qint32 lineAccount;
        double amount;
        const char16_t* message;
    } refused[] = {
        {404, -1, 1, u"The receivable account of the invoice does not exist (id 404)."},
        {notes, 505, 1, u"Invoice line 1 names an account that does not exist (id 505)."},
        {notes, -1, std::numeric_limits<double>::quiet_NaN(),
         u"The amount of invoice line 1 is not a number."},
    };
    for (const auto& c : refused) {
        auto invoice = invoiceOn(c.accountTo, {c.amount}, c.lineAccount);
        qevClsErrorMsgs bad;
        EXPECT_FALSE(invoice->addToDB(5, bad));
        EXPECT_EQ(messages(bad), QStringList(QString::fromUtf16(c.message)));
        EXPECT_EQ(invoice->id, -1);
    }
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 0);
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s), 0);
}

TEST_F(InvoiceStorageTest, StoringAgainKeepsTheIdAndTheQuickBooksId)
{
    std::vector<std::unique_ptr<qevClsInvoice>> stored;
    qevClsErrorMsgs errors;
    for (int i = 0; i < 9; ++i) {
        stored.push_back(invoiceOn(notes, {double(i + 1)}));
        ASSERT_TRUE(stored.back()->addToDB(42, errors));
    }
    qevClsInvoice& seventh = *stored.at(6);
    ASSERT_EQ(seventh.id, 7);
    seventh.qbid = u"QB-7"_s;
    ASSERT_TRUE(seventh.updateQBID());
    addLine(seventh, interest, 2.5);
    seventh.dueDate = QDate(2024, 7, 1);
    ASSERT_TRUE(seventh.addToDB(42, errors));
    EXPECT_EQ(seventh.id, 7);
    EXPECT_EQ(count(u"tblMiscInvoices"_s), 9);
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s, u"invoiceID = ?"_s, {7}), 2);
    EXPECT_EQ(value(u"SELECT qbid FROM tblMiscInvoices WHERE id = 7"_s).toString(), u"QB-7"_s);

    qevClsInvoice loaded;
    loaded.id = 7;
    loaded.fromID();
    EXPECT_EQ(loaded.dueDate, QDate(2024, 7, 1));
    EXPECT_EQ(loaded.qbid, u"QB-7"_s);
    ASSERT_EQ(loaded.invoiceLineList()->Count(), 2);
    EXPECT_EQ(loaded.invoiceLineList()->item(1)->bucket()->bucket, 8);
    EXPECT_EQ(loaded.invoiceLineList()->item(2)->bucket()->bucket, 11);
    EXPECT_EQ(loaded.invoiceLineList()->item(2)->ForID, 0);
    EXPECT_EQ(loaded.accountTo()->id, notes);

    ASSERT_TRUE(loaded.removeFromDB(-1));
    EXPECT_EQ(count(u"tblMiscInvoices"_s, u"id = 7"_s), 0);
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s, u"invoiceID = 7"_s), 0);
    EXPECT_EQ(count(u"tblMiscInvoiceLines"_s), 8);

    qevClsInvoice untouched;
    untouched.tDate = QDate(2001, 1, 1);
    untouched.fromID();
    untouched.id = 7;
    untouched.fromID();
    EXPECT_EQ(untouched.tDate, QDate(2001, 1, 1));
}

TEST_F(InvoiceStorageTest, LineBuildersNameTheirReceivable)
{
    qevClsInvoice invoice;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(invoice.addInterest(12.5, errors));
    EXPECT_EQ(invoice.accountTo()->id, notes);
    ASSERT_TRUE(invoice.addLateFee(15, errors));
    EXPECT_EQ(invoice.accountTo()->id, receivable);
    ASSERT_EQ(invoice.invoiceLineList()->Count(), 2);
    const auto late = invoice.invoiceLineList()->item(2);
    EXPECT_EQ(late->account()->id, lateFees);
    EXPECT_EQ(late->bucket()->bucket, 9);
    EXPECT_EQ(late->ForID, 21);
    EXPECT_EQ(late->description, u"late fee"_s);
    EXPECT_EQ(late->id, -1);

    const struct {
        std::function<bool(qevClsInvoice&, qevClsErrorMsgs&)> build;
        const char16_t* message;
    } missing[] = {
        {[](qevClsInvoice& i, qevClsErrorMsgs& e) { return i.addTax(1, e); },
         u"Car Sales Tax account not setup."},
        {[](qevClsInvoice& i, qevClsErrorMsgs& e) { return i.addRepoFee(1, e); },
         u"Repo Fee account not setup."},
        {[](qevClsInvoice& i, qevClsErrorMsgs& e) { return i.addRepair(1, e, u"brakes"_s); },
         u"Repair account not setup."},
    };
    for (const auto& c : missing) {
        qevClsInvoice other;
        qevClsErrorMsgs bad;
        EXPECT_FALSE(c.build(other, bad));
        EXPECT_EQ(messages(bad), QStringList(QString::fromUtf16(c.message)));
        EXPECT_EQ(other.invoiceLineList()->Count(), 0);
    }
    db->connect()->execute(u"UPDATE tblAccounts SET bucketid = NULL WHERE ID = ?"_s, {receivable});
    qevClsInvoice noReceivable;
    qevClsErrorMsgs bad;
    EXPECT_FALSE(noReceivable.addDeposit(5, u"hold"_s, bad));
    EXPECT_EQ(messages(bad), QStringList(u"Accounts Recievable not setup."_s));
}

// The repair role's account list also holds the repair tax account; a
// repair kept as a sub-account must still be owed on the repair account,
// never on the tax the dealership owes the state.
TEST_F(InvoiceStorageTest, ARepairIsOwedOnTheRepairAccountWhereverTheTaxAccountSits)
{
    const qint32 income = addAccount(u"Income"_s, 8);
    const qint32 repairs = addAccount(u"Repairs"_s, 8, {}, income);
    const qint32 repairTax = addAccount(u"Repair Tax"_s, 13);
    bindRole(repairTax, 4);

    qevClsErrorMsgs errors;
    qevClsInvoice unbound;
    EXPECT_FALSE(unbound.addRepair(100, errors, u"brakes"_s));
    EXPECT_EQ(messages(errors), QStringList(u"Repair account not setup."_s));
    EXPECT_EQ(unbound.invoiceLineList()->Count(), 0);

    bindRole(repairs, 12);
    qevClsErrorMsgs none;
    qevClsInvoice bill;
    ASSERT_TRUE(bill.addRepair(100, none, u"brakes"_s));
    ASSERT_TRUE(bill.addRepairTax(8.25, none));
    EXPECT_TRUE(none.isEmpty());
    ASSERT_EQ(bill.invoiceLineList()->Count(), 2);
    EXPECT_EQ(bill.invoiceLineList()->item(1)->account()->id, repairs);
    EXPECT_EQ(bill.invoiceLineList()->item(2)->account()->id, repairTax);
    EXPECT_EQ(bill.accountTo()->id, receivable);
}

TEST_F(InvoiceStorageTest, ListFiltersTotalsAndIds)
{
    qevClsErrorMsgs errors;
    auto sale = invoiceOn(notes, {1000});
    addLine(*sale, interest, 5);
    ASSERT_TRUE(sale->addToDB(42, errors));
    auto fee = invoiceOn(receivable, {10.004}, lateFees);
    fee->miscID = 3;
    fee->addedFromStatChange = true;
    ASSERT_TRUE(fee->addToDB(42, errors));
    auto other = invoiceOn(receivable, {10.004}, deposit);
    other->groupID = 8;
    ASSERT_TRUE(other->addToDB(43, errors));
    db->connect()->execute(u"INSERT INTO tblDeal (Stock_Number, invoiceID) VALUES (?, ?)"_s,
                           {42, sale->id});

    struct Case {
        const char* what;
        std::function<void(qevClsInvoiceList&)> set;
        bool includeAll;
        bool ignoreDeposits;
        QList<qint32> ids;
    };
    const Case cases[] = {
        {"none", [](qevClsInvoiceList&) {}, false, false, {1, 2, 3}},
        {"deal's invoice", [](qevClsInvoiceList& l) { l.stocknum = 42; }, false, false, {1}},
        {"all of the stock", [](qevClsInvoiceList& l) { l.stocknum = 42; }, true, false, {1, 2}},
        {"misc", [](qevClsInvoiceList& l) { l.miscID = 3; }, false, false, {2}},
        {"group", [](qevClsInvoiceList& l) { l.groupID = 8; }, false, false, {3}},
        {"receivable",
         [this](qevClsInvoiceList& l) { l.arAccountID = receivable; },
         false,
         false,
         {2, 3}},
        {"no deposits", [](qevClsInvoiceList&) {}, false, true, {1, 2}},
        {"interest", [this](qevClsInvoiceList& l) { l.accountID = interest; }, false, false, {1}},
    };
    for (const Case& c : cases) {
        qevClsInvoiceList list;
        c.set(list);
        bool includeAll = c.includeAll;
        list.fillList(includeAll, c.ignoreDeposits);
        EXPECT_EQ(ids(list), c.ids) << c.what;
    }

    qevClsInvoiceList interestOnly;
    interestOnly.accountID = interest;
    bool includeAll = false;
    interestOnly.fillList(includeAll, false);
    ASSERT_EQ(interestOnly.Count(), 1);
    EXPECT_EQ(interestOnly.item(1)->invoiceLineList()->Count(), 1);
    EXPECT_DOUBLE_EQ(interestOnly.total(), 5.0);

    qevClsInvoiceList added;
    added.added = true;
    added.stocknum = 42;
    bool caller = false;
    added.fillList(caller, false);
    EXPECT_TRUE(caller);
    EXPECT_EQ(ids(added), QList<qint32>({2}));

    qevClsInvoiceList receivables;
    receivables.arAccountID = receivable;
    bool all = false;
    receivables.fillList(all, false);
    // Lines are stored to the cent.
    EXPECT_DOUBLE_EQ(receivables.total(), 20.0);
    EXPECT_EQ(receivables.IDsForQuery(), u"(2, 3)"_s);
    EXPECT_EQ(qevClsInvoiceList().IDsForQuery(), QString());

    qevClsInvoice byMisc;
    byMisc.fromMiscID(42, 3);
    EXPECT_EQ(byMisc.id, 2);
    EXPECT_EQ(byMisc.accountTo()->id, receivable);
    EXPECT_FALSE(byMisc.addedFromStatChange);
    qevClsInvoice byGroup;
    byGroup.fromGroupid(8);
    EXPECT_EQ(byGroup.id, 3);
}

TEST(qevClsInvoiceListTotalTest, TotalRoundsTheSumOnce)
{
    qevClsInvoiceList list;
    for (int i = 0; i < 2; ++i) {
        qevClsInvoice invoice;
        addLine(invoice, 1, 10.004);
        invoice.id = 3 + 2 * i;
        list.addInvoice(invoice);
    }
    EXPECT_DOUBLE_EQ(list.total(), 20.01);
    qevClsInvoice nine;
    nine.id = 9;
    list.addInvoice(nine);
    EXPECT_EQ(list.IDsForQuery(), u"(3, 5, 9)"_s);
    qevClsInvoiceList one;
    qevClsInvoice four;
    four.id = 4;
    one.addInvoice(four);
    EXPECT_EQ(one.IDsForQuery(), u"(4)"_s);
}
