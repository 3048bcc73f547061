#include "AddVehicleWindowFixture.h"
#include "controls/fuvCtlCheckList.h"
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
