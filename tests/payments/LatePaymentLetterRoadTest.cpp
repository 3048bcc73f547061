#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "SoldNoteFixture.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "letters/LetterTemplates.h"
#include "letters/ui/LetterPrinting.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "parties/PasswordHash.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/DealLetters.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/ScriptedMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// The late-payment letter on the whole road: a note whose installment fell
// due 61 days ago is paid today through the Receive Payment window, by the
// administrator or by a clerk, and the program's letter print window comes
// up with the late fee and the installment's due date when the preferences
// charged late fees on the note, and not at all when they did not (as on a
// new database).

namespace {

class LatePaymentLetterRoadTest : public SoldNoteTest {
protected:
    void SetUp() override
    {
        SoldNoteTest::SetUp();
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        QDir().mkpath(DataFolder::current().lettersFolder());
        ASSERT_TRUE(LetterTemplates::installMissing(DataFolder::current().lettersFolder()));
        client = std::make_unique<qevClsVoreClient>();
        LetterPrinting::install(*client, [this] { return user; });
    }
    void TearDown() override
    {
        DealLetters::setPrinter({});
        client.reset();
        DataFolder::setCurrent(m_previousFolder.path());
        SoldNoteTest::TearDown();
    }

    // 2400.00 financed, 12 payments of 220.00 a month, the first one due 61
    // days ago. The note takes the late-fee settings of the program's
    // preferences when it is sold ("Charge Late Fees", 5 % after 10 days).
    qint32 lateNote(const QString& vin, bool chargeLateFees)
    {
        execute(u"UPDATE tblInitialValues SET ChargeLateFees = ?, Late_Rate = ?, "
                u"Late_Day_Count_Min = ?, Late_Limit = ?"_s,
                {chargeLateFees, 0.05, 10, 0.0});
        Terms terms;
        terms.firstDue = firstDue();
        terms.sold = terms.firstDue.addDays(-30);
        terms.price = 3000;
        terms.financed = 2400;
        terms.count = 12;
        terms.payment = 220;
        terms.paymentPT = 220;
        terms.apr = 0.18;
        return sellNote(vin, terms);
    }

    // What the letter print window showed, when it came up.
    struct Shown {
        QString file;
        qint32 stock = -1;
        QStringList options;
    };

    // Takes 220.00 in cash through the window, from the keyboard; the letter
    // print windows that came up meanwhile, each closed once read.
    QList<Shown> payThroughTheWindow(qint32 stock)
    {
        QList<Shown> shown;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&shown] {
            auto* letter = qobject_cast<QXVfrmLetterPrint*>(QApplication::activeModalWidget());
            if (!letter || !letter->isVisible())
                return;
            shown.append({letter->letterFile,
                          letter->StockNumber,
                          {letter->option(0)->currentText(), letter->option(1)->currentText()}});
            letter->reject();
        });
        watch.start();
        qevFrmMakePayment window(*client, navigator, user);
        EXPECT_TRUE(window.prepareNote(DeskWindowHelpers::buyerOf(stock), stock));
        DeskWindowHelpers::activate(window);
        WayPaidFrame* lines = window.wayPaid();
        lines->cboWayPaid()->setCurrentIndex(lines->cboWayPaid()->findText(u"Cash"_s));
        lines->numAmount()->textBox()->setFocus();
        QTest::keyClicks(lines->numAmount()->textBox(), u"220"_s);
        QTest::keyClick(lines->numAmount()->textBox(), Qt::Key_Tab);
        for (const char* name : {"cmdAdd", "cmdMakePayment"}) {
            auto* button = DeskWindowHelpers::child<QPushButton>(window, name);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        }
        EXPECT_EQ(window.visibleFrame(), 3);
        window.reject();
        return shown;
    }

    // The note's latest due date on or before today: the installment the
    // letter names. A monthly due date on the 31st falls on the 1st of the
    // next month, as the contract's schedule places it.
    static QDate lastDueDate()
    {
        const QDate today = QDate::currentDate();
        const auto onSchedule = [](const QDate& date) {
            return fuvClsPaymentSchedule::adjustThirtyFirst(date, fuvClsPaymentSchedule::Monthly);
        };
        const QDate first = onSchedule(firstDue());
        const auto dueOf = [&](int month) { return onSchedule(first.addMonths(month)); };
        QDate due = dueOf(0);
        for (int month = 1; dueOf(month) <= today; ++month)
            due = dueOf(month);
        return due;
    }
    static QDate firstDue() { return QDate::currentDate().addDays(-61); }

    // The late fee booked on the account.
    double lateFeeBooked(qint32 stock) const
    {
        return value(u"SELECT COALESCE(SUM(l.amount), 0) FROM tblMiscInvoiceLines l JOIN "
                     u"tblMiscInvoices i ON i.id = l.invoiceID JOIN tblAccounts a ON a.id = "
                     u"l.fromAccount WHERE a.bucketid = 9 AND i.stockNum = ?"_s,
                     {stock})
            .toDouble();
    }

    void expectTheLatePaymentLetter(qint32 stock, const QList<Shown>& shown)
    {
        const double fee = lateFeeBooked(stock);
        ASSERT_GT(fee, 0);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(QFileInfo(shown[0].file).fileName().toLower(), u"latepayment.ltr"_s);
        EXPECT_EQ(shown[0].stock, stock);
        EXPECT_EQ(shown[0].options.value(0), QString::number(fuvModMath::roundTo(fee, 2), 'f', 2));
        EXPECT_EQ(shown[0].options.value(1), ValueText::fromDate(lastDueDate()));
    }

    QTemporaryDir m_folder;
    DataFolder m_previousFolder{QString()};
    ScriptedMessageBox boxes;
    FakeDeskNavigator navigator;
    std::unique_ptr<qevClsVoreClient> client;
    qint32 user = 1;
};

} // namespace

TEST_F(LatePaymentLetterRoadTest, TheAdministratorsPaymentPrintsTheLetter)
{
    const qint32 stock = lateNote(u"1FTRW08L43KA12381"_s, true);
    const QList<Shown> shown = payThroughTheWindow(stock);
    expectTheLatePaymentLetter(stock, shown);
}

TEST_F(LatePaymentLetterRoadTest, AClerksPaymentPrintsTheLetter)
{
    const qint32 stock = lateNote(u"1FTRW08L43KA12382"_s, true);
    execute(u"UPDATE tblInitialValues SET adminpwd = ?"_s,
            {PasswordHash::hash(u"Admin#2024"_s)});
    user = EmployeeRows::add(*checks(), u"Clerk1"_s, u"pw"_s, {u"PrivMakePayment"_s});
    const QList<Shown> shown = payThroughTheWindow(stock);
    expectTheLatePaymentLetter(stock, shown);
}

TEST_F(LatePaymentLetterRoadTest, ANoteWithoutLateFeesPrintsNoLetter)
{
    const qint32 stock = lateNote(u"1FTRW08L43KA12383"_s, false);
    EXPECT_TRUE(payThroughTheWindow(stock).isEmpty());
    EXPECT_EQ(lateFeeBooked(stock), 0);
}
