#include "letters/LetterMerge.h"

#include "letters/LetterLayout.h"
#include "letters/LetterMergeData.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

LetterLayout layoutOf(const QStringList& codes)
{
    LetterLayout layout;
    for (const QString& code : codes)
        layout.fields.append({1, 1, code});
    return layout;
}

// A sold 2001 Ford with its buyer, a check, late figures and the location.
LetterMergeData fullData()
{
    LetterMergeData data;
    data.hasAccount = true;
    data.account = {{u"tblbuyer1.first_name"_s, u"JANE"_s},
                    {u"tblbuyer1.companyname"_s, QString()},
                    {u"tblbuyer1.last_name"_s, u"DOE"_s},
                    {u"year_of_vehicle"_s, u"2001"_s},
                    {u"make"_s, u"FORD"_s},
                    {u"model"_s, u"TAURUS"_s},
                    {u"body"_s, u"SEDAN"_s},
                    {u"colors"_s, u"RED"_s},
                    {u"vehicle_identification_number"_s, u"1FAFP5"_s},
                    {u"tblbuyer1.home_phone_number"_s, u"5551234"_s},
                    {u"tblbuyer1.street_address"_s, u"1 Elm"_s},
                    {u"tblbuyer1.city"_s, u"Waco"_s},
                    {u"tblbuyer1.state"_s, u"TX"_s},
                    {u"tblbuyer1.zip_code"_s, u"76701"_s},
                    {u"our_sell_day"_s, u"3/1/2004"_s},
                    {u"license_plate_number"_s, u"ABC123"_s}};
    data.extras = {u"1001"_s,          u"99.95"_s,         u"3/2/2004"_s, u"25"_s,
                   QDate(2004, 3, 15), QDate(2004, 4, 15), 250.50,        1200};
    data.hasCompany = true;
    data.company = {u"Dealership"_s, u"9 Main St"_s, u"Austin"_s,
                    u"OK"_s,         u"78701"_s,     u"5550000"_s};
    data.option1 = u"125.00"_s;
    data.option2 = u"<Option1>"_s;
    data.today = QDate(2004, 3, 20);
    return data;
}

} // namespace

TEST(LetterMergeTest, EveryCodeOfTheTableInTheFullMerge)
{
    const struct {
        QString code;
        QString full;
        QString noBuyer;
        QString blank;
    } cases[] = {
        {u"<Check No>"_s, u"1001"_s, u"  "_s, u"   "_s},
        {u"<Check Amount>"_s, u"99.95"_s, u"  "_s, u"   "_s},
        {u"<Check Dated>"_s, u"3/2/2004"_s, u"  "_s, u"   "_s},
        {u"<NSF Charge>"_s, u"25"_s, u"  "_s, u"   "_s},
        {u"<Due Date>"_s, u"3/15/2004"_s, u"  "_s, u"   "_s},
        {u"<Due Amt>"_s, u"250.5"_s, u"  "_s, u"   "_s},
        {u"<Next Due Date>"_s, u"4/15/2004"_s, u"  "_s, u"   "_s},
        {u"<Next Due Amt>"_s, u"1200"_s, u"  "_s, u"   "_s},
        {u"<First Name>"_s, u"JANE"_s, u"  "_s, u"   "_s},
        {u"<Last Name>"_s, u"DOE"_s, u"  "_s, u"   "_s},
        {u"<Account Number>"_s, u"2001 FORD TAURUS"_s, u"  "_s, u"   "_s},
        {u"<Year>"_s, u"2001"_s, u"2001"_s, u"   "_s},
        {u"<Make>"_s, u"FORD"_s, u"FORD"_s, u"   "_s},
        {u"<Model>"_s, u"TAURUS"_s, u"TAURUS"_s, u"   "_s},
        {u"<Body>"_s, u"SEDAN"_s, u"SEDAN"_s, u"   "_s},
        {u"<Color>"_s, u"RED"_s, u"RED"_s, u"   "_s},
        {u"<VIN>"_s, u"1FAFP5"_s, u"1FAFP5"_s, u"   "_s},
        {u"<Phone Number>"_s, u"5551234"_s, u"  "_s, u"   "_s},
        {u"<Street Address>"_s, u"1 Elm"_s, u"  "_s, u"   "_s},
        {u"<City>"_s, u"Waco"_s, u"  "_s, u"   "_s},
        {u"<State>"_s, u"TX"_s, u"  "_s, u"   "_s},
        {u"<ZIP>"_s, u"76701"_s, u"  "_s, u"   "_s},
        {u"<Date of Sale>"_s, u"3/1/2004"_s, u"3/1/2004"_s, u"   "_s},
        {u"<Current Date>"_s, u"3/20/2004"_s, u"3/20/2004"_s, u"   "_s},
        {u"<Plates>"_s, u"ABC123"_s, u"ABC123"_s, u"   "_s},
        {u"<Company Name>"_s, u"Dealership"_s, u"Dealership"_s, u"Dealership"_s},
        {u"<Company Address>"_s, u"9 Main St"_s, u"9 Main St"_s, u"9 Main St"_s},
        // The state is always written as Texas, whatever the location's own.
        {u"<Company CityStZip>"_s, u"Austin, Texas 78701"_s, u"Austin, Texas 78701"_s,
         u"Austin, Texas 78701"_s},
        {u"<Company Phone>"_s, u"5550000"_s, u"5550000"_s, u"5550000"_s},
        {u"<Option1>"_s, u"125.00"_s, u"125.00"_s, u"125.00"_s},
        // An option that reads like a code is printed as typed.
        {u"<Option2>"_s, u"<Option1>"_s, u"<Option1>"_s, u"<Option1>"_s},
        {u"<Due Date> "_s, u"   "_s, u"  "_s, u"   "_s},
        {u"<first name>"_s, u"   "_s, u"  "_s, u"   "_s},
    };
    LetterMergeData noBuyer = fullData();
    noBuyer.hasBuyer = false;
    LetterMergeData blank = fullData();
    blank.hasAccount = false;
    blank.account.clear();
    blank.today = QDate(2004, 3, 20);
    for (const auto& c : cases) {
        const LetterLayout layout = layoutOf({c.code});
        const LetterFieldValues full = LetterMerge::merge(layout, fullData());
        ASSERT_EQ(full.size(), 1);
        EXPECT_EQ(full[0].code, c.code);
        EXPECT_EQ(full[0].value, c.full) << c.code.toStdString();
        EXPECT_EQ(LetterMerge::merge(layout, noBuyer)[0].value, c.noBuyer) << c.code.toStdString();
        if (c.code != u"<Current Date>") {
            EXPECT_EQ(LetterMerge::merge(layout, blank)[0].value, c.blank) << c.code.toStdString();
        }
    }
    EXPECT_EQ(LetterMerge::codes().size(), 30);
}

TEST(LetterMergeTest, ValuesThatLookLikeCodesStayPlainText)
{
    LetterMergeData data = fullData();
    data.account[u"tblbuyer1.first_name"_s] = u"<Option1>"_s;
    data.account[u"tblbuyer1.companyname"_s] = u"%1"_s;
    const LetterFieldValues values =
        LetterMerge::merge(layoutOf({u"<First Name>"_s, u"<Option1>"_s}), data);
    EXPECT_EQ(values[0].value, u"<Option1>%1"_s);
    EXPECT_EQ(values[1].value, u"125.00"_s);
}

TEST(LetterMergeTest, CompanyBuyersLocationsWithoutStateOrCityAndEmptyValues)
{
    LetterMergeData data = fullData();
    data.account[u"tblbuyer1.first_name"_s] = QString();
    data.account[u"tblbuyer1.companyname"_s] = u"ACME LLC"_s;
    data.company.state = QString();
    data.company.city = QString();
    data.option1 = QString();
    data.extras.dueDate = QDate();
    const LetterFieldValues values = LetterMerge::merge(
        layoutOf({u"<First Name>"_s, u"<Company CityStZip>"_s, u"<Option1>"_s, u"<Due Date>"_s}),
        data);
    EXPECT_EQ(values[0].value, u"ACME LLC"_s);
    EXPECT_EQ(values[1].value, u", Texas 78701"_s);
    EXPECT_EQ(values[2].value, u"   "_s);
    EXPECT_EQ(values[3].value, u"   "_s);
    data.hasCompany = false;
    EXPECT_EQ(LetterMerge::merge(layoutOf({u"<Company Name>"_s}), data)[0].value, u"   "_s);
}

TEST(LetterMergeTest, TheOptionRefreshTouchesOnlyTheOptionFields)
{
    LetterFieldValues values{{u"a"_s, u"<Option1>"_s},
                             {u"b"_s, u"<Option2>"_s},
                             {u"c"_s, u"<VIN>"_s},
                             {u"d"_s, u"<Option2>"_s}};
    LetterMerge::refreshOptionValues(values, u"one"_s, QString());
    EXPECT_EQ(values[0].value, u"one"_s);
    EXPECT_EQ(values[1].value, QString());
    EXPECT_EQ(values[2].value, u"c"_s);
    EXPECT_EQ(values[3].value, QString());
}

TEST(LetterMergeTest, TheEditorOffersTheThirtyCodesInItsOrder)
{
    const QStringList& codes = LetterMerge::codes();
    ASSERT_EQ(codes.size(), 30);
    EXPECT_EQ(codes.first(), u"<Check No>"_s);
    EXPECT_EQ(codes.at(10), u"<Phone Number>"_s);
    EXPECT_EQ(codes.at(22), u"<Current Date>"_s);
    EXPECT_EQ(codes.last(), u"<Option2>"_s);
    EXPECT_FALSE(codes.contains(u"<Account Number>"_s));
}

TEST(LetterMergeTest, EachMergeCanBeAskedForByItsName)
{
    const LetterLayout layout = layoutOf({u"<First Name>"_s, u"<Make>"_s, u"<Bad Code>"_s});
    // The row has a buyer, yet the merge for a row without one is asked for.
    const LetterFieldValues vehicle = LetterMerge::mergeVehicleFields(layout, fullData());
    ASSERT_EQ(vehicle.size(), 3);
    EXPECT_EQ(vehicle[0].value, u"  "_s);
    EXPECT_EQ(vehicle[1].value, u"FORD"_s);
    EXPECT_EQ(vehicle[2].value, u"  "_s);
    LetterMergeData noBuyer = fullData();
    noBuyer.hasBuyer = false;
    const LetterFieldValues full = LetterMerge::mergeFields(layout, noBuyer);
    ASSERT_EQ(full.size(), 3);
    EXPECT_EQ(full[0].value, u"JANE"_s);
    EXPECT_EQ(full[0].code, u"<First Name>"_s);
    EXPECT_EQ(full[2].value, u"   "_s);
    EXPECT_EQ(LetterMerge::merge(layout, noBuyer)[0].value, u"  "_s);
}
