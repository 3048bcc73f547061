#include "quickbooks/QbLedger.h"

#include "QuickBooksFixture.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbLocalSession.h"
#include "quickbooks/QbRequestSet.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

using Kind = QbRequest::Kind;

class LedgerFileTest : public QuickBooksFixture {
protected:
    QString ledgerPath() const { return folder.filePath(u"company.ledger"_s); }

    QbResponse sendOne(const QbRequest& request)
    {
        QbRequestSet set(3, 0);
        set.append(request.kind) = request;
        return ledger->process(set).value(0);
    }

    QString customer(const QString& name)
    {
        return ledger->insert(Kind::CustomerQuery, {{QbField::name, name}});
    }

    QString account(const QString& name)
    {
        return ledger->insert(Kind::AccountQuery, {{QbField::name, name}});
    }

    QbRequest invoice(const QString& customerId, const QString& item)
    {
        QbRequest request{Kind::InvoiceAdd, {}, {}, {}, {}, {}, {}, {}};
        request.set(QbField::customerListId, customerId);
        request.set(QbField::accountListId, account(u"Receivable "_s + item));
        auto& line = request.appendLine();
        line.insert(QbField::itemFullName, item);
        line.insert(QbField::amount, u"100.00"_s);
        return request;
    }
};

struct DamagedLedger {
    const char* what;
    QByteArray text;
};

TEST_F(LedgerFileTest, ALedgerFileThatCannotBeReadIsRefusedAndKept)
{
    const DamagedLedger cases[] = {
        {"cut short", R"({"nextId": 12, "customers": [{"name": "Smi)"},
        {"not a ledger", R"([1, 2, 3])"},
        {"no next id", R"({"customers": []})"},
        {"a list that is none", R"({"nextId": 5, "accounts": {"name": "Bank"}})"},
        {"a record that is none", R"({"nextId": 5, "transactions": [7]})"},
    };
    for (const DamagedLedger& damaged : cases) {
        {
            QFile file(ledgerPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged.text);
        }
        ledger = std::make_shared<QbLedger>(ledgerPath());
        EXPECT_TRUE(ledger->openFailure().contains(ledgerPath())) << damaged.what;
        QbLocalSession session(ledger);
        try {
            session.openConnection({}, u"Trevalin DXM"_s);
            ADD_FAILURE() << damaged.what << ": the session opened";
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), QbLedger::kCannotOpenFile) << damaged.what;
            EXPECT_EQ(error.description(), ledger->openFailure()) << damaged.what;
        }
        QbRequestSet set(3, 0);
        set.append(Kind::CustomerAdd).set(QbField::name, u"Jones"_s);
        EXPECT_THROW(ledger->process(set), RaisedError) << damaged.what;
        EXPECT_THROW(ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Jones"_s}}),
                     RaisedError)
            << damaged.what;
        QFile kept(ledgerPath());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged.text) << damaged.what << ": the file was changed";
    }
}

TEST_F(LedgerFileTest, TheLinkDoesNotLoadOnALedgerThatCannotBeRead)
{
    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(QDir().mkpath(ledgerPath()));
    ledger = std::make_shared<QbLedger>(ledgerPath());
    qevClsErrorMsgs errmsgs;
    bool doPrint = false;
    EXPECT_FALSE(link().Loaded(errmsgs, doPrint));
    // The message names the ledger's path, so where its lines wrap depends
    // on the temporary folder's name.
    EXPECT_TRUE(errmsgs.Display().simplified().contains(u"cannot be opened"_s))
        << errmsgs.Display().toStdString();
    EXPECT_EQ(host.ends.size(), 1);
    EXPECT_TRUE(QFileInfo(ledgerPath()).isDir());
}

TEST_F(LedgerFileTest, AWholeLedgerIsReadBackWithItsIds)
{
    const QString smith = customer(u"Smith"_s);
    ledger->addItem(u"Used Car"_s);
    QbLedger again(ledgerPath());
    EXPECT_TRUE(again.openFailure().isEmpty());
    EXPECT_TRUE(again.find(Kind::CustomerQuery, smith).has_value());
    EXPECT_TRUE(again.holdsItem(u"used car"_s));
    EXPECT_NE(again.insert(Kind::CustomerQuery, {{QbField::name, u"Jones"_s}}), smith);
}

// A field given as an empty text holds nothing in the company file (the
// package keeps no empty field) and reads back as the empty text, beside a
// filled one, also after a change empties it.
TEST_F(LedgerFileTest, EmptyFieldsReadBackEmpty)
{
    const QString smith =
        ledger->insert(Kind::CustomerQuery, {{QbField::name, u"Smith"_s}, {u"Phone"_s, QString()}});
    QbLedger again(ledgerPath());
    const std::optional<QbRecord> read = again.find(Kind::CustomerQuery, smith);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->fields.value(QbField::name), u"Smith"_s);
    EXPECT_EQ(read->value(u"Phone"_s), QString());
    ASSERT_TRUE(ledger->change(Kind::CustomerQuery, smith, {{QbField::name, QString()}}));
    QbLedger third(ledgerPath());
    EXPECT_EQ(third.find(Kind::CustomerQuery, smith)->value(QbField::name), QString());
}

TEST_F(LedgerFileTest, AnAccountWithoutANameIsRefused)
{
    for (const QString& name : {QString(), u"   "_s}) {
        QbRequest request{Kind::AccountAdd, {}, {}, {}, {}, {}, {}, {}};
        request.set(QbField::name, name);
        request.set(QbField::accountType, u"8"_s);
        const QbResponse response = sendOne(request);
        EXPECT_EQ(response.statusCode, QbLedger::kMissingElement);
        EXPECT_FALSE(response.hasRecord());
    }
    EXPECT_TRUE(ledger->records(Kind::AccountQuery).isEmpty());
}

TEST_F(LedgerFileTest, AJournalEntryThatDoesNotBalanceIsRefused)
{
    const QString cash = account(u"Cash"_s);
    const QString sales = account(u"Sales"_s);
    struct Entry {
        const char16_t* debit;
        const char16_t* credit;
        qint32 status;
    } entries[] = {{u"100.00", u"90.00", QbLedger::kErrorSaving},
                   {u"100.00", u"100.01", QbLedger::kErrorSaving},
                   {u"100.00", u"100.00", 0}};
    for (const Entry& entry : entries) {
        QbRequest request{Kind::JournalEntryAdd, {}, {}, {}, {}, {}, {}, {}};
        auto& debit = request.appendLine();
        debit.insert(QbField::lineKind, u"debit"_s);
        debit.insert(QbField::amount, QString::fromUtf16(entry.debit));
        debit.insert(QbField::accountListId, cash);
        auto& credit = request.appendLine();
        credit.insert(QbField::lineKind, u"credit"_s);
        credit.insert(QbField::amount, QString::fromUtf16(entry.credit));
        credit.insert(QbField::accountListId, sales);
        EXPECT_EQ(sendOne(request).statusCode, entry.status)
            << QString::fromUtf16(entry.credit).toStdString();
    }
    EXPECT_EQ(ledger->records(Kind::TxnQuery).size(), 1);
}

TEST_F(LedgerFileTest, AnInvoiceLineOfAnItemTheLedgerDoesNotHoldIsRefused)
{
    const QString smith = customer(u"Smith"_s);
    const QbResponse refused = sendOne(invoice(smith, u"Used Car"_s));
    EXPECT_EQ(refused.statusCode, QbLedger::kInvalidReference);
    EXPECT_TRUE(refused.statusMessage.contains(u"Used Car"_s));
    EXPECT_TRUE(ledger->records(Kind::TxnQuery).isEmpty());
    ledger->addItem(u"Used Car"_s);
    EXPECT_EQ(sendOne(invoice(smith, u"Used Car"_s)).statusCode, 0);
}

TEST_F(LedgerFileTest, ACustomerWithTransactionsIsNotDeleted)
{
    ledger->addItem(u"Used Car"_s);
    const QString smith = customer(u"Smith"_s);
    const QString jones = customer(u"Jones"_s);
    ASSERT_EQ(sendOne(invoice(smith, u"Used Car"_s)).statusCode, 0);
    for (const auto& [id, status] : {std::pair{smith, QbLedger::kCannotDelete}, {jones, 0}}) {
        QbRequest removal{Kind::ListDel, {}, {}, {}, {}, {}, {}, {}};
        removal.set(QbField::listType, u"4"_s);
        removal.set(QbField::listId, id);
        EXPECT_EQ(sendOne(removal).statusCode, status);
    }
    EXPECT_TRUE(ledger->find(Kind::CustomerQuery, smith).has_value());
    EXPECT_FALSE(ledger->find(Kind::CustomerQuery, jones).has_value());
}

TEST_F(LedgerFileTest, OnlyTheLastFewRequestSetsAreKept)
{
    const qint32 sets = qint32(QbLedger::kSetsKept) + 8;
    for (qint32 i = 0; i < sets; ++i) {
        QbRequestSet set(3, 0);
        set.append(Kind::CustomerQuery).listIds.append(QString::number(i));
        set.append(Kind::AccountQuery);
        ledger->process(set);
    }
    EXPECT_EQ(ledger->sentSets().size(), sets);
    EXPECT_EQ(ledger->requestsSent(), 2 * sets);
    qsizetype kept = 0;
    for (const QbRequestSet& set : ledger->sentSets()) {
        (void)set;
        ++kept;
    }
    EXPECT_EQ(kept, QbLedger::kSetsKept);
    EXPECT_EQ(ledger->sentSets().last().requests().at(0).listIds.at(0), QString::number(sets - 1));
    EXPECT_EQ(ledger->sentSets().at(sets - 1).requests().at(0).listIds.at(0),
              QString::number(sets - 1));
}

} // namespace
