#include "deal/CashSaleFile.h"

#include "CashSaleTradeIns.h"
#include "DealFixture.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// The file that keeps an unfinished cash sale.

namespace {

class CashSaleFileTest : public DealTest {
protected:
    std::unique_ptr<qevClsDeal> unfinishedSale()
    {
        auto deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
        deal->itemized().setAmount(qevClsItemizedCharges::LicenseFeeCode, 65);
        deal->itemized().setAmount(qevClsItemizedCharges::TitleFeeCode, 33);
        deal->setSellDate(QDate(2026, 3, 1));
        addCashSaleTradeIn(*deal, QStringLiteral("2T1BR32E05C000001"), 2000, 500);
        return deal;
    }
    QStringList childNames(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        document.setContent(&file);
        QStringList names;
        for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            names.append(child.tagName());
        return names;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(CashSaleFileTest, ASavedSaleReadsBackEqualWithItsElementsInOrder)
{
    auto deal = unfinishedSale();
    const CashSaleFile file(folder.path());
    QString reason;
    ASSERT_TRUE(file.write(*deal, &reason)) << reason.toStdString();
    const QString path = file.path(deal->stocknum());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("BOS%1.xml").arg(deal->stocknum()));
    const QStringList names = childNames(path);
    const QStringList expectedStart{
        QStringLiteral("qevClsBuyer"),       QStringLiteral("qevClsAcctTable"),
        QStringLiteral("qevClsMiscTable"),   QStringLiteral("qevClsItemizedCharges"),
        QStringLiteral("qevClsTradeInList"), QStringLiteral("qevClsPaymentGroup"),
        QStringLiteral("qevClsInvoice"),     QStringLiteral("cogsJE"),
        QStringLiteral("depositJE"),         QStringLiteral("closedJENote"),
        QStringLiteral("closedJEAR"),        QStringLiteral("blueBook"),
        QStringLiteral("tradeJE"),           QStringLiteral("tradeBad"),
        QStringLiteral("qevClsEmployee"),    QStringLiteral("qevClsCar"),
        QStringLiteral("restocked"),         QStringLiteral("dealtype")};
    EXPECT_EQ(names.mid(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(names.last(), QStringLiteral("DownPrice"));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().startsWith("<?xml version=\"1.0\"?>"));

    qevClsDeal back;
    ASSERT_TRUE(CashSaleFile::read(path, back, &reason)) << reason.toStdString();
    EXPECT_EQ(back.stocknum(), deal->stocknum());
    EXPECT_EQ(back.DealType(), QStringLiteral("Retail"));
    EXPECT_EQ(back.DealTypeID(), 1);
    EXPECT_EQ(back.SellDate(), QDate(2026, 3, 1));
    EXPECT_EQ(back.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
    EXPECT_EQ(back.car().Vin(), deal->car().Vin());
    ASSERT_EQ(back.TradeIn().Count(), 1);
    EXPECT_EQ(back.TradeIn().item(1)->theTradeIn().Vin(), QStringLiteral("2T1BR32E05C000001"));
    EXPECT_NEAR(back.TradeIn().NetCredit(), 1500.00, 0.005);
    EXPECT_NEAR(back.itemized().LicenseFee(), 65.00, 0.005);
    EXPECT_NEAR(back.itemized().TitleFee(), 33.00, 0.005);
    EXPECT_NEAR(back.Price(), 10000.00, 0.005);
}

TEST_F(CashSaleFileTest, OnlyANameBeginningWithCapitalBosIsACashSaleFile)
{
    EXPECT_TRUE(CashSaleFile::isCashSaleFile(QStringLiteral("BOS1234.xml")));
    EXPECT_TRUE(CashSaleFile::isCashSaleFile(QStringLiteral("/some/folder/BOS1234.xml")));
    EXPECT_FALSE(CashSaleFile::isCashSaleFile(QStringLiteral("bos1234.xml")));
    EXPECT_FALSE(CashSaleFile::isCashSaleFile(QStringLiteral("1234.xml")));
}

TEST_F(CashSaleFileTest, AFileThatIsNoCashSaleIsToldAndLeftAlone)
{
    const QString wrongRoot = QDir(folder.path()).filePath(QStringLiteral("BOS1.xml"));
    QFile contract(wrongRoot);
    ASSERT_TRUE(contract.open(QIODevice::WriteOnly));
    contract.write("<?xml version=\"1.0\"?><contract/>");
    contract.close();
    const QString broken = QDir(folder.path()).filePath(QStringLiteral("BOS2.xml"));
    QFile half(broken);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write("<?xml version=\"1.0\"?><BOS><qevClsBuyer>");
    half.close();
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {wrongRoot,
         QStringLiteral("The saved cash deal %1 cannot be read: The deal is cut off: it has no "
                        "\"cogsJE\" element.")
             .arg(wrongRoot)},
        {broken, QStringLiteral("The saved cash deal %1 cannot be read.").arg(broken)},
    };
    for (const auto& c : cases) {
        qevClsDeal deal;
        QString reason;
        EXPECT_FALSE(CashSaleFile::read(c.path, deal, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_TRUE(QFile::exists(c.path));
    }
}

TEST_F(CashSaleFileTest, AFailedWriteKeepsTheOlderFile)
{
    auto deal = unfinishedSale();
    const CashSaleFile file(folder.path());
    QString reason;
    ASSERT_TRUE(file.write(*deal, &reason));
    const QString path = file.path(deal->stocknum());
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray older = before.readAll();
    before.close();
    // A folder in which no new file can be made: read-only, and for a test
    // run with every right also marked unchangeable.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool unchangeable =
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder.path()}) == 0;
    deal->setPrice(12000);
    const bool written = file.write(*deal, &reason);
    if (unchangeable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder.path()});
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written)
        GTEST_SKIP() << "the folder stays writable for this user";
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The deal could not be saved as ")));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), older);
    file.remove(deal->stocknum());
    EXPECT_FALSE(QFile::exists(path));
    file.remove(deal->stocknum());
}

TEST_F(CashSaleFileTest, TheRootElementsNameIsNotLookedAt)
{
    auto deal = unfinishedSale();
    const CashSaleFile file(folder.path());
    QString reason;
    ASSERT_TRUE(file.write(*deal, &reason)) << reason.toStdString();
    const QString path = file.path(deal->stocknum());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray text = saved.readAll();
    saved.close();
    text.replace("<BOS>", "<qevClsDeal>").replace("</BOS>", "</qevClsDeal>");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    saved.write(text);
    saved.close();
    qevClsDeal back;
    ASSERT_TRUE(CashSaleFile::read(path, back, &reason)) << reason.toStdString();
    EXPECT_EQ(back.stocknum(), deal->stocknum());
    EXPECT_NEAR(back.TradeIn().NetCredit(), 1500.00, 0.005);
}
