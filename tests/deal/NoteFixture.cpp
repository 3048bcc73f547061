#include "NoteFixture.h"

#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

using namespace Qt::Literals::StringLiterals;

QStringList NoteTest::messages(const qevClsErrorMsgs& errors)
{
    QStringList result;
    for (const auto& message : errors.NewEnum())
        result.append(message->ErrorMsg());
    return result;
}

void NoteTest::SetUp()
{
    db = std::make_unique<TestDatabase>();
    figures = std::make_shared<FixedDealFigures>();
    figures->taxRate = 0.07;
}

std::unique_ptr<qevClsAccountTable> NoteTest::noteOf(const NoteTerms& terms) const
{
    auto note = std::make_unique<qevClsAccountTable>();
    note->setDealFigures(figures);
    note->setStocknum(terms.stock);
    note->setAmountFinanced(terms.amountFinanced);
    note->setPayment(terms.payment);
    note->setPaymentPT(terms.paymentPT);
    note->setAprPT(terms.aprPT);
    note->setApr(terms.aprPT);
    note->setNumberOfPayments(terms.count);
    note->setPaymentsPerYear(terms.perYear);
    note->setContractDate(terms.contractDate);
    note->setFirstPaymentDate(terms.firstPayment);
    return note;
}

std::unique_ptr<qevClsAccountTable> NoteTest::addNote(const NoteTerms& terms)
{
    auto note = noteOf(terms);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(
        note->addToDB(terms.down, terms.deferred, terms.itemized, terms.salesTax, errors, false))
        << errors.Display().toStdString();
    return note;
}

QList<NoteRow> NoteTest::rows(qint32 stock) const
{
    return NoteRows(Module1::getDatabase(), stock).rows();
}

NoteRow NoteTest::row(qint32 stock, double number) const
{
    for (const NoteRow& r : rows(stock))
        if (qAbs(r.number - number) < 1e-9)
            return r;
    ADD_FAILURE() << "no row " << number;
    return {};
}

NotePaymentFigures NoteTest::pay(qevClsAccountTable& note, double amount, const QDate& date,
                                 bool specialCredit)
{
    NotePaymentFigures result;
    QDate paid = date;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(note.makePayment(amount, paid, 0, 0, result.carPrincipalPaid,
                                 result.itemizedPrincipalPaid, result.interestPaid, result.taxPaid,
                                 specialCredit, result.deferredTax, errors))
        << errors.Display().toStdString();
    return result;
}

qint64 NoteTest::count(const QString& table, const QString& condition,
                       const QVariantList& values) const
{
    QString statement = u"SELECT COUNT(*) FROM "_s + table;
    if (!condition.isEmpty())
        statement += u" WHERE "_s + condition;
    return DbValue::toLong(Module1::getDatabase()->scalar(statement, values));
}

void NoteTest::execute(const QString& statement, const QVariantList& values) const
{
    Module1::getDatabase()->execute(statement, values);
}
