// The preferences window offscreen on a fresh database, through the real
// facade, with the message boxes answered by a script.
#include "admin/ui/qevFrmEditPreferences.h"

#include "../../contract/FakeContractPrinters.h"
#include "admin/ui/VehicleListFrames.h"
#include "admin/ui/fuvCtlPreferences.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/ui/qevFrmContractCfg.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/CashSaleRates.h"
#include "parties/PasswordHash.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "platform/Recordset.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {

// Contract settings stored, as the contract defaults tab reloads them on
// every load of the window.
inline void storeContractSettings(DbConnection& connection)
{
    connection.execute(u"UPDATE tblInitialValues SET contractPrinter = 'Front Desk', "
                       "ContractPrinterType = 0, LeftMargin = 0, TopMargin = 0, "
                       "Contract_Type_ID = 1, Default_Contract_Copies = 1"_s);
}

class EditPreferences : public ::testing::Test {
protected:
    EditPreferences()
        : m_spanish(LanguageSwitch::isSpanish()), m_locale(QLocale()),
          m_folder(DataFolder::current())
    {
        LanguageSwitch::setSpanish(false);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DataFolder::setCurrent(db.folder());
        storeContractSettings(*db.connect());
        printers.names = {u"Front Desk"_s};
        printers.currentName = u"Front Desk"_s;
        LoginOutcome outcome;
        qevClsErrorMsgs errors;
        EXPECT_TRUE(client.logIn(1, QString(), outcome, errors));
    }
    ~EditPreferences() override
    {
        LanguageSwitch::setSpanish(m_spanish);
        QLocale::setDefault(m_locale);
        DataFolder::setCurrent(m_folder.path());
    }

    std::unique_ptr<qevFrmEditPreferences> open(qint32 user = 1)
    {
        auto window = std::make_unique<qevFrmEditPreferences>(client, printers, user);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        boxes.clear();
        return window;
    }
    template <class T>
    static T* child(QWidget& window, const QString& name)
    {
        auto* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static void click(QWidget& window, const QString& button)
    {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    }
    static void type(QWidget& window, const QString& box, const QString& text)
    {
        auto* line = child<QLineEdit>(window, box);
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    static void choose(QWidget& window, const QString& combo, const QString& text)
    {
        auto* box = child<QComboBox>(window, combo);
        const int at = box->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box->setCurrentIndex(at);
        emit box->activated(at);
    }
    // Presses OK in the change review as soon as it shows.
    static void confirmReview()
    {
        WindowTesting::whenModal("qevFrmConfirmEdit", [](QWidget* review) {
            QTest::mouseClick(review->findChild<QPushButton*>(u"cmdOk"_s), Qt::LeftButton);
        });
    }
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const
    {
        return db.connect()->scalar(sql, values);
    }
    QStringList shown() { return boxes.take(); }

    TestDatabase db;
    ScriptedMessageBox boxes;
    TemporaryRegistry registry;
    qevClsVoreClient client;
    FakeContractPrinters printers;

private:
    bool m_spanish;
    QLocale m_locale;
    DataFolder m_folder;
};

} // namespace

TEST_F(EditPreferences, SixTabsInEnglishAndSpanishWithAHostPageForTheVehicleLists)
{
    const auto window = open();
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    EXPECT_EQ(captions, (QStringList{u"Vehicle"_s, u"Personnel"_s, u"Default Values"_s,
                                     u"Location"_s, u"Error Printing"_s, u"Contract Defaults"_s}));
    EXPECT_EQ(window->windowTitle(), u"Edit Preferences"_s);
    EXPECT_EQ(window->vehicleListsPage(), tabs->widget(0));
    EXPECT_EQ(window->vehicleListsPage()->objectName(), u"vehicleListsPage"_s);
    // The vehicle tab hosts the list frames and the classification editor.
    EXPECT_TRUE(window->vehicleListsPage()->isAncestorOf(window->vehicleListFrames()));
    EXPECT_TRUE(window->vehicleListsPage()->isAncestorOf(window->classificationEditor()));
    // The contract settings live on their tab.
    EXPECT_TRUE(tabs->widget(5)->isAncestorOf(window->contractSettings()));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        saveWindowScreenshot(*window, u"edit-preferences-tab-%1.png"_s.arg(i));
    }

    // Tabbing into a control of another tab brings that tab to the front.
    tabs->setCurrentIndex(0);
    child<QPushButton>(*window, u"cmdAddLocation"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabs->currentIndex(), 3);
    child<QLineEdit>(*window, u"txtMakeModel"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabs->currentIndex(), 0);
    child<fuvCtlNumberBox>(*window, u"numAddCarSalesTax"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabs->currentIndex(), 2);

    window->SetSpanish();
    captions.clear();
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    EXPECT_EQ(captions, (QStringList{u"Vehículo"_s, u"Personal"_s, u"Valores Predeterminades"_s,
                                     u"Localización"_s, u"Error de Impresion"_s,
                                     u"Contrato Predeterminado"_s}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window->windowTitle(), u"Editar Preferencias"_s);
    EXPECT_EQ(child<QPushButton>(*window, u"cmdExit"_s)->text(), u"Salir"_s);
    EXPECT_EQ(child<QPushButton>(*window, u"cmdAddCounty"_s)->text(), u"Agregar/Editar Condado"_s);
}

TEST_F(EditPreferences, ClosingIsRefusedWhileTheClassificationEditorWrites)
{
    const auto window = open();
    emit window->classificationEditor()->UpdatingDatabase(true);
    EXPECT_FALSE(child<QTabWidget>(*window, u"tabCategories"_s)->isEnabled());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    emit window->classificationEditor()->UpdatingDatabase(false);
    EXPECT_TRUE(child<QPushButton>(*window, u"cmdReset"_s)->isEnabled());
    EXPECT_TRUE(window->close());
}

namespace {

// Fills the employee fields of a valid new employee.
void fillEmployee(QWidget& window, const QString& displayId)
{
    const auto type = [&window](const char* box, const QString& text) {
        auto* line = window.findChild<QLineEdit*>(QString::fromLatin1(box));
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    };
    type("txtDisplayID", displayId);
    type("txtEmployeeFirstName", u"Rosa"_s);
    type("txtEmployeeLastName", u"Parker"_s);
    type("txtEmployeeStreet", u"12 Elm St"_s);
    type("txtEmployeeCity", u"Austin"_s);
    type("mskEmployeeZip", u"78701"_s);
    type("mskEmployeeSSN", u"123456789"_s);
    type("mskEmployeeDL", u"TX1234567"_s);
    type("mskEmployeeHomePhone", u"5125550101"_s);
    window.findChild<QDateEdit*>(u"calDateOfBirth"_s)->setDate(QDate(1980, 5, 17));
    window.findChild<QCheckBox*>(u"chkCurrentEmployee"_s)->setChecked(true);
}

} // namespace

TEST_F(EditPreferences, AddsAnEmployeeWithTwoPrivilegesAndAHashedPassword)
{
    const auto window = open();
    child<QTabWidget>(*window, u"tabCategories"_s)->setCurrentIndex(1);
    fillEmployee(*window, u"rosa"_s);
    auto* privileges = child<fuvCtlCheckList>(*window, u"cklPrivs"_s);
    privileges->setSelected(0, true);  // Note Deal
    privileges->setSelected(30, true); // View Document
    type(*window, u"txtPassword"_s, u"Secret#123"_s);
    type(*window, u"txtConfirmPass"_s, u"Secret#123"_s);
    saveWindowScreenshot(*window, u"edit-preferences-employee.png"_s);
    click(*window, u"cmdAddEmployee"_s);
    ASSERT_EQ(shown(), QStringList{u"Success!|Employee Added."_s});

    const QVariant id = scalar(u"SELECT ID FROM tblEmployee WHERE Display_ID = 'rosa'"_s);
    ASSERT_TRUE(id.isValid());
    const QString stored =
        scalar(u"SELECT Password FROM tblEmployee WHERE ID = ?"_s, {id}).toString();
    EXPECT_TRUE(PasswordHash::isHashed(stored)) << stored.toStdString();
    QStringList set;
    for (const QString& column : EmployeeRows::allPrivileges())
        if (scalar(u"SELECT %1 FROM tblEmployee WHERE ID = ?"_s.arg(column), {id}).toBool())
            set.append(column.toLower());
    EXPECT_EQ(set, (QStringList{u"privnotedeal"_s, u"privviewdoc"_s}));
    // The tab is ready for the next one.
    EXPECT_TRUE(privileges->Text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(*window, u"txtPassword"_s)->text().isEmpty());

    // Chosen again, the password shows as a placeholder that an edit keeps.
    choose(*window, u"cboEmployeeDisplayID"_s, u"rosa"_s);
    EXPECT_EQ(privileges->Text(), u"Note Deal, View Document"_s);
    const QString placeholder = child<QLineEdit>(*window, u"txtPassword"_s)->text();
    EXPECT_FALSE(placeholder.isEmpty());
    EXPECT_NE(placeholder, u"Secret#123"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"txtConfirmPass"_s)->text(), placeholder);
    type(*window, u"txtEmployeeCity"_s, u"Round Rock"_s);
    confirmReview();
    click(*window, u"cmdEditEmployee"_s);
    EXPECT_EQ(shown(), QStringList{u"Success!|Edited!"_s});
    EXPECT_EQ(scalar(u"SELECT Password FROM tblEmployee WHERE ID = ?"_s, {id}).toString(), stored);
    EXPECT_EQ(scalar(u"SELECT p.City FROM tblEmployee e JOIN tblPerson p ON p.ID = e.personid "
                     "WHERE e.ID = ?"_s,
                     {id})
                  .toString(),
              u"Round Rock"_s);
}

TEST_F(EditPreferences, ThePrivilegesListIsALineHighAndDropsOpenWithinItsFrame)
{
    const auto window = open();
    child<QTabWidget>(*window, u"tabCategories"_s)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* privileges = child<fuvCtlCheckList>(*window, u"cklPrivs"_s);
    const int lineHeight = child<QLineEdit>(*window, u"txtPassword"_s)->height();
    EXPECT_GE(privileges->height(), lineHeight);
    EXPECT_GE(privileges->box()->height(), lineHeight - 2);

    // Opened with the mouse, the whole list lies inside the frame.
    QTest::mouseClick(privileges->dropDownButton(), Qt::LeftButton);
    ASSERT_TRUE(privileges->ShowList());
    QListWidget* list = privileges->listBox();
    const QWidget* frame = privileges->parentWidget();
    const QRect dropped(list->mapTo(frame, QPoint(0, 0)), list->size());
    EXPECT_TRUE(frame->rect().contains(dropped));
    EXPECT_GE(list->visibleRegion().boundingRect().height(),
              list->visualItemRect(list->item(7)).bottom());
    saveWindowScreenshot(*window, u"edit-preferences-privileges-open.png"_s);
    list->item(1)->setCheckState(Qt::Checked); // what a click on its box does
    EXPECT_EQ(privileges->Text(), u"Cash Deal"_s);
}

TEST_F(EditPreferences, EmployeeRefusalsKeepTheEntriesAndStoreNothing)
{
    const auto window = open();
    const qint64 before = scalar(u"SELECT COUNT(*) FROM tblEmployee"_s).toLongLong();
    struct Case {
        const char* displayId;
        const char* password;
        const char* confirmation;
        bool complete;
        const char* box;
    };
    const Case cases[] = {
        {"lee", "Secret#123", "secret#123", true,
         "Trevalin DXM|The password and the confirmation are not the same."},
        {"admin", "", "", true,
         "Error.|This display Id already exists. Please choose a unique display ID"},
        {"lee", "", "", false, "Error.|Please enter all required fields."},
        {"a-display-id-of-thirty-three-chr", "", "", true, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.displayId);
        child<QPushButton>(*window, u"cmdReset"_s)->click();
        if (row.complete)
            fillEmployee(*window, QString::fromUtf8(row.displayId));
        else
            type(*window, u"txtDisplayID"_s, QString::fromUtf8(row.displayId));
        type(*window, u"txtPassword"_s, QString::fromUtf8(row.password));
        type(*window, u"txtConfirmPass"_s, QString::fromUtf8(row.confirmation));
        if (QString::fromUtf8(row.box).isEmpty()) {
            // Adding does not check the display id's length: a 33-character id
            // goes to the store, which cannot hold it and says so.
            type(*window, u"txtDisplayID"_s, QString::fromUtf8(row.displayId) + u"x"_s);
            click(*window, u"cmdAddEmployee"_s);
            const QStringList texts = shown();
            ASSERT_EQ(texts.size(), 1);
            EXPECT_TRUE(texts.first().startsWith(u"Error.|An Error Has Occured: "_s))
                << texts.first().toStdString();
            EXPECT_FALSE(texts.first().contains(u"not in the correct format"_s));
        } else {
            click(*window, u"cmdAddEmployee"_s);
            EXPECT_EQ(shown(), QStringList{QString::fromUtf8(row.box)});
        }
        EXPECT_EQ(child<QLineEdit>(*window, u"txtDisplayID"_s)->text().left(3),
                  QString::fromUtf8(row.displayId).left(3));
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblEmployee"_s).toLongLong(), before);
    EXPECT_TRUE(window->close()) << "usable and closable after the refusals";
}

TEST_F(EditPreferences, TheEmployeeWithIdZeroCannotBeModified)
{
    const auto c = db.connect();
    c->execute(u"INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (90, 'House', 'Sale')"_s);
    c->execute(u"INSERT INTO tblEmployee (ID, Display_ID, personid, Current_Employee) "
               "VALUES (0, 'House', 90, ?)"_s,
               {true});
    const auto window = open();
    choose(*window, u"cboEmployeeDisplayID"_s, u"House"_s);
    click(*window, u"cmdEditEmployee"_s);
    EXPECT_EQ(shown(), QStringList{u"Error.|Person with Display ID House cannot be modified."_s});
}

namespace {

void fillCounty(QWidget& window, const QString& name, const QString& assessor)
{
    const auto type = [&window](const char* box, const QString& text) {
        auto* line = window.findChild<QLineEdit*>(QString::fromLatin1(box));
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    };
    type("txtCounty", name);
    type("txtTaxAssessor", assessor);
    type("mskTaxPhone", u"5125550100"_s);
    type("txtAssessorStreet", u"5501 Airport Blvd"_s);
    type("txtAssessorCity", u"Austin"_s);
    type("mskAssessorZip", u"78751"_s);
    type("txtAppraisalDistrictName", u"Travis CAD"_s);
    type("txtAppraisalDistrictAccountNumber", u"A-77"_s);
    type("mskAppraisalPhone", u"5125550200"_s);
    type("txtTaxAppraiserStreet", u"850 E Anderson Ln"_s);
    type("txtAppraiserCity", u"Austin"_s);
    type("mskAppraiserZip", u"78752"_s);
    for (const char* state : {"cboAssessorState", "cboAppraiserState"}) {
        auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(state));
        combo->setCurrentIndex(combo->findText(u"TX"_s));
    }
}

} // namespace

TEST_F(EditPreferences, AddsAndEditsACountyThroughTheReview)
{
    const auto window = open();
    fillCounty(*window, u"Travis"_s, u"Bruce Elfant"_s);
    click(*window, u"cmdAddCounty"_s);
    EXPECT_EQ(shown(), (QStringList{u"Confirmation Required.|You wish to add county [Travis], "
                                    "Correct?"_s,
                                    u"Success!|County Added."_s}));
    fillCounty(*window, u"Hays"_s, u"Jenifer O'Kane"_s);
    click(*window, u"cmdAddCounty"_s);
    shown();

    choose(*window, u"cboExistingCounties"_s, u"Travis"_s);
    EXPECT_TRUE(child<QCheckBox>(*window, u"chkEditExistingCounty"_s)->isChecked());
    EXPECT_EQ(child<QLineEdit>(*window, u"txtTaxAssessor"_s)->text(), u"Bruce Elfant"_s);
    type(*window, u"txtTaxAssessor"_s, u"Celia Israel"_s);
    confirmReview();
    click(*window, u"cmdAddCounty"_s);
    EXPECT_EQ(shown(), QStringList{u"Success!|County edited!"_s});
    EXPECT_EQ(scalar(u"SELECT Tax_Assessor FROM tblCounties WHERE County = 'Travis'"_s).toString(),
              u"Celia Israel"_s);

    // Unchanged: nothing to review. Renamed to another county's name: an
    // edit may do so, only an added county must have a name of its own.
    choose(*window, u"cboExistingCounties"_s, u"Travis"_s);
    click(*window, u"cmdAddCounty"_s);
    EXPECT_EQ(shown(), (QStringList{u"Error.|No Changes to be made."_s,
                                    u"|Please make changes and try again."_s}));
    type(*window, u"txtCounty"_s, u"HAYS"_s);
    confirmReview();
    click(*window, u"cmdAddCounty"_s);
    EXPECT_EQ(shown(), QStringList{u"Success!|County edited!"_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblCounties WHERE County = 'Travis'"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblCounties WHERE UPPER(County) = 'HAYS'"_s).toInt(),
              2);
    child<QCheckBox>(*window, u"chkEditExistingCounty"_s)->setChecked(false);
    fillCounty(*window, u"hays"_s, u"Someone"_s);
    click(*window, u"cmdAddCounty"_s);
    EXPECT_EQ(shown(), QStringList{u"Error.|The County hays already exists.  Please choose a "
                                   "unique county name, or use the edit option."_s});
}

// The review sees a field whose letters changed case alone as changed.
TEST_F(EditPreferences, ACountyEditThatOnlyChangesLetterCaseIsSaved)
{
    const auto window = open();
    fillCounty(*window, u"Travis"_s, u"Bruce Elfant"_s);
    click(*window, u"cmdAddCounty"_s);
    shown();
    choose(*window, u"cboExistingCounties"_s, u"Travis"_s);
    type(*window, u"txtTaxAssessor"_s, u"BRUCE ELFANT"_s);
    confirmReview();
    click(*window, u"cmdAddCounty"_s);
    EXPECT_EQ(shown(), QStringList{u"Success!|County edited!"_s});
    EXPECT_EQ(scalar(u"SELECT Tax_Assessor FROM tblCounties WHERE County = 'Travis'"_s).toString(),
              u"BRUCE ELFANT"_s);
}

// A new name is looked for among the listed ones as a pattern, letter case
// ignored: a typed name that matches a listed one that way is taken as that
// one, and the add is refused.
TEST_F(EditPreferences, AnAddedNameIsRefusedWhenItMatchesAListedOneAsAPattern)
{
    const auto c = db.connect();
    c->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor) VALUES (71, 'Travis', 'A')"_s);
    c->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (4, 0.002)"_s);
    c->execute(u"INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, Current_Inv_Tax_ID) "
               "VALUES (8, 'Austin ISD', 4)"_s);
    const int counties = scalar(u"SELECT COUNT(*) FROM tblCounties"_s).toInt();
    const int jurisdictions = scalar(u"SELECT COUNT(*) FROM tblTaxJurisdictions"_s).toInt();
    const auto window = open();
    for (const QString& typed : {u"Trav*"_s, u"t?AVIS"_s, u"[ST]ravis"_s}) {
        fillCounty(*window, typed, u"Someone"_s);
        click(*window, u"cmdAddCounty"_s);
        EXPECT_EQ(shown(), QStringList{u"Error.|The County "_s + typed +
                                       u" already exists.  Please choose a unique county name, "
                                       "or use the edit option."_s});
    }
    for (const QString& typed : {u"Austin*"_s, u"austin is?"_s, u"Austin [A-J]SD"_s}) {
        type(*window, u"txtTaxJurisdiction"_s, typed);
        choose(*window, u"cboTaxJurisdictionInventoryTax"_s, u"0.002"_s);
        click(*window, u"cmdTaxJurisdiction"_s);
        EXPECT_EQ(shown(), QStringList{u"Error.|The tax jurisdiction "_s + typed +
                                       u" already exists.  Please choose a unique tax "
                                       "jurisdiction name, or use the edit option."_s});
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblCounties"_s).toInt(), counties);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblTaxJurisdictions"_s).toInt(), jurisdictions);
}

// A county's stored state is completed in its state box as a typed one is:
// the first state that begins with it.
TEST_F(EditPreferences, AChosenCountysStatesAreCompletedInTheirBoxes)
{
    db.connect()->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor, "
                          "Tax_Assessor_State, Tax_Appraiser_State) VALUES (71, 'Bell', 'A', "
                          "'t', 'TX')"_s);
    const auto window = open();
    choose(*window, u"cboExistingCounties"_s, u"Bell"_s);
    auto* assessor = child<QComboBox>(*window, u"cboAssessorState"_s);
    auto* appraiser = child<QComboBox>(*window, u"cboAppraiserState"_s);
    int firstT = -1;
    for (int i = 0; i < assessor->count() && firstT < 0; ++i)
        if (assessor->itemText(i).startsWith(u"T"_s))
            firstT = i;
    ASSERT_GE(firstT, 0);
    EXPECT_EQ(assessor->currentIndex(), firstT);
    EXPECT_EQ(appraiser->currentText(), u"TX"_s);
}

TEST_F(EditPreferences, AddsATaxJurisdictionAndRefusesADuplicateName)
{
    db.connect()->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (4, 0.002)"_s);
    const auto window = open();
    click(*window, u"cmdTaxJurisdiction"_s);
    EXPECT_EQ(shown(), QStringList{u"Error.|Please choose an Inventory Tax."_s});
    type(*window, u"txtTaxJurisdiction"_s, u"Austin ISD"_s);
    choose(*window, u"cboTaxJurisdictionInventoryTax"_s, u"0.002"_s);
    click(*window, u"cmdTaxJurisdiction"_s);
    EXPECT_EQ(shown(), (QStringList{u"Confirmation Required.|You wish to add tax juristiction "
                                    "[Austin ISD:0.002], Correct?"_s,
                                    u"Success!|Tax Jurisdiction Added."_s}));
    EXPECT_EQ(scalar(u"SELECT Current_Inv_Tax_ID FROM tblTaxJurisdictions WHERE "
                     "Tax_Jurisdiction = 'Austin ISD'"_s)
                  .toInt(),
              4);
    type(*window, u"txtTaxJurisdiction"_s, u"austin isd"_s);
    choose(*window, u"cboTaxJurisdictionInventoryTax"_s, u"0.002"_s);
    click(*window, u"cmdTaxJurisdiction"_s);
    EXPECT_EQ(shown(), QStringList{u"Error.|The tax jurisdiction austin isd already exists.  "
                                   "Please choose a unique tax jurisdiction name, or use the "
                                   "edit option."_s});

    // An edit may take a listed name.
    type(*window, u"txtTaxJurisdiction"_s, u"Manor ISD"_s);
    choose(*window, u"cboTaxJurisdictionInventoryTax"_s, u"0.002"_s);
    click(*window, u"cmdTaxJurisdiction"_s);
    shown();
    choose(*window, u"cboExistingTaxJurisdiction"_s, u"Manor ISD"_s);
    type(*window, u"txtTaxJurisdiction"_s, u"AUSTIN ISD"_s);
    click(*window, u"cmdTaxJurisdiction"_s);
    EXPECT_EQ(shown(), (QStringList{u"Confirmation Required.|You wish to change [Manor "
                                    "ISD:0.002] to\r\n[AUSTIN ISD:0.002], Correct?"_s,
                                    u"Success!|Tax Jurisdiction edited!"_s}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblTaxJurisdictions WHERE UPPER(Tax_Jurisdiction) = "
                     "'AUSTIN ISD'"_s)
                  .toInt(),
              2);
}

// A chosen jurisdiction's rate is found in the inventory tax list by its
// text: of two rows with the same rate the first listed is chosen, and an
// edit saved unchanged then points the jurisdiction at that row.
TEST_F(EditPreferences, AChosenJurisdictionTakesTheFirstInventoryTaxOfItsRate)
{
    const auto c = db.connect();
    c->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (4, 0.002), (9, 0.002)"_s);
    c->execute(u"INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, Current_Inv_Tax_ID) "
               "VALUES (5, 'Round Rock ISD', 9)"_s);
    const auto window = open();
    auto* rates = child<QComboBox>(*window, u"cboTaxJurisdictionInventoryTax"_s);
    const int first = rates->findText(u"0.002"_s);
    ASSERT_GE(first, 0);
    const int firstId = rates->itemData(first).toInt();
    ASSERT_EQ(firstId, 4);
    choose(*window, u"cboExistingTaxJurisdiction"_s, u"Round Rock ISD"_s);
    EXPECT_EQ(rates->currentIndex(), first);
    EXPECT_EQ(rates->currentData().toInt(), firstId);
    child<QTabWidget>(*window, u"tabCategories"_s)->setCurrentIndex(2);
    saveWindowScreenshot(*window, u"edit-preferences-jurisdiction-chosen.png"_s);
    click(*window, u"cmdTaxJurisdiction"_s);
    EXPECT_EQ(shown(), (QStringList{u"Confirmation Required.|You wish to change [Round Rock "
                                    "ISD:0.002] to\r\n[Round Rock ISD:0.002], Correct?"_s,
                                    u"Success!|Tax Jurisdiction edited!"_s}));
    EXPECT_EQ(scalar(u"SELECT Current_Inv_Tax_ID FROM tblTaxJurisdictions WHERE ID = 5"_s).toInt(),
              firstId);
}

TEST_F(EditPreferences, AnEmployeeWithoutTheAdministrationRightIsRefusedByTheFacade)
{
    // With an administrator password set, rights come from the privileges.
    db.connect()->execute(u"UPDATE tblInitialValues SET adminpwd = ?"_s,
                          {PasswordHash::hash(u"Admin#2026"_s)});
    const qint32 clerk =
        EmployeeRows::add(*db.connect(), u"clerk"_s, u"Clerk#2026"_s, {u"PrivCashDeal"_s});
    const auto window = open(clerk);
    fillCounty(*window, u"Travis"_s, u"Bruce Elfant"_s);
    click(*window, u"cmdAddCounty"_s);
    const QStringList texts = shown();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.at(1).startsWith(u"Error.|An Error Has Occured: "_s))
        << texts.at(1).toStdString();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblCounties WHERE County = 'Travis'"_s).toInt(), 0);
}

TEST_F(EditPreferences, LocationPortIsCappedAndAnUnchangedSaveIsRefused)
{
    const auto c = db.connect();
    c->execute(u"INSERT INTO tblCounties (ID, County) VALUES (3, 'Travis')"_s);
    c->execute(u"INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (4, 0.002)"_s);
    c->execute(u"INSERT INTO tblTaxJurisdictions (ID, Tax_Jurisdiction, Current_Inv_Tax_ID) "
               "VALUES (5, 'Austin ISD', 4)"_s);
    c->execute(u"INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (7, 0.0625)"_s);
    c->execute(u"INSERT INTO tblSalesTax (ID, Sales_Tax_Rate) VALUES (8, 0.0825)"_s);
    c->execute(u"UPDATE tblInitialValues SET company_owner = 'Pat Owner'"_s);
    c->execute(u"UPDATE tblLocation SET Street = '1 Main St', City = 'Austin', State = 'TX', "
               "Zip = '78701', Phone_1 = '(512) 555-0101', Dealer_Number = 'P12345', "
               "Tax_Number = 'T-9', County = 3, Tax_Jurisdiction_ID = 5, "
               "Current_Car_Sales_Tax_ID = 7, Current_Sales_Tax_ID = 8, Port = 9000, "
               "LocationPassword = ? WHERE Location_ID = '01'"_s,
               {PasswordHash::hash(u"lot-password"_s)});
    const auto window = open();
    auto* list = child<QListWidget>(*window, u"lstCurrentLocations"_s);
    ASSERT_EQ(list->count(), 1);

    // Nothing chosen yet: every missing choice is named, in order.
    click(*window, u"cmdAddLocation"_s);
    EXPECT_EQ(shown(), QStringList{u"Error.|Please choose an Existing Location to edit.\r\n"
                                   "Tax Jurisdiction is missing.\r\nCounty is missing.\r\n"
                                   "Car Sales Tax. is missing.\r\nSales Tax. is missing."_s});

    list->setCurrentRow(0);
    EXPECT_EQ(child<QLineEdit>(*window, u"txtLocationName"_s)->text(), u"Main Lot"_s);
    EXPECT_FALSE(child<QLineEdit>(*window, u"txtLocationName"_s)->isEnabled());
    auto* port = child<fuvCtlNumberBox>(*window, u"numPort"_s);
    // Typed past the box's limit, the port becomes the limit at once, shown
    // selected in the box; the box says nothing else.
    QLineEdit* portText = port->textBox();
    portText->setFocus();
    portText->selectAll();
    QTest::keyClicks(portText, u"47301"_s);
    EXPECT_EQ(port->value(), 36364);
    EXPECT_EQ(portText->text(), u"36364"_s);
    EXPECT_EQ(portText->selectedText(), u"36364"_s);
    EXPECT_TRUE(shown().isEmpty());
    confirmReview();
    click(*window, u"cmdAddLocation"_s);
    EXPECT_EQ(shown(), QStringList{u"Success!|Location edited!"_s});
    EXPECT_EQ(scalar(u"SELECT Port FROM tblLocation WHERE Location_ID = '01'"_s).toInt(), 36364);
    EXPECT_TRUE(child<QLineEdit>(*window, u"txtLocationID"_s)->text().isEmpty());

    // The list was fetched again: the stored port is what the review compares.
    list->setCurrentRow(0);
    EXPECT_EQ(port->value(), 36364);
    click(*window, u"cmdAddLocation"_s);
    EXPECT_EQ(shown(), (QStringList{u"Error.|No Changes to be made."_s,
                                    u"|Please make changes and try again."_s}));
}

// A new database's location 01 has never been set up: its names, address
// and numbers are open for typing until it is saved with them, and the car
// sales tax rate the dealer added becomes its current rate, which a sale
// then charges. Once set up, those fields are fixed again.
TEST_F(EditPreferences, ANewDealerSetsUpTheFirstLocationAndItsCarSalesTax)
{
    const auto window = open();
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    tabs->setCurrentIndex(2);
    auto* carTax = child<fuvCtlNumberBox>(*window, u"numAddCarSalesTax"_s);
    carTax->textBox()->setFocus();
    QTest::keyClicks(carTax->textBox(), u"0.0625"_s);
    QTest::keyClick(carTax->textBox(), Qt::Key_Tab);
    click(*window, u"cmdUpdateFees"_s);
    ASSERT_EQ(shown().value(1), u"Success!|Updated Added."_s);
    type(*window, u"txtTaxJurisdiction"_s, u"Travis ISD"_s);
    choose(*window, u"cboTaxJurisdictionInventoryTax"_s, u"0"_s);
    click(*window, u"cmdTaxJurisdiction"_s);
    ASSERT_EQ(shown().value(1), u"Success!|Tax Jurisdiction Added."_s);

    tabs->setCurrentIndex(3);
    auto* list = child<QListWidget>(*window, u"lstCurrentLocations"_s);
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    for (const QString& box :
         {u"txtCompanyNAme"_s, u"txtLocationName"_s, u"txtStreet"_s, u"txtCity"_s, u"mskZip"_s,
          u"txtDealerNumber"_s, u"txtTaxNumber"_s, u"txtCompanyOwner"_s})
        EXPECT_TRUE(child<QLineEdit>(*window, box)->isEnabled()) << box.toStdString();
    EXPECT_TRUE(child<QComboBox>(*window, u"cboState"_s)->isEnabled());
    const auto typeInto = [&](const QString& box, const QString& text) {
        auto* line = child<QLineEdit>(*window, box);
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        line->setCursorPosition(0);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    };
    typeInto(u"txtCompanyNAme"_s, u"Harbor Auto Sales"_s);
    typeInto(u"txtLocationName"_s, u"Harbor Main"_s);
    typeInto(u"txtCompanyOwner"_s, u"Pat Harbor"_s);
    typeInto(u"txtStreet"_s, u"400 Harbor Dr"_s);
    typeInto(u"txtCity"_s, u"Corpus Christi"_s);
    choose(*window, u"cboState"_s, u"TX"_s);
    typeInto(u"mskZip"_s, u"78401"_s);
    typeInto(u"mskPhone0"_s, u"3615550123"_s);
    typeInto(u"txtDealerNumber"_s, u"P77001"_s);
    typeInto(u"txtTaxNumber"_s, u"32-1234567"_s);
    typeInto(u"txtLocationPassword"_s, u"harbor-lot"_s);
    auto* port = child<fuvCtlNumberBox>(*window, u"numPort"_s);
    port->textBox()->setFocus();
    port->textBox()->selectAll();
    QTest::keyClicks(port->textBox(), u"9000"_s);
    QTest::keyClick(port->textBox(), Qt::Key_Tab);
    choose(*window, u"cboCounty"_s, u"None"_s);
    choose(*window, u"cboTaxJurisdiction"_s, u"Travis ISD"_s);
    choose(*window, u"cboCarSalesTax"_s, u"0.0625"_s);
    choose(*window, u"cboLocationSalesTax"_s, u"0"_s);
    saveWindowScreenshot(*window, u"preferences-location-set-up.png"_s);
    confirmReview();
    click(*window, u"cmdAddLocation"_s);
    ASSERT_EQ(shown(), QStringList{u"Success!|Location edited!"_s});

    const auto c = db.connect();
    Recordset row(c, u"SELECT l.Name_of_Company, l.Street, l.City, l.State, l.Zip, l.Phone_1, "
                     "j.Tax_Jurisdiction, t.Tax_Rate FROM tblLocation l JOIN tblTaxJurisdictions j "
                     "ON j.ID = l.Tax_Jurisdiction_ID JOIN tblCarSalesTax t "
                     "ON t.ID = l.Current_Car_Sales_Tax_ID WHERE l.Location_ID = '01'"_s);
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.text(u"Name_of_Company"_s), u"Harbor Auto Sales"_s);
    EXPECT_EQ(row.text(u"Street"_s), u"400 Harbor Dr"_s);
    EXPECT_EQ(row.text(u"City"_s), u"Corpus Christi"_s);
    EXPECT_EQ(row.text(u"State"_s), u"TX"_s);
    EXPECT_EQ(row.text(u"Zip"_s), u"78401"_s);
    EXPECT_EQ(row.text(u"Phone_1"_s), u"(361) 555-0123"_s);
    EXPECT_EQ(row.text(u"Tax_Jurisdiction"_s), u"Travis ISD"_s);
    EXPECT_NEAR(row.toDouble(u"Tax_Rate"_s), 0.0625, 1e-12);
    EXPECT_EQ(scalar(u"SELECT company_owner FROM tblInitialValues"_s).toString(), u"Pat Harbor"_s);
    // A cash sale starts with the location's current rate.
    EXPECT_NEAR(CashSaleRates::load().salesTaxRate, 0.0625, 1e-12);
    // The save empties the frame, and its fixed boxes are closed again.
    for (const QString& box :
         {u"txtCompanyNAme"_s, u"txtLocationName"_s, u"txtStreet"_s, u"txtCity"_s, u"mskZip"_s,
          u"txtDealerNumber"_s, u"txtTaxNumber"_s, u"txtCompanyOwner"_s})
        EXPECT_FALSE(child<QLineEdit>(*window, box)->isEnabled()) << box.toStdString();
    EXPECT_FALSE(child<QComboBox>(*window, u"cboState"_s)->isEnabled());

    // Set up now: the names and address are shown, not edited.
    list->setCurrentRow(0);
    EXPECT_EQ(child<QLineEdit>(*window, u"txtCompanyNAme"_s)->text(), u"Harbor Auto Sales"_s);
    EXPECT_FALSE(child<QLineEdit>(*window, u"txtCompanyNAme"_s)->isEnabled());
    EXPECT_FALSE(child<QComboBox>(*window, u"cboState"_s)->isEnabled());
}

// A save refused for a missing tax jurisdiction keeps everything the dealer
// typed, and so does adding that jurisdiction on the "Default Values" tab:
// choosing it and saving again is all it takes.
// A refusal keeps what was typed; saving in another frame reloads the window,
// which leaves no location chosen and the location frame and its rate boxes
// empty, and the location is typed again to be saved.
TEST_F(EditPreferences, ALocationRefusedForAMissingJurisdictionIsSavedOnceItIsAdded)
{
    const auto window = open();
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    tabs->setCurrentIndex(3);
    auto* list = child<QListWidget>(*window, u"lstCurrentLocations"_s);
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(child<QLineEdit>(*window, u"txtLocationID"_s)->text(), u"01"_s);
    const auto typeInto = [&](const QString& box, const QString& text) {
        auto* line = child<QLineEdit>(*window, box);
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        line->setCursorPosition(0);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    };
    const QList<std::pair<QString, QString>> typed = {
        {u"txtCompanyNAme"_s, u"Harbor Auto Sales"_s}, {u"txtLocationName"_s, u"Harbor Main"_s},
        {u"txtCompanyOwner"_s, u"Pat Harbor"_s},       {u"txtStreet"_s, u"400 Harbor Dr"_s},
        {u"txtCity"_s, u"Corpus Christi"_s},           {u"txtDealerNumber"_s, u"P77001"_s},
        {u"txtTaxNumber"_s, u"32-1234567"_s},          {u"txtLocationPassword"_s, u"harbor-lot"_s},
    };
    auto* port = child<fuvCtlNumberBox>(*window, u"numPort"_s);
    const auto typeLocation = [&] {
        for (const auto& [box, text] : typed)
            typeInto(box, text);
        typeInto(u"mskZip"_s, u"78401"_s);
        typeInto(u"mskPhone0"_s, u"3615550123"_s);
        choose(*window, u"cboState"_s, u"TX"_s);
        port->textBox()->setFocus();
        port->textBox()->selectAll();
        QTest::keyClicks(port->textBox(), u"9000"_s);
        QTest::keyClick(port->textBox(), Qt::Key_Tab);
        choose(*window, u"cboCounty"_s, u"None"_s);
        choose(*window, u"cboCarSalesTax"_s, u"0"_s);
        choose(*window, u"cboLocationSalesTax"_s, u"0"_s);
    };
    typeLocation();
    auto* jurisdiction = child<QComboBox>(*window, u"cboTaxJurisdiction"_s);
    ASSERT_EQ(jurisdiction->count(), 0);

    auto* save = child<QPushButton>(*window, u"cmdAddLocation"_s);
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(shown(), QStringList{u"Error.|Tax Jurisdiction is missing."_s});

    const auto expectTyped = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(child<QLineEdit>(*window, u"txtLocationID"_s)->text(), u"01"_s);
        for (const auto& [box, text] : typed)
            EXPECT_EQ(child<QLineEdit>(*window, box)->text(), text) << box.toStdString();
        EXPECT_EQ(child<QLineEdit>(*window, u"mskZip"_s)->displayText(), u"78401"_s);
        EXPECT_EQ(child<QLineEdit>(*window, u"mskPhone0"_s)->displayText(), u"(361) 555-0123"_s);
        EXPECT_EQ(child<QComboBox>(*window, u"cboState"_s)->currentText(), u"TX"_s);
        EXPECT_EQ(child<QComboBox>(*window, u"cboCounty"_s)->currentText(), u"None"_s);
        EXPECT_EQ(child<QComboBox>(*window, u"cboCarSalesTax"_s)->currentText(), u"0"_s);
        EXPECT_EQ(port->value(), 9000);
        EXPECT_TRUE(child<QLineEdit>(*window, u"txtCompanyNAme"_s)->isEnabled());
    };
    expectTyped("after the refusal");

    // The missing jurisdiction is added where the window keeps them.
    tabs->setCurrentIndex(2);
    type(*window, u"txtTaxJurisdiction"_s, u"Nueces ISD"_s);
    choose(*window, u"cboTaxJurisdictionInventoryTax"_s, u"0"_s);
    click(*window, u"cmdTaxJurisdiction"_s);
    ASSERT_EQ(shown().value(1), u"Success!|Tax Jurisdiction Added."_s);
    tabs->setCurrentIndex(3);
    saveWindowScreenshot(*window, u"preferences-location-after-reload.png"_s);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(child<QLineEdit>(*window, u"txtLocationID"_s)->text().isEmpty());
    for (const auto& [box, text] : typed)
        EXPECT_TRUE(child<QLineEdit>(*window, box)->text().isEmpty()) << box.toStdString();
    EXPECT_EQ(child<QComboBox>(*window, u"cboCarSalesTax"_s)->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(*window, u"cboLocationSalesTax"_s)->currentIndex(), -1);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    ASSERT_EQ(child<QLineEdit>(*window, u"txtLocationID"_s)->text(), u"01"_s);
    typeLocation();
    choose(*window, u"cboTaxJurisdiction"_s, u"Nueces ISD"_s);
    confirmReview();
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Space);
    ASSERT_EQ(shown(), QStringList{u"Success!|Location edited!"_s});
    const auto c = db.connect();
    Recordset row(c, u"SELECT l.Location_Name, l.Street, l.Zip, l.Port, j.Tax_Jurisdiction "
                     "FROM tblLocation l JOIN tblTaxJurisdictions j ON j.ID = "
                     "l.Tax_Jurisdiction_ID WHERE l.Location_ID = '01'"_s);
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.text(u"Location_Name"_s), u"Harbor Main"_s);
    EXPECT_EQ(row.text(u"Street"_s), u"400 Harbor Dr"_s);
    EXPECT_EQ(row.text(u"Zip"_s), u"78401"_s);
    EXPECT_EQ(row.toDouble(u"Port"_s), 9000);
    EXPECT_EQ(row.text(u"Tax_Jurisdiction"_s), u"Nueces ISD"_s);
    // The location's own save still leaves the frame empty.
    EXPECT_TRUE(child<QLineEdit>(*window, u"txtLocationID"_s)->text().isEmpty());
}

TEST_F(EditPreferences, HolidaysAreAddedEditedAndDeleted)
{
    const auto window = open();
    auto* noHolidays = child<QWidget>(*window, u"fmeNoHolidays"_s);
    child<QTabWidget>(*window, u"tabCategories"_s)->setCurrentIndex(4);
    EXPECT_TRUE(noHolidays->isVisible());

    // Editing with nothing stored.
    child<QCheckBox>(*window, u"chkEditExistingHoliday"_s)->setChecked(true);
    type(*window, u"txtholidayDescription"_s, u"Christmas"_s);
    click(*window, u"cmdHoldiay"_s);
    EXPECT_EQ(shown(), QStringList{u"Trevalin DXM|There are no holidays to edit."_s});

    child<QCheckBox>(*window, u"chkEditExistingHoliday"_s)->setChecked(false);
    child<QDateEdit>(*window, u"dtpStartDate"_s)->setDate(QDate(2026, 12, 24));
    child<QDateEdit>(*window, u"dtpEndDate"_s)->setDate(QDate(2026, 12, 26));
    child<QCheckBox>(*window, u"chkYearly"_s)->setChecked(true);
    click(*window, u"cmdHoldiay"_s);
    EXPECT_EQ(shown(), (QStringList{u"Confirmation Required.|You wish to Add Holiday [Christmas"
                                    "\r\nStarting: 12/24/2026\r\nEnding: 12/26/2026\r\nAnnual: "
                                    "True], Correct?"_s,
                                    u"Success!|Holiday Updated"_s}));
    auto* grid = child<QTableWidget>(*window, u"grdExistingHolidays"_s);
    EXPECT_FALSE(noHolidays->isVisible());
    ASSERT_EQ(grid->rowCount(), 2);

    grid->setCurrentCell(1, 0);
    emit grid->cellClicked(1, 0);
    click(*window, u"cmdHoldiay"_s);
    EXPECT_EQ(shown(), QStringList{u"Trevalin DXM|No changes to be made in edit."_s});
    type(*window, u"txtholidayDescription"_s, u"Christmas Break"_s);
    click(*window, u"cmdHoldiay"_s);
    EXPECT_EQ(shown().value(1), u"Success!|Holiday Updated"_s);
    EXPECT_EQ(scalar(u"SELECT Description FROM tblHolidays"_s).toString(), u"Christmas Break"_s);

    // The heading row names no holiday: the fields show a blank one.
    grid->setCurrentCell(0, 0);
    emit grid->cellClicked(0, 0);
    EXPECT_TRUE(child<QLineEdit>(*window, u"txtholidayDescription"_s)->text().isEmpty());
    EXPECT_EQ(child<QDateEdit>(*window, u"dtpStartDate"_s)->date(), QDate(1899, 12, 30));
    EXPECT_EQ(child<QDateEdit>(*window, u"dtpEndDate"_s)->date(), QDate(1899, 12, 30));
    EXPECT_FALSE(child<QCheckBox>(*window, u"chkYearly"_s)->isChecked());
    // Unchanged, the blank holiday is no change either.
    click(*window, u"cmdHoldiay"_s);
    const QStringList refused = shown();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.first().contains(u"Please choose a holiday."_s))
        << refused.first().toStdString();
    EXPECT_TRUE(refused.first().endsWith(u"No changes to be made in edit."_s))
        << refused.first().toStdString();

    grid->setCurrentCell(1, 0);
    emit grid->cellClicked(1, 0);
    child<QLineEdit>(*window, u"txtholidayDescription"_s)->clear();
    click(*window, u"cmdHoldiay"_s);
    EXPECT_EQ(shown(), (QStringList{u"Confirmation Required.|You wish to Delete Holiday "
                                    "[Christmas Break], Correct?"_s,
                                    u"Success!|Holiday Updated"_s}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblHolidays"_s).toInt(), 0);
    EXPECT_TRUE(noHolidays->isVisible());
}

TEST_F(EditPreferences, AScheduleRowEndingBeforeItStartsIsRefused)
{
    const auto window = open();
    const QVariant storedStart = scalar(u"SELECT minPrintTime FROM tblPrintTable WHERE id = 2"_s);
    child<QTimeEdit>(*window, u"dtpMinDayTime2"_s)->setTime(QTime(17, 0));
    child<QTimeEdit>(*window, u"dtpMaxDayTime2"_s)->setTime(QTime(8, 0));
    click(*window, u"cmdUpdate"_s);
    const QStringList texts = shown();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().startsWith(u"Error.|"_s));
    EXPECT_TRUE(texts.first().contains(u" Ending Time must be greater than the beginning time."_s))
        << texts.first().toStdString();
    EXPECT_EQ(scalar(u"SELECT minPrintTime FROM tblPrintTable WHERE id = 2"_s), storedStart);
}

// With no stored schedule the days take their full English names, which the
// refusal names, whatever the rows' labels read.
TEST_F(EditPreferences, AnEmptyScheduleNamesItsDaysInFull)
{
    db.connect()->execute(u"DELETE FROM tblPrintTable"_s);
    const auto window = open();
    child<QTimeEdit>(*window, u"dtpMinDayTime4"_s)->setTime(QTime(17, 0));
    child<QTimeEdit>(*window, u"dtpMaxDayTime4"_s)->setTime(QTime(8, 0));
    click(*window, u"cmdUpdate"_s);
    const QStringList texts = shown();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(
        texts.first().contains(u"Wednesday Ending Time must be greater than the beginning time."_s))
        << texts.first().toStdString();
}

TEST_F(EditPreferences, FeesAreConfirmedLineByLine)
{
    const auto window = open();
    child<fuvCtlNumberBox>(*window, u"numAddInventoryTax"_s)->setValue(0.0025);
    child<fuvCtlNumberBox>(*window, u"numRepoFee"_s)->setValue(350);
    boxes.answerNext(MessageBox::Answer::No);
    click(*window, u"cmdUpdateFees"_s);
    EXPECT_EQ(shown(), QStringList{u"Confirmation Required.|You are requesting the following "
                                   "updates [\r\nAdd Inventory Tax Rate of 0.0025\r\nChange "
                                   "Default Repo Fee to: 350\r\n] Correct?"_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblInventoryTax WHERE Tax_Rate > 0"_s).toInt(), 0);

    child<fuvCtlNumberBox>(*window, u"numAddCarSalesTax"_s)->setValue(0.0625);
    click(*window, u"cmdUpdateFees"_s);
    const QStringList texts = shown();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.first().contains(u"\r\nAdd Car Sales Tax Rate of 0.0625\r\n"_s));
    EXPECT_EQ(texts.at(1), u"Success!|Updated Added."_s);
    EXPECT_NEAR(scalar(u"SELECT Repo_Fee FROM tblInitialValues"_s).toDouble(), 350.0, 0.005);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblCarSalesTax WHERE Tax_Rate > 0.06"_s).toInt(), 1);
    // The new rate is offered to the location at once.
    EXPECT_GE(child<QComboBox>(*window, u"cboCarSalesTax"_s)->findText(u"0.0625"_s), 0);
}

// A rate is kept as a fraction. A dealer who types the percentage sees it in
// the box as typed and is told how to type it; nothing is stored changed.
TEST_F(EditPreferences, ATaxRateTypedAsAPercentageIsRefusedWithHowToTypeIt)
{
    const auto window = open();
    child<QTabWidget>(*window, u"tabCategories"_s)->setCurrentIndex(2);
    auto* carTax = child<fuvCtlNumberBox>(*window, u"numAddCarSalesTax"_s);
    const auto typeRate = [&](const QString& rate) {
        carTax->textBox()->setFocus();
        carTax->textBox()->selectAll();
        QTest::keyClicks(carTax->textBox(), rate);
        QTest::keyClick(carTax->textBox(), Qt::Key_Tab);
    };
    typeRate(u"6.25"_s);
    EXPECT_NEAR(carTax->value(), 6.25, 0.000001);
    WindowTesting::saveScreenshot(*window, u"preferences-car-sales-tax-percent.png"_s);
    click(*window, u"cmdUpdateFees"_s);
    EXPECT_EQ(shown(), QStringList{u"Error.|Car Sales Tax rate must be less than 1: a rate is "
                                   u"typed as a fraction (6.25 % as 0.0625)."_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM tblCarSalesTax WHERE Tax_Rate > 0"_s).toInt(), 0);

    typeRate(u"0.0625"_s);
    click(*window, u"cmdUpdateFees"_s);
    const QStringList texts = shown();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.first().contains(u"\r\nAdd Car Sales Tax Rate of 0.0625\r\n"_s));
    EXPECT_NEAR(scalar(u"SELECT MAX(Tax_Rate) FROM tblCarSalesTax"_s).toDouble(), 0.0625,
                0.0000001);
}

TEST_F(EditPreferences, LateDefaultsStayWithinTheLegalBounds)
{
    db.connect()->execute(u"UPDATE tblInitialValues SET legalLateRate = 0.1, legalLateDays = 10"_s);
    const auto window = open();
    struct Case {
        double rate;
        double days;
        const char* box;
    };
    const Case cases[] = {
        {0.1, 10, "Success!|Late info updated!"},
        {0.11, 10, "Error.|Late Rate cannot be more than 0.1"},
        {0.05, 9, "Error.|Late Day Min must be at least 10 days."},
        {0.2, 3,
         "Error.|Late Rate cannot be more than 0.1\r\nLate Day Min must be at least 10 days."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.box);
        child<fuvCtlNumberBox>(*window, u"numLateRate"_s)->setValue(row.rate);
        child<fuvCtlNumberBox>(*window, u"numMinLateDays"_s)->setValue(row.days);
        click(*window, u"cmdEditDefaultLateInfo"_s);
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(row.box)});
    }
    EXPECT_NEAR(scalar(u"SELECT Late_Rate FROM tblInitialValues"_s).toDouble(), 0.1, 1e-9);
    EXPECT_EQ(scalar(u"SELECT Late_Day_Count_Min FROM tblInitialValues"_s).toInt(), 10);
}

// The Price/ACV choice is not read back from the store: the window always
// opens on ACV, so an untouched Update stores the ACV choice.
TEST_F(EditPreferences, PriceChoiceOpensOnAcvAndPasswordsAreChecked)
{
    db.connect()->execute(u"UPDATE tblInitialValues SET showPrice = ?, showACV = ?"_s,
                          {true, false});
    const auto window = open();
    EXPECT_TRUE(child<QRadioButton>(*window, u"optshowACV"_s)->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*window, u"optShowPriceForNonAdmin"_s)->isChecked());
    click(*window, u"cmdUpdateACV"_s);
    EXPECT_EQ(shown(), QStringList{u"Success!|Updated!"_s});
    EXPECT_FALSE(scalar(u"SELECT showPrice FROM tblInitialValues"_s).toBool());
    EXPECT_TRUE(scalar(u"SELECT showACV FROM tblInitialValues"_s).toBool());

    type(*window, u"txtAdminPwd"_s, u"Longenough1"_s);
    type(*window, u"txtConfirmAdminPwd"_s, u"longenough1"_s);
    click(*window, u"cmdUpdatePwd"_s);
    EXPECT_EQ(shown(),
              QStringList{u"Trevalin DXM|The password and the confirmation are not the same."_s});
    type(*window, u"txtConfirmAdminPwd"_s, u"Longenough1"_s);
    click(*window, u"cmdUpdatePwd"_s);
    EXPECT_EQ(shown(), QStringList{u"Success!|Updated!"_s});
    const QString stored = scalar(u"SELECT adminpwd FROM tblInitialValues"_s).toString();
    EXPECT_TRUE(PasswordHash::isHashed(stored));
    // Replacing it takes the current one.
    type(*window, u"txtCurrentAdminPwd"_s, u"wrong-password"_s);
    type(*window, u"txtAdminPwd"_s, u"Another#2026"_s);
    type(*window, u"txtConfirmAdminPwd"_s, u"Another#2026"_s);
    click(*window, u"cmdUpdatePwd"_s);
    EXPECT_TRUE(shown().value(0).startsWith(u"Error.|"_s));
    EXPECT_EQ(scalar(u"SELECT adminpwd FROM tblInitialValues"_s).toString(), stored);
}

// The state box shows the stored state's text, whether or not it is one of
// the listed codes.
TEST_F(EditPreferences, TheStateBoxShowsTheStoredStateAsItIs)
{
    const struct {
        const char* ssn;
        const char* typed;
        const char* state;
    } cases[] = {{"987-65-4321", "987654321", "TX"}, {"987-65-4322", "987654322", "ZZ"}};
    int id = 77;
    for (const auto& c : cases)
        db.connect()->execute(
            u"INSERT INTO tblPerson (ID, First_Name, Last_Name, Social_Security_Number, "
            "Street_Address, City, State, Zip_Code, Texas_Drivers_License_Number, "
            "Home_Phone_Number, Date_of_Birth, qbid, EditSequence) VALUES (?, 'Ana', 'Ruiz', ?, "
            "'9 Oak Ln', 'Waco', ?, '76701', 'TX7654321', '(254) 555-0199', ?, '', 0)"_s,
            {id++, QString::fromLatin1(c.ssn), QString::fromLatin1(c.state), QDate(1975, 3, 4)});
    const auto window = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        child<QPushButton>(*window, u"cmdReset"_s)->click();
        type(*window, u"mskEmployeeSSN"_s, QString::fromLatin1(c.typed));
        ASSERT_EQ(child<QLineEdit>(*window, u"txtEmployeeFirstName"_s)->text(), u"Ana"_s);
        EXPECT_EQ(child<QComboBox>(*window, u"cboEmployeeState"_s)->currentText(),
                  QString::fromLatin1(c.state));
    }
}

TEST_F(EditPreferences, ACompleteSsnOfAStoredPersonFillsTheFieldsAndIsSavedOverThatPerson)
{
    db.connect()->execute(
        u"INSERT INTO tblPerson (ID, First_Name, Last_Name, Social_Security_Number, "
        "Street_Address, City, State, Zip_Code, Texas_Drivers_License_Number, Home_Phone_Number, "
        "Date_of_Birth, qbid, "
        "EditSequence) VALUES (77, 'Ana', 'Ruiz', '987-65-4321', '9 Oak Ln', 'Waco', 'TX', "
        "'76701', 'TX7654321', '(254) 555-0199', ?, '', 0)"_s,
        {QDate(1975, 3, 4)});
    const auto window = open();
    type(*window, u"mskEmployeeSSN"_s, u"987654321"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"txtEmployeeFirstName"_s)->text(), u"Ana"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"txtEmployeeCity"_s)->text(), u"Waco"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"mskEmployeeHomePhone"_s)->displayText(),
              u"(254) 555-0199"_s);
    EXPECT_EQ(child<QDateEdit>(*window, u"calDateOfBirth"_s)->date(), QDate(1975, 3, 4));
    EXPECT_TRUE(child<QCheckBox>(*window, u"chkEditPersonFromDB"_s)->isChecked());

    type(*window, u"txtDisplayID"_s, u"ana"_s);
    child<QCheckBox>(*window, u"chkCurrentEmployee"_s)->setChecked(true);
    click(*window, u"cmdAddEmployee"_s);
    ASSERT_EQ(shown(), QStringList{u"Success!|Employee Added."_s});
    EXPECT_EQ(scalar(u"SELECT personid FROM tblEmployee WHERE Display_ID = 'ana'"_s).toInt(), 77);
    // Cleared, the next SSN is looked up again; an unknown one finds nobody.
    type(*window, u"mskEmployeeSSN"_s, u"111223333"_s);
    EXPECT_TRUE(child<QLineEdit>(*window, u"txtEmployeeFirstName"_s)->text().isEmpty());
    EXPECT_FALSE(child<QCheckBox>(*window, u"chkEditPersonFromDB"_s)->isChecked());
}

// A masked box refuses an empty value: what the found person lacks leaves
// what the administrator typed before the SSN.
TEST_F(EditPreferences, TheSsnLookUpLeavesATypedBoxTheFoundPersonHasNoValueFor)
{
    db.connect()->execute(
        u"INSERT INTO tblPerson (ID, First_Name, Last_Name, Social_Security_Number, "
        "Street_Address, City, State, Texas_Drivers_License_Number, Home_Phone_Number, "
        "Date_of_Birth, qbid, EditSequence) VALUES (78, 'Ana', 'Ruiz', '987-65-4321', "
        "'9 Oak Ln', 'Waco', 'TX', 'TX7654321', '(254) 555-0199', ?, '', 0)"_s,
        {QDate(1975, 3, 4)});
    const auto window = open();
    type(*window, u"mskEmployeeZip"_s, u"75001"_s);
    type(*window, u"mskEmployeeSSN"_s, u"987654321"_s);
    ASSERT_EQ(child<QLineEdit>(*window, u"txtEmployeeFirstName"_s)->text(), u"Ana"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"mskEmployeeZip"_s)->displayText(), u"75001"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"mskEmployeeHomePhone"_s)->displayText(),
              u"(254) 555-0199"_s);
}

TEST_F(EditPreferences, ASpanishCheckListSetsTheSameFlags)
{
    LanguageSwitch::setSpanish(true);
    const auto window = open();
    auto* privileges = child<fuvCtlCheckList>(*window, u"cklPrivs"_s);
    ASSERT_EQ(privileges->list(25), u"Cambios"_s);
    fillEmployee(*window, u"lupe"_s);
    privileges->setSelected(25, true);
    click(*window, u"cmdAddEmployee"_s);
    ASSERT_EQ(shown(), QStringList{u"Success!|Employee Incluido."_s});
    QStringList set;
    for (const QString& column : EmployeeRows::allPrivileges())
        if (scalar(u"SELECT %1 FROM tblEmployee WHERE Display_ID = 'lupe'"_s.arg(column)).toBool())
            set.append(column.toLower());
    EXPECT_EQ(set, QStringList{u"privstatuschange"_s});
}

// The pick lists of the window show their entry however it is chosen: by
// the window setting the index or by the arrow keys, as well as the mouse.
TEST_F(EditPreferences, PickListsShowTheEntryChosenByCodeOrKeys)
{
    EmployeeRows::add(*db.connect(), u"ann"_s, QString(), {});
    EmployeeRows::add(*db.connect(), u"bob"_s, QString(), {});
    const auto c = db.connect();
    c->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor) VALUES (71, 'Bell', 'A')"_s);
    c->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor) VALUES (72, 'Coryell', 'B')"_s);
    const auto window = open();
    struct Row {
        const char* list;
        const char* shows;
        QString first;
        QString second;
    };
    const Row rows[] = {
        {"cboEmployeeDisplayID", "txtDisplayID", u"ann"_s, u"bob"_s},
        {"cboExistingCounties", "txtCounty", u"Bell"_s, u"Coryell"_s},
    };
    for (const Row& row : rows) {
        auto* list = child<QComboBox>(*window, QString::fromLatin1(row.list));
        auto* shows = child<QLineEdit>(*window, QString::fromLatin1(row.shows));
        const int first = list->findText(row.first);
        const int second = list->findText(row.second);
        ASSERT_GE(first, 0) << row.list;
        ASSERT_EQ(second, first + 1) << row.list;
        list->setCurrentIndex(first);
        EXPECT_EQ(shows->text(), row.first) << row.list << " set by code";
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(shows->text(), row.second) << row.list << " moved by the keys";
    }
}

TEST_F(EditPreferences, TheEmployeePickListsOpenWhenTheyGetTheFocus)
{
    const auto window = open();
    for (const QString& name : {u"cboEmployeeDisplayID"_s, u"cboEmployeeState"_s, u"cboPhone"_s}) {
        SCOPED_TRACE(name.toStdString());
        auto* box = child<QComboBox>(*window, name);
        child<QPushButton>(*window, u"cmdAddEmployee"_s)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->view()->isVisible());
        box->hidePopup();
        QCoreApplication::processEvents();
    }
    // Leaving the employee list completes the typed display id and shows
    // that employee; a text no display id begins with leaves nobody chosen.
    auto* employees = child<QComboBox>(*window, u"cboEmployeeDisplayID"_s);
    auto* displayId = child<QLineEdit>(*window, u"txtDisplayID"_s);
    ASSERT_GT(employees->count(), 0);
    const QString first = employees->itemText(0);
    const struct {
        QString typed;
        QString chosen;
    } cases[] = {{first.left(2).toUpper(), first}, {u"zz#"_s, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        displayId->clear();
        employees->setCurrentIndex(-1);
        employees->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(employees->view()->isVisible());
        EXPECT_EQ(employees->currentText(), c.chosen);
        EXPECT_EQ(employees->currentIndex() >= 0, !c.chosen.isEmpty());
        if (!c.chosen.isEmpty()) {
            EXPECT_EQ(displayId->text(), c.chosen);
        }
    }
}

TEST_F(EditPreferences, EveryActivationOfASpanishWindowShowsTheFirstTab)
{
    const auto window = open();
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    tabs->setCurrentIndex(4);
    QEvent english(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.get(), &english);
    EXPECT_EQ(tabs->currentIndex(), 4) << "English activations keep the tab";

    LanguageSwitch::setSpanish(true);
    QEvent spanish(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window.get(), &spanish);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(4), u"Error de Impresion"_s);
    EXPECT_EQ(window->windowTitle(), u"Editar Preferencias"_s);
}

// The pick lists of the county, jurisdiction and location frames open when
// entered and, when left, complete the typed text to the entry it names or
// begins, which counts as choosing that entry.
TEST_F(EditPreferences, PickListsOpenWhenEnteredAndCompleteTheTypedTextWhenLeft)
{
    const auto c = db.connect();
    c->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor) VALUES (71, 'Bell', 'A')"_s);
    c->execute(u"INSERT INTO tblCounties (ID, County, Tax_Assessor) VALUES (72, 'Coryell', 'B')"_s);
    const auto window = open();
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    struct Case {
        int tab;
        const char* list;
        QString typed;
        QString chosen;
    };
    const Case cases[] = {
        {2, "cboExistingCounties", u"cor"_s, u"Coryell"_s},
        {2, "cboAssessorState", u"tx"_s, u"TX"_s},
        {2, "cboAppraiserState", u"zz"_s, QString()},
        {3, "cboCounty", u"BE"_s, u"Bell"_s},
        {3, "cboCounty", u"zz"_s, QString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.list);
        tabs->setCurrentIndex(row.tab);
        auto* list = child<QComboBox>(*window, QString::fromLatin1(row.list));
        list->setCurrentIndex(-1);
        list->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->view()->isVisible()) << "the list opens on the focus";
        list->hidePopup();
        list->setEditText(QString());
        QTest::keyClicks(list, row.typed);
        child<QPushButton>(*window, u"cmdReset"_s)->setFocus();
        EXPECT_EQ(list->currentText(), row.chosen);
        EXPECT_EQ(list->currentIndex() >= 0, !row.chosen.isEmpty());
    }
    EXPECT_EQ(child<QLineEdit>(*window, u"txtCounty"_s)->text(), u"Coryell"_s);
    EXPECT_TRUE(child<QCheckBox>(*window, u"chkEditExistingCounty"_s)->isChecked());
}

// The location password is shown as asterisks, whatever the style's own
// password character.
TEST_F(EditPreferences, TheLocationPasswordIsShownAsAsterisks)
{
    const auto window = open();
    child<QTabWidget>(*window, u"tabCategories"_s)->setCurrentIndex(3);
    type(*window, u"txtLocationPassword"_s, u"s3cret"_s);
    auto* password = child<QLineEdit>(*window, u"txtLocationPassword"_s);
    EXPECT_EQ(password->text(), u"s3cret"_s);
    EXPECT_EQ(password->displayText(), u"******"_s);
}

// A close of the window that waits in the queue while a make is added is
// refused as long as the handler is under way: the handler ends in an open
// window, and the window closes when asked again afterwards.
TEST_F(EditPreferences, ACloseQueuedWhileAMakeIsAddedLeavesTheHandlerItsWindow)
{
    QPointer<qevFrmEditPreferences> window = new qevFrmEditPreferences(client, printers, 1);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    boxes.clear();
    type(*window, u"txtMakeModel"_s, u"Zastava"_s);
    bool queued = false;
    boxes.onShow([&window, &queued] {
        if (queued || !window)
            return;
        queued = true;
        QMetaObject::invokeMethod(window.data(), &QWidget::close, Qt::QueuedConnection);
    });
    click(*window, u"cmdAddMake"_s);
    boxes.onShow({});
    ASSERT_TRUE(window) << "deleted under its own handler";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown().join(u'\n'), u"Confirmation Required.|You wish to add make [Zastava], "
                                   "Correct?\nSuccess!|Make Added."_s);
    EXPECT_GE(child<QComboBox>(*window, u"cboMake"_s)->findText(u"Zastava"_s), 0)
        << "the lists were read again";
    window->close();
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// A pick list opens when the administrator enters it, not when the window
// opens or a tab is brought to the front by a click or the keyboard: an
// open list would cover the frames below it.
TEST_F(EditPreferences, NoPickListOpensByItselfWhenATabIsShown)
{
    const auto window = open();
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    const auto openLists = [&window] {
        QStringList open;
        for (QComboBox* box : window->findChildren<QComboBox*>())
            if (box->view()->isVisible())
                open.append(box->objectName());
        return open.join(u", "_s).toStdString();
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(openLists(), "") << "at opening";
    for (int tab = 0; tab < tabs->count(); ++tab) {
        SCOPED_TRACE(tab);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), tab);
        EXPECT_EQ(openLists(), "") << "clicked";
    }
    tabs->tabBar()->setFocus();
    for (int step = 0; step < tabs->count(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(openLists(), "") << "Ctrl+Tab to " << tabs->currentIndex();
    }
}

// Coming back to the window (after a message or another window) gives the
// focus back to the box it left: that is no visit, and the list stays shut.
TEST_F(EditPreferences, APickListStaysShutWhenTheWindowIsActivatedAgain)
{
    qint64 body = -1;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client.addbody(1, u"Sedan"_s, body, errors)) << errors.Display().toStdString();
    const auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    for (const auto& [name, tab] : {std::pair{u"cboBody"_s, 0}, {u"cboEmployeeDisplayID"_s, 1}}) {
        SCOPED_TRACE(name.toStdString());
        tabs->setCurrentIndex(tab);
        auto* list = child<QComboBox>(*window, name);
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); }));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([list] { return !list->view()->isVisible(); }));
        ASSERT_TRUE(list->hasFocus());

        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->hasFocus());
        EXPECT_FALSE(list->view()->isVisible());
    }
}

// Return in an open pick list is the list's: it takes the entry chosen with
// the arrows (or keeps what was typed) and closes the list; no button of
// the window is pressed.
TEST_F(EditPreferences, ReturnInAnOpenPickListClosesItAndPressesNoButton)
{
    qevClsErrorMsgs errors;
    qint64 id = -1;
    ASSERT_TRUE(client.addMake(1, u"Ford"_s, id, errors));
    id = -1;
    ASSERT_TRUE(client.addbody(1, u"Sedan"_s, id, errors));
    const auto window = open();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* tabs = child<QTabWidget>(*window, u"tabCategories"_s);
    int pressed = 0;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        QObject::connect(button, &QPushButton::clicked, window.get(), [&pressed] { ++pressed; });
    const struct {
        int tab;
        const char* list;
        const char* typed;
        bool arrow;
    } cases[] = {
        {0, "cboMake", "", true},
        {0, "cboBody", "se", false},
        {1, "cboEmployeeDisplayID", "", true},
        {1, "cboEmployeeState", "t", false},
        {2, "cboAssessorState", "", true},
        {2, "cboAppraiserState", "tx", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " typed '" + c.typed + "'" + (c.arrow ? " arrow" : ""));
        child<QPushButton>(*window, u"cmdReset"_s)->setFocus();
        tabs->setCurrentIndex(c.tab);
        auto* list = child<QComboBox>(*window, QString::fromLatin1(c.list));
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }));
        QTest::keyClicks(list->view(), QString::fromLatin1(c.typed));
        if (c.arrow)
            QTest::keyClick(list->view(), Qt::Key_Down);
        const QModelIndex highlighted = list->view()->currentIndex();
        QTest::keyClick(list->view(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(pressed, 0);
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(list->hasFocus());
        if (c.arrow)
            EXPECT_EQ(list->currentIndex(), highlighted.row());
        else
            EXPECT_TRUE(
                list->currentText().startsWith(QString::fromLatin1(c.typed), Qt::CaseInsensitive));
        boxes.clear();
    }
}

namespace {

// A mouse click as a window system delivers it to a busy program: the
// button comes up while the press is still being handled (the release waits
// in the queue and is taken by whatever lets events run meanwhile).
void clickWithTheReleaseQueued(QWidget* button)
{
    const QPoint at = button->rect().center();
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                        button->mapToGlobal(at), Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

} // namespace

// The make box is left by the click on "Add Make Model Combination":
// leaving it completes the typed make, which reads that make's models. The
// click itself is not lost on the way: it asks at once, or says what is
// missing.
TEST_F(EditPreferences, TheFirstClickOnAddMakeModelCombinationActsAfterAMakeWasTyped)
{
    qevClsErrorMsgs errors;
    qint64 id = -1;
    ASSERT_TRUE(client.addMake(1, u"Ford"_s, id, errors)) << errors.Display().toStdString();
    id = -1;
    ASSERT_TRUE(client.addModel(1, u"Ranger"_s, id, errors)) << errors.Display().toStdString();
    const auto window = open();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* makes = child<QComboBox>(*window, u"cboMake"_s);
    auto* models = child<QComboBox>(*window, u"cboModel"_s);
    auto* combine = child<QPushButton>(*window, u"cmdAddMakeModel"_s);
    // Such a click from a box whose leaving runs nothing is a click.
    type(*window, u"txtMakeModel"_s, QString());
    clickWithTheReleaseQueued(child<QPushButton>(*window, u"cmdAddMake"_s));
    EXPECT_EQ(shown(), QStringList{u"Error.|Please enter a make"_s});
    const struct {
        const char* name;
        const char* model;
        QStringList asked;
    } cases[] = {
        {"no model", nullptr, {u"Error.|Choose both a make and Model"_s}},
        {"a model picked",
         "Ranger",
         {u"Confirmation Required.|You wish to add make, Model combo [Ford, Ranger], Correct?"_s,
          u"Success!|Make, Model Combo Added."_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makes->setCurrentIndex(-1);
        makes->setEditText(QString());
        models->setCurrentIndex(-1);
        models->setEditText(QString());
        if (c.model)
            choose(*window, u"cboModel"_s, QString::fromLatin1(c.model));
        QTest::mouseClick(makes->lineEdit(), Qt::LeftButton);
        QCoreApplication::processEvents();
        if (makes->view()->isVisible())
            QTest::keyClick(makes->view(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !makes->view()->isVisible(); }));
        ASSERT_TRUE(makes->hasFocus());
        QTest::keyClicks(makes->lineEdit(), u"Ford"_s);
        boxes.clear();
        clickWithTheReleaseQueued(combine);
        EXPECT_EQ(shown(), c.asked) << "by a click";
        EXPECT_FALSE(combine->isDown());
    }
}

namespace {

// Where the keys go: the open list of a pick list while it is open, else
// the box with the focus.
QWidget* keyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        if (auto* view = popup->findChild<QAbstractItemView*>())
            return view;
    return QApplication::focusWidget();
}

} // namespace

// Tab goes through the boxes of a frame from top to bottom as they stand on
// screen, so that a dealer who types a field, Tab, the next field ... puts
// each entry into the box beside its caption.
TEST_F(EditPreferences, TabGoesThroughTheEmployeeBoxesInTheOrderTheyStand)
{
    const auto window = open();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    child<QTabWidget>(*window, u"tabCategories"_s)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QStringList nameFrame{u"txtEmployeeFirstName"_s, u"txtEmployeeLastName"_s,
                                u"txtEmployeeStreet"_s,    u"txtEmployeeCity"_s,
                                u"cboEmployeeState"_s,     u"mskEmployeeZip"_s};
    const QStringList numbersFrame{u"mskEmployeeSSN"_s, u"mskEmployeeDL"_s, u"calDateOfBirth"_s,
                                   u"dtpDateHired"_s, u"dtpDateFired"_s};
    const auto topDown = [&window](QStringList names) {
        std::stable_sort(names.begin(), names.end(), [&window](const QString& a, const QString& b) {
            const auto top = [&window](const QString& name) {
                QWidget* box = window->findChild<QWidget*>(name);
                return box->mapTo(window.get(), QPoint(0, 0)).y();
            };
            return top(a) < top(b);
        });
        return names;
    };
    // The phone kind's list drops open as it is entered; Tab goes on from it.
    const QStringList onScreen = topDown(nameFrame) + topDown(numbersFrame) +
                                 QStringList{u"cboPhone"_s, u"mskEmployeeHomePhone"_s};

    QTest::mouseClick(child<QLineEdit>(*window, u"txtEmployeeFirstName"_s), Qt::LeftButton);
    QStringList tabbed;
    for (int step = 0; step < onScreen.size(); ++step) {
        QWidget* focus = QApplication::focusWidget();
        while (focus && !onScreen.contains(focus->objectName()))
            focus = focus->parentWidget();
        tabbed.append(focus ? focus->objectName() : u"?"_s);
        QTest::keyClick(keyTarget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(tabbed.join(u", "_s).toStdString(), onScreen.join(u", "_s).toStdString());

    // Typed by the captions, each entry lands in its own box. (A list the
    // last Tab dropped open is closed first, as a click elsewhere does.)
    if (QApplication::activePopupWidget())
        QTest::keyClick(keyTarget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    const QHash<QString, QString> typed{{u"mskEmployeeSSN"_s, u"123456789"_s},
                                        {u"mskEmployeeDL"_s, u"TX1234567"_s},
                                        {u"calDateOfBirth"_s, u"03/15/1990"_s},
                                        {u"dtpDateHired"_s, u"01/05/2026"_s},
                                        {u"dtpDateFired"_s, u"02/01/2026"_s}};
    QTest::mouseClick(child<QLineEdit>(*window, u"mskEmployeeSSN"_s), Qt::LeftButton);
    child<QLineEdit>(*window, u"mskEmployeeSSN"_s)->home(false);
    for (const QString& box : topDown(numbersFrame)) {
        QTest::keyClicks(keyTarget(), typed.value(box));
        QTest::keyClick(keyTarget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(child<QLineEdit>(*window, u"mskEmployeeSSN"_s)->text(), u"123-45-6789"_s);
    EXPECT_EQ(child<QLineEdit>(*window, u"mskEmployeeDL"_s)->text(), u"TX1234567"_s);
    EXPECT_EQ(child<QDateEdit>(*window, u"calDateOfBirth"_s)->date(), QDate(1990, 3, 15));
    EXPECT_EQ(child<QDateEdit>(*window, u"dtpDateHired"_s)->date(), QDate(2026, 1, 5));
    EXPECT_EQ(child<QDateEdit>(*window, u"dtpDateFired"_s)->date(), QDate(2026, 2, 1));
    saveWindowScreenshot(*window, u"edit-preferences-employee-typed.png"_s);
}
