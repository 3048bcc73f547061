#include "CompleteContract.h"
#include "RecordingNoteDealPrintouts.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/fuvClsDataPair.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <gtest/gtest.h>

// The wizard's pages as a clerk sees them after Note Deal on a new
// database: what they show is whole and readable, and the keys do what the
// pages say.
namespace WizardPagesOnScreenTest {

using Answer = MessageBoxPort::Answer;

class WizardPagesOnScreen : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;
    TemporaryRegistry registry;
    DataFolder previous = DataFolder::current();
    qevClsVoreClient client;
    RecordingNoteDealPrintouts papers;
    std::unique_ptr<SalePaymentTaker> payments = PaymentDeskWindows::salePayments(client);
    fuvClsMainFormWizardHost::Services services{{payments.get(), nullptr}, &papers};
    std::unique_ptr<qevFrmMainForm> form;
    fuvClsMainFormWizardHost* host = nullptr;

    void SetUp() override
    {
        DataFolder::setCurrent(db.folder());
        const auto c = db.connect();
        c->execute(QStringLiteral("UPDATE tblInitialValues SET contractPrinter = ''"));
        // Note Deal checks that every posting role has its account.
        for (int role = 1; role <= 24; ++role)
            c->execute(
                QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
                {role, QStringLiteral("Account %1").arg(role), role});
        LoginOutcome login;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client.logIn(1, QString(), login, errors)) << errors.Display().toStdString();
        MainFormFeatures features;
        features.add(QStringLiteral("cmdNoteDeal"), fuvClsMainFormWizardHost::noteDeal(services));
        form = std::make_unique<qevFrmMainForm>(client, login, features);
        form->show();
        auto* noteDeal = form->findChild<QPushButton*>(QStringLiteral("cmdNoteDeal"));
        ASSERT_NE(noteDeal, nullptr);
        QTest::mouseClick(noteDeal, Qt::LeftButton);
        boxes.clear(); // what the print page found of the contract printer
        host = form->findChild<fuvClsMainFormWizardHost*>();
        ASSERT_NE(host, nullptr);
        const qint32 stock =
            StoredSale(*db.connect()).addCar(QStringLiteral("1FTRX18W1XKA12345"));
        CompleteContract::fill(*contract(), stock, QStringLiteral("1FTRX18W1XKA12345"), 0);
        // A car with its make, so the vehicle page does not search the stock.
        contract()->vehicle()->Make()->pair(1, QStringLiteral("Ford"));
    }
    void TearDown() override
    {
        if (host && host->wizard()->Active()) {
            boxes.answerNext(Answer::No);
            host->wizard()->Finish();
            QApplication::processEvents();
        }
        form.reset();
        DataFolder::setCurrent(previous.path());
    }
    QSharedPointer<fuvClsContract> contract() const { return host->wizard()->Contract(); }
    // Moves the wizard on to the page and gives the page shown.
    QWidget* pageAt(fuvClsContractWizDb::Page page)
    {
        fuvClsContractWizDb& wizard = *host->wizard();
        while (wizard.pageShown() < page)
            wizard.ShowNext();
        EXPECT_EQ(wizard.pageShown(), page);
        QWidget* shown = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == QStringLiteral("Contract Wizard"))
                shown = window;
        EXPECT_NE(shown, nullptr);
        if (shown) {
            shown->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        }
        return shown;
    }
};

// The room an item view leaves its text within a cell: a text wider than
// its column less these margins is cut with an ellipsis.
int cellTextRoom(const QTableWidget& grid, int column)
{
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    return grid.columnWidth(column) - 2 * margin;
}

// How far apart two colours are, 0 (alike) to 765.
int colourDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

TEST_F(WizardPagesOnScreen, IncludeOnTitleIsOfferedReadablyOnBuyerTwosBand)
{
    QWidget* page = pageAt(fuvClsContractWizDb::SelectBuyerPage);
    ASSERT_NE(page, nullptr);
    auto* include = page->findChild<QCheckBox*>(QStringLiteral("chkBuyer2IncludeOnTitle"));
    ASSERT_NE(include, nullptr);
    EXPECT_TRUE(include->isEnabled());
    EXPECT_TRUE(WindowTesting::saveScreenshot(*page, QStringLiteral("wizard-buyers-band.png")));

    // Drawn on the band's colour, with its caption in the band's text colour.
    const QImage drawn = include->grab().toImage();
    const QColor band = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = QApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
    EXPECT_LT(colourDistance(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), band), 30);
    EXPECT_LT(colourDistance(drawn.pixelColor(drawn.width() - 2, 1), band), 30);
    int captionPixels = 0;
    for (int x = drawn.width() / 2; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (colourDistance(drawn.pixelColor(x, y), text) < 60)
                ++captionPixels;
    EXPECT_GT(captionPixels, 10);

    // The space bar ticks it for buyer 2.
    include->setFocus();
    QTest::keyClick(include, Qt::Key_Space);
    EXPECT_TRUE(include->isChecked());
    EXPECT_TRUE(contract()->Buyer2()->IncludeOnTitle());
}

} // namespace WizardPagesOnScreenTest
