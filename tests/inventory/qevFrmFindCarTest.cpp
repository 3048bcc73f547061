#include "inventory/ui/qevFrmFindCar.h"

#include "InventoryWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

class FindCarWindowTest : public InventoryWindowsTest {
protected:
    void SetUp() override
    {
        InventoryWindowsTest::SetUp();
        addCar(QStringLiteral("1HGCM82633A004352"));
        addCar(QStringLiteral("11111111111111111"));
        auto beta = validCar(QStringLiteral("1M8GDM9AXKP042788"));
        beta->setMake(QStringLiteral("Beta"));
        beta->setMakeid(makeBeta);
        beta->setModel(QStringLiteral("Cruiser"));
        beta->setModelid(modelCruiser);
        beta->setYear(1989);
        addCar(*beta);
        window = std::make_unique<qevFrmFindCar>(*client);
        window->passTo = qevFrmFindCar::toVehicleValueReport;
        window->setReceiver([this](const QSharedPointer<qevClsCar>& car) { received = car; });
        activate(*window);
    }

    template <typename Widget>
    Widget* box(const char* name) const
    {
        return child<Widget>(*window, name);
    }

    void clickSearch() { QTest::mouseClick(box<QPushButton>("cmdSearch"), Qt::LeftButton); }

    std::unique_ptr<qevFrmFindCar> window;
    QSharedPointer<qevClsCar> received;
};

TEST_F(FindCarWindowTest, AMakeTypedInLowerCaseFindsItsCarsAndOneIsPicked)
{
    typeAndLeave(box<QComboBox>("cboMake"), QStringLiteral("alpha motors"));
    EXPECT_EQ(box<QComboBox>("cboMake")->currentText(), QStringLiteral("Alpha Motors"));
    // The typed make left only its own models on offer.
    EXPECT_EQ(box<QComboBox>("cboModel")->count(), 2);
    clickSearch();
    auto* grid = box<QTableWidget>("grdCars");
    // The heading row is the grid's fixed row, above the two cars.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    ASSERT_NE(grid->horizontalHeaderItem(0), nullptr);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("VIN"));
    EXPECT_TRUE(window->isVisible());
    WindowTesting::saveScreenshot(*window, QStringLiteral("find-car.png"));

    // No car chosen picks nothing.
    grid->setCurrentCell(-1, -1);
    QTest::mouseClick(box<QPushButton>("cmdGoTo"), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(received.isNull());

    grid->setCurrentCell(1, 0);
    const QString vin = grid->item(1, 0)->text();
    QTest::mouseClick(box<QPushButton>("cmdGoTo"), Qt::LeftButton);
    ASSERT_FALSE(received.isNull());
    EXPECT_EQ(received->Vin(), vin);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FindCarWindowTest, OneHitIsHandedOnAtOnceThroughEitherSearch)
{
    for (const char* option : {"optLocal", "optServer"}) {
        received.reset();
        window->show();
        box<QRadioButton>(option)->setChecked(true);
        QTest::mouseClick(box<QPushButton>("cmdReset"), Qt::LeftButton);
        typeAndLeave(box<QLineEdit>("mskVin"), QStringLiteral("042788"));
        clickSearch();
        ASSERT_FALSE(received.isNull()) << option;
        EXPECT_EQ(received->Vin(), QStringLiteral("1M8GDM9AXKP042788"));
        EXPECT_EQ(received->Make(), QStringLiteral("Beta"));
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(FindCarWindowTest, NoHitLeavesTheHeadingsAndAYearNarrows)
{
    box<fuvCtlNumberBox>("numYear")->setValue(1990);
    clickSearch();
    EXPECT_EQ(box<QTableWidget>("grdCars")->rowCount(), 0);
    ASSERT_NE(box<QTableWidget>("grdCars")->horizontalHeaderItem(5), nullptr);
    EXPECT_EQ(box<QTableWidget>("grdCars")->horizontalHeaderItem(5)->text(),
              QStringLiteral("Color"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(window->isVisible());

    box<fuvCtlNumberBox>("numYear")->setValue(1989);
    clickSearch();
    ASSERT_FALSE(received.isNull());
    EXPECT_EQ(received->Year(), 1989);
}

TEST_F(FindCarWindowTest, AnotherPassToCodeHandsTheCarToNoWindow)
{
    window->passTo = 0;
    typeAndLeave(box<QLineEdit>("mskVin"), QStringLiteral("11111111111111111"));
    clickSearch();
    EXPECT_TRUE(received.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->car()->Vin(), QStringLiteral("11111111111111111"));
}

TEST_F(FindCarWindowTest, SpanishCaptions)
{
    const bool spanish = LanguageSwitch::isSpanish();
    LanguageSwitch::setSpanish(true);
    qevFrmFindCar spanishWindow(*client);
    EXPECT_EQ(spanishWindow.windowTitle(), QStringLiteral("Buscar Vehículo"));
    EXPECT_EQ(child<QLabel>(spanishWindow, "lblYearofVehicle")->text(),
              QStringLiteral("Año de Vehículo"));
    EXPECT_EQ(child<QLabel>(spanishWindow, "lblColor")->text(), QStringLiteral("Color"));
    EXPECT_EQ(child<QPushButton>(spanishWindow, "cmdGoTo")->text(), QStringLiteral("ir a"));
    LanguageSwitch::setSpanish(spanish);
}

// Leaving a pick list completes the text against the list's starts, the
// search's wildcards counting as such; a start no entry has leaves it empty.
TEST_F(FindCarWindowTest, LeavingAPickListCompletesItsStart)
{
    auto* make = box<QComboBox>("cboMake");
    const struct {
        const char* typed;
        const char* completed;
    } cases[] = {{"alpha", "Alpha Motors"}, {"al*mo", "Alpha Motors"}, {"zz", ""}};
    for (const auto& c : cases) {
        make->setEditText(QString());
        typeAndLeave(make, QString::fromLatin1(c.typed));
        const QString completed = QString::fromLatin1(c.completed);
        EXPECT_EQ(make->currentText(), completed) << c.typed;
        EXPECT_EQ(make->currentIndex(), completed.isEmpty() ? -1 : make->findText(completed))
            << c.typed;
    }
}

// A pick list with nothing in it keeps what was typed into it when it is
// left: a make that names no make leaves the model list empty.
TEST_F(FindCarWindowTest, AnEmptyPickListKeepsItsTypedText)
{
    auto* make = box<QComboBox>("cboMake");
    auto* model = box<QComboBox>("cboModel");
    make->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(make, QStringLiteral("zz"));
    ASSERT_EQ(model->count(), 0);
    typeAndLeave(model, QStringLiteral("Road Star"));
    EXPECT_EQ(model->currentText(), QStringLiteral("Road Star"));
    EXPECT_EQ(model->currentIndex(), -1);
}

// The pick lists complete only when they are left: typing keeps the typed
// text, and opening the list's own drop-down is not leaving the box.
TEST_F(FindCarWindowTest, APickListCompletesOnlyWhenItIsLeft)
{
    auto* make = box<QComboBox>("cboMake");
    const struct {
        const char* typed;
        bool openList;
        const char* completed;
    } cases[] = {{"al", false, "Alpha Motors"}, {"zz", true, ""}};
    for (const auto& c : cases) {
        make->setFocus(Qt::TabFocusReason);
        make->setEditText(QString());
        QTest::keyClicks(make, QString::fromLatin1(c.typed));
        EXPECT_EQ(make->lineEdit()->text(), QString::fromLatin1(c.typed)) << c.typed;
        if (c.openList) {
            make->showPopup();
            QCoreApplication::processEvents();
            EXPECT_EQ(make->lineEdit()->text(), QString::fromLatin1(c.typed)) << c.typed;
            make->hidePopup();
            QCoreApplication::processEvents();
            make->setFocus(Qt::TabFocusReason);
        }
        QTest::keyClick(make, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(make->currentText(), QString::fromLatin1(c.completed)) << c.typed;
    }
}

// The VIN box shows its seventeen places as "_" and takes letters and
// digits only.
TEST_F(FindCarWindowTest, TheVinBoxShowsItsPlacesAndTakesLettersAndDigits)
{
    auto* vin = box<QLineEdit>("mskVin");
    EXPECT_EQ(vin->displayText(), QString(17, QLatin1Char('_')));
    vin->setFocus(Qt::TabFocusReason);
    vin->home(false);
    QTest::keyClicks(vin, QStringLiteral("_4a_2"));
    EXPECT_EQ(vin->text(), QStringLiteral("4A2"));
    EXPECT_TRUE(vin->displayText().startsWith(QStringLiteral("4A2_")));
}

// The grid's columns are the list's shares of its width, the VIN's a
// quarter, however long the VINs shown.
TEST_F(FindCarWindowTest, TheGridKeepsTheListsColumnShares)
{
    auto* grid = box<QTableWidget>("grdCars");
    QFont large = grid->font();
    large.setPointSize(large.pointSize() * 3);
    grid->setFont(large);
    typeAndLeave(box<QComboBox>("cboMake"), QStringLiteral("alpha"));
    clickSearch();
    ASSERT_EQ(grid->rowCount(), 2);
    // VIN a quarter, make a sixth of the width.
    EXPECT_NEAR(grid->columnWidth(0) * 4.0, grid->columnWidth(2) * 6.0, 8.0);
}

// A result longer than the grid scrolls under its headings, which stay in
// view, and the car picked at the bottom is the one shown there.
TEST_F(FindCarWindowTest, ALongResultScrollsUnderItsHeadings)
{
    for (int n = 0; n < 30; ++n)
        addCar(QStringLiteral("2HGCM826%1A0043%2").arg(n % 10).arg(10 + n));
    clickSearch();
    auto* grid = box<QTableWidget>("grdCars");
    ASSERT_EQ(grid->rowCount(), 33);
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->currentRow(), 32);
    EXPECT_GT(grid->rowAt(0), 0); // scrolled
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("VIN"));
    for (int row = 0; row < grid->rowCount(); ++row)
        EXPECT_NE(grid->item(row, 0)->text(), QStringLiteral("VIN"));
    const QString vin = grid->item(32, 0)->text();
    QTest::mouseClick(box<QPushButton>("cmdGoTo"), Qt::LeftButton);
    ASSERT_FALSE(received.isNull());
    EXPECT_EQ(received->Vin(), vin);
}

// A server search that reports messages shows them under the program's title.
TEST_F(FindCarWindowTest, AFailedServerSearchShowsItsMessagesUnderTheProgramsTitle)
{
    db->connect()->execute(db->engine() == SqlEngine::Sqlite ? QStringLiteral("DROP TABLE tblCar")
                                                             : QStringLiteral("DROP TABLE tblCar "
                                                                              "CASCADE"));
    box<QRadioButton>("optServer")->setChecked(true);
    clickSearch();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, MessageBox::programTitle());
    EXPECT_FALSE(boxes.shown().at(0).text.isEmpty());
    EXPECT_TRUE(window->isVisible());
}
