#include "inventory/qevClsCarList.h"

#include "InventoryFixture.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "inventory/qevClsColorList.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

using namespace Qt::Literals::StringLiterals;

class CarListTest : public InventoryTest {
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        // 1: Alpha Road Star 2003 red, in stock, stock id A1
        auto one = validCar(u"AAAAAAAAAAAA11234"_s);
        one->setStockId(u"A1"_s);
        addCar(*one);
        // 2: Beta Cruiser 1999 blue and red, sold
        auto two = validCar(u"BBBBBBBBBBBB21234"_s);
        two->setMake(u"Beta"_s);
        two->setModel(u"Cruiser"_s);
        two->setYear(1999);
        two->color().Clear();
        two->color().Add(u"Blue"_s, blue);
        two->color().Add(u"Red"_s, red);
        setSaleType(addCar(*two), 1);
        // 3: Alpha Trail, VIN holding wildcard characters, dark red, year 0
        auto three = validCar(u"CCCCCCCCCCC1*3#["_s);
        three->setModel(u"Trail"_s);
        three->setYear(0);
        three->color().Clear();
        three->color().Add(u"Dark Red"_s, darkRed);
        addCar(*three);
        // The placeholder vehicle that no search shows.
        addCar(u"00000000000000000"_s);
    }

    QStringList vins(qevClsCarList& list)
    {
        list.fillList();
        QStringList found;
        for (const auto& car : list.NewEnum())
            found.append(car->Vin().left(2));
        found.sort();
        return found;
    }
};

TEST_F(CarListTest, Filters)
{
    struct Case {
        const char* what;
        std::function<void(qevClsCarList&)> set;
        QStringList expected;
    };
    const QList<Case> cases{
        {"none", [](qevClsCarList&) {}, {u"AA"_s, u"BB"_s, u"CC"_s}},
        {"vin ending", [](qevClsCarList& l) { l.setVin(u"1234"_s); }, {u"AA"_s, u"BB"_s}},
        {"vin ending is not a part", [](qevClsCarList& l) { l.setVin(u"123"_s); }, {}},
        {"vin ending any case", [](qevClsCarList& l) { l.setVin(u"b21234"_s); }, {u"BB"_s}},
        {"one-character wildcard", [](qevClsCarList& l) { l.setVin(u"1?34"_s); },
         {u"AA"_s, u"BB"_s}},
        {"digit wildcard", [](qevClsCarList& l) { l.setVin(u"12#4"_s); }, {u"AA"_s, u"BB"_s}},
        {"digit wildcard takes no sign", [](qevClsCarList& l) { l.setVin(u"3#["_s); }, {}},
        {"character list", [](qevClsCarList& l) { l.setVin(u"[a1]1234"_s); }, {u"AA"_s}},
        {"outside a character list", [](qevClsCarList& l) { l.setVin(u"[!1]1234"_s); },
         {u"BB"_s}},
        {"bracketed wildcards are characters",
         [](qevClsCarList& l) { l.setVin(u"1[*]3[#][[]"_s); },
         {u"CC"_s}},
        {"star matches every car", [](qevClsCarList& l) { l.setVin(u"*"_s); },
         {u"AA"_s, u"BB"_s, u"CC"_s}},
        {"percent matches nothing", [](qevClsCarList& l) { l.setVin(u"%"_s); }, {}},
        {"year", [](qevClsCarList& l) { l.setYear(1999); }, {u"BB"_s}},
        {"year 0 is a filter", [](qevClsCarList& l) { l.setYear(0); }, {u"CC"_s}},
        {"make", [](qevClsCarList& l) { l.setMake(u"alpha motors"_s); }, {u"AA"_s, u"CC"_s}},
        {"model", [](qevClsCarList& l) { l.setModel(u"Trail"_s); }, {u"CC"_s}},
        {"body", [](qevClsCarList& l) { l.setBody(u"sEDAN"_s); }, {u"AA"_s, u"BB"_s, u"CC"_s}},
        {"colour contained",
         [](qevClsCarList& l) { l.setColor(u"Red"_s); },
         {u"AA"_s, u"BB"_s, u"CC"_s}},
        {"colour blue", [](qevClsCarList& l) { l.setColor(u"blue"_s); }, {u"BB"_s}},
        {"colour with wildcards", [](qevClsCarList& l) { l.setColor(u"d?rk r[a-e]#"_s); }, {}},
        {"colour with a wildcard", [](qevClsCarList& l) { l.setColor(u"d?rk r[a-e]d"_s); },
         {u"CC"_s}},
        {"in inventory", [](qevClsCarList& l) { l.setInINV(true); }, {u"AA"_s, u"CC"_s}},
        {"stock id", [](qevClsCarList& l) { l.setStockId(u"A1"_s); }, {u"AA"_s}},
        {"stock id any case", [](qevClsCarList& l) { l.setStockId(u"a1"_s); }, {u"AA"_s}},
        {"unknown stock id",
         [](qevClsCarList& l) { l.setStockId(u"ZZ"_s); },
         {u"AA"_s, u"BB"_s, u"CC"_s}},
        {"stock id ignored beside a vin",
         [](qevClsCarList& l) {
             l.setStockId(u"A1"_s);
             l.setVin(u"21234"_s);
         },
         {u"BB"_s}},
        {"unknown make", [](qevClsCarList& l) { l.setMake(u"O'Neil"_s); }, {}},
    };
    for (const Case& testCase : cases) {
        qevClsCarList list;
        testCase.set(list);
        EXPECT_EQ(vins(list), testCase.expected) << testCase.what;
    }
}

TEST_F(CarListTest, ItemsCarryOnlyThePickListFields)
{
    qevClsCarList list;
    list.setStockId(u"A1"_s);
    list.fillList();
    EXPECT_EQ(list.Vin(), u"AAAAAAAAAAAA11234"_s);
    ASSERT_EQ(list.Count(), 1);
    const qevClsCar& car = *list.item(1);
    EXPECT_EQ(car.Year(), 2003);
    EXPECT_EQ(car.Make(), u"Alpha Motors"_s);
    EXPECT_EQ(car.Model(), u"Road Star"_s);
    EXPECT_EQ(car.body(), u"Sedan"_s);
    EXPECT_EQ(car.color().Colors(), u"Red"_s);
    EXPECT_EQ(car.stocknum(), -1);

    // A search that finds nothing empties the list.
    list.setVin(u"NOTHING"_s);
    list.fillList();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(CarListTest, GridAndXml)
{
    qevClsCarList list;
    list.setMake(u"Beta"_s);
    list.fillList();
    FakeGridSink grid;
    grid.setWidthTwips(12000);
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.row(0),
              (QStringList{u"VIN"_s, u"Year"_s, u"Make"_s, u"Model"_s, u"Body"_s, u"Color"_s}));
    EXPECT_EQ(grid.row(1), (QStringList{u"BBBBBBBBBBBB21234"_s, u"1999"_s, u"Beta"_s, u"Cruiser"_s,
                                        u"Sedan"_s, u"Blue, Red"_s}));
    EXPECT_EQ(grid.columnWidth(0), 3000);
    EXPECT_EQ(grid.columnWidth(1), 1000);
    EXPECT_EQ(grid.columnWidth(2), 2000);

    LanguageSwitch::setSpanish(true);
    grid.setWidthTwips(12);
    grid.setFixedRows(0);
    qevClsCarList().addToGrid(grid);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.fixedRows(), 0); // no cars: left as it was
    EXPECT_EQ(grid.text(0, 4), u"Carroceria"_s);
    EXPECT_EQ(grid.columnWidth(1), 1);

    qevClsCarList all;
    all.fillList();
    qevClsCarList read;
    read.FromString(all.ToString());
    ASSERT_EQ(read.Count(), all.Count());
    for (qint32 i = 1; i <= all.Count(); ++i) {
        EXPECT_EQ(read.item(i)->Vin(), all.item(i)->Vin());
        EXPECT_EQ(read.item(i)->Year(), all.item(i)->Year());
        EXPECT_EQ(read.item(i)->xlCarInfo(), all.item(i)->xlCarInfo());
        EXPECT_EQ(read.item(i)->color().Colors(), all.item(i)->color().Colors());
    }
}

TEST(CarListItemsTest, AddedCarsShareTheColourListAndBadPositionsRaise)
{
    qevClsCar source;
    source.setVin(u"VIN1"_s);
    source.setYear(2001);
    source.color().Add(u"Red"_s, 1);
    qevClsCarList list;
    list.addCar(source);
    EXPECT_EQ(list.item(1)->colorList(), source.colorList());
    EXPECT_EQ(list.item(1)->Year(), 2001);
    EXPECT_THROW(list.item(0), RaisedError);
    EXPECT_THROW(list.item(2), RaisedError);
    EXPECT_THROW(list.Remove(2), RaisedError);
    list.Remove(1);
    EXPECT_EQ(list.Count(), 0);
}

TEST(CarListItemsTest, TextThatIsNoXmlFailsInsteadOfReadingAsNoCars)
{
    qevClsCar source;
    source.setVin(u"VIN1"_s);
    qevClsCarList list;
    list.addCar(source);
    const QString unreadable[] = {u"not xml"_s, QString(), u"<qevClsCarList><qevClsCar>"_s};
    for (const QString& text : unreadable) {
        EXPECT_THROW(list.FromString(text), RaisedError) << text.toStdString();
        EXPECT_EQ(list.Count(), 0);
    }
}
