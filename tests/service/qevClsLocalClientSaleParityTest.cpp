#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoopbackFixture.h"
#include "service/ParitySide.h"
#include "service/WorkstationSale.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/StoredSale.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

// A note sale added through the stand-alone facade on one fresh database
// and through the networked client and a loopback server on another: the
// rows stored are the same, money to the cent. (The networked caller keeps
// its deal as it sent it: an accepted sale's reply is read for its first
// argument alone.)

namespace {

// The rows a note sale writes, each as one line: amounts to the cent,
// points in time by their day (the moment differs between two runs).
const QStringList kSaleParityStatements{
    QStringLiteral("SELECT * FROM tblDeal ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblNote ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblcustaccts ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblBuyerDeals ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblStatusChange ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblPaymentGroup ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblPayment ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblPaymentLines ORDER BY 1"),
    QStringLiteral("SELECT * FROM tblJournalEntry ORDER BY 1"),
};

struct SaleParityRun {
    bool stored = false;
    QString errors;
    qint64 stock = 0;
    QStringList rows;
    qsizetype payments = 0;
};

// The note sale through the operations, on the database in use now.
SaleParityRun sellNoteThrough(qevClsVoreOperations& ops, DbConnection& db)
{
    StoredSale books(db);
    books.bindEveryPostingRole();
    const qint32 stock = books.addCar(QStringLiteral("3VWFE21C04M000001"));
    qevClsErrorMsgs errors;
    auto sale = workstationSaleOf(stock, 3, errors);
    WorkstationSalePayment taker;
    bool stopped = false;
    SaleParityRun run;
    run.stored = ops.addDeal(*sale, 1, errors, taker, nullptr, stopped);
    run.errors = errors.Display();
    run.stock = sale->stocknum();
    run.payments = taker.requests.size();
    for (const QString& statement : kSaleParityStatements) {
        for (const QVariantList& row : db.readRows(statement)) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells << ParitySide::cellText(cell);
            run.rows << statement.section(QLatin1Char(' '), 3, 3) + QStringLiteral(": ") +
                            cells.join(QLatin1Char('|'));
        }
    }
    return run;
}

class LocalClientSaleParity : public LoopbackFixture {
protected:
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current().path();
        DataFolder::setCurrent(m_folder.path());
    }
    void TearDown() override
    {
        DataFolder::setCurrent(m_previousFolder);
        LoopbackFixture::TearDown();
    }

    FakePreviewPort previews;

private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
};

} // namespace

TEST_F(LocalClientSaleParity, ANoteSaleStoresAndAnswersAsTheFacadeDoes)
{
    const auto connection = db.connect();
    const SaleParityRun networkedRun = sellNoteThrough(*networked, *connection);
    // The server reads its database while it runs: it goes before the
    // facade alone works on a fresh database of its own.
    networked.reset();
    server.reset();
    SaleParityRun direct;
    {
        TestDatabase own;
        qevClsVoreClient facade;
        const auto ownConnection = own.connect();
        direct = sellNoteThrough(facade, *ownConnection);
    }

    ASSERT_TRUE(direct.stored) << direct.errors.toStdString();
    EXPECT_TRUE(networkedRun.stored) << networkedRun.errors.toStdString();
    EXPECT_EQ(networkedRun.errors, direct.errors);
    EXPECT_EQ(direct.payments, 1);
    EXPECT_EQ(networkedRun.payments, direct.payments);
    EXPECT_EQ(networkedRun.stock, direct.stock);
    ASSERT_FALSE(direct.rows.isEmpty());
    EXPECT_EQ(networkedRun.rows.join(QLatin1Char('\n')).toStdString(),
              direct.rows.join(QLatin1Char('\n')).toStdString());
}
