#include "AddVehicleWindowFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlCheckList.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsVehicleFeature.h"
#include "support/WindowScreenshot.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

// The window's pick lists and check lists: how they open, close and hand
// the keys and clicks on.

// The title type opens its list by its arrow and by the keys that open a
// drop-down, as every pick list of the window does.
TEST_F(AddVehicleWindowTest, TheTitleTypeListOpensByItsArrowAndByTheKeyboard)
{
    auto* title = box<QComboBox>("cboTitleType");
    ASSERT_GT(title->count(), 0);
    title->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
    QTest::keyClick(title->view(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier}};
    for (const auto& press : keys) {
        SCOPED_TRACE(press.key);
        QTest::keyClick(title, press.key, press.modifiers);
        ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
        QTest::keyClick(title->view(), Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
    }
    // The arrow, entered from another box as a clerk would with the mouse.
    box<QLineEdit>("txtStockID")->setFocus();
    QTest::mouseClick(title, Qt::LeftButton, {}, comboArrow(title));
    ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
    saveWindowScreenshot(*window, QStringLiteral("add-car-title-type-open.png"));
    QTest::keyClick(title->view(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
}

// A colour ticked in the open check list and the list closed by a click
// elsewhere leave the title type's list opening as on a fresh window.
TEST_F(AddVehicleWindowTest, TheTitleTypeListOpensAfterAColourIsTickedAndTheListClickedAway)
{
    auto* colors = box<fuvCtlCheckList>("lstColor");
    ASSERT_GT(colors->ListCount(), 0);
    auto* title = box<QComboBox>("cboTitleType");
    ASSERT_GT(title->count(), 0);
    const bool byMouse[] = {false, true};
    for (const bool mouse : byMouse) {
        SCOPED_TRACE(mouse ? "ticked by the mouse" : "ticked by the keyboard");
        QTest::mouseClick(colors->dropDownButton(), Qt::LeftButton);
        ASSERT_TRUE(eventually([&] { return colors->ShowList(); }));
        QListWidget* list = colors->listBox();
        ASSERT_TRUE(eventually([&] { return list->hasFocus(); }));
        const int row = mouse ? 1 : 0;
        const bool before = colors->Selected(row);
        if (mouse) {
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = list->visualItemRect(list->item(row));
            option.features = QStyleOptionViewItem::HasCheckIndicator;
            const QRect check =
                list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check.center());
        } else {
            QTest::keyClick(list, Qt::Key_Space);
        }
        ASSERT_NE(colors->Selected(row), before);
        QTest::mouseClick(box<QLabel>("lblMake"), Qt::LeftButton);
        ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));

        title->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
        QTest::keyClick(title->view(), Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier}};
        for (const auto& press : keys) {
            SCOPED_TRACE(press.key);
            QTest::keyClick(title, press.key, press.modifiers);
            ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
            QTest::keyClick(title->view(), Qt::Key_Escape);
            ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
        }
        box<QLineEdit>("txtStockID")->setFocus();
        QTest::mouseClick(title, Qt::LeftButton, {}, comboArrow(title));
        ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
        QTest::keyClick(title->view(), Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
    }
}

// An open check list lies over the boxes below it; a click anywhere else in
// the window closes it, and a click on another box's arrow still reaches
// that box.
TEST_F(AddVehicleWindowTest, AClickOutsideAnOpenCheckListClosesIt)
{
    auto* colors = box<fuvCtlCheckList>("lstColor");
    QTest::mouseClick(colors->dropDownButton(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return colors->ShowList(); }));
    saveWindowScreenshot(*window, QStringLiteral("add-car-colors-open.png"));
    // A caption takes no focus: the click alone closes the list.
    auto* caption = box<QLabel>("lblMake");
    QTest::mouseClick(caption, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
    EXPECT_FALSE(colors->listBox()->isVisible());

    // Open again, a click on another pick list's arrow closes it and
    // reaches that box.
    QTest::mouseClick(colors->dropDownButton(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return colors->ShowList(); }));
    auto* make = box<QComboBox>("cboMake");
    QTest::mouseClick(make, Qt::LeftButton, {}, comboArrow(make));
    ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
    ASSERT_TRUE(eventually([&] { return make->view()->isVisible(); }));
    QTest::keyClick(make->view(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !make->view()->isVisible(); }));

    // And a click on the window's own background closes it too.
    QTest::mouseClick(colors->dropDownButton(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return colors->ShowList(); }));
    auto* frame = box<QGroupBox>("fmeVehicleDescription");
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 3, frame->height() - 3));
    ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
}

// The colour list closed by a click outside it leaves the boxes it lay over
// as they were: the feature list below it stays closed, the title type
// opens by its arrow and the title remarks take the focus at the first
// click.
TEST_F(AddVehicleWindowTest, TheBoxesUnderTheColoursTakeTheFirstClickOnceTheListIsClickedAway)
{
    auto* colors = box<fuvCtlCheckList>("lstColor");
    auto* features = box<fuvCtlCheckList>("lstFeatures");
    auto* title = box<QComboBox>("cboTitleType");
    auto* remarks = box<QLineEdit>("txtTitleRemarks");
    const struct {
        const char* away;
        bool caption;
    } cases[] = {{"a caption", true}, {"the window's background", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        box<QLineEdit>("txtStockID")->setFocus();
        QTest::mouseClick(colors->dropDownButton(), Qt::LeftButton);
        ASSERT_TRUE(eventually([&] { return colors->listBox()->hasFocus(); }));
        QTest::keyClick(colors->listBox(), Qt::Key_Space);
        if (c.caption) {
            QTest::mouseClick(box<QLabel>("lblMake"), Qt::LeftButton);
        } else {
            auto* frame = box<QGroupBox>("fmeVehicleDescription");
            QTest::mouseClick(frame, Qt::LeftButton, {},
                              QPoint(frame->width() - 3, frame->height() - 3));
        }
        ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(features->ShowList());

        QTest::mouseClick(title, Qt::LeftButton, {}, comboArrow(title));
        ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
        QTest::keyClick(title->view(), Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
        QTest::mouseClick(remarks, Qt::LeftButton);
        EXPECT_TRUE(eventually([&] { return remarks->hasFocus(); }));
        QTest::keyClicks(remarks, QStringLiteral("x"));
        EXPECT_EQ(remarks->text().right(1), QStringLiteral("x"));
    }
}

// Return in an open pick list is the list's: it takes the entry chosen with
// the arrows (or keeps what was typed) and closes the list; OK, the
// window's default button, is not pressed.
TEST_F(AddVehicleWindowTest, ReturnInAnOpenPickListClosesItAndPressesNoButton)
{
    const struct {
        const char* list;
        const char* typed;
        bool arrow;
    } cases[] = {
        {"cboMake", "alp", false},     {"cboMake", "", true},      {"cboBody", "", false},
        {"cboTitleType", "cl", false}, {"cboTitleType", "", true}, {"cboSalesLocation", "", false},
        {"cboBuyer", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " typed '" + c.typed + "'" + (c.arrow ? " arrow" : ""));
        boxes.clear();
        auto* list = box<QComboBox>(c.list);
        box<QLineEdit>("txtStockID")->setFocus();
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(eventually([&] { return list->view()->isVisible(); }));
        QTest::keyClicks(list->view(), QString::fromLatin1(c.typed));
        if (c.arrow)
            QTest::keyClick(list->view(), Qt::Key_Down);
        const QModelIndex highlighted = list->view()->currentIndex();
        QTest::keyClick(list->view(), Qt::Key_Return);
        ASSERT_TRUE(eventually([&] { return !list->view()->isVisible(); }));
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.shown().isEmpty()) << "OK was pressed";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(list->hasFocus());
        if (c.arrow)
            EXPECT_EQ(list->currentIndex(), highlighted.row());
        else
            EXPECT_TRUE(
                list->currentText().startsWith(QString::fromLatin1(c.typed), Qt::CaseInsensitive));
        EXPECT_EQ(storedCars(), 0);
    }
}

// Entered by Tab, a check list opens by itself; Escape closes it and leaves
// the clerk on it, and Tab goes on to the next box, the window staying open
// with what was typed.
TEST_F(AddVehicleWindowTest, EscapeClosesACheckListOpenedByTabAndTabGoesOn)
{
    typeVin(QStringLiteral("1HGCM82633A004352"));
    auto* stock = box<QLineEdit>("txtStockID");
    auto* colors = box<fuvCtlCheckList>("lstColor");
    auto* features = box<fuvCtlCheckList>("lstFeatures");
    stock->setFocus();
    QTest::keyClick(stock, Qt::Key_Tab);
    ASSERT_TRUE(eventually([&] { return colors->ShowList() && colors->listBox()->hasFocus(); }));
    QTest::keyClick(colors->listBox(), Qt::Key_Space);
    QTest::keyClick(colors->listBox(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
    EXPECT_TRUE(colors->hasFocus());
    EXPECT_TRUE(colors->Selected(0));
    EXPECT_TRUE(window->isVisible());
    saveWindowScreenshot(*window, QStringLiteral("add-car-colors-closed-by-escape.png"));

    QTest::keyClick(colors, Qt::Key_Tab);
    ASSERT_TRUE(eventually([&] { return features->ShowList(); }));
    EXPECT_FALSE(colors->ShowList());
    QTest::keyClick(features->listBox(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !features->ShowList(); }));
    QTest::keyClick(features, Qt::Key_Tab);
    auto* title = box<QComboBox>("cboTitleType");
    ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
    QTest::keyClick(title->view(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown("mskVin"), QStringLiteral("1HGCM82633A004352"));
}

// A check list opened by Tab is as tall as eight rows; where it shows no
// row the title type and title remarks under it take the mouse at once.
TEST_F(AddVehicleWindowTest, TheBoxesUnderAnOpenCheckListTakeClicksWhereItShowsNoRow)
{
    auto* colors = box<fuvCtlCheckList>("lstColor");
    auto* remarks = box<QLineEdit>("txtTitleRemarks");
    auto* title = box<QComboBox>("cboTitleType");
    const auto inWindow = [&](QWidget* widget, const QPoint& at) {
        return widget->mapTo(window.get(), at);
    };
    for (const bool toRemarks : {false, true}) {
        SCOPED_TRACE(toRemarks ? "title remarks" : "title type");
        box<QLineEdit>("txtStockID")->setFocus();
        QTest::keyClick(box<QLineEdit>("txtStockID"), Qt::Key_Tab);
        ASSERT_TRUE(eventually([&] { return colors->ShowList(); }));
        QWidget* target = toRemarks ? static_cast<QWidget*>(remarks) : title;
        // The arrow's lower end: the three colours' rows reach over its top.
        const QPoint at =
            inWindow(target, toRemarks ? remarks->rect().center()
                                       : QPoint(comboArrow(title).x(), title->height() - 4));
        const QRect rows(colors->mapTo(window.get(), QPoint(0, 0)),
                         QSize(colors->width(), colors->box()->height() +
                                                    colors->listBox()->parentWidget()->height()));
        // Under the dropped control, below the rows it shows.
        ASSERT_TRUE(colors->geometry()
                        .translated(colors->parentWidget()->mapTo(window.get(), QPoint()))
                        .contains(at));
        ASSERT_FALSE(rows.contains(at));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
        if (toRemarks) {
            ASSERT_TRUE(eventually([&] { return remarks->hasFocus(); }));
            QTest::keyClicks(remarks, QStringLiteral("clean"));
            EXPECT_EQ(remarks->text(), QStringLiteral("clean"));
        } else {
            ASSERT_TRUE(eventually([&] { return title->view()->isVisible(); }));
            QTest::keyClick(title->view(), Qt::Key_Escape);
            ASSERT_TRUE(eventually([&] { return !title->view()->isVisible(); }));
        }
    }
}

// Dropped with eight rows of colours or features, a check list lies whole
// inside the vehicle frame: no row hides under the frame's edge.
TEST_F(AddVehicleWindowTest, AnOpenCheckListOfEightRowsLiesWholeInsideTheVehicleFrame)
{
    qevClsErrorMsgs errors;
    for (int i = 1; i <= 8; ++i) {
        qevClsColor colour(QStringLiteral("Colour %1").arg(i), -1);
        ASSERT_TRUE(colour.addToDB(errors)) << errors.Display().toStdString();
        qevClsVehicleFeature feature(QStringLiteral("Feature %1").arg(i), -1);
        ASSERT_TRUE(feature.addToDB(errors)) << errors.Display().toStdString();
    }
    window = std::make_unique<qevFrmAddVehicleToInventory>(
        *client, CompanionProgram(companionPath, [](const QString&, const QStringList&, QString&) {
            return true;
        }));
    activate(*window);
    auto* frame = box<QGroupBox>("fmeVehicleDescription");
    for (const char* name : {"lstColor", "lstFeatures"}) {
        SCOPED_TRACE(name);
        auto* list = box<fuvCtlCheckList>(name);
        ASSERT_GE(list->ListCount(), 8);
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(eventually([&] { return list->ShowList() && list->listBox()->isVisible(); }));
        QWidget* rows = list->listBox()->parentWidget();
        const QRect shown(rows->mapTo(frame, QPoint(0, 0)), rows->size());
        EXPECT_TRUE(frame->contentsRect().contains(shown))
            << "rows down to " << shown.bottom() << ", frame down to "
            << frame->contentsRect().bottom();
        saveWindowScreenshot(
            *window, QStringLiteral("add-car-%1-eight-rows.png").arg(QString::fromLatin1(name)));
        QTest::keyClick(list->listBox(), Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !list->ShowList(); }));
    }
}

// An emptied make box takes the empty top entry when it is left, and the
// model list follows it: the earlier make's models and the typed model go.
TEST_F(AddVehicleWindowTest, AnEmptiedMakeTakesTheEmptyTopEntryAndEmptiesTheModels)
{
    auto* make = box<QComboBox>("cboMake");
    auto* model = box<QComboBox>("cboModel");
    ASSERT_EQ(make->itemText(0), QString());
    make->setCurrentIndex(make->findText(QStringLiteral("Alpha Motors")));
    ASSERT_GT(model->count(), 0);
    model->setCurrentIndex(0);
    make->setEditText(QString());
    window->TriggerEvents();
    EXPECT_EQ(make->currentIndex(), 0);
    EXPECT_EQ(model->count(), 0);
    EXPECT_EQ(model->currentText(), QString());
    EXPECT_EQ(window->tCar().Make(), QString());
    EXPECT_EQ(window->tCar().Model(), QString());
}
