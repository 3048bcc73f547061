#include "admin/ui/fuvCtlPreferences.h"

#include "VehicleListsFixture.h"
#include "common/LanguageSwitch.h"
#include "common/PropertyBag.h"
#include "controls/fuvCtlTreeBrowser.h"
#include "support/WindowScreenshot.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

class PreferencesEditorTest : public VehicleListsTest {
protected:
    void SetUp() override
    {
        VehicleListsTest::SetUp();
        ford = make(u"Ford"_s);
        const qint64 dodge = make(u"Dodge"_s);
        model(u"Ranger"_s, ford);
        model(u"Ram 1500"_s, dodge);
        body(u"Sedan"_s);
        color(u"Red"_s);
        feature(u"Sunroof"_s);
        editor = new fuvCtlPreferences(*client, administrator, host.get());
        editor->resize(host->size());
        editor->Load();
        showHost();
    }
    fuvCtlTreeBrowser* browser() const { return editor->browser(); }
    template <typename Widget>
    Widget* child(const char* name) const
    {
        auto* widget = editor->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // Clicks the tree entry of the label (a folder or a make).
    void openFolder(const QString& label)
    {
        QTreeWidget* tree = browser()->tree();
        tree->expandAll();
        const auto found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(found.first()).center());
    }
    // Clicks the list item of the label.
    void pick(const QString& label)
    {
        QListWidget* list = browser()->list();
        const auto found = list->findItems(label, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.first()).center());
    }
    // Ends the open in-place edit (or starts one with Rename) with the name.
    void renameTo(const QString& name)
    {
        if (!browser()->editor())
            click("cmdEdit");
        QLineEdit* edit = browser()->editor();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void keepNewName()
    {
        ASSERT_NE(browser()->editor(), nullptr);
        QTest::keyClick(browser()->editor(), Qt::Key_Escape);
    }
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < browser()->list()->count(); ++row)
            texts.append(browser()->list()->item(row)->text());
        return texts;
    }
    QStringList pending() const
    {
        QStringList lines;
        for (int row = 0; row < editor->pendingList()->count(); ++row)
            lines.append(editor->pendingList()->item(row)->text());
        return lines;
    }

    qint64 ford = -1;
    fuvCtlPreferences* editor = nullptr;
};

TEST_F(PreferencesEditorTest, NewGivesEachFolderItsLabelAndTheColumnsLimit)
{
    struct Case {
        QString folder;
        QString label;
        QString newCaption;
        int limit;
    };
    const Case cases[] = {
        // A make is typed to 25 characters here, though its column holds 50.
        {u"Makes and Models"_s, u"New Make"_s, u"&Add Make"_s, 25},
        {u"Makes and Models"_s, u"New Make (2)"_s, u"&Add Make"_s, 25},
        {u"Ford"_s, u"New Ford Model"_s, u"&Add Ford Model"_s, 50},
        {u"Body Styles"_s, u"New00"_s, u"&Add Body Style"_s, 5},
        {u"Body Styles"_s, u"New01"_s, u"&Add Body Style"_s, 5},
        {u"Features"_s, u"New Feature"_s, u"&Add Feature"_s, 50},
        {u"Colors"_s, u"New Color"_s, u"&Add Color"_s, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        openFolder(c.folder);
        EXPECT_EQ(child<QPushButton>("cmdNew")->text(), c.newCaption);
        click("cmdNew");
        EXPECT_EQ(browser()->MaxLabelLength(), c.limit);
        ASSERT_NE(browser()->editor(), nullptr) << "the new item is renamed in place";
        EXPECT_EQ(browser()->editor()->maxLength(), c.limit);
        keepNewName();
        EXPECT_TRUE(listed().contains(c.label));
    }
    EXPECT_EQ(pending(), (QStringList{u" Add new make, \"New Make\", to makes"_s,
                                      u" Add new make, \"New Make (2)\", to makes"_s,
                                      u" Add new model, \"New Ford Model\", to make, \"Ford\""_s,
                                      u" Add new body, \"New00\", to body styles"_s,
                                      u" Add new body, \"New01\", to body styles"_s,
                                      u" Add new feature, \"New Feature\", to features"_s,
                                      u" Add new color, \"New Color\", to colors"_s}));
    EXPECT_TRUE(editor->UpdatesPending());
    QCoreApplication::processEvents(); // the list lays its rows out on its next turn
    saveWindowScreenshot(*host, u"fuvCtlPreferences.png"_s);
}

TEST_F(PreferencesEditorTest, PendingLinesFollowRenamesAndAdditions)
{
    openFolder(u"Makes and Models"_s);
    pick(u"Ford"_s);
    renameTo(u"Fords"_s);
    openFolder(u"Colors"_s);
    click("cmdNew");
    renameTo(u"Teal"_s);
    openFolder(u"Fords"_s);
    click("cmdNew");
    renameTo(u"Focus"_s);
    // A new model named like a stored one (any case) stands for it.
    openFolder(u"Dodge"_s);
    click("cmdNew");
    renameTo(u"ranger"_s);
    EXPECT_TRUE(listed().contains(u"Ranger"_s));
    EXPECT_EQ(pending(), (QStringList{u" Rename existing make, \"Ford\", to \"Fords\""_s,
                                      u" Add new color, \"Teal\", to colors"_s,
                                      u" Add new model, \"Focus\", to make, \"Fords\""_s,
                                      u" Add existing model, \"Ranger\", to make, \"Dodge\""_s}));

    // Giving the make its stored name back withdraws its rename.
    openFolder(u"Makes and Models"_s);
    pick(u"Fords"_s);
    renameTo(u"Ford"_s);
    EXPECT_EQ(pending().size(), 3);
    EXPECT_FALSE(pending().first().contains(u"Rename"_s));
    EXPECT_TRUE(editor->UpdatesPending());

    click("cmdApplyUpdates");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, MessageBoxPort::Icon::None);
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updates were successful."_s});
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_FALSE(editor->UpdatesPending());
    EXPECT_EQ(rows("tblCarColors", "ID", "Color"), (QStringList{u"1 Red"_s, u"2 Teal"_s}));
    EXPECT_EQ(rows("tblModels", "ID", "Model"),
              (QStringList{u"1 Ranger"_s, u"2 Ram 1500"_s, u"3 Focus"_s}));
    // Ford-Ranger, Dodge-Ram 1500, then Ford-Focus and Dodge-Ranger.
    EXPECT_EQ(rows("tblMakeModel", "ID", "Make_ID"),
              (QStringList{u"1 1"_s, u"2 2"_s, u"3 1"_s, u"4 2"_s}));
}

// Apply writes in order and stops at the first failure; Discard reads the
// tree again with what was written.
TEST_F(PreferencesEditorTest, ApplyStopsAtTheFirstFailureAndDiscardReloads)
{
    openFolder(u"Makes and Models"_s);
    pick(u"Ford"_s);
    renameTo(u"Fords"_s);
    pick(u"Dodge"_s);
    renameTo(u"Ram"_s);
    openFolder(u"Colors"_s);
    click("cmdNew");
    renameTo(u"Teal"_s);
    // Another workstation stores the name meanwhile: the second write fails.
    make(u"Ram"_s);

    QSignalSpy updating(editor, &fuvCtlPreferences::UpdatingDatabase);
    click("cmdApplyUpdates");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, MessageBoxPort::Icon::None) << "a plain OK box";
    EXPECT_EQ(
        boxes.take(),
        QStringList{u"Error.|Updates were unsuccessful:   \r\nThe make Ram already exists."_s});
    ASSERT_EQ(updating.size(), 2);
    EXPECT_TRUE(updating.at(0).at(0).toBool());
    EXPECT_FALSE(updating.at(1).at(0).toBool());
    EXPECT_EQ(pending(), (QStringList{u" Rename existing make, \"Dodge\", to \"Ram\""_s,
                                      u" Add new color, \"Teal\", to colors"_s}));
    EXPECT_TRUE(editor->UpdatesPending());
    EXPECT_TRUE(editor->Enabled());
    EXPECT_EQ(rows("tblMakes", "Make_ID", "Make_Type"),
              (QStringList{u"1 Fords"_s, u"2 Dodge"_s, u"3 Ram"_s}));
    EXPECT_EQ(rows("tblCarColors", "ID", "Color"), QStringList{u"1 Red"_s});

    // No keeps everything; Yes reads the tree again.
    boxes.answerNext(MessageBoxPort::Answer::No);
    click("cmdCancelUpdates");
    EXPECT_EQ(pending().size(), 2);
    click("cmdCancelUpdates");
    ASSERT_EQ(boxes.shown().size(), 2);
    for (const auto& box : boxes.shown()) {
        EXPECT_EQ(box.buttons, MessageBoxPort::Buttons::YesNo);
        EXPECT_EQ(box.icon, MessageBoxPort::Icon::None) << "the question carries no icon";
    }
    EXPECT_EQ(boxes.take(),
              (QStringList(2, u"Discard Updates?|You are about to discard all pending updates  "
                              u"\r\nand restore the original values.   \r\n\r\nAre you sure you "
                              u"want to dicard your updates?   "_s)));
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_FALSE(editor->UpdatesPending());
    EXPECT_FALSE(child<QPushButton>("cmdCancelUpdates")->isEnabled());
    EXPECT_EQ(browser()->ListCaption().trimmed(), u"Makes"_s);
    EXPECT_EQ(listed(), (QStringList{u"Dodge"_s, u"Fords"_s, u"Ram"_s}));
}

// The ids the store gave stay with the items: renaming an item added by an
// earlier Apply renames its row.
TEST_F(PreferencesEditorTest, RenameAfterApplyChangesTheStoredRow)
{
    struct Case {
        QString folder;
        QString kind;
        QString first;
        QString second;
        const char* table;
        const char* id;
        const char* name;
    };
    const Case cases[] = {
        {u"Body Styles"_s, u"body"_s, u"Coupe"_s, u"Cpe"_s, "tblBodys", "ID", "Body_Type"},
        {u"Colors"_s, u"color"_s, u"Teal"_s, u"Aqua"_s, "tblCarColors", "ID", "Color"},
        {u"Features"_s, u"feature"_s, u"Tow hitch"_s, u"Towbar"_s, "tblCarFeatures", "ID",
         "Feature"},
        {u"Ford"_s, u"model"_s, u"Focus"_s, u"Focus ST"_s, "tblModels", "ID", "Model"},
        {u"Makes and Models"_s, u"make"_s, u"Kia"_s, u"Kia Motors"_s, "tblMakes", "Make_ID",
         "Make_Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        openFolder(c.folder);
        click("cmdNew");
        renameTo(c.first);
        click("cmdApplyUpdates");
        EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updates were successful."_s});
        const QStringList added = rows(c.table, c.id, c.name);
        pick(c.first);
        renameTo(c.second);
        EXPECT_EQ(pending(), QStringList{u" Rename existing "_s + c.kind + u", \""_s + c.first +
                                         u"\", to \""_s + c.second + u"\""_s});
        click("cmdApplyUpdates");
        EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updates were successful."_s});
        QStringList renamed = added;
        renamed.last().replace(c.first, c.second);
        EXPECT_EQ(rows(c.table, c.id, c.name), renamed);
    }
}

// A name over its column's limit is refused at Apply with the limit named,
// and every write is made as the employee the editor was given.
TEST_F(PreferencesEditorTest, ApplyRefusesLongNamesAndWritesAsTheEmployee)
{
    make(QString(46, u'k'));
    editor->Load();
    openFolder(QString(46, u'k'));
    click("cmdNew");
    keepNewName(); // "New " + make + " Model" has 60 characters
    click("cmdApplyUpdates");
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|Updates were unsuccessful:   \r\nModel must be 50 characters "
                          u"or less."_s});
    EXPECT_EQ(rows("tblModels", "ID", "Model").size(), 2);

    requireLogIn();
    const qint32 clerk =
        EmployeeRows::add(*connection(), u"clerk"_s, QString(), {u"PrivMakePayment"_s});
    editor->setUserKey(clerk);
    pick(editor->browser()->list()->item(0)->text());
    renameTo(u"Mini"_s);
    click("cmdApplyUpdates");
    EXPECT_EQ(boxes.take(),
              QStringList{u"Error.|Updates were unsuccessful:   \r\nclerk does not have the "
                          u"privilege to do this."_s});
}

// A stored model given another stored model's name: No restarts the edit,
// Yes adds that model to the make and leaves the first one as it was.
TEST_F(PreferencesEditorTest, AStoredModelGivenAnotherModelsNameIsOfferedAsAnAddition)
{
    const QString question = u"Error Renaming Model|Unable to rename model Ranger:   \r\nA model "
                             u"named \"Ram 1500\" already exists.   \r\n\r\nWould you like to add "
                             u"the existing model,   \r\n\"Ram 1500\", to this make?   "_s;
    openFolder(u"Ford"_s);
    pick(u"Ranger"_s);
    boxes.answerNext(MessageBoxPort::Answer::No);
    renameTo(u"ram 1500"_s);
    EXPECT_EQ(boxes.take(), QStringList{question});
    ASSERT_NE(browser()->editor(), nullptr) << "the edit starts again";
    keepNewName();
    EXPECT_TRUE(pending().isEmpty());
    EXPECT_FALSE(editor->UpdatesPending());

    renameTo(u"ram 1500"_s);
    EXPECT_EQ(boxes.take(), QStringList{question});
    if (browser()->editor())
        keepNewName();
    QStringList models = listed();
    models.sort();
    EXPECT_EQ(models, (QStringList{u"Ram 1500"_s, u"Ranger"_s}));
    EXPECT_EQ(pending(), QStringList{u" Add existing model, \"Ram 1500\", to make, \"Ford\""_s});
    click("cmdApplyUpdates");
    EXPECT_EQ(boxes.take(), QStringList{u"Success!|Updates were successful."_s});
    EXPECT_EQ(rows("tblModels", "ID", "Model"), (QStringList{u"1 Ranger"_s, u"2 Ram 1500"_s}));
    EXPECT_EQ(rows("tblMakeModel", "ID", "Make_ID"), (QStringList{u"1 1"_s, u"2 2"_s, u"3 1"_s}));
}

// A withdrawn rename leaves Apply enabled with nothing to write: it does
// nothing at all.
TEST_F(PreferencesEditorTest, ApplyWithNothingLeftToWriteDoesNothing)
{
    openFolder(u"Colors"_s);
    pick(u"Red"_s);
    renameTo(u"Maroon"_s);
    pick(u"Maroon"_s);
    renameTo(u"Red"_s);
    EXPECT_TRUE(pending().isEmpty());
    ASSERT_TRUE(editor->UpdatesPending());
    QSignalSpy updating(editor, &fuvCtlPreferences::UpdatingDatabase);
    click("cmdApplyUpdates");
    EXPECT_TRUE(boxes.take().isEmpty());
    EXPECT_EQ(updating.size(), 0);
}

// Right-clicking the list offers New on an empty spot and Rename on an item.
TEST_F(PreferencesEditorTest, TheListsContextMenusFollowTheClick)
{
    openFolder(u"Colors"_s);
    QListWidget* list = browser()->list();
    auto* menuNew = editor->findChild<QMenu*>(u"mnuList"_s);
    auto* menuRename = editor->findChild<QMenu*>(u"mnuListItem"_s);
    ASSERT_TRUE(menuNew && menuRename);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_TRUE(menuRename->isVisible());
    EXPECT_FALSE(menuNew->isVisible());
    EXPECT_EQ(menuRename->actions().first()->text(), u"&Rename Red"_s);
    menuRename->hide();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                      QPoint(10, list->viewport()->height() - 5));
    EXPECT_TRUE(menuNew->isVisible());
    EXPECT_EQ(menuNew->actions().first()->text(), u"&Add Color"_s);
    menuNew->actions().first()->trigger();
    menuNew->hide();
    EXPECT_NE(browser()->editor(), nullptr);
    keepNewName();
    EXPECT_EQ(pending(), QStringList{u" Add new color, \"New Color\", to colors"_s});
}

TEST_F(PreferencesEditorTest, SpanishTextsOfTheEditor)
{
    LanguageSwitch::setSpanish(true);
    fuvCtlPreferences spanish(*client, administrator);
    spanish.Load();
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(spanish.browser()->TreeCaption(), u"Clasificacion de Vehículo"_s);
    EXPECT_EQ(spanish.findChild<QPushButton*>(u"cmdApplyUpdates"_s)->text(),
              u"Aplicar Actualizaciones"_s);
    EXPECT_EQ(spanish.findChild<QPushButton*>(u"cmdCancelUpdates"_s)->text(),
              u"Descartar Actualizaciones"_s);
    const int wide = 2200 / fuvCtlTreeBrowser::twipsPerPixel;
    const auto* apply = spanish.findChild<QPushButton*>(u"cmdApplyUpdates"_s);
    const auto* discard = spanish.findChild<QPushButton*>(u"cmdCancelUpdates"_s);
    EXPECT_EQ(apply->width(), wide);
    EXPECT_EQ(discard->width(), wide);
    EXPECT_EQ(discard->x(), apply->x() + wide + 45 / fuvCtlTreeBrowser::twipsPerPixel);
    QStringList folders;
    for (int i = 0; i < spanish.browser()->tree()->topLevelItemCount(); ++i)
        folders.append(spanish.browser()->tree()->topLevelItem(i)->text(0));
    EXPECT_EQ(folders, (QStringList{u"Marcas y Modelos"_s, u"Carroceria"_s, u"Characteristicas"_s,
                                    u"Colores"_s}));
    EXPECT_EQ(spanish.browser()->ListCaption().trimmed(), u"Makes"_s);
}

TEST_F(PreferencesEditorTest, TheListButtonsAreSizedToTheirCaptionsInTheEditorsFont)
{
    // Widths are measured on the caption as written, the "&" included.
    auto width = [&](const QString& text) {
        return QFontMetrics(editor->font()).horizontalAdvance(text) +
               480 / fuvCtlTreeBrowser::twipsPerPixel;
    };
    auto* rename = child<QPushButton>("cmdEdit");
    auto* add = child<QPushButton>("cmdNew");
    editor->resize(900, editor->height());
    pick(u"Ford"_s);
    EXPECT_EQ(rename->text(), u"&Rename Ford"_s);
    EXPECT_EQ(rename->width(), width(u"&Rename Ford"_s));
    EXPECT_EQ(add->width(), width(u"&Add Make"_s));
    EXPECT_EQ(add->x(), rename->x() + rename->width() + 45 / fuvCtlTreeBrowser::twipsPerPixel);

    // Too narrow for any of the name: the bare verb and the ellipsis.
    editor->resize(browser()->TreeWidth() / fuvCtlTreeBrowser::twipsPerPixel + 20,
                   editor->height());
    EXPECT_EQ(rename->text(), u"&Rename…"_s);

    LanguageSwitch::setSpanish(true);
    fuvCtlPreferences spanish(*client, administrator);
    spanish.Load();
    spanish.resize(spanish.browser()->TreeWidth() / fuvCtlTreeBrowser::twipsPerPixel + 20, 400);
    spanish.show();
    QCoreApplication::processEvents();
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(spanish.findChild<QPushButton*>(u"cmdEdit"_s)->text(), u"&Renombrar…"_s);
}

TEST_F(PreferencesEditorTest, OnlyTheFontIsKeptAsAProperty)
{
    PropertyBag bag;
    editor->WriteProperties(bag);
    EXPECT_TRUE(bag.names().isEmpty()) << "the host's font is the default";

    QStringList told;
    const QObject listening;
    QObject::connect(editor, &fuvCtlPreferences::PropertyChanged, &listening,
                     [&](const QString& name) { told << name; });
    QFont chosen(u"Courier"_s);
    chosen.setPointSize(14);
    editor->setFontProperty(chosen);
    EXPECT_EQ(told, QStringList{u"Font"_s});
    editor->WriteProperties(bag);
    EXPECT_EQ(bag.names(), QStringList{u"Font"_s});

    fuvCtlPreferences loaded(*client, administrator, host.get());
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Font().pointSize(), 14);
    EXPECT_EQ(loaded.browser()->Font().pointSize(), 14);
}

TEST_F(PreferencesEditorTest, ThePendingFrameKeepsItsHeightThroughResizes)
{
    auto* frame = child<QWidget>("fraPendingUpdates");
    const int designed = 2130 / fuvCtlTreeBrowser::twipsPerPixel;
    editor->resize(700, 600);
    EXPECT_EQ(frame->height(), designed);
    EXPECT_EQ(frame->y(), 600 - designed);
    EXPECT_EQ(browser()->height(), 600 - designed - 45 / fuvCtlTreeBrowser::twipsPerPixel);
    // Squeezed below the browser's least height the frame gives way, and
    // takes its height back once there is room again.
    editor->resize(700, 120);
    editor->resize(700, 600);
    EXPECT_EQ(frame->height(), designed);
    EXPECT_EQ(frame->y(), 600 - designed);
}

TEST_F(PreferencesEditorTest, DraggingTheSeparatorMovesThePendingFrame)
{
    auto* separator = child<QWidget>("fraSeparator");
    auto* frame = child<QWidget>("fraPendingUpdates");
    editor->resize(700, 600);
    const int top = frame->y();
    const QPoint grip(350, top - 1); // the strip between the browser and the frame
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, separator->mapToGlobal(at), Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(separator, &event);
    };
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    send(QEvent::MouseMove, grip - QPoint(0, 100), Qt::LeftButton);
    EXPECT_EQ(frame->y(), top - 100);
    EXPECT_EQ(frame->height(), 600 - (top - 100));
    EXPECT_EQ(browser()->height(), top - 100 - 45 / fuvCtlTreeBrowser::twipsPerPixel);
    send(QEvent::MouseButtonRelease, grip - QPoint(0, 100), Qt::NoButton);
    // The dragged height is the frame's own from now on.
    editor->resize(700, 650);
    EXPECT_EQ(frame->height(), 600 - (top - 100));
}
