#include "reports/QXVclsNotePrincipalBalReport.h"

#include "SalesRows.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "reports/ReportCells.h"
#include "support/FakeGridSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

// Active note accounts and their car principal on a fresh database.

namespace {

class NotePrincipalReport : public SalesRows {
protected:
    // A note sold on 1/10/2024 for the price, at the status, with one paid
    // schedule row leaving the principal.
    void addNote(qint64 stock, int status, double price, double principal, bool buyer = true)
    {
        if (buyer)
            addPerson(int(700 + stock), u"Last%1"_s.arg(stock), u"First%1"_s.arg(stock),
                      u"333-44-5555"_s);
        addSale({.stock = stock,
                 .saleType = 3,
                 .sold = QDate(2024, 1, 10),
                 .price = price,
                 .buyer = buyer ? int(700 + stock) : 9999});
        connection()->execute(u"UPDATE tblDeal SET Note_Status = ?, Old_System_ID = ? "
                              "WHERE Stock_Number = ?"_s,
                              {status, u"S%1"_s.arg(stock), stock});
        addNoteRow(stock, {.number = 0,
                           .paid = QDate(2024, 1, 10),
                           .principal = principal,
                           .intTaxCar = principal});
        addNoteRow(stock, {.number = 1, .due = QDate(2024, 2, 10), .principal = principal});
    }
    QXVclsNotePrincipalBalReport calculated()
    {
        QXVclsNotePrincipalBalReport report;
        report.setReportdate(QDate(2024, 3, 17));
        report.setCheckListFile(folder.filePath(u"qxvnoteremaining.txt"_s));
        report.CalculateAll();
        return report;
    }
    QStringList checkList() const
    {
        QFile file(folder.filePath(u"qxvnoteremaining.txt"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(NotePrincipalReport, ActiveAccountsAndTheirBalanceAnAccountWithoutBuyerLast)
{
    addNote(3, 1, 5000, 200, false);
    addNote(1, 1, 5000, 4321.5);
    addNote(2, 2, 5000, 100);
    const QXVclsNotePrincipalBalReport report = calculated();
    EXPECT_EQ(report.lastCellIndex(), 7);
    EXPECT_EQ(report.cells(), (QStringList{u"S1"_s, u"Last1"_s, u"First1"_s, u"4321.5"_s, u""_s,
                                           u""_s, u""_s, u""_s}));
    EXPECT_TRUE(report.checkListFailure().isEmpty());
    FakeGridSink grid;
    report.FillGrid(grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(0, 3), u"4321.5"_s);
    EXPECT_EQ(grid.text(1, 3), u""_s);
}

TEST_F(NotePrincipalReport, TheCheckListTakesOwedAboveThePriceByFiveCentsAndGrows)
{
    addNote(1, 1, 5000, 5000.10);
    addNote(2, 1, 5000, 5000.04);
    // A status history gives the newest change and its date; without one the
    // line ends with the no-date.
    addNote(3, 1, 5000, 5000.10);
    connection()->execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                          "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, ?)"_s,
                          {1, 3, QDate(2024, 2, 1), 1});
    const QString described = connection()
                                  ->scalar(u"SELECT Description FROM tblCodes WHERE ID = 1"_s)
                                  .toString();
    const QStringList lines{u"1 1/10/2024 1/1/1900"_s, u"3 1/10/2024 "_s + described + u"2/1/2024"_s};
    calculated();
    EXPECT_EQ(checkList(), lines);
    calculated();
    EXPECT_EQ(checkList(), lines + lines);
}

TEST_F(NotePrincipalReport, AnUnwritableCheckListIsToldAndTheRowsStillCome)
{
    addNote(1, 1, 5000, 5000.10);
    QXVclsNotePrincipalBalReport report;
    report.setReportdate(QDate(2024, 3, 17));
    report.setCheckListFile(folder.filePath(u"missing/folder/qxvnoteremaining.txt"_s));
    report.CalculateAll();
    EXPECT_FALSE(report.checkListFailure().isEmpty());
    EXPECT_EQ(report.lastCellIndex(), 3);
}

TEST_F(NotePrincipalReport, TheTextFormCarriesTheCells)
{
    addNote(1, 1, 5000, 10);
    addNote(2, 1, 5000, 20);
    const QXVclsNotePrincipalBalReport report = calculated();
    const QString text = report.ToString();
    EXPECT_EQ(text.split(ReportCells::separator()).size(), 3 + 8 + 1);
    QXVclsNotePrincipalBalReport copy;
    copy.FromString(text);
    // The empty piece after the last separator comes back as one more cell.
    EXPECT_EQ(copy.cells(), report.cells() + QStringList{QString()});
    EXPECT_EQ(copy.Reportdate(), QDate(2024, 3, 17));
    const QString sep = ReportCells::separator();
    // A count of 0 read over held cells writes no cell.
    copy.FromString(u"QXVclsNotePrincipalBalReport"_s + sep + u"3/1/2024"_s + sep + u"0"_s + sep);
    EXPECT_EQ(copy.ToString(),
              u"QXVclsNotePrincipalBalReport"_s + sep + u"3/1/2024"_s + sep + u"0"_s + sep);
    QXVclsNotePrincipalBalReport none;
    none.FromString(u"QXVclsNotePrincipalBalReport"_s + sep + u"3/1/2024"_s + sep + u"-2"_s + sep);
    EXPECT_EQ(none.lastCellIndex(), -2);
    EXPECT_THROW(none.FromString(text.left(text.size() - 12)), RaisedError);
    EXPECT_THROW(
        none.FromString(u"QXVclsNotePrincipalBalReport"_s + sep + u"x"_s + sep + u"0"_s + sep),
        RaisedError);
    EXPECT_EQ(none.lastCellIndex(), -2);
}

TEST_F(NotePrincipalReport, AReportNotComputedYetHasATextForm)
{
    // The settings a client sends before the server computes the report.
    QXVclsNotePrincipalBalReport fresh;
    fresh.setReportdate(QDate(2024, 3, 1));
    QXVclsNotePrincipalBalReport copy;
    copy.FromString(fresh.ToString());
    EXPECT_EQ(copy.Reportdate(), QDate(2024, 3, 1));
    EXPECT_TRUE(copy.cells().isEmpty());
}

TEST_F(NotePrincipalReport, NoActiveAccountGivesMinusTwo)
{
    addNote(1, 2, 5000, 10);
    EXPECT_EQ(calculated().lastCellIndex(), -2);
}
