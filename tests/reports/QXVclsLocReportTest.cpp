#include "reports/QXVclsLocReport.h"

#include "NoteBook.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "reports/QXVclsSNReport.h"
#include "support/FakeGridSink.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;
using F = NoteMonthFigures;

namespace {

struct Expected {
    const char* name;
    F::Figure figure;
    double value;
};

// Every figure not listed is expected to be 0.
void expectFigures(const NoteMonthFigures& actual, const std::vector<Expected>& expected)
{
    NoteMonthFigures listed;
    for (const Expected& e : expected) {
        EXPECT_MONEY(actual.*e.figure, e.value) << e.name;
        listed.*e.figure = 1;
    }
    for (const F::Figure figure : NoteMonthFigures::allFigures()) {
        if (listed.*figure == 0) {
            EXPECT_EQ(actual.*figure, 0.0) << "an unlisted figure is not 0";
        }
    }
}

const double kBakerCar = 1000 / 1.0625;

// Location 01 in March 2024, tax-advanced account 3 (Clark) left out.
std::vector<Expected> location01WithoutAdvanced()
{
    return {
        {"ShortIntBalA", &F::ShortIntBalA, 1.5},
        {"ShortIntBalZ", &F::ShortIntBalZ, 2.25},
        {"IntBalA", &F::IntBalA, 1140},
        {"IntBalS", &F::IntBalS, 2000},
        {"IntBalZ", &F::IntBalZ, 1082 + 2000},
        {"IntPmt", &F::IntPmt, 58},
        {"CarPrincBalA", &F::CarPrincBalA, 4780},
        {"CarPrincBalS", &F::CarPrincBalS, 8000},
        {"CarPrincBalZ", &F::CarPrincBalZ, 4558 + 8000},
        {"CarPrincPmt", &F::CarPrincPmt, 222},
        {"TaxBalA", &F::TaxBalA, 280},
        {"TaxBalS", &F::TaxBalS, 500},
        {"TaxBalZ", &F::TaxBalZ, 260 + 500},
        {"TaxPmt", &F::TaxPmt, 20},
        {"MiscBalS", &F::MiscBalS, 100},
        {"MiscBalZ", &F::MiscBalZ, 60},
        {"MiscPmt", &F::MiscPmt, 40},
        {"LateFeeBalA", &F::LateFeeBalA, 15},
        {"LateFeeBalS", &F::LateFeeBalS, 10},
        {"LateFeeBalZ", &F::LateFeeBalZ, 10},
        {"LateFeePmt", &F::LateFeePmt, 15},
        {"NoteBalA", &F::NoteBalA, 6200 + 15},
        {"NoteBalS", &F::NoteBalS, 100 + 10 + 10500},
        {"NoteBalZ", &F::NoteBalZ, 5900 + 60 + 10 + 10500},
        {"NotePmt", &F::NotePmt, 300 + 40 + 15},
        {"RTvsIdealBalA", &F::RTvsIdealBalA, 1140},
        {"RTvsIdealBalS", &F::RTvsIdealBalS, 2000},
        {"RTvsIdealBalZ", &F::RTvsIdealBalZ, 1082 + 2000},
        {"CarPrincDown", &F::CarPrincDown, kBakerCar},
        {"TaxDown", &F::TaxDown, 1000 - kBakerCar},
        // Clark closed on 3/20: its closing balances count all the same.
        {"CarPrincBalClosed", &F::CarPrincBalClosed, 2860},
        {"IntBalClosed", &F::IntBalClosed, 550},
        {"TaxClosed", &F::TaxClosed, 140},
        {"NoteClosed", &F::NoteClosed, 3550},
        {"ShortIntClosed", &F::ShortIntClosed, 0.75},
    };
}

// The same with account 3 counted.
std::vector<Expected> location01()
{
    std::vector<Expected> expected = location01WithoutAdvanced();
    const std::vector<Expected> clark = {
        {"IntBalA", &F::IntBalA, 600},
        {"IntBalZ", &F::IntBalZ, 550},
        {"IntPmt", &F::IntPmt, 50},
        {"CarPrincBalA", &F::CarPrincBalA, 3000},
        {"CarPrincBalZ", &F::CarPrincBalZ, 2860},
        {"CarPrincPmt", &F::CarPrincPmt, 140},
        {"TaxBalA", &F::TaxBalA, 150},
        {"TaxBalZ", &F::TaxBalZ, 140},
        {"TaxPmt", &F::TaxPmt, 10},
        {"NoteBalA", &F::NoteBalA, 3750},
        {"NoteBalZ", &F::NoteBalZ, 3550},
        {"NotePmt", &F::NotePmt, 200},
        {"RTvsIdealBalA", &F::RTvsIdealBalA, 600},
        {"RTvsIdealBalZ", &F::RTvsIdealBalZ, 550},
        {"ShortIntBalZ", &F::ShortIntBalZ, 0.75},
    };
    for (const Expected& more : clark)
        for (Expected& e : expected)
            if (e.figure == more.figure)
                e.value += more.value;
    return expected;
}

std::vector<Expected> location02()
{
    return {
        {"ShortIntBalA", &F::ShortIntBalA, 0.5},
        {"ShortIntBalZ", &F::ShortIntBalZ, 0.25},
        {"IntBalA", &F::IntBalA, 740},
        {"IntBalS", &F::IntBalS, 400},
        {"IntBalZ", &F::IntBalZ, 682 + 300},
        {"IntPmt", &F::IntPmt, 58 + 100},
        {"CarPrincBalA", &F::CarPrincBalA, 3820},
        {"CarPrincBalS", &F::CarPrincBalS, 2000},
        {"CarPrincBalZ", &F::CarPrincBalZ, 3638 + 1600},
        {"CarPrincPmt", &F::CarPrincPmt, 182 + 400},
        {"TaxBalA", &F::TaxBalA, 190},
        {"TaxBalZ", &F::TaxBalZ, 180},
        {"TaxPmt", &F::TaxPmt, 10},
        {"MiscBalS", &F::MiscBalS, 300},
        {"MiscPmt", &F::MiscPmt, 300},
        {"NoteBalA", &F::NoteBalA, 4750},
        {"NoteBalS", &F::NoteBalS, 2400 + 300},
        {"NoteBalZ", &F::NoteBalZ, 4500 + 1900},
        {"NotePmt", &F::NotePmt, 250 + 500 + 300},
        {"RTvsIdealBalA", &F::RTvsIdealBalA, 740},
        {"RTvsIdealBalS", &F::RTvsIdealBalS, 400},
        {"RTvsIdealBalZ", &F::RTvsIdealBalZ, 682 + 300},
        {"CarPrincDDP", &F::CarPrincDDP, 300},
        // Davis started and closed in March.
        {"CarPrincBalClosed", &F::CarPrincBalClosed, 1600},
        {"IntBalClosed", &F::IntBalClosed, 300},
        {"NoteClosed", &F::NoteClosed, 1900},
    };
}

class LocReport : public NoteBook {
protected:
    QXVclsLocReport calculated(const QString& location, bool includeAdvanced,
                               const QDate& month = march())
    {
        QXVclsLocReport report;
        report.setlocationID(location);
        report.setRDate(month);
        report.CalculateAll(includeAdvanced);
        return report;
    }
};

} // namespace

TEST_F(LocReport, EveryFigureOfTheFirstLocationToTheCent)
{
    addBook();
    const QXVclsLocReport report = calculated(u"01"_s, true);
    EXPECT_TRUE(report.Valid());
    expectFigures(report.figures(), location01());
    // Baker's car carries 2.495 %: its car principal of the month counts.
    EXPECT_MONEY(report.Surcharge25Receipts, kBakerCar);
    EXPECT_MONEY(report.Surcharge25Total, kBakerCar * 0.02495);
    EXPECT_EQ(report.Surcharge1Receipts, 0.0);
    EXPECT_EQ(report.Surcharge1Total, 0.0);
}

TEST_F(LocReport, TheTaxRateRowsOfMainFollowACalculation)
{
    addBook();
    QXVclsLocReport fresh;
    EXPECT_EQ(fresh.InvRS(), nullptr);
    const QXVclsLocReport report = calculated(u"01"_s, true);
    // The rows are those of the calculation's moment.
    connection()->execute(u"DELETE FROM tblDeal"_s);
    const Recordset* rates = report.InvRS();
    ASSERT_NE(rates, nullptr);
    for (const QString& column : {u"Stock_Number"_s, u"Inv_Tax_Rate"_s, u"Car_Tax_Rate"_s})
        EXPECT_TRUE(rates->hasField(column)) << column.toStdString();
    EXPECT_FALSE(rates->isEmpty());
}

TEST_F(LocReport, TaxAdvancedDealsCountOnlyWhenAskedForButAlwaysWhenClosed)
{
    addBook();
    const QXVclsLocReport report = calculated(u"01"_s, false);
    EXPECT_TRUE(report.Valid());
    expectFigures(report.figures(), location01WithoutAdvanced());
}

TEST_F(LocReport, SecondLocationSkipsAnAccountWithoutScheduleRows)
{
    addBook();
    const QXVclsLocReport report = calculated(u"02"_s, true);
    EXPECT_TRUE(report.Valid());
    expectFigures(report.figures(), location02());
    // 2.52 % is neither surcharge.
    for (double surcharge : {report.Surcharge25Receipts, report.Surcharge25Total,
                             report.Surcharge1Receipts, report.Surcharge1Total})
        EXPECT_EQ(surcharge, 0.0);
}

TEST_F(LocReport, TheClosedFiguresEqualTheEndingFiguresOfTheClosedAccount)
{
    addBook();
    // Davis at location 02 closes in the month; Evans goes on into the next,
    // so the next month has an account in progress and Davis counts as
    // closed. Davis's ending figures are those of the location without Evans.
    connection()->execute(u"DELETE FROM tblDeal WHERE Stock_Number = 6"_s);
    const NoteMonthFigures f = calculated(u"02"_s, true).figures();
    connection()->execute(u"DELETE FROM tblDeal WHERE Stock_Number = 5"_s);
    const NoteMonthFigures davis = calculated(u"02"_s, true).figures();
    EXPECT_GT(davis.NoteBalZ, 0);
    EXPECT_MONEY(f.CarPrincBalClosed, davis.CarPrincBalZ);
    EXPECT_MONEY(f.IntBalClosed, davis.IntBalZ);
    EXPECT_MONEY(f.NoteClosed, davis.NoteBalZ);
    EXPECT_MONEY(f.TaxClosed, davis.TaxBalZ);
    EXPECT_MONEY(f.MiscBalClosed, davis.MiscBalZ);
    EXPECT_MONEY(f.ShortIntClosed, davis.ShortIntBalZ);
}

TEST_F(LocReport, NothingToComputeLeavesTheFiguresAndValidFalse)
{
    addBook();
    struct Case {
        const char* name;
        QString location;
        QDate month;
    };
    for (const Case& c : {Case{"unknown location", u"99"_s, march()},
                          Case{"month before any sale", u"01"_s, QDate(2023, 6, 1)},
                          Case{"location NA", u"NA"_s, march()}}) {
        QXVclsLocReport report = calculated(c.location, true, c.month);
        EXPECT_FALSE(report.Valid()) << c.name;
        expectFigures(report.figures(), {});
    }
}

TEST_F(LocReport, ASecondCalculationAddsToTheFirst)
{
    addBook();
    QXVclsLocReport report = calculated(u"02"_s, true);
    const NoteMonthFigures once = report.figures();
    report.setlocationID(u"02"_s);
    EXPECT_FALSE(report.Valid());
    report.CalculateAll(true);
    EXPECT_TRUE(report.Valid());
    EXPECT_MONEY(report.figures().NoteBalZ, 2 * once.NoteBalZ);
    EXPECT_MONEY(report.figures().CarPrincDDP, 600);
    // A month without accounts leaves both runs' figures and Valid false.
    report.setRDate(QDate(2022, 1, 1));
    report.CalculateAll(true);
    EXPECT_FALSE(report.Valid());
    EXPECT_MONEY(report.figures().NoteBalZ, 2 * once.NoteBalZ);
}

TEST_F(LocReport, SurchargeRatesNearTheTwoRates)
{
    struct Case {
        double rate;
        bool counts25;
        bool counts1;
    };
    for (const Case& c :
         {Case{0.025, true, false}, Case{0.02495, true, false}, Case{0.0252, false, false},
          Case{0.01, false, true}, Case{0.01009, false, true}, Case{0.0102, false, false}}) {
        freshDatabase();
        Deal deal;
        deal.stock = 1;
        deal.vin = u"VIN1"_s;
        deal.sold = QDate(2024, 3, 1);
        addDeal(deal);
        connection()->execute(u"INSERT INTO tblCar (Vehicle_Identification_Number, "
                              "\"surcharge rate\") VALUES (?, ?)"_s,
                              {deal.vin, c.rate});
        addNoteRow(1, {.number = 0, .paid = QDate(2024, 3, 1), .principal = 1000});
        addNoteRow(1, {.number = 1,
                       .paid = QDate(2024, 3, 20),
                       .pmtAmt = 120,
                       .princPmt = 100,
                       .principal = 900});
        const QXVclsLocReport report = calculated(u"01"_s, true);
        EXPECT_MONEY(report.Surcharge25Receipts, c.counts25 ? 100 : 0) << c.rate;
        EXPECT_MONEY(report.Surcharge25Total, c.counts25 ? 100 * c.rate : 0) << c.rate;
        EXPECT_MONEY(report.Surcharge1Receipts, c.counts1 ? 100 : 0) << c.rate;
        EXPECT_MONEY(report.Surcharge1Total, c.counts1 ? 100 * c.rate : 0) << c.rate;
    }
}

TEST_F(LocReport, TextFormOfANewReport)
{
    const QXVclsLocReport report;
    const QStringList fields = report.ToString().split(TextForm::separator(134));
    ASSERT_EQ(fields.size(), 54);
    EXPECT_EQ(fields.at(0), u"QXVclsLocReport"_s);
    for (int i = 1; i <= 49; ++i)
        EXPECT_EQ(fields.at(i), u"0"_s) << i;
    EXPECT_EQ(fields.mid(50), (QStringList{u"False"_s, QString(), u"False"_s, u"12/30/1899"_s}));
}

TEST_F(LocReport, TextFormRoundTripsUnderAnyLocaleWithAnEscapedLocationId)
{
    addBook();
    QXVclsLocReport report = calculated(u"01"_s, true);
    report.setMainDB(true);
    report.setValid(true);
    report.figures().ShortIntPmt = -1234.5;
    // An id holding the report's and the list's separators.
    const QString odd = u"A"_s + TextForm::separator(134) + u"B"_s + TextForm::separator(132);
    report.setlocationID(odd);
    report.setValid(true);
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const QString text = report.ToString();
        EXPECT_TRUE(text.contains(u"-1234.5"_s));
        EXPECT_EQ(text.split(TextForm::separator(134)).size(), 54);
        EXPECT_FALSE(text.contains(TextForm::separator(132)));
        QXVclsLocReport copy;
        copy.Surcharge25Total = 7;
        copy.FromString(text);
        EXPECT_EQ(copy.locationID(), odd);
        EXPECT_TRUE(copy.MainDB());
        EXPECT_TRUE(copy.Valid());
        EXPECT_EQ(copy.RDate(), march());
        EXPECT_EQ(copy.Surcharge25Total, 7.0);
        EXPECT_EQ(copy.figures().ShortIntPmt, -1234.5);
        expectFigures(copy.figures(), [&] {
            std::vector<Expected> all = location01();
            all.push_back({"ShortIntPmt", &F::ShortIntPmt, -1234.5});
            return all;
        }());
    }
}

TEST_F(LocReport, MalformedTextKeepsTheFieldsReadBeforeItsFaultAndAnotherClassNameIsReadAllTheSame)
{
    QXVclsLocReport source;
    source.setlocationID(u"01"_s);
    source.figures().CarPrincBalA = 1;
    source.figures().NoteBalZ = 42;
    source.figures().NotePmt = 3;
    source.setValid(true);
    const QString good = source.ToString();
    QStringList broken = good.split(TextForm::separator(134));
    broken[40] = u"forty"_s;
    const QString halfway = broken.mid(0, 30).join(TextForm::separator(134));
    struct Case {
        QString text;
        double noteBalZ, notePmt;
    };
    // Field 40 is NoteBalZ, field 41 NotePmt.
    for (const Case& c : {Case{broken.join(TextForm::separator(134)), 9, 7}, Case{halfway, 9, 7},
                          Case{QString(good).replace(u"True"_s, u"Maybe"_s), 42, 3}}) {
        QXVclsLocReport report;
        report.setlocationID(u"02"_s);
        report.figures().CarPrincBalA = 5;
        report.figures().NoteBalZ = 9;
        report.figures().NotePmt = 7;
        report.setValid(false);
        EXPECT_THROW(report.FromString(c.text), RaisedError) << c.text.toStdString();
        EXPECT_EQ(report.figures().CarPrincBalA, 1.0);
        EXPECT_EQ(report.figures().NoteBalZ, c.noteBalZ);
        EXPECT_EQ(report.figures().NotePmt, c.notePmt);
        // The location (field 51) comes before the flag (field 52).
        EXPECT_EQ(report.locationID(), c.noteBalZ == 42 ? u"01"_s : u"02"_s);
        EXPECT_FALSE(report.Valid());
    }
    QXVclsLocReport report;
    QString other = good;
    other.replace(u"QXVclsLocReport"_s, u"QXVclsSNReport"_s);
    other.replace(u"42"_s, u"43"_s);
    report.FromString(other);
    EXPECT_TRUE(report.Valid());
    EXPECT_EQ(report.figures().NoteBalZ, 43.0);
    EXPECT_EQ(report.locationID(), u"01"_s);
}

TEST_F(LocReport, GridBlockFromAnyRowInDollars)
{
    QXVclsLocReport report;
    report.figures().MiscBalA = 1234.5;
    report.figures().NoteBalZ = 100;
    report.figures().NoteClosed = 250;
    FakeGridSink grid;
    grid.setRowCount(12);
    grid.setColumnCount(8);
    int startingRow = 7;
    report.addToGrid(grid, startingRow);
    EXPECT_EQ(startingRow, 7);
    EXPECT_EQ(grid.text(7, 1), u"$1,234.50"_s);
    EXPECT_EQ(grid.text(9, 7), u"$250.00"_s);
    // Ending less closed, in the regional negative form.
    EXPECT_EQ(grid.text(10, 7), QLocale().toCurrencyString(-150.0));
    EXPECT_EQ(grid.text(11, 4), u"$0.00"_s);
    for (int column = 0; column < 8; ++column)
        EXPECT_TRUE(grid.text(6, column).isEmpty());
    EXPECT_TRUE(grid.text(7, 0).isEmpty());
}

// Every figure is a property of both reports: set through its own name it
// reads back, stands in the report's figures, and nothing else changes.
TEST(NoteMonthFigureProperties, EveryFigureReadsAndWritesByItsName)
{
    QXVclsLocReport location;
    location.setValid(true);
    location.setCarPrincBalClosed(12.5);
    location.setRTvsIdealBalZ(-3.25);
    location.setTaxDDP(7);
    EXPECT_EQ(location.CarPrincBalClosed(), 12.5);
    EXPECT_EQ(location.figures().RTvsIdealBalZ, -3.25);
    EXPECT_EQ(location.TaxDDP(), 7.0);
    EXPECT_EQ(location.NotePmt(), 0.0);
    EXPECT_TRUE(location.Valid());
    QXVclsSNReport account;
    account.setShortIntClosed(1.5);
    account.setLateFeePmt(20);
    EXPECT_EQ(account.ShortIntClosed(), 1.5);
    EXPECT_EQ(account.figures().LateFeePmt, 20.0);
    EXPECT_EQ(account.IntBalA(), 0.0);
}
