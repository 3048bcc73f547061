#include "app/ui/qevFrmMainForm.h"

#include "AppWindowsFixture.h"
#include "app/ContractBackPrompt.h"
#include "common/fuvModRegistry.h"
#include "deal/qevClsDeal.h"
#include "deal/qevModDealList.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/ui/qevFrmQueries.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Types each answer into the next copies prompt and presses Enter.
void answerCopies(QStringList answers)
{
    if (answers.isEmpty())
        return;
    AppWindowsFixture::whenModal("QInputDialog", [answers](QWidget* dialog) mutable {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), ContractBackPrompt::defaultAnswer());
        edit->selectAll();
        QTest::keyClicks(edit, answers.takeFirst());
        QTest::keyClick(edit, Qt::Key_Return);
        answerCopies(answers);
    });
}

} // namespace

class MainFormTest : public AppWindowsFixture {};

TEST_F(MainFormTest, AnAdministratorGetsEveryFeatureButtonAndTheStatusArea)
{
    setAdminPassword(QStringLiteral("Admin#2024"));
    qevFrmMainForm form(client, logIn(1, QStringLiteral("Admin#2024")), recordingFeatures());
    form.show();
    for (const QString& name : qevFrmMainForm::featureButtons()) {
        EXPECT_TRUE(form.button(name)->isEnabled()) << name.toStdString();
        EXPECT_TRUE(form.button(name)->toolTip().isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(qevFrmMainForm::featureButtons().size(), 33);
    EXPECT_TRUE(form.isAdmin());
    EXPECT_FALSE(form.hidePrices());
    EXPECT_FALSE(qevClsDeal::hidePrices());
    EXPECT_EQ(form.numUserID(), 1);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("txtLoginID"))->text(),
              QStringLiteral("Admin"));
    EXPECT_EQ(form.currentLocation(), QStringLiteral("01"));
    // Without the test switch the demonstration buttons stay hidden.
    EXPECT_FALSE(form.button(QStringLiteral("cmdPrintCheck"))->isVisible());
    EXPECT_FALSE(form.button(QStringLiteral("cmdPrintChecks"))->isVisible());
}

TEST_F(MainFormTest, TheCaptionNamesTheProgramAndItsBuild)
{
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("7.3"));
    qevFrmMainForm form(client, logIn(1, QString()), recordingFeatures());
    QCoreApplication::setApplicationVersion(before);
    EXPECT_EQ(form.windowTitle(), MessageBox::programTitle() + QStringLiteral(" 7.3"));
}

TEST_F(MainFormTest, AnEmployeeGetsTheButtonsOfTheFlagsButNeverTheAccountingFrame)
{
    setAdminPassword(QStringLiteral("Admin#2024"));
    const QStringList flags{QStringLiteral("PrivCashDeal"), QStringLiteral("PrivAccounting"),
                            QStringLiteral("PrivAdministration"),
                            QStringLiteral("PrivWindowSticker"), QStringLiteral("PrivReports")};
    const qint32 clerk = addEmployee(QStringLiteral("clerk"), QStringLiteral("clerk-pw"), flags);
    qevFrmMainForm form(client, logIn(clerk, QStringLiteral("clerk-pw")), recordingFeatures());
    form.show();

    EXPECT_FALSE(form.isAdmin());
    EXPECT_TRUE(form.hidePrices());
    // The deal list's columns read the same switch.
    EXPECT_TRUE(qevClsDeal::hidePrices());
    qevClsDeal::setHidePrices(false);
    const QStringList enabled{QStringLiteral("cmdCashDeal"), QStringLiteral("cmdAdministration"),
                              QStringLiteral("jzp_projectearnings"), QStringLiteral("cmdReports")};
    for (const QString& name : qevFrmMainForm::featureButtons()) {
        EXPECT_EQ(form.button(name)->isEnabled(), enabled.contains(name)) << name.toStdString();
    }
    // The flag allows Accounting, but its frame is for administrators only.
    EXPECT_TRUE(form.allowed(QStringLiteral("cmdAccounting")));
    EXPECT_FALSE(form.findChild<QGroupBox*>(QStringLiteral("fmeAccounting"))->isEnabled());
    QTest::mouseClick(form.button(QStringLiteral("cmdAccounting")), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());

    QTest::mouseClick(form.button(QStringLiteral("cmdReports")), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("cmdReports")});
    EXPECT_FALSE(form.isBusy());
}

TEST_F(MainFormTest, ButtonsWhoseWindowsAreMissingAreDisabledWithATooltip)
{
    qevFrmMainForm form(client, logIn(1, QString()), MainFormFeatures());
    form.show();
    for (const QString& name : qevFrmMainForm::featureButtons()) {
        QPushButton* button = form.button(name);
        EXPECT_TRUE(button->isVisible()) << name.toStdString();
        EXPECT_FALSE(button->isEnabled()) << name.toStdString();
        EXPECT_EQ(button->toolTip(), QStringLiteral("This feature is not available yet."));
    }
    EXPECT_TRUE(form.button(QStringLiteral("cmdExit"))->isEnabled());
}

TEST_F(MainFormTest, CashDealWithAnUnboundRoleReportsItAndGoesOnWhileNoteDealStops)
{
    qevFrmMainForm form(client, logIn(1, QString()), recordingFeatures());
    form.show();

    QTest::mouseClick(form.button(QStringLiteral("cmdCashDeal")), Qt::LeftButton);
    EXPECT_EQ(shownBoxes(),
              QStringList{QStringLiteral("Error.|All Buckets have not yet been associated")});
    // The message stays in the click's list for the car check that follows.
    EXPECT_EQ(opened, QStringList{QStringLiteral("cmdCashDeal")});
    EXPECT_EQ(openedWithErrors,
              QStringList{QStringLiteral("All Buckets have not yet been associated")});
    EXPECT_FALSE(form.isBusy());

    boxes.clear();
    opened.clear();
    QTest::mouseClick(form.button(QStringLiteral("cmdNoteDeal")), Qt::LeftButton);
    QTest::mouseClick(form.button(QStringLiteral("cmdMakePayment")), Qt::LeftButton);
    QTest::mouseClick(form.button(QStringLiteral("cmdAddCarToInventory")), Qt::LeftButton);
    EXPECT_EQ(boxes.shown().size(), 3);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(form.isBusy());

    bindAllPostingRoles();
    boxes.clear();
    for (const char* name :
         {"cmdCashDeal", "cmdNoteDeal", "cmdMakePayment", "cmdAddCarToInventory"})
        QTest::mouseClick(form.button(QString::fromUtf8(name)), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(opened, (QStringList{QStringLiteral("cmdCashDeal"), QStringLiteral("cmdNoteDeal"),
                                   QStringLiteral("cmdMakePayment"),
                                   QStringLiteral("cmdAddCarToInventory")}));
}

TEST_F(MainFormTest, ContractBacksAskForOneToTwentyCopies)
{
    qevFrmMainForm form(client, logIn(1, QString()), recordingFeatures());
    form.show();

    // 21 is refused; OK asks again, and 3 prints after the paper question.
    answerCopies({QStringLiteral("21"), QStringLiteral("3")});
    boxes.answerNext(MessageBox::Answer::Ok);
    boxes.answerNext(MessageBox::Answer::Ok);
    auto* button = form.button(QStringLiteral("cmdPreprintContracts"));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(shownBoxes(), (QStringList{ContractBackPrompt::invalidCopiesTitle() +
                                             QLatin1Char('|') + ContractBackPrompt::invalidCopies(),
                                         ContractBackPrompt::insertPaperTitle() + QLatin1Char('|') +
                                             ContractBackPrompt::insertPaper(3)}));
    EXPECT_EQ(printedCopies, QList<int>{3});
    EXPECT_FALSE(form.isBusy());

    // A text that is no number ends quietly, and the window stays usable.
    boxes.clear();
    answerCopies({QStringLiteral("many")});
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(printedCopies, QList<int>{3});
    EXPECT_FALSE(form.isBusy());
}

// The first activation after an employee's log-in applies the employee's
// flags (an employee without a password keeps the initial panel) and ends the
// program when the typed password is not the employee's own.
TEST_F(MainFormTest, TheFirstActivationAppliesAnEmployeesFlagsAndChecksThePassword)
{
    setAdminPassword(QStringLiteral("Admin#2024"));
    const qint32 clerk = addEmployee(QStringLiteral("clerk"), QStringLiteral("clerk-pw"),
                                     {QStringLiteral("PrivReports")});
    const qint32 nopw =
        addEmployee(QStringLiteral("nopw"), QString(), {QStringLiteral("PrivReports")});
    const struct {
        qint32 employee;
        const char* typed;
        QString enabled;
        bool refused;
    } cases[] = {
        {clerk, "clerk-pw", QStringLiteral("cmdReports"), false},
        {clerk, "guess", QStringLiteral("cmdReports"), true},
        {nopw, "", QStringLiteral("jzp_projectearnings"), false},
        {nopw, "guess", QStringLiteral("jzp_projectearnings"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.employee) + " " + c.typed);
        boxes.clear();
        qevFrmMainForm form(client, false, recordingFeatures());
        QSignalSpy ends(&form, &qevFrmMainForm::programEnds);
        form.setSetPrivs(true);
        form.setPrivsHaveNotBeenSet(true);
        form.setNumUserID(c.employee);
        form.setPassword(QString::fromLatin1(c.typed));
        EXPECT_FALSE(form.button(QStringLiteral("cmdReports"))->isEnabled());
        EXPECT_FALSE(form.findChild<QGroupBox*>(QStringLiteral("fmeAccounting"))->isEnabled());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
        EXPECT_FALSE(form.PrivsHaveNotBeenSet());
        for (const QString& name : qevFrmMainForm::featureButtons())
            EXPECT_EQ(form.button(name)->isEnabled(), name == c.enabled) << name.toStdString();
        EXPECT_EQ(ends.count(), c.refused ? 1 : 0);
        EXPECT_EQ(shownBoxes(), c.refused ? QStringList{MessageBox::programTitle() +
                                                        QStringLiteral("|Invalid Password")}
                                          : QStringList());
    }
}

TEST_F(MainFormTest, ABusyWindowIgnoresClicksAndCannotBeClosedButExitStillEnds)
{
    qevFrmMainForm form(client, logIn(1, QString()), recordingFeatures());
    QSignalSpy ends(&form, &qevFrmMainForm::programEnds);
    form.show();
    form.beginBusy();
    QTest::mouseClick(form.button(QStringLiteral("cmdQueries")), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    // The window sticker may be printed meanwhile.
    QTest::mouseClick(form.button(QStringLiteral("jzp_projectearnings")), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("jzp_projectearnings")});
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(ends.count(), 0);

    QTest::mouseClick(form.button(QStringLiteral("cmdExit")), Qt::LeftButton);
    EXPECT_EQ(ends.count(), 1);
    form.endBusy();
    EXPECT_TRUE(form.close());
    EXPECT_EQ(ends.count(), 2);
}

TEST_F(MainFormTest, PreferencesAreLoadedWithTheWindow)
{
    qevClsPreferences saved;
    saved.setLastDepositAccount(42);
    saved.setLastCheckAccount(-2);
    saved.SaveReg(fuvModRegistry::RootKey::ClassesRoot, fuvModRegistry::programPreferencesKey(),
                  qevClsPreferences::valueName(), true);
    qevFrmMainForm form(client, logIn(1, QString()), MainFormFeatures());
    EXPECT_EQ(form.prefs().lastDepositAccount(), 42);
    EXPECT_EQ(form.prefs().lastCheckAccount(), -2);
    EXPECT_EQ(form.prefs().lastCreditAccount(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainFormTest, SpanishCaptionsHaveNoAccessKeysAndBothLanguagesAreSaved)
{
    {
        qevFrmMainForm english(client, logIn(1, QString()), MainFormFeatures());
        english.resize(1000, 560);
        english.show();
        EXPECT_EQ(english.button(QStringLiteral("cmdCashDeal"))->text(),
                  QStringLiteral("&Cash Deal"));
        EXPECT_EQ(english.findChild<QGroupBox*>(QStringLiteral("fmeSellACar"))->title(),
                  QStringLiteral("Sales"));
        saveScreenshot(english, QStringLiteral("main-window-english.png"));
    }
    LanguageSwitch::setSpanish(true);
    qevFrmMainForm spanish(client, logIn(1, QString()), MainFormFeatures());
    spanish.resize(1000, 560);
    spanish.show();
    EXPECT_EQ(spanish.button(QStringLiteral("cmdCashDeal"))->text(),
              QStringLiteral("Precio de Tienda"));
    EXPECT_EQ(spanish.button(QStringLiteral("cmdQueries"))->text(), QStringLiteral("Información"));
    EXPECT_EQ(spanish.findChild<QGroupBox*>(QStringLiteral("fmePayments"))->title(),
              QStringLiteral("Pagos"));
    for (QPushButton* button : spanish.findChildren<QPushButton*>())
        EXPECT_FALSE(button->text().contains(QLatin1Char('&'))) << button->text().toStdString();
    EXPECT_EQ(spanish.button(QStringLiteral("cmdNoteDeal"))->toolTip(),
              QStringLiteral("Esta función todavía no está disponible."));
    saveScreenshot(spanish, QStringLiteral("main-window-spanish.png"));
}

TEST_F(MainFormTest, CustomerSearchFromQueriesSortsTheListByADoubleClickedHeading)
{
    // Three customers whose first names run against their last names.
    const QList<QPair<QString, QString>> customers{{QStringLiteral("Zed"), QStringLiteral("Qa")},
                                                   {QStringLiteral("Yan"), QStringLiteral("Qb")},
                                                   {QStringLiteral("Xi"), QStringLiteral("Qc")}};
    for (const auto& [first, last] : customers) {
        const qint32 id =
            db.connect()
                ->scalar(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM tblPerson"))
                .toInt();
        db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                                             "State) VALUES (?, ?, ?, ?)"),
                              {id, first, last, QStringLiteral("TX")});
    }
    MainFormFeatures features;
    features.add(QStringLiteral("cmdQueries"), qevFrmQueries::opener());
    qevFrmMainForm form(client, logIn(1, QString()), std::move(features));
    form.show();

    QStringList before;
    QStringList after;
    whenModal("qevFrmQueries", [&](QWidget* queries) {
        whenModal("yoxFrmCustSearch", [&](QWidget* search) {
            whenModal("yoxFrmCustList", [&](QWidget* list) {
                auto* grid = list->findChild<QTableWidget*>(QStringLiteral("mfgCustList"));
                auto firstNames = [grid] {
                    QStringList names;
                    for (int row = 0; row < grid->rowCount(); ++row)
                        names.append(grid->item(row, 3)->text());
                    return names;
                };
                before = firstNames();
                QHeaderView* header = grid->horizontalHeader();
                const QPoint heading(header->sectionViewportPosition(3) +
                                         header->sectionSize(3) / 2,
                                     header->height() / 2);
                QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, heading);
                after = firstNames();
                saveScreenshot(*list, QStringLiteral("yoxFrmCustListSorted.png"));
                list->close();
            });
            auto* lastName = search->findChild<QLineEdit*>(QStringLiteral("txtLastName"));
            lastName->setFocus();
            QTest::keyClicks(lastName, QStringLiteral("Q"));
            QTest::keyClick(lastName, Qt::Key_Return);
            search->close();
        });
        QTest::mouseClick(queries->findChild<QPushButton*>(QStringLiteral("cmdCustomerSearch")),
                          Qt::LeftButton);
        queries->close();
    });
    QTest::mouseClick(form.button(QStringLiteral("cmdQueries")), Qt::LeftButton);
    EXPECT_EQ(before,
              (QStringList{QStringLiteral("Zed"), QStringLiteral("Yan"), QStringLiteral("Xi")}));
    EXPECT_EQ(after,
              (QStringList{QStringLiteral("Xi"), QStringLiteral("Yan"), QStringLiteral("Zed")}));
}

TEST_F(MainFormTest, InSpanishTheQueryResultsTakeTheMainWindowsCaptions)
{
    // The deal list's headings are made once per run in the language of
    // their first use: English, for the tests that follow.
    std::ignore = qevModDealList::getColumnHeadings();
    LanguageSwitch::setSpanish(true);
    qevFrmMainForm form(client, logIn(1, QString()), MainFormFeatures());
    form.show();
    RecordPickerServices services(client);
    qevFrmQueryResults results(services);
    results.show();
    const std::pair<const char*, const char16_t*> labels[] = {
        {"lblBody", u"Canoceria"},
        {"lblTitleType", u"Título Tipo"},
        {"lblTitleDate", u"Fecha del Título"},
        {"lblPurchasedFrom", u"Comprado en Comeruo"},
        {"lblOwnershipBegan", u"Comenzó de Propiedad"},
        {"lblSalesperson", u"Vendido por"},
        {"lblTradeInPayoff", u"Vendido por"},
        {"lblPrice", u"Precio"},
        {"lblPurchacePrice", u"Codigo"},
        {"lblNumberOFResults", u"Numo de Resultados"},
    };
    for (const auto& [name, text] : labels) {
        const auto* label = results.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf16(text)) << name;
    }
    EXPECT_EQ(results.findChild<QGroupBox*>(QStringLiteral("fraAppearanceVehicleInfo"))->title(),
              QStringLiteral("Aspecto"));
    EXPECT_EQ(results.findChild<QPushButton*>(QStringLiteral("cmdPrintLIst"))->text(),
              QStringLiteral("Imprimir Lista"));
}

TEST_F(MainFormTest, WithHiddenPricesTheQueryResultsKeepTheirOwnPurchasePriceCaption)
{
    // The caption heads the actual cash value then, not the coded amount.
    std::ignore = qevModDealList::getColumnHeadings();
    setAdminPassword(QStringLiteral("Admin#2024"));
    const qint32 clerk = addEmployee(QStringLiteral("clerk"), QStringLiteral("clerk-pw"), {});
    LanguageSwitch::setSpanish(true);
    qevFrmMainForm form(client, logIn(clerk, QStringLiteral("clerk-pw")), MainFormFeatures());
    ASSERT_TRUE(form.hidePrices());
    RecordPickerServices services(client);
    qevFrmQueryResults results(services);
    auto* caption = results.findChild<QLabel*>(QStringLiteral("lblPurchacePrice"));
    ASSERT_NE(caption, nullptr);
    const QString own = caption->text();
    results.show();
    EXPECT_EQ(caption->text(), own);
    EXPECT_EQ(results.findChild<QLabel*>(QStringLiteral("lblTradeInPayoff"))->text(),
              QStringLiteral("Vendido por"));
    qevClsDeal::setHidePrices(false);
}
