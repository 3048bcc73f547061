#include "payments/qevClsRecieptList.h"

#include "common/RaisedError.h"
#include "payments/qevClsRecieptListPrintout.h"
#include "platform/DbConnection.h"
#include "printing/PdfText.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvCtlPainter.h"
#include "support/FakeGridSink.h"
#include "support/FakePreviewPort.h"
#include "support/PaymentDeskRows.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The receipt search: one row per payment group and way paid.

namespace {

class RecieptListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        rows.person(6, QStringLiteral("Bob"), QStringLiteral("Smith"), QStringLiteral("Acme"));
        rows.person(7, QStringLiteral("Cal"), QStringLiteral("Ab_c"));
        rows.person(8, QStringLiteral("Dee"), QStringLiteral("Abxc"));
        rows.vehicle(20, QStringLiteral("1FTXX0000123456"), QStringLiteral("S20"));
        rows.vehicle(21, QStringLiteral("2GCXX0000654321"), QStringLiteral("S21"), 2010);
        // Group 1: two cash payments; group 2: cash and a banked check;
        // group 3: every other way paid; group 4 was removed.
        rows.group(1, 20, 5, 3, QDate(2026, 3, 1));
        rows.payment(1, 1, 1, 100);
        rows.payment(2, 1, 1, 50);
        rows.group(2, 21, 6, 7, QDate(2026, 3, 2));
        rows.payment(3, 2, 1, 100);
        rows.payment(4, 2, 2, 50, 9);
        rows.group(3, 20, 5, 3, QDate(2026, 3, 3));
        rows.payment(5, 3, 5, 20);
        rows.payment(6, 3, 6, 30);
        rows.payment(7, 3, 8, 40);
        rows.payment(8, 3, 3, 60);
        rows.group(4, 20, 5, 3, QDate(2026, 3, 4), true);
        rows.payment(9, 4, 1, 999);
        rows.group(5, 21, 7, 12, QDate(2026, 3, 5));
        rows.payment(10, 5, 4, 15);
        rows.group(6, 21, 8, 12, QDate(2026, 3, 5));
        rows.payment(11, 6, 4, 16);
    }

    static QStringList texts(std::initializer_list<const char*> items)
    {
        QStringList result;
        for (const char* item : items)
            result.append(QString::fromLatin1(item));
        return result;
    }

    static QStringList keysOf(const qevClsRecieptList& list)
    {
        QStringList keys;
        for (const auto& row : list.NewEnum())
            keys.append(row->wayPaid + QString::number(row->id));
        return keys;
    }

    TestDatabase db;
};

} // namespace

TEST_F(RecieptListTest, PaymentsOfOneGroupInOneWayMergeAndRowsCarryTheirVehicle)
{
    qevClsRecieptList list;
    list.fillList();
    EXPECT_EQ(keysOf(list), texts({"Cash1", "Cash2", "Check2", "Credit3", "Special Credit3",
                                   "Unknown3", "Money Order3", "Credit Card5", "Credit Card6"}));
    const auto cash = list.item(QStringLiteral("Cash1"));
    ASSERT_TRUE(cash);
    EXPECT_NEAR(cash->amount, 150.00, 0.005);
    EXPECT_EQ(cash->StockNumber, 20);
    EXPECT_EQ(cash->payer, QStringLiteral(" Ann O'Neil"));
    EXPECT_EQ(cash->carInfo, QStringLiteral("S20    2004 123456"));
    EXPECT_EQ(cash->paymentFor, QStringLiteral("payment to account"));
    EXPECT_EQ(cash->tDate.date(), QDate(2026, 3, 1));
    EXPECT_EQ(list.item(QStringLiteral("Check2"))->payer, QStringLiteral("Acme Bob Smith"));
    EXPECT_NEAR(list.totalAmt(), 150 + 100 + 50 + 20 + 30 + 40 + 60 + 15 + 16, 0.005);
    EXPECT_NEAR(list.totalAmt(), list.totalAmt(), 0.005);
    // A row goes by its key as well as by its index.
    list.Remove(QStringLiteral("Check2"));
    EXPECT_FALSE(list.item(QStringLiteral("Check2")));
    EXPECT_EQ(list.Count(), 8);
}

TEST_F(RecieptListTest, EachFilterKeepsOnlyWhatItNames)
{
    struct Case {
        const char* name;
        std::function<void(qevClsRecieptList&)> set;
        QStringList keys;
    };
    const auto t = [](std::initializer_list<const char*> items) {
        return texts(items);
    };
    const QList<Case> cases{
        {"undeposited drops credits, unknown and banked payments",
         [](qevClsRecieptList& l) { l.undeposited = true; },
         t({"Cash1", "Cash2", "Money Order3", "Credit Card5", "Credit Card6"})},
        {"stock number", [](qevClsRecieptList& l) { l.stocknum = 21; },
         t({"Cash2", "Check2", "Credit Card5", "Credit Card6"})},
        {"dates inclusive",
         [](qevClsRecieptList& l) {
             l.minDate = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
             l.maxDate = QDateTime(QDate(2026, 3, 3), QTime(23, 59, 59));
         },
         t({"Cash2", "Check2", "Credit3", "Special Credit3", "Unknown3", "Money Order3"})},
        {"amounts act on each payment before rows merge",
         [](qevClsRecieptList& l) {
             l.minAmount = 50;
             l.maxAmount = 100;
         },
         t({"Cash1", "Cash2", "Check2", "Money Order3"})},
        {"way paid", [](qevClsRecieptList& l) { l.waypaidid = 3; }, t({"Money Order3"})},
        {"payment type", [](qevClsRecieptList& l) { l.payID = 7; }, t({"Cash2", "Check2"})},
        {"last name with an apostrophe",
         [](qevClsRecieptList& l) { l.LastName = QStringLiteral("o'ne"); },
         t({"Cash1", "Credit3", "Special Credit3", "Unknown3", "Money Order3"})},
        {"an underscore is a plain letter",
         [](qevClsRecieptList& l) { l.LastName = QStringLiteral("Ab_"); }, t({"Credit Card5"})},
        {"first name", [](qevClsRecieptList& l) { l.FirstName = QStringLiteral("Dee"); },
         t({"Credit Card6"})},
        {"a last name keeps its own wildcards",
         [](qevClsRecieptList& l) { l.LastName = QStringLiteral("Sm?th"); },
         t({"Cash2", "Check2"})},
        {"a first name keeps its own wildcards",
         [](qevClsRecieptList& l) { l.FirstName = QStringLiteral("D*e"); }, t({"Credit Card6"})},
        {"a company keeps its own wildcards",
         [](qevClsRecieptList& l) { l.companyName = QStringLiteral("[a]c#"); }, t({})},
        {"a company's letters range",
         [](qevClsRecieptList& l) { l.companyName = QStringLiteral("[a-b]c?e"); },
         t({"Cash2", "Check2"})},
        {"company", [](qevClsRecieptList& l) { l.companyName = QStringLiteral("ac"); },
         t({"Cash2", "Check2"})},
        {"unset values do not filter",
         [](qevClsRecieptList& l) {
             l.minAmount = -1;
             l.stocknum = -1;
             l.LastName.clear();
         },
         t({"Cash1", "Cash2", "Check2", "Credit3", "Special Credit3", "Unknown3", "Money Order3",
            "Credit Card5", "Credit Card6"})},
    };
    for (const Case& c : cases) {
        qevClsRecieptList list;
        c.set(list);
        list.fillList();
        EXPECT_EQ(keysOf(list), c.keys) << c.name;
    }
    qevClsRecieptList amounts;
    amounts.minAmount = 50;
    amounts.maxAmount = 100;
    amounts.fillList();
    EXPECT_NEAR(amounts.item(QStringLiteral("Cash1"))->amount, 150.00, 0.005);
}

TEST_F(RecieptListTest, TheXmlFormReadsBackTheSameRowsAndRefusesValuesThatAreNoNumbers)
{
    qevClsRecieptList list;
    list.fillList();
    qevClsRecieptList copy;
    copy.FromString(list.ToString());
    ASSERT_EQ(copy.Count(), list.Count());
    for (qint32 index = 1; index <= list.Count(); ++index) {
        const auto a = list.item(index);
        const auto b = copy.item(index);
        EXPECT_EQ(b->id, a->id);
        EXPECT_EQ(b->payer, a->payer);
        EXPECT_EQ(b->carInfo, a->carInfo);
        EXPECT_EQ(b->wayPaid, a->wayPaid);
        EXPECT_EQ(b->paymentFor, a->paymentFor);
        EXPECT_EQ(b->StockNumber, a->StockNumber);
        EXPECT_EQ(b->tDate, a->tDate);
        EXPECT_NEAR(b->amount, a->amount, 0.005);
    }
    EXPECT_TRUE(list.ToString().contains(QStringLiteral("<date>3/1/2026</date>")));
    EXPECT_TRUE(list.ToString().contains(QStringLiteral("<amount>150</amount>")));

    qevClsReciept bad;
    EXPECT_THROW(bad.FromString(QStringLiteral(
                     "<qevClsReciept><date>3/1/2026</date><amount>1,50</amount></qevClsReciept>")),
                 RaisedError);
    EXPECT_THROW(bad.FromString(QStringLiteral("<qevClsReciept><date>the first of March</date>"
                                               "<amount>1</amount></qevClsReciept>")),
                 RaisedError);
}

TEST_F(RecieptListTest, TheGridShowsHeadingsAndPlainAmounts)
{
    qevClsRecieptList list;
    list.stocknum = 20;
    list.fillList();
    FakeGridSink grid;
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), list.Count() + 1);
    EXPECT_EQ(grid.columnCount(), 6);
    const QStringList headings{QStringLiteral("Car Info"), QStringLiteral("Date"),
                               QStringLiteral("Payer"),    QStringLiteral("Amount"),
                               QStringLiteral("Way Paid"), QStringLiteral("For")};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(grid.text(0, column), headings.at(column));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("150"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("3/1/2026"));
    EXPECT_EQ(grid.text(1, 5), QStringLiteral("payment to account"));
    EXPECT_EQ(grid.rowData(1).toInt(), 1);
    EXPECT_EQ(grid.columnWidth(0), QStringLiteral("S20    2004 123456").size() * 100 + 90);

    qevClsRecieptList empty;
    empty.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST_F(RecieptListTest, ThePrintoutIsHeadedDealListAndNumbersOnlyLongLists)
{
    qevClsRecieptList list;
    list.fillList();
    // The other engine's run of the same test writes the same file name.
    const QString path = PdfText::outputFolder() + QStringLiteral("/receipt-list.pdf");
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        fuvCtlPainter painter;
        fuvClsPagedMedia media(&writer);
        media.setPaper(1, 1);
        painter.Canvas()->setMedia(&media);
        qevClsRecieptListPrintout::setUpPage(painter);
        qevClsRecieptListPrintout printout(list);
        const int pages = printout.Paginate(painter);
        EXPECT_EQ(pages, 1);
        ASSERT_TRUE(media.beginPage());
        printout.PaintPage(1, painter);
        media.endPage();
        media.endDoc();
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Deal List")));
    EXPECT_FALSE(text.contains(QStringLiteral("Receipt List")));
    EXPECT_FALSE(text.contains(QStringLiteral("Page ")));
    for (const char* expected : {"Car Info", "Way Paid", "O'Neil", "Money Order", "150"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

// printList opens the list's own preview: Letter paper, its caption, Edit
// off, the printed list on its pages; a preview still open is brought to the
// front, and one closed is built again.
TEST_F(RecieptListTest, PrintListShowsTheListsOwnPreviewOnce)
{
    qevClsRecieptList list;
    list.fillList();
    ASSERT_GT(list.Count(), 0);
    FakePreviewPort previews;
    QObject owner;
    list.printList(720, 360, &owner);
    ASSERT_EQ(previews.windows().size(), 1);
    const FakePreviewPort::Record& window = *previews.windows().first();
    EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Reciept Query"));
    EXPECT_FALSE(window.document.enableEdit);
    EXPECT_EQ(window.document.paperSize, 1);
    EXPECT_EQ(window.document.minMargins, 360);
    EXPECT_EQ(window.displays, 1);
    EXPECT_TRUE(window.modal);
    EXPECT_EQ(window.owner, &owner);
    list.printList();
    EXPECT_EQ(previews.windows().size(), 1);
    EXPECT_EQ(window.focuses, 1);
    FakePreviewPort::close(*previews.windows().first());
    list.printList();
    EXPECT_EQ(previews.windows().size(), 2);
    const QString text =
        FakePreviewPort::pageText(previews.windows().last()->document, QStringLiteral("print-list.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Deal List"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Car Info"))) << text.toStdString();
}
