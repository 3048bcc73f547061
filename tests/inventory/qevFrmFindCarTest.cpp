#include "inventory/ui/qevFrmFindCar.h"

#include "InventoryWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/qevClsCar.h"
#include "support/WindowTesting.h"

#include <QComboBox>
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
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_TRUE(window->isVisible());
    WindowTesting::saveScreenshot(*window, QStringLiteral("find-car.png"));

    // The heading row picks nothing.
    grid->setCurrentCell(0, 0);
    QTest::mouseClick(box<QPushButton>("cmdGoTo"), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(received.isNull());

    grid->setCurrentCell(2, 0);
    const QString vin = grid->item(2, 0)->text();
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
    EXPECT_EQ(box<QTableWidget>("grdCars")->rowCount(), 1);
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
