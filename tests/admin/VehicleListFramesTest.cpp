#include "admin/ui/VehicleListFrames.h"

#include "VehicleListsFixture.h"
#include "common/LanguageSwitch.h"
#include "support/WindowScreenshot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString error = u"Error.|"_s;
const QString confirm = u"Confirmation Required.|"_s;
const QString success = u"Success!|"_s;

} // namespace

class VehicleListFramesTest : public VehicleListsTest {
protected:
    void SetUp() override
    {
        VehicleListsTest::SetUp();
        ford = make(u"Ford"_s);
        chevy = make(u"Chevy"_s);
        model(u"Ranger"_s, ford);
        qint64 none = -1;
        ASSERT_TRUE(client->addModel(administrator, u"Tahoe"_s, none, errors));
        body(u"Sedan"_s);
        body(u"Coupe"_s);
        body(u"S*"_s);
        color(u"Red"_s);
        feature(u"Sunroof"_s);
        frames = new VehicleListFrames(*client, administrator, host.get());
        frames->resize(host->size());
        frames->load();
        showHost();
    }
    template <typename Widget>
    Widget* child(const char* name) const
    {
        auto* widget = frames->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void type(const char* box, const QString& text) { child<QLineEdit>(box)->setText(text); }
    // Chooses the list's entry as a user does, by its text.
    void choose(const char* list, const QString& text)
    {
        QComboBox* combo = child<QComboBox>(list);
        const int index = combo->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    qint64 ford = -1;
    qint64 chevy = -1;
    VehicleListFrames* frames = nullptr;
};

// A refused name shows every check's message at once and stores nothing;
// the lengths are the columns' own.
TEST_F(VehicleListFramesTest, RefusedNamesNameTheirLimitsAndStoreNothing)
{
    struct Case {
        const char* box;
        QString text;
        const char* list; // chosen entry, or nullptr
        QString choice;
        const char* button;
        QString shown;
    };
    const QString fiftyOne(51, u'x');
    const QString twentySix(26, u'x');
    const Case cases[] = {
        {"txtMakeModel", {}, nullptr, {}, "cmdAddMake", error + u"Please enter a make"_s},
        {"txtMakeModel",
         fiftyOne,
         nullptr,
         {},
         "cmdAddMake",
         error + u"Make must be 50 characters or less."_s},
        {"txtMakeModel",
         u"Ford"_s,
         nullptr,
         {},
         "cmdAddMake",
         u"|Ford Already exists in the database."_s},
        {"txtMakeModel", {}, nullptr, {}, "cmdAddModel", error + u"Please enter a Model"_s},
        {"txtMakeModel",
         twentySix,
         nullptr,
         {},
         "cmdAddModel",
         error + u"Model must be 25 characters or less."_s},
        {"txtMakeModel",
         u"Ranger"_s,
         nullptr,
         {},
         "cmdAddModel",
         u"|Ranger Already exists in the database."_s},
        {"txtBody", {}, nullptr, {}, "cmdAddBody", error + u"Please enter a body"_s},
        {"txtBody",
         u"Sedan2"_s,
         nullptr,
         {},
         "cmdAddBody",
         error + u"Body must be 5 characaters or less."_s},
        {"txtBody",
         u"Sedan"_s,
         nullptr,
         {},
         "cmdAddBody",
         error + u"Sedan Already exists in the database."_s},
        {"txtColor",
         fiftyOne,
         nullptr,
         {},
         "cmdAddColor",
         error + u"Color must be 50 characters or less."_s},
        {"txtColor",
         u"Red"_s,
         nullptr,
         {},
         "cmdAddColor",
         error + u"Red Already exists in the database."_s},
        {"txtFeatures",
         fiftyOne,
         nullptr,
         {},
         "cmdAddFeature",
         error + u"Features must be 50 characters or less."_s},
        {"txtFeatures", {}, nullptr, {}, "cmdAddFeature", error + u"Please enter a Feature"_s},
        {"txtMakeModel",
         {},
         nullptr,
         {},
         "cmdEditMake",
         error + u"Please enter a make\r\nPlease choose a make to edit"_s},
        {"txtMakeModel", twentySix, "cboModel", u"Ranger"_s, "cmdEditModel",
         error + u"Model must be 25 characters or less."_s},
        {"txtMakeModel",
         u"Bronco"_s,
         nullptr,
         {},
         "cmdEditModel",
         error + u"Please choose a Model to edit"_s},
        {"txtBody", u"Sedan2"_s, "cboBody", u"Sedan"_s, "cmdEditBody",
         error + u"Body must be 5 characters or less."_s},
        {"txtColor",
         {},
         nullptr,
         {},
         "cmdEditColor",
         error + u"Please enter a color\r\nPlease choose a color to edit"_s},
        {"txtFeatures", fiftyOne, "cboFeature", u"Sunroof"_s, "cmdEditFeature",
         error + u"Feature must be 50 characters or less."_s},
        {"txtMakeModel",
         {},
         "cboMake",
         u"Ford"_s,
         "cmdAddMakeModel",
         error + u"Choose both a make and Model"_s},
        {"txtMakeModel",
         {},
         "cboModel",
         u"Ranger"_s,
         "cmdAddMakeModel",
         error + u"Make/Model combo Ford/Ranger Already exists."_s},
    };
    const QStringList makesBefore = rows("tblMakes", "Make_ID", "Make_Type");
    const QStringList modelsBefore = rows("tblModels", "ID", "Model");
    const QStringList bodiesBefore = rows("tblBodys", "ID", "Body_Type");
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(QString::fromLatin1(c.button) + u" "_s + c.text).toStdString());
        frames->load();
        if (QByteArrayView(c.button) == "cmdAddMakeModel")
            choose("cboMake", u"Ford"_s);
        type(c.box, c.text);
        if (c.list)
            choose(c.list, c.choice);
        click(c.button);
        EXPECT_EQ(boxes.take(), QStringList{c.shown});
        EXPECT_EQ(child<QLineEdit>(c.box)->text(), c.text) << "the typed text stays";
    }
    EXPECT_EQ(rows("tblMakes", "Make_ID", "Make_Type"), makesBefore);
    EXPECT_EQ(rows("tblModels", "ID", "Model"), modelsBefore);
    EXPECT_EQ(rows("tblBodys", "ID", "Body_Type"), bodiesBefore);
    EXPECT_EQ(rows("tblMakeModel", "ID", "Model_ID").size(), 1);
}

// Names at the columns' limits are stored, each after its question, and the
// lists are read again.
TEST_F(VehicleListFramesTest, NamesAtTheLimitAreAddedAfterTheQuestion)
{
    struct Case {
        const char* box;
        QString text;
        const char* button;
        QString question;
        QString added;
        const char* list;
    };
    const QString fifty(50, u'm');
    const Case cases[] = {
        {"txtMakeModel", fifty, "cmdAddMake",
         u"You wish to add make ["_s + fifty + u"], Correct?"_s, u"Make Added."_s, "cboMake"},
        {"txtMakeModel", u"M"_s + fifty.left(24), "cmdAddModel",
         u"You wish to add Model [M"_s + fifty.left(24) + u"], Correct?"_s, u"Model Added."_s,
         "cboModel"},
        {"txtBody", u"Vans "_s, "cmdAddBody", u"You wish to add body [Vans ], Correct?"_s,
         u"Body Added."_s, "cboBody"},
        {"txtColor", u"Teal"_s, "cmdAddColor", u"You wish to Add color [Teal], Correct?"_s,
         u"Color Added."_s, "cboColor"},
        {"txtFeatures", u"Tow hitch"_s, "cmdAddFeature",
         u"You wish to add feature [Tow hitch], Correct?"_s, u"Feature Added."_s, "cboFeature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        type(c.box, c.text);
        click(c.button);
        EXPECT_EQ(boxes.take(), (QStringList{confirm + c.question, success + c.added}));
        QComboBox* list = child<QComboBox>(c.list);
        EXPECT_GE(list->findText(c.text, Qt::MatchExactly), 0) << "the lists were read again";
        EXPECT_EQ(list->currentIndex(), -1);
    }
    // Answering No stores nothing and shows nothing more.
    boxes.answerNext(MessageBoxPort::Answer::No);
    type("txtColor", u"Plum"_s);
    click("cmdAddColor");
    EXPECT_EQ(boxes.take(), QStringList{confirm + u"You wish to Add color [Plum], Correct?"_s});
    EXPECT_EQ(child<QComboBox>("cboColor")->findText(u"Plum"_s), -1);
}

TEST_F(VehicleListFramesTest, RenamesWriteTheChosenRowAndRefuseAnotherRowsName)
{
    type("txtMakeModel", u"Chevrolet"_s);
    choose("cboMake", u"Chevy"_s);
    click("cmdEditMake");
    EXPECT_EQ(boxes.take(),
              (QStringList{confirm + u"You wish to change [Chevy] to\r\n[Chevrolet], Correct?"_s,
                           success + u"Edited"_s}));
    EXPECT_EQ(rows("tblMakes", "Make_ID", "Make_Type"),
              (QStringList{u"%1 Ford"_s.arg(ford), u"%1 Chevrolet"_s.arg(chevy)}));

    type("txtMakeModel", u"Ford"_s);
    choose("cboMake", u"Chevrolet"_s);
    click("cmdEditMake");
    EXPECT_EQ(boxes.take(),
              (QStringList{confirm + u"You wish to change [Chevrolet] to\r\n[Ford], Correct?"_s,
                           error + u"Chevrolet not edited: The make Ford already exists."_s}));

    // A colour renamed to its own name is an ordinary, successful rename.
    type("txtColor", u"Red"_s);
    choose("cboColor", u"Red"_s);
    click("cmdEditColor");
    EXPECT_EQ(boxes.take().last(), success + u"Edited"_s);
}

TEST_F(VehicleListFramesTest, AMakeAndAModelAreLinkedOnce)
{
    choose("cboMake", u"Chevy"_s);
    choose("cboModel", u"Tahoe"_s);
    click("cmdAddMakeModel");
    EXPECT_EQ(
        boxes.take(),
        (QStringList{confirm + u"You wish to add make, Model combo [Chevy, Tahoe], Correct?"_s,
                     success + u"Make, Model Combo Added."_s}));
    choose("cboMake", u"Chevy"_s);
    choose("cboModel", u"Tahoe"_s);
    click("cmdAddMakeModel");
    EXPECT_EQ(boxes.take(), QStringList{error + u"Make/Model combo Chevy/Tahoe Already exists."_s});
    EXPECT_EQ(rows("tblMakeModel", "ID", "Make_ID").size(), 2);
}

// Leaving a typed list completes it to the entry the text names or begins;
// the pattern characters stand only for themselves.
TEST_F(VehicleListFramesTest, LeavingAListCompletesThePlainTypedText)
{
    struct Case {
        QString typed;
        QString chosen;
    };
    const Case cases[] = {
        {u"se"_s, u"Sedan"_s},
        {u"COUPE"_s, u"Coupe"_s},
        {u"S*"_s, u"S*"_s},
        {u"?edan"_s, {}},
        {u"[C]oupe"_s, {}},
        {u"C#"_s, {}},
        {u"Coupe'"_s, {}},
        {u"x"_s, {}},
        // The text as typed, blanks included.
        {u"Sedan "_s, {}},
        {u" se"_s, {}},
    };
    QComboBox* bodies = child<QComboBox>("cboBody");
    QLineEdit* next = child<QLineEdit>("txtBody");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        bodies->setFocus();
        bodies->setCurrentIndex(-1);
        bodies->setEditText(QString());
        QTest::keyClicks(bodies, c.typed);
        next->setFocus();
        EXPECT_EQ(bodies->currentText(), c.chosen);
        EXPECT_EQ(bodies->currentIndex() >= 0, !c.chosen.isEmpty());
    }
    // By keyboard: the list opens when tabbed into and completes when left.
    next->setFocus();
    bodies->setCurrentIndex(-1);
    QTest::keyClick(next, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bodies->view()->isVisible()) << "the list opens on the focus";
    QTest::keyClicks(QApplication::focusWidget(), u"co"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(bodies->view()->isVisible());
    EXPECT_EQ(bodies->currentText(), u"Coupe"_s);
    EXPECT_NE(QApplication::focusWidget(), bodies);

    // A make's name is taken literally when its linked models are looked up.
    make(u"F*"_s);
    frames->load();
    choose("cboMake", u"F*"_s);
    choose("cboModel", u"Ranger"_s);
    click("cmdAddMakeModel");
    EXPECT_EQ(boxes.take().last(), success + u"Make, Model Combo Added."_s);
    choose("cboMake", u"Ford"_s);
    choose("cboModel", u"Ranger"_s);
    choose("cboBody", u"Sedan"_s);
    type("txtColor", u"Teal"_s);
    saveWindowScreenshot(*host, u"VehicleListFrames.png"_s);
}

// The frames write as the employee they were given: one without the right
// is refused by the facade.
TEST_F(VehicleListFramesTest, WritesAreMadeAsTheLoggedInEmployee)
{
    requireLogIn();
    const qint32 clerk =
        EmployeeRows::add(*connection(), u"clerk"_s, QString(), {u"PrivMakePayment"_s});
    VehicleListFrames clerks(*client, clerk);
    clerks.load();
    clerks.findChild<QLineEdit*>(u"txtColor"_s)->setText(u"Teal"_s);
    QTest::mouseClick(clerks.findChild<QPushButton*>(u"cmdAddColor"_s), Qt::LeftButton);
    EXPECT_EQ(boxes.take().last(),
              error + u"Teal not added: clerk does not have the privilege to do this."_s);
    EXPECT_EQ(rows("tblCarColors", "ID", "Color").size(), 1);
}

// Only the shared question and success texts follow the language switch.
TEST_F(VehicleListFramesTest, SpanishSwitchChangesOnlyTheQuestionAndTheSuccessText)
{
    LanguageSwitch::setSpanish(true);
    type("txtBody", u"Vans"_s);
    click("cmdAddBody");
    type("txtBody", u"Vans"_s);
    click("cmdAddBody");
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(boxes.take(), (QStringList{confirm + u"Usted desea add body [Vans], Correcto?"_s,
                                         success + u"Body Incluido."_s,
                                         error + u"Vans Already exists in the database."_s}));
}
