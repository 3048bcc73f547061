#include "reports/VehiclesSold.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

VehiclesSold listOf(const QList<std::pair<QString, int>>& typesAndDays)
{
    VehiclesSold list;
    int number = 0;
    for (const auto& [type, day] : typesAndDays) {
        const QString key = QString::number(number++);
        list.Add(QDate(2024, 3, day), 2019, u"Ford"_s, u"VIN"_s + key, u"Buyer "_s + key, type,
                 1000 + number, 0, key, key);
    }
    return list;
}

} // namespace

TEST(VehiclesSold, SortsByTypeInOrderOfFirstOccurrenceThenByDate)
{
    VehiclesSold list = listOf({{u"SS"_s, 5}, {u"MV"_s, 3}, {u"SS"_s, 1}, {u"DL"_s, 2}});
    list.SortBySaleTypeAndLastName();
    ASSERT_EQ(list.Count(), 4);
    const int days[] = {1, 5, 3, 2};
    const char* types[] = {"SS", "SS", "MV", "DL"};
    for (int p = 1; p <= 4; ++p) {
        const VehicleSold& sale = list.item(p);
        EXPECT_EQ(sale.DateOfSale().day(), days[p - 1]) << p;
        EXPECT_EQ(sale.TypeOfSale(), QString::fromLatin1(types[p - 1])) << p;
        EXPECT_EQ(sale.key.toString(), QString::number(p - 1));
        EXPECT_EQ(&list.item(QString::number(p - 1)), &sale);
    }
}

TEST(VehiclesSold, EqualDatesKeepTheirOrderAndSmallListsSortPlainly)
{
    VehiclesSold list = listOf({{u"MV"_s, 4}, {u"MV"_s, 4}});
    list.SortBySaleTypeAndLastName();
    EXPECT_EQ(list.item(1).Vin(), u"VIN0"_s);
    EXPECT_EQ(list.item(2).Vin(), u"VIN1"_s);
    VehiclesSold empty;
    empty.SortBySaleTypeAndLastName();
    EXPECT_EQ(empty.Count(), 0);
    VehiclesSold one;
    one.Add(QDate(2024, 3, 9), 2020, {}, {}, {}, u"DL"_s, 5, 0, u"7"_s, u"7"_s);
    one.SortBySaleTypeAndLastName();
    EXPECT_EQ(one.item(1).key.toString(), u"0"_s);
    EXPECT_EQ(one.item(u"0"_s).TypeOfSale(), u"DL"_s);
}

TEST(VehiclesSold, EnumerationGoesInListOrderWithEveryItem)
{
    VehiclesSold list = listOf({{u"SS"_s, 5}, {u"MV"_s, 3}, {u"SS"_s, 1}});
    list.Add(QDate(2024, 3, 8), 2021, {}, u"NOKEY"_s, {}, u"DL"_s, 5, 0, u"x"_s, QString());
    const auto vins = [&list] {
        QStringList seen;
        for (const VehicleSold& sale : list.NewEnum())
            seen.append(sale.Vin());
        return seen;
    };
    EXPECT_EQ(vins(), (QStringList{u"VIN0"_s, u"VIN1"_s, u"VIN2"_s, u"NOKEY"_s}));
    list.SortBySaleTypeAndLastName();
    EXPECT_EQ(vins(), (QStringList{u"VIN2"_s, u"VIN0"_s, u"VIN1"_s, u"NOKEY"_s}));
    EXPECT_TRUE(VehiclesSold().NewEnum().isEmpty());
}

TEST(VehiclesSold, KeysPositionsAndTheirFailures)
{
    VehiclesSold list = listOf({{u"MV"_s, 4}});
    list.Add(QDate(2024, 3, 5), 2021, {}, {}, {}, u"DL"_s, 5, 0, u"x"_s, QString());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.item(2).key.toString(), u"x"_s);
    EXPECT_THROW(list.item(u"x"_s), RaisedError);
    EXPECT_THROW(list.item(0), RaisedError);
    EXPECT_THROW(list.item(3), RaisedError);
    EXPECT_THROW(list.Add({}, 0, {}, {}, {}, {}, 0, 0, u"0"_s, u"0"_s), RaisedError);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(u"0"_s);
    EXPECT_EQ(list.item(1).key.toString(), u"x"_s);
    EXPECT_THROW(list.Remove(2), RaisedError);
}

TEST(VehiclesSold, TextFormRoundTripsWithAnyText)
{
    EXPECT_EQ(VehiclesSold().ToString(), u"0%"_s);
    VehiclesSold empty = listOf({{u"MV"_s, 1}});
    empty.FromString(u"0%"_s);
    EXPECT_EQ(empty.Count(), 0);

    VehiclesSold list = listOf({{u"SS"_s, 5}, {u"MV"_s, 3}});
    list.Add(QDate(2024, 3, 31), -1, u"50% Motors"_s, u"V"_s + TextForm::separator(128) + u"N"_s,
             u"O'Neil, Sue"_s, u"DL"_s, 12345.67, 0.123456789012345, u"9"_s, u"9"_s);
    list.SortBySaleTypeAndLastName();
    const QString text = list.ToString();
    EXPECT_TRUE(text.startsWith(u"3%"_s));
    EXPECT_FALSE(text.contains(TextForm::separator(128)));
    VehiclesSold copy;
    copy.FromString(text);
    ASSERT_EQ(copy.Count(), 3);
    for (int p = 1; p <= 3; ++p) {
        const VehicleSold& a = list.item(p);
        const VehicleSold& b = copy.item(QString::number(p - 1));
        EXPECT_EQ(b.key.toString(), a.key.toString());
        EXPECT_EQ(b.DateOfSale(), a.DateOfSale());
        EXPECT_EQ(b.Year(), a.Year());
        EXPECT_EQ(b.Make(), a.Make());
        EXPECT_EQ(b.Vin(), a.Vin());
        EXPECT_EQ(b.PurchaserName(), a.PurchaserName());
        EXPECT_EQ(b.TypeOfSale(), a.TypeOfSale());
        EXPECT_EQ(b.SalePrice(), a.SalePrice());
        EXPECT_EQ(b.UnitPropertyTax(), a.UnitPropertyTax());
    }
    EXPECT_EQ(copy.ToString(), text);
}

// A text is read into a new, empty list: a bad one raises and leaves the
// items read before the bad field, the earlier items gone.
TEST(VehiclesSold, ABadTextIsRefusedWithTheItemsReadBeforeIt)
{
    const struct {
        QString text;
        qint32 left;
    } cases[] = {{u"2%1/1/2024%0%a%b%5%MV%0%v%2020%"_s, 1},
                 {u"x%"_s, 0},
                 {QString(), 0},
                 {u"1%someday%0%a%b%5%MV%0%v%2020%"_s, 0},
                 {u"1%1/1/2024%0%a%b%five%MV%0%v%2020%"_s, 0}};
    for (const auto& c : cases) {
        VehiclesSold list = listOf({{u"MV"_s, 1}});
        EXPECT_THROW(list.FromString(c.text), RaisedError) << c.text.toStdString();
        EXPECT_EQ(list.Count(), c.left) << c.text.toStdString();
    }
}
