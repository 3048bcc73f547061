#include "letters/ui/qevFrmLetters.h"

#include "../printing/PdfText.h"
#include "LetterWindowsFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerTargets.h"
#include "letters/ui/QXVfrmBodyText.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/StoredSale.h"
#include "support/TemporaryRegistry.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

void click(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// What the print window of a letter was given; it is closed unprinted.
struct SeenLetter {
    QString file;
    float shift = -1;
    qint32 stock = 0;
    double dueAmount = -1;
    QString checkNo = u"unset"_s;
    bool merged = false;
};

void whenLetterShows(SeenLetter& seen)
{
    WindowTesting::whenModal("QXVfrmLetterPrint", [&seen](QWidget* modal) {
        auto* window = static_cast<QXVfrmLetterPrint*>(modal);
        seen = {window->letterFile, window->Ydisplacement, window->StockNumber,
                window->DueAmount,  window->CheckNo,       !window->values().isEmpty()};
        window->reject();
    });
}

class LettersMenuTest : public LetterWindowsFixture {
protected:
    // The menu with a vehicle picked as the results window hands it on.
    std::unique_ptr<qevFrmLetters> menuWith(qint32 stock)
    {
        auto menu = std::make_unique<qevFrmLetters>(*client, user);
        menu->findVehicle = [this, stock](qevFrmLetters&) {
            if (stock == -1)
                return;
            const auto connection = db.connect();
            RecordPickerTargets::program().dealReceiver(18)->receiveDeal(
                18, StoredSale(*connection).load(stock));
        };
        return menu;
    }
};

} // namespace

TEST_F(LettersMenuTest, EachLetterGetsItsShiftAndTheBlankFormWarning)
{
    boxes.answerNext(ScriptedMessageBox::Answer::No);
    auto menu = menuWith(-1);
    menu->start();
    EXPECT_EQ(menu->txtVehicle()->text(), u"No vehicle chosen"_s);
    menu->show();
    EXPECT_NE(menu->findChild<QProgressBar*>(u"prgProgress"_s), nullptr);
    saveWindowScreenshot(*menu, u"qevFrmLetters.png"_s);
    const struct {
        const char* button;
        QString file;
        float shift;
    } cases[] = {
        {"cmdLateLetter", u"/LateLetter.ltr"_s, 1008},
        {"cmdBlank", u"/blank.ltr"_s, 0},
        {"cmdFullCoverage", u"/fullcoverageInsurance.ltr"_s, -400},
        {"cmdTerminatedInsurance", u"/terminatedInsurance.ltr"_s, -400},
        {"cmdHLateness", u"/Latepayment.ltr"_s, 0},
    };
    for (const auto& c : cases) {
        boxes.clear();
        SeenLetter seen;
        whenLetterShows(seen);
        click(menu.get(), c.button);
        // The template's own name, whatever the case of the file on disk,
        // which is read all the same.
        EXPECT_TRUE(seen.file.endsWith(c.file, Qt::CaseSensitive)) << seen.file.toStdString();
        EXPECT_TRUE(seen.merged) << c.button;
        EXPECT_EQ(seen.shift, c.shift) << c.button;
        EXPECT_EQ(seen.stock, -1);
        const bool late = QString::fromLatin1(c.button).contains(u"Late"_s);
        ASSERT_EQ(boxes.shown().size(), late ? 1 : 0) << c.button;
        if (late) {
            EXPECT_EQ(boxes.shown()[0].text,
                      u"A Blank Form Will Be Printed, Please Choose A Vehicle."_s);
            EXPECT_EQ(seen.dueAmount, 0);
        }
    }
}

TEST_F(LettersMenuTest, LateFiguresThatAreRefusedOpenNoLetter)
{
    auto menu = menuWith(stockNumber);
    menu->start();
    EXPECT_EQ(menu->deal->stocknum(), stockNumber);
    EXPECT_TRUE(menu->txtVehicle()->text().contains(u"AlphaMotors"_s));
    boxes.clear();
    bool opened = false;
    menu->beforeShow = [&opened](QXVfrmLetterPrint&) {
        opened = true;
    };
    click(menu.get(), "cmdLateLetter");
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, u"Error."_s);
    // A cash sale has no note and owes no misc charge: it is not behind.
    EXPECT_EQ(boxes.shown()[0].text, u"This account is not behind."_s);
    // A new choice that is cancelled leaves no vehicle chosen.
    menu->findVehicle = [](qevFrmLetters&) {
    };
    menu->mnuFind()->trigger();
    EXPECT_EQ(menu->deal->stocknum(), -1);
    EXPECT_EQ(menu->txtVehicle()->text(), u"No vehicle chosen"_s);
}

TEST_F(LettersMenuTest, ABadCheckClosedByItsCloseBoxStillOpensTheLetter)
{
    auto menu = menuWith(stockNumber);
    menu->start();
    SeenLetter seen;
    WindowTesting::whenModal("QXVfrmBadCheckInfo", [&seen](QWidget* dialog) {
        saveWindowScreenshot(*dialog, u"QXVfrmBadCheckInfo.png"_s);
        QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCheckNo"_s), u"1001"_s);
        whenLetterShows(seen);
        dialog->close();
    });
    click(menu.get(), "cmdBadCheck");
    EXPECT_TRUE(seen.file.endsWith(u"/badcheck.ltr"_s));
    EXPECT_EQ(seen.checkNo, QString());
    EXPECT_EQ(seen.stock, stockNumber);
    // Ok copies the check's texts as typed.
    WindowTesting::whenModal("QXVfrmBadCheckInfo", [&seen](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtCheckNo"_s), u"<1001>"_s);
        whenLetterShows(seen);
        click(dialog, "cmdOk");
    });
    click(menu.get(), "cmdBadCheck");
    EXPECT_EQ(seen.checkNo, u"<1001>"_s);
}

TEST_F(LettersMenuTest, ACustomLetterIsPrintedFromTheChosenFileAndCancelDoesNothing)
{
    auto menu = menuWith(-1);
    menu->chooseLetterFile = [](QWidget*) {
        return QString();
    };
    bool opened = false;
    menu->beforeShow = [&opened](QXVfrmLetterPrint&) {
        opened = true;
    };
    click(menu.get(), "cmdPrintCustomLEtter");
    EXPECT_FALSE(opened);
    const QString custom = letter(u"repoinvoice.ltr"_s);
    menu->chooseLetterFile = [custom](QWidget*) {
        return custom;
    };
    SeenLetter seen;
    whenLetterShows(seen);
    click(menu.get(), "cmdPrintCustomLEtter");
    EXPECT_EQ(seen.file, custom);
}

TEST_F(LettersMenuTest, FromTheMainWindowABlankLetterheadWithABodyTextIsPrintedAndNoted)
{
    TemporaryRegistry registry;
    LoginOutcome login;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client->logIn(user, QString(), login, errors)) << errors.Display().toStdString();
    MainFormFeatures features;
    features.add(u"cmdLetters"_s, qevFrmLetters::opener());
    qevFrmMainForm form(*client, login, features);
    form.show();
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* find) {
        WindowTesting::whenModal("qevFrmQueryResults",
                                 [](QWidget* results) { click(results, "cmdOK"); });
        click(find, "cmdSearch");
    });
    QString vehicle;
    WindowTesting::whenModal("qevFrmLetters", [&vehicle](QWidget* menu) {
        vehicle = menu->findChild<QLineEdit*>(u"txtVehicle"_s)->text();
        WindowTesting::whenModal("QXVfrmLetterPrint", [menu](QWidget* print) {
            WindowTesting::whenModal("QXVfrmBodyText", [](QWidget* dialog) {
                auto* body = static_cast<QXVfrmBodyText*>(dialog);
                QTest::keyClicks(body->Text1(), u"Your title is ready to be picked up."_s);
                click(body, "cmbDone");
            });
            click(print, "cmbAddBodyText");
            saveWindowScreenshot(*print, u"QXVfrmLetterPrint-from-menu.png"_s);
            answerCopies(u"1"_s);
            click(print, "cmbPrint");
            static_cast<QDialog*>(print)->reject();
            QTimer::singleShot(0, menu, [menu] { static_cast<QDialog*>(menu)->reject(); });
        });
        click(menu, "cmdBlank");
    });
    click(&form, "cmdLetters");
    EXPECT_TRUE(vehicle.contains(u"AlphaMotors"_s)) << vehicle.toStdString();
    EXPECT_EQ(comments(stockNumber).value(0),
              u"blank sent on "_s + ValueText::fromDate(QDate::currentDate()));
    ASSERT_TRUE(QFile::exists(pdfPath()));
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_TRUE(pdfText().contains(u"Your title is ready to be picked up."_s));
}

TEST_F(LettersMenuTest, PowerOfAttorneyOpensItsPreviewModally)
{
    FakePreviewPort previews;
    auto menu = menuWith(stockNumber);
    menu->start();
    click(menu.get(), "cmdPowerofAttorney");
    ASSERT_EQ(previews.windows().size(), 1);
    EXPECT_EQ(previews.windows()[0]->document.caption, u"Print Preview - Power of Attorney"_s);
    EXPECT_TRUE(previews.windows()[0]->modal);
}

TEST_F(LettersMenuTest, TheSpanishSwitchGivesSpanishCaptions)
{
    LanguageSwitch::setSpanish(true);
    boxes.answerNext(ScriptedMessageBox::Answer::No);
    auto menu = menuWith(-1);
    menu->start();
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(menu->windowTitle(), u"Cartas"_s);
    EXPECT_EQ(menu->button(u"cmdBlank"_s)->text(), u"Carta Membretada en Blanco"_s);
    EXPECT_EQ(menu->txtVehicle()->text(), u"Ningún vehículo elegido"_s);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown()[0].title, u"Respuesta Requerida"_s);
}

// The blanks inside two captions stand for a line break, as the captions
// were laid out: the button shows two lines with no gap inside a line, and
// its caption is still the text as given.
TEST_F(LettersMenuTest, ACaptionsRunOfBlanksBreaksItsLineInsteadOfShowingAGap)
{
    auto menu = menuWith(-1);
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    const struct {
        const char* name;
        QString caption;
        QString first;
        QString second;
    } cases[] = {
        {"cmdOutOfTexasTitleRelease", u"Out of Texas Tax              Exemption"_s,
         u"Out of Texas Tax"_s, u"Exemption"_s},
        {"cmdPowerofAttorney", u"Power of Attorney               (Individual)"_s,
         u"Power of Attorney"_s, u"(Individual)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton* button = menu->button(QString::fromLatin1(c.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption);
        const QFontMetrics metrics(button->font());
        // Two lines high, and narrower than the caption on one line.
        EXPECT_GE(button->height(), 2 * metrics.height());
        EXPECT_LT(button->sizeHint().width(), metrics.horizontalAdvance(c.caption));
        EXPECT_GE(button->width(),
                  std::max(metrics.horizontalAdvance(c.first), metrics.horizontalAdvance(c.second)));
    }
    saveWindowScreenshot(*menu, u"qevFrmLetters-captions.png"_s);
}
