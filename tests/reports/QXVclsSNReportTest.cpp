#include "reports/QXVclsSNReport.h"

#include "NoteBook.h"
#include "common/RaisedError.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class SNReport : public NoteBook {
protected:
    QXVclsSNReport calculated(qint32 stock, const QDate& date = march())
    {
        QXVclsSNReport report;
        report.setstocknum(stock);
        report.setRDate(date);
        report.CalculateAll();
        return report;
    }
};

} // namespace

TEST_F(SNReport, OneAccountStillOpenToTheCent)
{
    addBook();
    for (const QDate& date : {QDate(2024, 3, 1), march(), QDate(2024, 3, 31)}) {
        const QXVclsSNReport report = calculated(1, date);
        EXPECT_TRUE(report.Valid());
        EXPECT_FALSE(report.MainDB());
        EXPECT_EQ(report.CustName(), u"Adams, Ann"_s);
        const NoteMonthFigures& f = report.figures();
        EXPECT_MONEY(f.ShortIntBalA, 1.5);
        EXPECT_MONEY(f.ShortIntBalZ, 2.25);
        EXPECT_MONEY(f.IntBalA, 1140);
        EXPECT_MONEY(f.IntBalZ, 1082);
        EXPECT_MONEY(f.IntPmt, 58);
        EXPECT_MONEY(f.CarPrincBalA, 4780);
        EXPECT_MONEY(f.CarPrincBalZ, 4558);
        EXPECT_MONEY(f.CarPrincPmt, 222);
        EXPECT_MONEY(f.TaxBalA, 280);
        EXPECT_MONEY(f.TaxBalZ, 260);
        EXPECT_MONEY(f.TaxPmt, 20);
        EXPECT_MONEY(f.MiscBalS, 100);
        EXPECT_MONEY(f.MiscBalZ, 60);
        EXPECT_MONEY(f.MiscPmt, 40);
        EXPECT_MONEY(f.LateFeeBalA, 15);
        EXPECT_MONEY(f.LateFeeBalS, 10);
        EXPECT_MONEY(f.LateFeeBalZ, 10);
        EXPECT_MONEY(f.LateFeePmt, 15);
        EXPECT_MONEY(f.NoteBalA, 6215);
        EXPECT_MONEY(f.NoteBalS, 110);
        EXPECT_MONEY(f.NoteBalZ, 5970);
        EXPECT_MONEY(f.NotePmt, 355);
        EXPECT_MONEY(f.RTvsIdealBalA, 1140);
        EXPECT_MONEY(f.RTvsIdealBalZ, 1082);
        EXPECT_EQ(f.ShortIntPmt, 0.0);
        // Still in progress in April: nothing closed.
        for (double closed : {f.CarPrincBalClosed, f.IntBalClosed, f.MiscBalClosed, f.LateFeeClosed,
                              f.ItemPrincBalClosed, f.TaxClosed, f.NoteClosed, f.ShortIntClosed})
            EXPECT_EQ(closed, 0.0);
    }
}

TEST_F(SNReport, AnAccountStartedAndClosedInTheMonthClosesWithItsEnding)
{
    addBook();
    const QXVclsSNReport report = calculated(4);
    EXPECT_TRUE(report.Valid());
    // No social security number: the company name.
    EXPECT_EQ(report.CustName(), u"Davis Motors"_s);
    const NoteMonthFigures& f = report.figures();
    EXPECT_MONEY(f.CarPrincBalS, 2000);
    EXPECT_MONEY(f.IntBalS, 400);
    EXPECT_MONEY(f.NoteBalS, 2700);
    EXPECT_MONEY(f.CarPrincBalZ, 1600);
    EXPECT_MONEY(f.NoteBalZ, 1900);
    EXPECT_MONEY(f.NotePmt, 800);
    EXPECT_MONEY(f.CarPrincBalClosed, f.CarPrincBalZ);
    EXPECT_MONEY(f.IntBalClosed, f.IntBalZ);
    EXPECT_MONEY(f.NoteClosed, f.NoteBalZ);
    EXPECT_MONEY(f.MiscBalClosed, f.MiscBalZ);
    EXPECT_MONEY(f.ShortIntClosed, f.ShortIntBalZ);
    // The down-payment figures are not computed for one account.
    EXPECT_EQ(f.CarPrincDDP, 0.0);
}

TEST_F(SNReport, AFailureAskingWhetherTheAccountClosedKeepsTheFiguresAlreadySet)
{
    addBook();
    QXVclsSNReport report;
    report.figures().CarPrincBalZ = 9999;
    report.figures().NotePmt = 9999;
    report.figures().CarPrincBalClosed = 1234;
    report.setstocknum(1);
    report.setRDate(march());
    connection()->execute(TestDatabase::engineUnderTest() == SqlEngine::Sqlite
                              ? u"DROP VIEW StatusINProgress"_s
                              : u"DROP VIEW StatusINProgress CASCADE"_s);
    EXPECT_THROW(report.CalculateAll(), DbException);
    EXPECT_FALSE(report.Valid());
    EXPECT_EQ(report.CustName(), u"Adams, Ann"_s);
    // The balances and payments came before the failing question.
    EXPECT_MONEY(report.figures().CarPrincBalZ, 4558);
    EXPECT_MONEY(report.figures().NotePmt, 355);
    EXPECT_MONEY(report.figures().CarPrincBalClosed, 1234);
}

// A database that fails while the figures are worked out stops the
// calculation at the figure it fails on: the figures before it have their
// new values, those from it on keep theirs, and the report is not valid.
TEST_F(SNReport, AFailureWhileTheFiguresAreWorkedOutKeepsThoseSetBeforeIt)
{
    addBook();
    QXVclsSNReport report;
    for (const NoteMonthFigures::Figure figure : NoteMonthFigures::allFigures())
        report.figures().*figure = 9999;
    report.setstocknum(1);
    report.setRDate(march());
    connection()->execute(u"DROP TABLE tblDeferred"_s);
    EXPECT_THROW(report.CalculateAll(), DbException);
    EXPECT_FALSE(report.Valid());
    const NoteMonthFigures& f = report.figures();
    for (const auto& [figure, value] : std::initializer_list<std::pair<double, double>>{
             {f.ShortIntBalA, 1.5}, {f.ShortIntBalZ, 2.25}, {f.IntBalA, 1140},
             {f.IntBalZ, 1082}, {f.IntPmt, 58}})
        EXPECT_MONEY(figure, value);
    // The car principal is the first figure that needs the deferred down
    // payments; the short interest received has no query of its own.
    EXPECT_MONEY(f.CarPrincBalA, 9999);
    EXPECT_MONEY(f.ShortIntPmt, 9999);
    EXPECT_MONEY(f.NotePmt, 9999);
    EXPECT_MONEY(f.RTvsIdealBalZ, 9999);
    EXPECT_MONEY(f.CarPrincBalClosed, 9999);
}

TEST_F(SNReport, WithoutScheduleRowsOnlyTheNameIsSet)
{
    addBook();
    const QXVclsSNReport report = calculated(6);
    EXPECT_FALSE(report.Valid());
    EXPECT_EQ(report.CustName(), u"Ford, Fay"_s);
    EXPECT_EQ(report.figures().MiscBalS, 0.0);
    // A stock number without a deal keeps the name it had.
    QXVclsSNReport none;
    none.setCustName(u"kept"_s);
    none.setstocknum(77);
    none.setRDate(march());
    none.CalculateAll();
    EXPECT_EQ(none.CustName(), u"kept"_s);
    EXPECT_FALSE(none.Valid());
}

TEST_F(SNReport, NamesOfBuyers)
{
    addBook();
    connection()->execute(u"UPDATE tblPerson SET First_Name = NULL WHERE ID = 101"_s);
    EXPECT_EQ(calculated(1).CustName(), u"Adams, "_s);
    connection()->execute(u"UPDATE tblPerson SET Social_Security_Number = NULL, CompanyName = NULL "
                          "WHERE ID = 101"_s);
    EXPECT_EQ(calculated(1).CustName(), QString());
}

TEST_F(SNReport, TextFormRoundTripsUnderAnyLocaleWithAnEscapedName)
{
    addBook();
    QXVclsSNReport report = calculated(3);
    report.setCustName(u"Clark #2 ^^ and ^ sons"_s);
    report.figures().ShortIntPmt = -12.5;
    report.setMainDB(true);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const QString text = report.ToString();
        EXPECT_TRUE(text.startsWith(u"QXVclsSNReport#"_s));
        EXPECT_TRUE(text.endsWith(u"3/17/2024##"_s));
        EXPECT_EQ(text.count(u'#'), 49);
        EXPECT_FALSE(text.contains(u"^^"_s));
        EXPECT_TRUE(text.contains(u"#True#3#"_s));
        QXVclsSNReport copy;
        copy.FromString(text);
        EXPECT_EQ(copy.CustName(), report.CustName());
        EXPECT_EQ(copy.stocknum(), 3);
        EXPECT_EQ(copy.RDate(), march());
        EXPECT_FALSE(copy.MainDB());
        EXPECT_FALSE(copy.Valid());
        EXPECT_EQ(copy.figures().ShortIntPmt, -12.5);
        EXPECT_MONEY(copy.figures().NoteClosed, 3550);
        EXPECT_MONEY(copy.figures().ShortIntClosed, 0.75);
        EXPECT_MONEY(copy.figures().CarPrincBalA, 3000);
    }
}

TEST_F(SNReport, TextOfAnotherClassOrMalformed)
{
    addBook();
    QXVclsSNReport report = calculated(1);
    ASSERT_TRUE(report.Valid());
    const QString text = report.ToString();
    QString other = text;
    other.replace(0, 14, u"qxvclssnreport"_s);
    report.FromString(other);
    EXPECT_FALSE(report.Valid());
    EXPECT_MONEY(report.figures().NoteBalA, 6215);

    EXPECT_THROW(report.FromString(u"no separators"_s), RaisedError);
    EXPECT_MONEY(report.figures().NoteBalA, 6215);
    EXPECT_EQ(report.CustName(), u"Adams, Ann"_s);

    // A bad field stops the reading there; the fields before it keep what
    // was read, MainDB included (field 44), and the rest keep their values.
    report.setMainDB(true);
    const QString flagged = report.ToString();
    QStringList badStock = flagged.split(u'#');
    badStock[45] = u"x"_s;
    struct Case {
        QString text;
        double carPrincBalA, noteBalA;
        qint32 stocknum;
        bool mainDB;
    };
    for (const Case& c :
         {Case{QString(flagged).replace(u"6215"_s, u"62x5"_s), 4780, -1, 9, false},
          Case{badStock.join(u'#'), 4780, 6215, 9, true},
          Case{flagged.left(flagged.lastIndexOf(u"#3/17"_s)), 4780, 6215, 1, true}}) {
        QXVclsSNReport target;
        target.figures().CarPrincBalA = -1;
        target.figures().NoteBalA = -1;
        target.setstocknum(9);
        target.setCustName(u"Zed"_s);
        EXPECT_THROW(target.FromString(c.text), RaisedError) << c.text.toStdString();
        EXPECT_MONEY(target.figures().CarPrincBalA, c.carPrincBalA);
        EXPECT_MONEY(target.figures().NoteBalA, c.noteBalA);
        EXPECT_EQ(target.stocknum(), c.stocknum);
        EXPECT_EQ(target.MainDB(), c.mainDB);
        EXPECT_EQ(target.CustName(), u"Zed"_s);
        EXPECT_EQ(target.RDate(), QDate());
    }
}
