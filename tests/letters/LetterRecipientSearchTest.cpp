#include "letters/LetterRecipientSearch.h"

#include "LetterWindowsFixture.h"
#include "common/ValueText.h"
#include "letters/ui/LetterRecipientChain.h"
#include "letters/ui/QXVfrmAccountQuery.h"
#include "letters/ui/QXVfrmLetter.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "letters/ui/QXVfrmLetterQueriesFindUsingVehicle.h"
#include "letters/ui/QXVfrmLetterSQL.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/StoredSale.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

template <typename Window>
Window* shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

class RecipientSearchTest : public LetterWindowsFixture {
protected:
    ~RecipientSearchTest() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QDialog"))
                widget->close();
    }
};

} // namespace

TEST(LetterRecipientSearchColumnsTest, ColumnsAreOfferedOnceAndBuyerColumnsPrefixed)
{
    EXPECT_EQ(LetterRecipientSearch::offeredColumns({u"Stock_Number"_s, u"tblbuyer1.first_name"_s,
                                                     u"tblindividualsource.first_name"_s,
                                                     u"tblNoDot"_s, u"Make"_s}),
              QStringList({u"Stock_Number"_s, u"first_name"_s, u"tblNoDot"_s, u"Make"_s}));
    EXPECT_EQ(LetterRecipientSearch::selectList({u"Stock_Number"_s, u"Last_Name"_s, u"City"_s}),
              u"Stock_Number, tblBuyer1.Last_Name, tblBuyer1.City"_s);
    EXPECT_EQ(LetterRecipientSearch::leadingStockNumber(u"12ab"_s), 12);
    EXPECT_EQ(LetterRecipientSearch::leadingStockNumber(u"ab12"_s), 0);
    LetterRecipientSearch::Criteria criteria;
    criteria.vin6 = u"678901"_s;
    criteria.lastName = u"Riv"_s;
    criteria.color = u"Red"_s; // collected, not searched on
    const VehicleSearchFilter filter = LetterRecipientSearch::filterOf(criteria, {u"Make"_s});
    EXPECT_EQ(filter.vin, u"678901"_s);
    EXPECT_EQ(filter.buyerLastName, u"Riv"_s);
    EXPECT_EQ(filter.columnList, u"Make"_s);
}

TEST_F(RecipientSearchTest, AStockNumberFoundOnceIsConfirmedAndOpensThePrintWindow)
{
    QXVfrmLetter letterWindow(*client, user);
    letterWindow.show();
    for (const QString& typed : {u"0"_s, u"abc"_s, u"99999"_s}) {
        letterWindow.txtAccountNumber()->clear();
        QTest::keyClicks(letterWindow.txtAccountNumber(), typed);
        EXPECT_FALSE(letterWindow.cmbOK()->isEnabled()) << typed.toStdString();
    }
    // Clicking the box chooses the stock number again and reads it.
    QTest::mouseClick(letterWindow.optVehicleData(), Qt::LeftButton);
    EXPECT_TRUE(letterWindow.cmbOK()->isEnabled());
    // The box's Click is the left button's.
    QTest::mouseClick(letterWindow.txtAccountNumber(), Qt::RightButton);
    EXPECT_TRUE(letterWindow.optVehicleData()->isChecked());
    QTest::mouseClick(letterWindow.txtAccountNumber(), Qt::LeftButton);
    EXPECT_TRUE(letterWindow.optAccountNumber()->isChecked());
    EXPECT_FALSE(letterWindow.cmbOK()->isEnabled());
    letterWindow.txtAccountNumber()->clear();
    QTest::keyClicks(letterWindow.txtAccountNumber(), QString::number(stockNumber));
    ASSERT_TRUE(letterWindow.cmbOK()->isEnabled());
    saveWindowScreenshot(letterWindow, u"QXVfrmLetter.png"_s);
    QTest::mouseClick(letterWindow.cmbOK(), Qt::LeftButton);
    auto* confirm = shown<QXVfrmAccountQuery>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->value(u"tblBuyer1.Last_Name"_s)->text(), u"Rivera"_s);
    EXPECT_EQ(confirm->value(u"Stock_Number"_s)->text(), QString::number(stockNumber));
    saveWindowScreenshot(*confirm, u"QXVfrmAccountQuery.png"_s);
    // The print window opens on the template of the last letter prepared.
    {
        QXVfrmLetterPrint earlier(*client, user);
        earlier.letterFile = letter(u"badcheck.ltr"_s);
        QTimer::singleShot(0, &earlier, [&earlier] { earlier.reject(); });
        earlier.showLetter();
    }
    QTest::mouseClick(confirm->cmdCorrect(), Qt::LeftButton);
    auto* print = shown<QXVfrmLetterPrint>();
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->letterFile.endsWith(u"/badcheck.ltr"_s));
    EXPECT_EQ(print->StockNumber, stockNumber);
    EXPECT_FALSE(letterWindow.isVisible());
    print->close();
}

// A stock number without an account is told in a box titled "Error.", with
// an OK button and no icon.
TEST_F(RecipientSearchTest, NoMatchingAccountIsToldWithoutAnIcon)
{
    auto chain = std::make_shared<LetterRecipientChain>(
        LetterRecipientChain{*client, user, stockNumber + 100, nullptr, nullptr, nullptr, nullptr});
    QPointer<QXVfrmAccountQuery> window = QXVfrmAccountQuery::of(chain);
    EXPECT_FALSE(window->showAccount());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, u"Error."_s);
    EXPECT_TRUE(boxes.shown().at(0).text.endsWith(u"Error: less than one match!"_s));
    EXPECT_EQ(boxes.shown().at(0).buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBox::Icon::None);
    delete window.data();
}

// The rows are counted again each time the window comes back from another of
// the program's windows, not from a message box.
TEST_F(RecipientSearchTest, TheAccountIsCountedAgainOnReturnFromAnotherWindow)
{
    auto chain = std::make_shared<LetterRecipientChain>(
        LetterRecipientChain{*client, user, stockNumber, nullptr, nullptr, nullptr, nullptr});
    QPointer<QXVfrmAccountQuery> window = QXVfrmAccountQuery::of(chain);
    ASSERT_TRUE(window->showAccount());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    db.connect()->execute(u"DELETE FROM tblDeal WHERE Stock_Number = ?"_s, {stockNumber});
    const auto goAndComeBack = [&window](QWidget& elsewhere) {
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        elsewhere.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QCoreApplication::processEvents();
    };
    QMessageBox box(QMessageBox::NoIcon, u"Note"_s, u"A box"_s);
    goAndComeBack(box);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(window->isVisible());
    QWidget otherWindow;
    goAndComeBack(otherWindow);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().at(0).text.endsWith(u"Error: less than one match!"_s));
    EXPECT_FALSE(window->isVisible());
    delete window.data();
}

TEST_F(RecipientSearchTest, ASearchListsTheMatchesAndARowIsConfirmed)
{
    QXVfrmLetter letterWindow(*client, user);
    letterWindow.show();
    QTest::mouseClick(letterWindow.optVehicleData(), Qt::LeftButton);
    ASSERT_TRUE(letterWindow.cmbOK()->isEnabled());
    QTest::mouseClick(letterWindow.cmbOK(), Qt::LeftButton);
    auto* search = shown<QXVfrmLetterQueriesFindUsingVehicle>();
    ASSERT_NE(search, nullptr);
    // Stock_Number stays; a column is listed once.
    QListWidget* toUse = search->lstFieldsToUse();
    emit toUse->itemDoubleClicked(toUse->item(0));
    EXPECT_EQ(toUse->item(0)->text(), u"Stock_Number"_s);
    const auto cities = search->lstFieldOptions()->findItems(u"city"_s, Qt::MatchFixedString);
    ASSERT_FALSE(cities.isEmpty());
    emit search->lstFieldOptions()->itemDoubleClicked(cities.first());
    emit search->lstFieldOptions()->itemDoubleClicked(cities.first());
    EXPECT_EQ(search->columnsToUse().size(), 10);
    QTest::keyClicks(search->box(u"txtLastName"_s), u"Riv"_s);
    // The purchase and sale dates start at the empty date; the account options
    // and the location box are there.
    for (const QString& name :
         {u"txtPurchasedAfter"_s, u"txtPurchasedBefore"_s, u"txtSoldAfter"_s, u"txtSoldBefore"_s})
        EXPECT_EQ(search->box(name)->text(), u"1/1/1900"_s) << name.toStdString();
    EXPECT_EQ(search->findChild<QRadioButton*>(u"optRecentAccounts"_s)->text(),
              u"Recent Accounts (active in last 30 days)"_s);
    EXPECT_EQ(search->findChild<QRadioButton*>(u"optAllAccounts"_s)->text(), u"All Accounts"_s);
    ASSERT_NE(search->findChild<QComboBox*>(u"cbolocation"_s), nullptr);
    saveWindowScreenshot(*search, u"QXVfrmLetterQueriesFindUsingVehicle.png"_s);
    QTest::mouseClick(search->cmdSearch(), Qt::LeftButton);
    auto* results = shown<QXVfrmLetterSQL>();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->DBGrid1()->rowCount(), 1);
    EXPECT_EQ(results->DBGrid1()->columnCount(), 10);
    saveWindowScreenshot(*results, u"QXVfrmLetterSQL.png"_s);
    results->chooseRow(0);
    auto* confirm = shown<QXVfrmAccountQuery>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->value(u"Make"_s)->text(), u"Alpha Motors"_s);
    // Incorrect returns to the results.
    QTest::mouseClick(confirm->cmbCancel(), Qt::LeftButton);
    EXPECT_NE(shown<QXVfrmLetterSQL>(), nullptr);
    // New Search loads the search window afresh.
    QTest::mouseClick(shown<QXVfrmLetterSQL>()->cmbNewSearch(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown<QXVfrmLetterSQL>(), nullptr);
    auto* again = shown<QXVfrmLetterQueriesFindUsingVehicle>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->box(u"txtLastName"_s)->text().isEmpty());
    EXPECT_EQ(again->columnsToUse(), LetterRecipientSearch::defaultColumns());
    again->close();
}

TEST_F(RecipientSearchTest, TheAccountShownIsTheOneTheLetterIsPrintedAndNotedFor)
{
    const qint32 other = [this] {
        const auto connection = db.connect();
        StoredSale sale(*connection);
        const qint32 stock = sale.addCar(u"1FTEST12345678902"_s);
        sale.sellRetail(stock);
        return stock;
    }();
    {
        QXVfrmLetterPrint earlier(*client, user);
        earlier.letterFile = letter(u"10dayrepo.ltr"_s);
        QTimer::singleShot(0, &earlier, [&earlier] { earlier.reject(); });
        earlier.showLetter();
    }
    QXVfrmLetter letterWindow(*client, user);
    letterWindow.show();
    QTest::mouseClick(letterWindow.optVehicleData(), Qt::LeftButton);
    QTest::mouseClick(letterWindow.cmbOK(), Qt::LeftButton);
    auto* search = shown<QXVfrmLetterQueriesFindUsingVehicle>();
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->box(u"txtLastName"_s), u"Riv"_s);
    QTest::mouseClick(search->cmdSearch(), Qt::LeftButton);
    auto* results = shown<QXVfrmLetterSQL>();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->DBGrid1()->rowCount(), 2);
    const auto rowOf = [results](qint32 stock) {
        for (int row = 0; row < results->DBGrid1()->rowCount(); ++row)
            if (results->DBGrid1()->item(row, 0)->text() == QString::number(stock))
                return row;
        return -1;
    };
    // The first account is chosen, then the second while the first is up.
    results->chooseRow(rowOf(stockNumber));
    results->chooseRow(rowOf(other));
    QList<QXVfrmAccountQuery*> confirms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QXVfrmAccountQuery*>(widget); window && window->isVisible())
            confirms.append(window);
    ASSERT_FALSE(confirms.isEmpty());
    EXPECT_EQ(confirms.size(), 1);
    // Where more than one were up, the earliest choice is the one to confirm.
    QXVfrmAccountQuery* confirm = confirms.first();
    for (QXVfrmAccountQuery* window : confirms)
        if (window->value(u"Stock_Number"_s)->text() == QString::number(stockNumber))
            confirm = window;
    const qint32 shownStock = confirm->value(u"Stock_Number"_s)->text().toInt();
    EXPECT_EQ(shownStock, other);
    QTest::mouseClick(confirm->cmdCorrect(), Qt::LeftButton);
    auto* print = shown<QXVfrmLetterPrint>();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->StockNumber, shownStock);
    answerCopies(u"1"_s);
    QTest::mouseClick(print->cmbPrint(), Qt::LeftButton);
    const qint32 notShown = shownStock == other ? stockNumber : other;
    EXPECT_EQ(comments(shownStock).value(0),
              u"10dayrepo sent on "_s + ValueText::fromDate(QDate::currentDate()));
    EXPECT_TRUE(comments(notShown).isEmpty());
    print->close();
}
