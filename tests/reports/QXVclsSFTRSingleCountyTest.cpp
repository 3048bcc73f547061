#include "reports/QXVclsSFTRSingleCounty.h"

#include "NoteBook.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

// One county's seller-financed tax figures over the note book of March 2024:
// location 01 (Adams, Baker, tax-advanced Clark) and location 02 (Davis,
// Evans, Ford).

namespace {

const double kBakerCarDown = 1000 / 1.0625;

class SFTRSingleCounty : public NoteBook {
protected:
    void placeLocation(const QString& id, int county, const QString& street, bool active = true)
    {
        connection()->execute(u"UPDATE tblLocation SET County = ?, Street = ?, City = ?, "
                              "State = ?, Zip = ?, Phone_1 = ?, Tax_Number = ?, "
                              "isActiveLocation = ? WHERE Location_ID = ?"_s,
                              {county, street, QString(u"Town "_s + id), u"TX"_s, u"75001"_s,
                               QString(u"555-01"_s + id), QString(u"TAX-"_s + id), active, id});
    }
    void setOwner(const QString& owner)
    {
        connection()->execute(u"UPDATE tblInitialValues SET Company_Owner = ?"_s, {owner});
    }
    QXVclsSFTRSingleCounty calculated(const QString& county)
    {
        QXVclsSFTRSingleCounty figures;
        figures.setMainDB(true);
        figures.setCountyID(county);
        figures.setRDate(QDate(2024, 3, 1));
        figures.CalculateAll();
        return figures;
    }
};

} // namespace

TEST_F(SFTRSingleCounty, TwoLocationsOfOneCountySumWithoutTheTaxAdvancedDeal)
{
    addBook();
    placeLocation(u"01"_s, 7, u"1 Main St"_s);
    placeLocation(u"02"_s, 7, u"2 Side St"_s, false);
    setOwner(u"Pat Owner"_s);
    const QXVclsSFTRSingleCounty county = calculated(u"7"_s);
    EXPECT_TRUE(county.Valid());
    // Clark's tax-advanced payment of 3/1 (140 principal) is left out.
    EXPECT_MONEY(county.CarPrincPmt(), 222 + 582);
    EXPECT_MONEY(county.CarPrincDown(), kBakerCarDown);
    EXPECT_MONEY(county.CarPrincDDP(), 300);
    EXPECT_MONEY(county.IntPmt(), 58 + 158);
    EXPECT_MONEY(county.TaxPmt(), 20 + 10);
    EXPECT_MONEY(county.TaxDown(), 1000 - kBakerCarDown);
    EXPECT_MONEY(county.TaxDDP(), 0);
    EXPECT_MONEY(county.ItemPrincPmt() + county.ItemPrincDown() + county.ItemPrincDDP(), 0);
    EXPECT_MONEY(county.TaxableTot(), 222 + 582 + 300 + kBakerCarDown);
    // Gross: taxable, interest, tax and Adams' late fee of 15.
    EXPECT_MONEY(county.GrossTot(), 2365);
    EXPECT_MONEY(county.Surcharge25Receipts, kBakerCarDown);
    EXPECT_MONEY(county.Surcharge25Total, kBakerCarDown * 0.02495);
    EXPECT_MONEY(county.Surcharge1Receipts, 0);
    EXPECT_MONEY(county.Surcharge1Total, 0);
    EXPECT_EQ(county.OwnerName(), u"Pat Owner"_s);
    EXPECT_EQ(county.OwnerStreetAddr(), u"1 Main St"_s);
    EXPECT_EQ(county.OwnerCityStZip(), u"Town 01, TX 75001"_s);
    EXPECT_EQ(county.BusPhone(), u"555-0101"_s);
    EXPECT_EQ(county.TaxPAyerNum(), u"TAX-01"_s);
}

TEST_F(SFTRSingleCounty, OwnerDataComeFromTheFirstLocationOfAnotherCounty)
{
    addBook();
    placeLocation(u"01"_s, 3, u"1 Main St"_s);
    placeLocation(u"02"_s, 4, u"2 Side St"_s);
    connection()->execute(u"UPDATE tblLocation SET City = NULL WHERE Location_ID = '01'"_s);
    const QXVclsSFTRSingleCounty county = calculated(u"4"_s);
    EXPECT_TRUE(county.Valid());
    EXPECT_EQ(county.OwnerStreetAddr(), u"1 Main St"_s);
    // An empty part leaves its separators.
    EXPECT_EQ(county.OwnerCityStZip(), u", TX 75001"_s);
    EXPECT_EQ(county.TaxPAyerNum(), u"TAX-01"_s);
    // Only location 02's money.
    EXPECT_MONEY(county.CarPrincPmt(), 582);
    EXPECT_MONEY(county.CarPrincDown(), 0);
    EXPECT_MONEY(county.TaxableTot(), 882);
}

TEST_F(SFTRSingleCounty, ACountyWithoutLocationsIsNotValidAndStaysZero)
{
    addBook();
    placeLocation(u"01"_s, 3, u"1 Main St"_s);
    for (const QString& id : {u"9"_s, u"nine"_s}) {
        const QXVclsSFTRSingleCounty county = calculated(id);
        EXPECT_FALSE(county.Valid()) << id.toStdString();
        EXPECT_EQ(county.GrossTot(), 0.0);
        EXPECT_EQ(county.TaxableTot(), 0.0);
        EXPECT_EQ(county.OwnerStreetAddr(), u"1 Main St"_s);
    }
}

TEST_F(SFTRSingleCounty, ASecondCalculationGivesTheSameFiguresAndParametersClearValid)
{
    addBook();
    placeLocation(u"01"_s, 3, u"1 Main St"_s);
    QXVclsSFTRSingleCounty county = calculated(u"3"_s);
    const double gross = county.GrossTot();
    county.CalculateAll();
    EXPECT_EQ(county.GrossTot(), gross);
    EXPECT_TRUE(county.Valid());
    const std::function<void(QXVclsSFTRSingleCounty&)> changes[] = {
        [](QXVclsSFTRSingleCounty& c) { c.setCountyID(u"3"_s); },
        [](QXVclsSFTRSingleCounty& c) { c.setRDate(QDate(2024, 3, 1)); },
        [](QXVclsSFTRSingleCounty& c) { c.setMainDB(true); },
    };
    for (const auto& change : changes) {
        county.CalculateAll();
        ASSERT_TRUE(county.Valid());
        change(county);
        EXPECT_FALSE(county.Valid());
    }
}

TEST_F(SFTRSingleCounty, TextFormRoundTripsAndMainDBReadsFalse)
{
    addBook();
    placeLocation(u"01"_s, 3, u"1 Main St"_s);
    setOwner(u"Pat Owner"_s);
    const QXVclsSFTRSingleCounty county = calculated(u"3"_s);
    const QString text = county.ToString();
    const QStringList fields = text.split(TextForm::separator(128));
    ASSERT_EQ(fields.size(), 27);
    EXPECT_EQ(fields.at(0), u"QXVclsSFTRSingleCounty"_s);
    EXPECT_TRUE(fields.at(26).isEmpty());
    EXPECT_EQ(fields.at(1), u"3"_s);
    EXPECT_EQ(fields.at(4), u"True"_s);
    EXPECT_EQ(fields.at(6), u"3/1/2024"_s);
    EXPECT_EQ(fields.at(18), u"Pat Owner"_s);

    QXVclsSFTRSingleCounty copy;
    copy.FromString(text);
    EXPECT_FALSE(copy.MainDB());
    EXPECT_TRUE(copy.Valid());
    EXPECT_EQ(copy.CountyID(), u"3"_s);
    EXPECT_EQ(copy.RDate(), QDate(2024, 3, 1));
    EXPECT_EQ(copy.GrossTot(), county.GrossTot());
    EXPECT_EQ(copy.TaxableTot(), county.TaxableTot());
    EXPECT_EQ(copy.CarPrincDown(), county.CarPrincDown());
    EXPECT_EQ(copy.TaxDown(), county.TaxDown());
    EXPECT_EQ(copy.IntPmt(), county.IntPmt());
    EXPECT_EQ(copy.Surcharge25Total, county.Surcharge25Total);
    EXPECT_EQ(copy.OwnerName(), county.OwnerName());
    EXPECT_EQ(copy.OwnerCityStZip(), county.OwnerCityStZip());
    EXPECT_EQ(copy.TaxPAyerNum(), county.TaxPAyerNum());
    // With MainDB false the text is the same otherwise.
    QString expected = text;
    expected.replace(TextForm::separator(128) + u"True"_s + TextForm::separator(128) + u"True"_s,
                     TextForm::separator(128) + u"False"_s + TextForm::separator(128) + u"True"_s);
    EXPECT_EQ(copy.ToString(), expected);

    // A new object's month is the zero date, and its text form keeps it.
    const QXVclsSFTRSingleCounty fresh;
    EXPECT_EQ(fresh.RDate(), ValueText::zeroDate());
    QXVclsSFTRSingleCounty freshCopy;
    freshCopy.FromString(fresh.ToString());
    EXPECT_EQ(freshCopy.RDate(), ValueText::zeroDate());
}

TEST_F(SFTRSingleCounty, ABadTextIsRefusedAndAnotherClassOnlyClearsValid)
{
    QXVclsSFTRSingleCounty county;
    county.setCountyID(u"3"_s);
    county.Surcharge1Total = 4;
    const QString good = county.ToString();
    QStringList wrongNumber = good.split(TextForm::separator(128));
    wrongNumber[9] = u"nine"_s;
    county.FromString(good);
    for (const QString& bad :
         {good.left(good.size() / 2), wrongNumber.join(TextForm::separator(128))}) {
        EXPECT_THROW(county.FromString(bad), RaisedError);
        EXPECT_EQ(county.CountyID(), u"3"_s);
        EXPECT_EQ(county.Surcharge1Total, 4.0);
    }
    QString other = good;
    other.replace(u"QXVclsSFTRSingleCounty"_s, u"QXVclsLocReport"_s);
    county.FromString(other);
    EXPECT_FALSE(county.Valid());
    EXPECT_EQ(county.Surcharge1Total, 4.0);
}
