#include "NoteFixture.h"
#include "qevClsAccountTableTestPeer.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

TEST_F(NoteTest, OpeningRowTaxFollowsTheShareOfTheAmountFinanced)
{
    struct Case {
        double down, deferred, itemized, tradeInPayoff, payment, expectedTax;
    };
    // Financed 10,000, sales tax amount 600. Itemized 1,000 + trade-in
    // payoff 200 = 1,200, of it 800 covered by down and deferred: 400
    // uncovered, so the tax is (10,000 - 400) / 9,600 of 600.
    const Case cases[] = {
        {500, 300, 1000, 200, 400, 600.00},
        {1000, 300, 1000, 0, 400, 600 * 10000.0 / 10300.0},
        {0, 0, 0, 0, 412, 0},
    };
    qint32 stock = 300;
    for (const Case& c : cases) {
        if (c.tradeInPayoff > 0)
            execute(u"INSERT INTO tblTradeIns (ID, Stock_Number, Trade_Stock_Number, "
                    u"Trade_In_Payoff) VALUES (?, ?, 9, ?)"_s,
                    {stock, stock, c.tradeInPayoff});
        NoteTerms terms;
        terms.stock = stock;
        terms.amountFinanced = 10000;
        terms.paymentPT = 412;
        terms.payment = c.payment;
        terms.salesTax = 600;
        terms.down = c.down;
        terms.deferred = c.deferred;
        terms.itemized = c.itemized;
        addNote(terms);
        const NoteRow opening = row(stock, 0);
        EXPECT_CENTS(opening.totalTax, c.expectedTax) << stock;
        EXPECT_CENTS(opening.principal + opening.totalTax, 10000.00) << stock;
        ++stock;
    }
}

TEST_F(NoteTest, IdealInterestRunsFromDueDateToDueDate)
{
    addNote();
    const QList<NoteRow> all = rows(101);
    ASSERT_EQ(all.size(), 25);
    // Installment 1: 31 days on 5,000 at 20 %.
    EXPECT_CENTS(all[1].idealInterest, 5000 * 0.2 * 31 / 365);
    EXPECT_CENTS(all[1].idealCumlativeInterest, all[1].idealInterest);
    EXPECT_CENTS(all[2].idealCumlativeInterest, all[1].idealInterest + all[2].idealInterest);
    for (qsizetype i = 1; i < all.size(); ++i) {
        EXPECT_FALSE(all[i].paid());
        EXPECT_EQ(all[i].pmtAmt, 0.0);
        EXPECT_EQ(all[i].principal, 0.0);
        EXPECT_EQ(all[i].pmtDate, QDate(2024, 1, 1).addMonths(int(i)));
    }
}

TEST_F(NoteTest, SaveRefusesTermsThatCannotGiveATableAndStoresNothing)
{
    struct Case {
        qint16 count, perYear;
        double amountFinanced;
        QString message;
    };
    const Case cases[] = {
        {0, 12, 5000, u"Number of payments cannot be 0"_s},
        {24, 12, 0, u"Principal cannot be 0 "_s},
    };
    for (const Case& c : cases) {
        NoteTerms terms;
        terms.count = c.count;
        terms.perYear = c.perYear;
        terms.amountFinanced = c.amountFinanced;
        terms.payment = terms.paymentPT; // no tax: principal is the amount
        auto note = noteOf(terms);
        qevClsErrorMsgs errors;
        EXPECT_FALSE(note->addToDB(0, 0, 0, 0, errors, false));
        EXPECT_EQ(messages(errors), QStringList{c.message});
        EXPECT_EQ(count(u"tblcustaccts"_s), 0);
        EXPECT_EQ(count(u"tblNote"_s), 0);
    }
}

// Installments a year that no frequency row carries are stored with the
// frequency id -1; such a note is then not found by its load.
TEST_F(NoteTest, SaveOfAnUnknownFrequencyStoresMinusOne)
{
    NoteTerms terms;
    terms.perYear = 13;
    auto note = noteOf(terms);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note->addToDB(0, 0, 0, 327.10, errors, false)) << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(count(u"tblNote"_s, u"Stock_Number = 101 AND Frequency_ID = -1"_s), 1);
    EXPECT_EQ(count(u"tblcustaccts"_s, u"stocknum = 101"_s), 25);
    qevClsAccountTable loaded;
    loaded.fromStock(101);
    EXPECT_EQ(loaded.stocknum(), 0);
}

TEST_F(NoteTest, SavedNoteLoadsBackAndASecondSaveReplacesIt)
{
    NoteTerms terms;
    terms.perYear = 26;
    auto note = addNote(terms);
    auto paid = addNote(); // the same stock number again, monthly now
    pay(*paid, 300, QDate(2024, 2, 1));
    auto again = addNote();
    EXPECT_EQ(count(u"tblNote"_s), 1);
    EXPECT_EQ(count(u"tblcustaccts"_s), 25);
    EXPECT_FALSE(row(101, 1).paid()) << "a full save starts the table again";

    qevClsAccountTable loaded;
    loaded.fromStock(101);
    EXPECT_EQ(loaded.stocknum(), 101);
    EXPECT_EQ(loaded.lateHandler().stocknum(), 101);
    EXPECT_EQ(loaded.PaymentsPerYear(), 12);
    EXPECT_EQ(loaded.NumberOfPayments(), 24);
    EXPECT_CENTS(loaded.paymentPT(), 300.00);
    EXPECT_CENTS(loaded.Payment(), 290.00);
    EXPECT_CENTS(loaded.AmountFinanced(), 5000.00);
    EXPECT_EQ(loaded.AprPT(), 0.2);
    EXPECT_EQ(loaded.firstPaymentDate(), QDate(2024, 2, 1));
}

TEST_F(NoteTest, StoredNoteWithAnUnknownFrequencyIsNotFound)
{
    addNote();
    execute(u"UPDATE tblNote SET Frequency_ID = 77 WHERE Stock_Number = 101"_s);
    qevClsAccountTable loaded;
    loaded.setStocknum(55);
    loaded.setPaymentsPerYear(26);
    loaded.setAmountFinanced(10);
    loaded.fromStock(101);
    EXPECT_EQ(loaded.stocknum(), 55);
    EXPECT_CENTS(loaded.AmountFinanced(), 10.00);
    EXPECT_EQ(loaded.PaymentsPerYear(), 26) << "kept as it was";

    qevClsAccountTable missing;
    missing.setStocknum(55);
    missing.fromStock(999);
    EXPECT_EQ(missing.stocknum(), 55);
}

// An empty term reaches the caller as an error; an empty second due date
// only leaves the one the note holds.
TEST_F(NoteTest, AnEmptyTermOfAStoredNoteIsAnError)
{
    addNote();
    const char* const columns[] = {
        "Car_Payment_Due_Amount",      "Car_Payment_Plus_Tax_Payment",
        "Add_On_Interest_Percentage_Rate", "Annual_Percentage_Rate_of_Interest",
        "Initial_Principal",           "First_Payment_Date",
        "Contracted_Number_of_Payments", "Annual_Percentage_Rate_of_Interest_Plus_Tax"};
    for (const char* column : columns) {
        SCOPED_TRACE(column);
        execute(u"UPDATE tblNote SET "_s + QLatin1String(column) +
                u" = NULL WHERE Stock_Number = 101"_s);
        qevClsAccountTable loaded;
        EXPECT_THROW(loaded.fromStock(101), RaisedError);
        addNote();
    }
    execute(u"UPDATE tblNote SET Second_Payment_Date = NULL WHERE Stock_Number = 101"_s);
    qevClsAccountTable loaded;
    loaded.setSecondPaymentDate(QDate(2024, 2, 15));
    EXPECT_NO_THROW(loaded.fromStock(101));
    EXPECT_EQ(loaded.SecondPaymentDate(), QDate(2024, 2, 15));
    EXPECT_EQ(loaded.stocknum(), 101);
}

TEST_F(NoteTest, SaveOverANoteRowHeldByAnotherWorkstationChangesNothing)
{
    addNote();
    execute(u"UPDATE tblNote SET Locked_By = 'OTHER-PC' WHERE Stock_Number = 101"_s);
    NoteTerms terms;
    terms.count = 12;
    auto note = noteOf(terms);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(note->addToDB(0, 0, 0, 327.10, errors, false));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(count(u"tblcustaccts"_s), 25) << "the old table stays";
}

namespace {

// A trigger, named after the test's case, that refuses every write of the
// kind ("INSERT", "UPDATE OF column") to the table.
void refuseWrites(TestDatabase& db, const QString& name, const QString& kind,
                  const QString& table)
{
    const auto connection = db.connect();
    if (db.engine() == SqlEngine::Sqlite) {
        connection->execute(u"CREATE TRIGGER "_s + name + u" BEFORE "_s + kind + u" ON "_s +
                            table + u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
        return;
    }
    connection->execute(u"CREATE FUNCTION "_s + name +
                        u"() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused by the test'; "
                        u"END $$ LANGUAGE plpgsql"_s);
    connection->execute(u"CREATE TRIGGER "_s + name + u" BEFORE "_s + kind + u" ON "_s + table +
                        u" FOR EACH ROW EXECUTE FUNCTION "_s + name + u"()"_s);
}

} // namespace

TEST_F(NoteTest, ADatabaseErrorOfANewSaveGivesTheMessageOfItsStep)
{
    struct Case {
        const char* what;
        QString trigger, kind, table;
        QString message;
    };
    const QString designMode = u"Table tblNote is Open in design mode.  Please close it."_s;
    const QString updating =
        u"Error updating Note information, please check the values and try again."_s;
    // The refusals add up: the row that cannot be added fails before any
    // write of its terms.
    const Case cases[] = {
        {"writing the terms", u"test_refuse_terms"_s, u"UPDATE OF Initial_Principal"_s,
         u"tblNote"_s, updating},
        {"adding the row", u"test_refuse_row"_s, u"INSERT"_s, u"tblNote"_s, designMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        refuseWrites(*db, c.trigger, c.kind, c.table);
        auto note = noteOf({});
        qevClsErrorMsgs errors;
        EXPECT_FALSE(note->addToDB(0, 0, 0, 327.10, errors, false));
        EXPECT_EQ(messages(errors), QStringList{c.message});
    }
}

TEST_F(NoteTest, TheFrequencyLookUpIsAStepOfTheNewRow)
{
    // The installment table is built first; the look-up that fails then
    // gives the message of the steps that add the row.
    execute(u"ALTER TABLE tblPaymentFrequency RENAME TO tblPaymentFrequencyAside"_s);
    auto note = noteOf({});
    qevClsErrorMsgs errors;
    EXPECT_FALSE(note->addToDB(0, 0, 0, 327.10, errors, false));
    EXPECT_EQ(messages(errors),
              QStringList{u"Table tblNote is Open in design mode.  Please close it."_s});
}

TEST_F(NoteTest, ADatabaseErrorOfAnEditOnlySaveReachesTheCaller)
{
    auto note = addNote();
    refuseWrites(*db, u"test_refuse_late"_s, u"UPDATE OF Late_rate"_s, u"tblNote"_s);
    note->setLateRate(0.04);
    qevClsErrorMsgs errors;
    EXPECT_THROW(note->addToDB(0, 0, 0, 0, errors, true), DbException);
    EXPECT_TRUE(errors.isEmpty()) << errors.Display().toStdString();
}

TEST_F(NoteTest, EditSaveWritesLateSettingsAndInsuranceOnly)
{
    auto note = addNote();
    note->setLateRate(0.04);
    note->setMinLateDays(16);
    note->setMinLateAmount(25);
    note->setChargeLateFees(true);
    note->setAmountFinanced(1);
    note->insuranceInfo().setAgentName(u"Ann Agent"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(note->addToDB(0, 0, 0, 0, errors, true)) << errors.Display().toStdString();
    EXPECT_EQ(count(u"tblNote"_s, u"Late_rate = 0.04 AND Late_Day_Count = 16 AND "
                                  u"Min_Due_Late_Amt = 25 AND Initial_Principal = 5000"_s),
              1);
    EXPECT_EQ(count(u"tblInsurance"_s, u"Stock_Number = 101 AND Agency = 'Ann Agent'"_s), 1);

    auto stray = noteOf({.stock = 404});
    qevClsErrorMsgs refused;
    EXPECT_FALSE(stray->addToDB(0, 0, 0, 0, refused, true));
    EXPECT_EQ(messages(refused), QStringList{u"There is no note stored for stock number 404."_s});
    EXPECT_EQ(count(u"tblInsurance"_s, u"Stock_Number = 404"_s), 0);
}

TEST_F(NoteTest, VerifyChecksInsuranceThenTheLegalLateLimits)
{
    auto note = noteOf({});
    note->insuranceInfo().setAgentName(u"Ann"_s);
    note->insuranceInfo().AgentPhone().setNumber(u"(555) 123-4567"_s);
    struct Case {
        double rate;
        qint16 days;
        QStringList messages;
    };
    const Case cases[] = {
        {0.05, 15, {}},
        {0.0501, 15, {u"Late rate must be less than 0.05"_s}},
        {0.05, 14, {u"Late fees cannot accrue until 15 days late."_s}},
        {0.06,
         3,
         {u"Late rate must be less than 0.05"_s, u"Late fees cannot accrue until 15 days late."_s}},
    };
    for (const Case& c : cases) {
        note->setLateRate(c.rate);
        note->setMinLateDays(c.days);
        qevClsErrorMsgs errors;
        EXPECT_EQ(note->verifyClass(errors, true), c.messages.isEmpty());
        EXPECT_EQ(messages(errors), c.messages);
        qevClsErrorMsgs unchecked;
        EXPECT_TRUE(note->verifyClass(unchecked, false));
    }
    // Legal days stored as 2.5 and 3.5 are taken as 2 and 4.
    execute(u"UPDATE tblInitialValues SET legalLateDays = 2.5"_s);
    note->setLateRate(0);
    note->setMinLateDays(2);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note->verifyClass(errors, true));
    execute(u"UPDATE tblInitialValues SET legalLateDays = 3.5"_s);
    note->setMinLateDays(3);
    EXPECT_FALSE(note->verifyClass(errors, true));
}

// A new note holds the zero day (30 December 1899) in its dates, as the
// file readers give a date that is not there, and 0 in its numbers.
TEST_F(NoteTest, ANewNoteHoldsTheZeroDayInItsDatesAndZeroInItsNumbers)
{
    const qevClsAccountTable note;
    const QDate zeroDay(1899, 12, 30);
    EXPECT_EQ(note.ContractDate(), zeroDay);
    EXPECT_EQ(note.firstPaymentDate(), zeroDay);
    EXPECT_EQ(note.SecondPaymentDate(), zeroDay);
    EXPECT_EQ(note.stocknum(), 0);
    EXPECT_EQ(note.NumberOfPayments(), 0);
    EXPECT_EQ(note.PaymentsPerYear(), 0);
    EXPECT_EQ(note.AmountFinanced(), 0.0);
    EXPECT_EQ(note.paymentPT(), 0.0);
    EXPECT_FALSE(note.chargeLateFees());
}

TEST_F(NoteTest, XmlFormCarriesTermsLateSettingsStatusAndInsurance)
{
    auto note = noteOf({});
    note->setSecondPaymentDate(QDate(2024, 2, 15));
    note->setAddOn(0.1);
    note->setFrequencyID(1);
    note->setRemainingPrincipal(4321.5);
    note->setLateRate(0.05);
    note->setMinLateAmount(10);
    note->setMinLateDays(12);
    note->setChargeLateFees(true);
    note->setLoadAcct(true);
    note->Status().setStatusID(7);
    note->Status().setCurrentStatus(u"Repossessed"_s);
    note->insuranceInfo().setPolicyNumber(u"P-1"_s);
    const QString text = note->ToString();
    EXPECT_TRUE(text.startsWith(u"<qevClsAcctTable><qevClsInsuranceInfo>"_s)) << text.toStdString();

    qevClsAccountTable back;
    back.FromString(text);
    EXPECT_EQ(back.ToString(), text);
    EXPECT_EQ(back.stocknum(), 101);
    EXPECT_EQ(back.lateHandler().stocknum(), 101);
    EXPECT_EQ(back.SecondPaymentDate(), QDate(2024, 2, 15));
    EXPECT_EQ(back.Status().StatusID(), 7);
    EXPECT_EQ(back.insuranceInfo().PolicyNumber(), u"P-1"_s);
    EXPECT_FALSE(back.loadAcct()) << "not carried";

    qevClsAccountTable sparse;
    sparse.FromString(u"<x><aprPT>0.25</aprPT></x>"_s);
    EXPECT_EQ(sparse.AprPT(), 0.25);
    EXPECT_EQ(sparse.AmountFinanced(), 0.0);
    EXPECT_FALSE(sparse.chargeLateFees());
}

TEST_F(NoteTest, CopyLeavesLateSettingsFrequencyAndRemainingPrincipal)
{
    auto source = noteOf({});
    source->setLateRate(0.05);
    source->setFrequencyID(3);
    source->setRemainingPrincipal(99);
    source->setClientInfoOnly(true);
    qevClsAccountTable target;
    target.setLateRate(0.01);
    target.copy(*source);
    EXPECT_EQ(target.lateRate(), 0.01);
    EXPECT_EQ(target.FrequencyID(), 0);
    EXPECT_EQ(target.remainingPrincipal(), 0.0);
    EXPECT_EQ(target.stocknum(), 101);
    EXPECT_EQ(target.lateHandler().stocknum(), 101);
    EXPECT_TRUE(target.Status().clientInfoOnly());
    EXPECT_TRUE(target.insuranceInfo().clientInfoOnly());
    EXPECT_CENTS(target.paymentPT(), 300.00);
}

TEST_F(NoteTest, FrequencyIdIsTheFirstRowOfThatManyPaymentsAYear)
{
    qevClsAccountTable note;
    const std::pair<qint16, qint32> cases[] = {{12, 1}, {24, 2}, {26, 3}, {52, 4}, {7, -1}};
    for (const auto& [perYear, id] : cases)
        EXPECT_EQ(qevClsAccountTableTestPeer::lookupFrequencyID(note, perYear), id) << perYear;
}
