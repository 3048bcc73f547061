#include "ContractFixture.h"
#include "WizardPageShots.h"
#include "common/LanguageSwitch.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvModConstructors.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsTradePayoffSource.h"
#include "contract/ui/fuvFrmEnterTradeIn.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "support/ScriptedMessageBox.h"
#include "support/TextEntryPaths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Payoffs as the facade would give them: -1 for a VIN without an open sale.
class FakeTradePayoffs final : public fuvClsTradePayoffSource {
public:
    double tradePayoff(const QString& vin, const QDate&) override
    {
        ++asked;
        // What the waiting window shows while the payoffs are confirmed.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() &&
                widget->windowTitle() == QStringLiteral("Processing Information"))
                if (const auto* bar =
                        widget->findChild<QProgressBar*>(QStringLiteral("prgProgress")))
                    progress.append(bar->value());
        return owed.value(vin, -1);
    }
    QMap<QString, double> owed;
    int asked = 0;
    QList<int> progress;
};

QSharedPointer<fuvClsDataPairList> pairList(const QStringList& values)
{
    auto list = QSharedPointer<fuvClsDataPairList>::create();
    for (int i = 0; i < values.size(); ++i)
        list->Add(values.at(i), qint16(i + 1));
    return list;
}

class EnterTradeInPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        contract = makeContract(usedCar);
        page.setReferenceLists(pairList({QStringLiteral("Ford"), QStringLiteral("Honda")}),
                               pairList({QStringLiteral("Sedan"), QStringLiteral("Truck")}),
                               pairList({QStringLiteral("Blue"), QStringLiteral("Red")}),
                               pairList({QStringLiteral("Air")}),
                               pairList({QStringLiteral("Clear"), QStringLiteral("Salvage")}),
                               [](const QString& make) {
                                   return make == QStringLiteral("Honda")
                                              ? pairList({QStringLiteral("Accord")})
                                              : pairList({QStringLiteral("F150")});
                               });
        page.setPayoffSource(&payoffs);
        page.setContract(contract);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    template <class T>
    T* child(const char* name)
    {
        return wizardChild<T>(page, QString::fromLatin1(name));
    }

    void choose(const char* combo, int steps)
    {
        auto* box = child<QComboBox>(combo);
        box->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    void typeText(const char* name, const QString& text)
    {
        typeAndLeave(child<QLineEdit>(name), text);
    }

    void typeNumber(const char* name, const QString& text)
    {
        typeAndLeave(child<fuvCtlNumberBox>(name)->textBox(), text);
    }

    // Every required field of a trade-in, typed in as a clerk would.
    void enterValidTradeIn(const QString& vin)
    {
        choose("cboTradeInMake", 2); // Honda
        choose("cboTradeInModel", 1);
        choose("cboTradeInBody", 1);
        choose("cboTradeInTitle", 1);
        auto* colors = child<QListWidget>("lstTradeInColors");
        colors->item(0)->setCheckState(Qt::Checked);
        typeText("mskTradeInVin", vin);
        typeNumber("numTradeInMileage", QStringLiteral("85000"));
    }

    QColor labelBackground(const char* name)
    {
        return child<QLabel>(name)->palette().color(QPalette::Window);
    }

    ScriptedMessageBox boxes;
    FakeTradePayoffs payoffs;
    QSharedPointer<fuvClsContract> contract;
    fuvFrmEnterTradeIn page;
};

} // namespace

TEST_F(EnterTradeInPage, AnIncompleteAddIsRefusedWithRedMarks)
{
    QTest::mouseClick(child<QPushButton>("cmdAddTradeIn"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Invalid Entry"));
    EXPECT_EQ(labelBackground("lblTradeInMake"), QColor(192, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>("cboTradeInMake"));
    EXPECT_EQ(contract->TradeInList()->Count(), 0);
    // Putting the make right takes its mark away at once.
    choose("cboTradeInMake", 1);
    EXPECT_EQ(labelBackground("lblTradeInMake"), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(labelBackground("lblTradeInModel"), QColor(192, 0, 0));
}

TEST_F(EnterTradeInPage, AddingListsTheTradeInAndADuplicateEmptiesTheDetailsAllTheSame)
{
    enterValidTradeIn(QStringLiteral("1hgcm82633a0o4352"));
    EXPECT_EQ(page.TradeIn()->vehicle()->Vin(), QStringLiteral("1HGCM82633A004352"));
    typeNumber("numTradeInPayoff", QStringLiteral("1200"));
    boxes.answerNext(MessageBox::Answer::No); // no credit
    QTest::mouseClick(child<QPushButton>("cmdAddTradeIn"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Enter Trade-In Credit?"));
    ASSERT_EQ(contract->TradeInList()->Count(), 1);
    EXPECT_DOUBLE_EQ(contract->TradeInList()->NetCredit(), -1200.00);
    EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>("numNetCredit")->value(), -1200.00);
    EXPECT_TRUE(page.TradeIn()->vehicle()->Vin().isEmpty());

    boxes.clear();
    enterValidTradeIn(QStringLiteral("1HGCM82633A004352"));
    typeNumber("numTradeInCredit", QStringLiteral("500"));
    QTest::mouseClick(child<QPushButton>("cmdAddTradeIn"), Qt::LeftButton);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Duplicate Trade-In"));
    EXPECT_EQ(contract->TradeInList()->Count(), 1);
    // The refused trade-in leaves the details area as an accepted one does,
    // so the offer on Next does not ask about it again.
    EXPECT_TRUE(page.TradeIn()->vehicle()->Vin().isEmpty());
    EXPECT_DOUBLE_EQ(page.TradeIn()->Credit(), 0.00);
    EXPECT_TRUE(child<QLineEdit>("mskTradeInVin")->text().trimmed().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), child<fuvCtlNumberBox>("numTradeInYear")->textBox());
    EXPECT_EQ(child<QTableWidget>("flxTradeInList")->rowCount(),
              std::max(1, child<QTableWidget>("flxTradeInList")->minimumHeight() * 15 / 255));
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page4-trade-in.png")));
}

TEST_F(EnterTradeInPage, ANewMakeLeavesTheModelBoxEmptyUntilTheMakeBoxIsLeft)
{
    auto* models = child<QComboBox>("cboTradeInModel");
    choose("cboTradeInMake", 1); // Ford
    page.setFocus();
    choose("cboTradeInModel", 1); // F150
    ASSERT_EQ(page.TradeIn()->vehicle()->Model()->value().toString(), QStringLiteral("F150"));
    choose("cboTradeInMake", 1); // Honda
    EXPECT_TRUE(page.TradeIn()->vehicle()->Model()->value().toString().isEmpty());
    EXPECT_EQ(models->count(), 1);
    EXPECT_EQ(models->currentIndex(), 0);
    QTest::keyClick(child<QComboBox>("cboTradeInMake"), Qt::Key_Tab);
    ASSERT_EQ(models->count(), 2);
    EXPECT_EQ(models->itemText(1), QStringLiteral("Accord"));
}

TEST_F(EnterTradeInPage, TheGridKeepsItsVisibleRowsBlankBelowTheListAndABlankRowActsOnNothing)
{
    auto* grid = child<QTableWidget>("flxTradeInList");
    const int visible = grid->minimumHeight() * 15 / 255;
    ASSERT_GT(visible, 2);
    EXPECT_EQ(grid->rowCount(), visible);
    enterValidTradeIn(QStringLiteral("1HGCM82633A004352"));
    typeNumber("numTradeInCredit", QStringLiteral("500"));
    QTest::mouseClick(child<QPushButton>("cmdAddTradeIn"), Qt::LeftButton);
    ASSERT_EQ(contract->TradeInList()->Count(), 1);
    ASSERT_EQ(grid->rowCount(), visible);
    EXPECT_EQ(grid->item(0, 5)->text(), QStringLiteral("1HGCM82633A004352"));
    // The seven columns as the page was laid out, in twips; a listed trade-in
    // leaves them so.
    const int widths[] = {480, 1080, 1080, 1560, 825, 2145, 960};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(grid->columnWidth(c), fuvModControls::twipsToPixelsX(widths[c])) << c;
    for (int r = 1; r < visible; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_TRUE(grid->item(r, c) == nullptr || grid->item(r, c)->text().isEmpty())
                << r << "," << c;
    EXPECT_EQ(grid->currentRow(), 0);
    // A blank line below the list shows as no selection and removes and
    // moves nothing.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 1)).center());
    ASSERT_EQ(grid->currentRow(), 2);
    EXPECT_TRUE(grid->selectionModel()->selectedIndexes().isEmpty());
    QTest::mouseClick(child<QPushButton>("cmdRemoveTradeIn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("cmdMoveUp"), Qt::LeftButton);
    EXPECT_EQ(contract->TradeInList()->Count(), 1);
    // The list shrunk to nothing leaves every row blank.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    EXPECT_FALSE(grid->selectionModel()->selectedIndexes().isEmpty());
    QTest::mouseClick(child<QPushButton>("cmdRemoveTradeIn"), Qt::LeftButton);
    ASSERT_EQ(contract->TradeInList()->Count(), 0);
    EXPECT_EQ(grid->rowCount(), visible);
    EXPECT_TRUE(grid->item(0, 5) == nullptr || grid->item(0, 5)->text().isEmpty());
}

TEST_F(EnterTradeInPage, PlatesWithIAndOAreWarnedAbout)
{
    typeText("mskTradeInPlates", QStringLiteral("o1 i"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("License plate contains a I\r\nLicense plate contains a O"));
    EXPECT_EQ(page.TradeIn()->vehicle()->Plates(), QStringLiteral("O1I"));
    // Left again unchanged, the plates are warned about again.
    boxes.clear();
    auto* plates = child<QLineEdit>("mskTradeInPlates");
    plates->setFocus();
    QTest::keyClick(plates, Qt::Key_Tab);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Warning"));
}

TEST_F(EnterTradeInPage, AClickIntoTheVinOrPlatesSelectsTheirText)
{
    typeText("mskTradeInVin", QStringLiteral("2T1BR32E54C123456"));
    typeText("mskTradeInPlates", QStringLiteral("ABC123"));
    for (const char* name : {"mskTradeInVin", "mskTradeInPlates"}) {
        SCOPED_TRACE(name);
        child<QPushButton>("cmdAddTradeIn")->setFocus();
        auto* box = child<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->selectedText() == box->text(); }));
    }
}

// Dark pixels of the box's picture to the right of its text.
int darkPixelsAfterText(QLineEdit* box)
{
    const QImage picture = box->grab().toImage();
    const int from = box->fontMetrics().horizontalAdvance(box->text()) + 10;
    int dark = 0;
    for (int x = from; x < picture.width() - 10; ++x)
        for (int y = 4; y < picture.height() - 4; ++y)
            dark += QColor(picture.pixel(x, y)).lightness() < 128 ? 1 : 0;
    return dark;
}

TEST_F(EnterTradeInPage, TheVinAndPlatesShowAPromptInTheirUnfilledPlaces)
{
    typeText("mskTradeInPlates", QStringLiteral("abc"));
    typeText("mskTradeInVin", QStringLiteral("2t1br"));
    for (const char* name : {"mskTradeInVin", "mskTradeInPlates"}) {
        SCOPED_TRACE(name);
        auto* box = child<QLineEdit>(name);
        EXPECT_GT(darkPixelsAfterText(box), 0);
        EXPECT_FALSE(box->text().contains(u'_'));
    }
    // The prompt stays out of the text the vehicle takes.
    EXPECT_EQ(page.TradeIn()->vehicle()->Plates(), QStringLiteral("ABC"));
    EXPECT_EQ(child<QLineEdit>("mskTradeInVin")->text(), QStringLiteral("2T1BR"));
    saveWizardPageShot(page, QStringLiteral("wizard-page4-trade-in-prompts.png"));
}

TEST_F(EnterTradeInPage, AnOwedPayoffFillsAndLocksTheBox)
{
    payoffs.owed.insert(QStringLiteral("2T1BR32E54C123456"), 3456.78);
    typeText("mskTradeInVin", QStringLiteral("2T1BR32E54C123456"));
    auto* payoff = child<fuvCtlNumberBox>("numTradeInPayoff");
    EXPECT_FALSE(payoff->isEnabled());
    EXPECT_DOUBLE_EQ(page.TradeIn()->Payoff(), 3456.78);
    EXPECT_TRUE(child<QPushButton>("cmdPayoffCompany")->isEnabled());

    // A VIN without an open sale unlocks the box and keeps the amount.
    typeText("mskTradeInVin", QStringLiteral("3FAHP0HA7AR123456"));
    EXPECT_TRUE(payoff->isEnabled());
    EXPECT_DOUBLE_EQ(page.TradeIn()->Payoff(), 3456.78);
    EXPECT_EQ(payoffs.asked, 2);
}

TEST_F(EnterTradeInPage, AVehicleListDropsDownWhenItGetsTheFocus)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    for (const char* name :
         {"cboTradeInMake", "cboTradeInModel", "cboTradeInBody", "cboTradeInTitle"}) {
        auto* box = child<QComboBox>(name);
        box->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); })) << name;
        box->hidePopup();
    }
}

TEST_F(EnterTradeInPage, EditableAgainTheLienHolderCanBeChosenWhateverThePayoff)
{
    typeNumber("numTradeInPayoff", QStringLiteral("900"));
    typeNumber("numTradeInPayoff", QStringLiteral("0"));
    EXPECT_FALSE(child<QPushButton>("cmdPayoffCompany")->isEnabled());
    page.setReadOnly(true);
    page.setReadOnly(false);
    EXPECT_DOUBLE_EQ(page.TradeIn()->Payoff(), 0);
    EXPECT_TRUE(child<QPushButton>("cmdPayoffCompany")->isEnabled());
    EXPECT_TRUE(child<QComboBox>("cboPayoffAccount")->isEnabled());
}

TEST_F(EnterTradeInPage, PayoffToTakesTheLienHolderTypedAndCancelChangesNothing)
{
    typeNumber("numTradeInPayoff", QStringLiteral("900"));
    const auto fill = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            auto* entry = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(entry, nullptr);
            entry->findChild<QLineEdit*>(QStringLiteral("txtName"))
                ->setText(QStringLiteral("First County Bank"));
            if (accept)
                entry->accept();
            else
                entry->reject();
        });
    };
    fill(false);
    QTest::mouseClick(child<QPushButton>("cmdPayoffCompany"), Qt::LeftButton);
    EXPECT_TRUE(page.TradeIn()->PayoffCompany()->Name().isEmpty());
    fill(true);
    QTest::mouseClick(child<QPushButton>("cmdPayoffCompany"), Qt::LeftButton);
    EXPECT_EQ(page.TradeIn()->PayoffCompany()->Name(), QStringLiteral("First County Bank"));
    EXPECT_EQ(child<QLineEdit>("txtPayoffCompany")->text(), QStringLiteral("First County Bank"));
}

// The four pair boxes show the values the vehicle holds, also a value their
// lists do not offer (another make's model, a make stored in other capitals).
TEST_F(EnterTradeInPage, ThePairBoxesShowTheVehiclesValuesListedOrNot)
{
    const auto shown = [](const QComboBox* box) {
        return box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
    };
    const std::pair<const char*, QString> cases[] = {{"cboTradeInMake", QStringLiteral("FORD")},
                                                     {"cboTradeInModel", QStringLiteral("Accord")},
                                                     {"cboTradeInBody", QStringLiteral("Sedan")},
                                                     {"cboTradeInTitle", QString()}};
    auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
    auto* vehicle = tradeIn->vehicle().data();
    vehicle->setMake(fuvModConstructors::newDataPair(7, cases[0].second));
    vehicle->setModel(fuvModConstructors::newDataPair(8, cases[1].second));
    vehicle->setBody(fuvModConstructors::newDataPair(1, cases[2].second));
    page.setTradeIn(tradeIn);
    for (const auto& [name, value] : cases)
        EXPECT_EQ(shown(child<QComboBox>(name)), value) << name;
    EXPECT_EQ(child<QComboBox>("cboTradeInBody")->currentIndex(), 1);
    // Choosing a listed entry shows it as any choice does.
    choose("cboTradeInMake", 2);
    EXPECT_NE(vehicle->Make()->value().toString(), QStringLiteral("FORD"));
    EXPECT_EQ(shown(child<QComboBox>("cboTradeInMake")), vehicle->Make()->value().toString());
    // The VIN label follows every change of the box's text, also the
    // page's own, whatever the marking switch.
    vehicle->setVin(QStringLiteral("1HGCM82633A004352"));
    EXPECT_EQ(labelBackground("lblTradeInVin"), QApplication::palette().color(QPalette::Button));
    page.setTradeIn(nullptr);
    EXPECT_EQ(labelBackground("lblTradeInVin"), QColor(192, 0, 0));
}

TEST_F(EnterTradeInPage, ReadOnlyInputsShowTheButtonFaceAndEditableOnesTheWindowBackground)
{
    const char* inputs[] = {
        "numTradeInYear",     "cboTradeInMake",         "cboTradeInModel",   "cboTradeInBody",
        "lstTradeInColors",   "lstTradeInFeatures",     "mskTradeInPlates",  "mskTradeInVin",
        "cboTradeInTitle",    "txtTradeInTitleRemarks", "numTradeInMileage", "txtTradeInStockId",
        "numTradeInBlueBook", "numTradeInCredit",       "numTradeInPayoff",  "cboPayoffAccount"};
    const QPalette system = QApplication::palette();
    const auto background = [this](const char* name) {
        return child<QWidget>(name)->palette().color(QPalette::Active, QPalette::Base);
    };
    // Twice round, so the window background comes back after read-only.
    for (int round = 0; round < 2; ++round) {
        page.setReadOnly(true);
        for (const char* name : inputs)
            EXPECT_EQ(background(name), system.color(QPalette::Button)) << name;
        page.setReadOnly(false);
        for (const char* name : inputs)
            EXPECT_EQ(background(name), system.color(QPalette::Base)) << name;
    }
}

TEST_F(EnterTradeInPage, ALienHolderKeptWithoutAPayoffShowsAgainWhenTheTradeInIsShown)
{
    auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
    tradeIn->PayoffCompany()->setName(QStringLiteral("First County Bank"));
    page.setTradeIn(tradeIn);
    auto* shown = child<QLineEdit>("txtPayoffCompany");
    EXPECT_EQ(shown->text(), QStringLiteral("First County Bank"));
    // Only the payoff box going to 0 blanks the name; the trade-in keeps it.
    typeNumber("numTradeInPayoff", QStringLiteral("900"));
    EXPECT_EQ(shown->text(), QStringLiteral("First County Bank"));
    typeNumber("numTradeInPayoff", QStringLiteral("0"));
    EXPECT_TRUE(shown->text().isEmpty());
    EXPECT_EQ(page.TradeIn()->PayoffCompany()->Name(), QStringLiteral("First County Bank"));
    typeNumber("numTradeInMileage", QStringLiteral("1200"));
    EXPECT_EQ(shown->text(), QStringLiteral("First County Bank"));
}

TEST(EnterTradeInPayoffCheck, ASavedContractsChangedPayoffIsUpdatedOnce)
{
    ScriptedMessageBox boxes;
    FakeTradePayoffs payoffs;
    const auto contract = makeContract(usedCar);
    const struct {
        const char* vin;
        double stored;
        double owed;
    } tradeIns[] = {{"1HGCM82633A004352", 800, 950.25}, // changed in the records
                    {"2T1BR32E54C123456", 400, -1},     // no open sale: kept
                    {"3FAHP0HA7AR123456", 300, 0}};     // nothing owed now: kept
    for (const auto& t : tradeIns) {
        auto tradeIn = QSharedPointer<fuvClsTradeIn>::create();
        tradeIn->vehicle()->setVin(QString::fromLatin1(t.vin));
        tradeIn->setPayoff(t.stored);
        ASSERT_TRUE(contract->TradeInList()->Append(tradeIn));
        payoffs.owed.insert(QString::fromLatin1(t.vin), t.owed);
    }
    contract->TradeInList()->UnsubmittedTradeInList = true;
    contract->Figure();
    fuvFrmEnterTradeIn page;
    page.setPayoffSource(&payoffs);
    page.setContract(contract);
    page.setReadOnly(true);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(payoffs.asked, 3);
    // The waiting window stands while the payoffs are asked, one step of
    // 100 / 3 per trade-in, and is gone before the message.
    EXPECT_EQ(payoffs.progress, (QList<int>{0, 33, 66}));
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() &&
                     widget->windowTitle() == QStringLiteral("Processing Information"));
    EXPECT_DOUBLE_EQ(contract->TradeInList()->TradeIn(1)->Payoff(), 950.25);
    EXPECT_DOUBLE_EQ(contract->TradeInList()->TradeIn(2)->Payoff(), 400.00);
    EXPECT_DOUBLE_EQ(contract->TradeInList()->TradeIn(3)->Payoff(), 300.00);
    EXPECT_FALSE(contract->Figured());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Trade-In Payoff Updated"));
    page.hide();
    page.show();
    EXPECT_EQ(payoffs.asked, 3);
}

TEST(EnterTradeInSpanish, CaptionsFollowTheLanguageSwitch)
{
    LanguageSwitch::setSpanish(true);
    fuvFrmEnterTradeIn page;
    LanguageSwitch::setSpanish(false);
    const struct {
        const char* name;
        QString text;
    } captions[] = {{"lblTradeInMileage", QStringLiteral("Millas")},
                    {"lblTradeInPayoff", QStringLiteral("Saldo")},
                    {"lblTradeInYear", QStringLiteral("A\u00f1o")},
                    {"lblTradeInVin", QStringLiteral(" VIN")}};
    for (const auto& c : captions)
        EXPECT_EQ(wizardChild<QLabel>(page, QString::fromLatin1(c.name))->text(), c.text);
    EXPECT_EQ(wizardChild<QPushButton>(page, QStringLiteral("cmdPayoffCompany"))->text(),
              QStringLiteral("&Payoff to"));
    EXPECT_EQ(wizardChild<QPushButton>(page, QStringLiteral("cmdNext"))->text(),
              QStringLiteral("Siguiente"));
}

TEST_F(EnterTradeInPage, AYearClearedToNothingBecomesNextYearWithItsTextSelected)
{
    auto* year = child<fuvCtlNumberBox>("numTradeInYear")->textBox();
    year->setFocus();
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    EXPECT_EQ(page.TradeIn()->vehicle()->Year(), QDate::currentDate().year() + 1);
    EXPECT_EQ(year->text(), QString::number(QDate::currentDate().year() + 1));
    EXPECT_EQ(year->selectedText(), year->text());
}

TEST_F(EnterTradeInPage, TheYearPlatesAndVinSelectTheirWholeTextOnFocus)
{
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    typeText("mskTradeInPlates", QStringLiteral("ABC123"));
    typeText("mskTradeInVin", QStringLiteral("1HGCM82633A004352"));
    QLineEdit* const texts[] = {child<fuvCtlNumberBox>("numTradeInYear")->textBox(),
                                child<QLineEdit>("mskTradeInPlates"),
                                child<QLineEdit>("mskTradeInVin")};
    for (QLineEdit* text : texts) {
        text->deselect();
        text->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(text->text().isEmpty()) << text->objectName().toStdString();
        EXPECT_EQ(text->selectedText(), text->text()) << text->objectName().toStdString();
    }
}

// The VIN and plate boxes take letters and digits only, letters as
// capitals, up to their length, whichever way the text comes; a key typed
// over a selection replaces it as in any box.
TEST_F(EnterTradeInPage, VinAndPlatesTakeLettersAndDigitsWhicheverWayTheTextComes)
{
    auto* vinBox = child<QLineEdit>("mskTradeInVin");
    auto* plates = child<QLineEdit>("mskTradeInPlates");
    for (const auto& path : TextEntryPaths::all()) {
        SCOPED_TRACE(path.name);
        vinBox->setFocus();
        vinBox->clear();
        path.enter(vinBox, QStringLiteral("1ft-ew 1e5io"));
        EXPECT_EQ(vinBox->text(), QStringLiteral("1FTEW1E510"));
        plates->setFocus();
        plates->clear();
        path.enter(plates, QStringLiteral("ab-c 12345"));
        EXPECT_EQ(plates->text(), QStringLiteral("ABC1234"));
    }
    plates->setSelection(0, 3);
    QTest::keyClicks(plates, QStringLiteral("x"));
    EXPECT_EQ(plates->text(), QStringLiteral("X1234"));
}
