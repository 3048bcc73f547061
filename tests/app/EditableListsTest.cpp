// Every editable list of the windows, on a fresh database: a text that no
// entry holds, typed and confirmed with Enter (in the box, and in its open
// list with no entry chosen) or left with Tab, becomes no entry of the list,
// and whatever the window does with it raises nothing out of the key handler.
#include "AppWindowsFixture.h"
#include "support/DirectlyBuiltWindows.h"
#include "support/ModalDismisser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <ostream>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kUnlisted = u"QZX UNLISTED 97"_s;

// The windows built on their own that hold editable lists, and what makes
// the lists reachable where they are covered at first. (The print preview's
// font boxes and the party editor's lists wait on a document or a mode the
// window is not given here; the random-input run reaches them.)
struct EditableListWindowCase {
    QString name;
    std::function<void(QWidget&)> prepare;
};

void tickOurRepairman(QWidget& window)
{
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        if (box->text() == u"Our Repairman"_s)
            box->click();
}

const EditableListWindowCase kEditableListWindows[] = {
    {u"qevFrmInsideLaborTrackingSheet"_s, {}},
    {u"qevFrmRepairBill"_s, tickOurRepairman},
    {u"qevFrmAddVehicleToInventory"_s, {}},
    {u"qevFrmBOSSaleInfo"_s, {}},
    {u"qevFrmSchedule"_s, {}},
    {u"QXVfrmVehicleInventoryTax"_s, {}},
    {u"QXVfrmVehicleInventoryDec"_s, {}},
    {u"QXVfrmLetterPrint"_s, {}},
    {u"QXVfrmLetterEditor"_s, {}},
    {u"qevFrmFindCar"_s, {}},
    {u"fuvFrmSalesperson"_s, {}},
    {u"fuvFrmSelectBuyer"_s, {}},
    {u"qevFrmLogin"_s, {}},
    {u"qevFrmEnterCustomerInfo"_s, {}},
    {u"qevFrmEnterOtherName"_s, {}},
};

// The letter editor's option boxes keep the option lists themselves: Enter
// adds the typed text as a choice, as the template's author means it to.
const QStringList kBoxesThatAddTypedText{u"cboOpt1Defaults"_s, u"cboOpt2Defaults"_s};

QString describe(const QComboBox& box)
{
    return box.objectName().isEmpty() ? QString::fromUtf8(box.metaObject()->className())
                                      : box.objectName();
}

// Sends the keys, telling what escaped the key handlers instead of letting
// it end the test program.
QString keysRaise(const std::function<void()>& keys)
{
    try {
        keys();
        QCoreApplication::processEvents();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

void typeUnlisted(QComboBox& box)
{
    box.setFocus();
    QCoreApplication::processEvents();
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, kUnlisted);
    QTest::keyClick(&box, Qt::Key_Return);
}

void typeUnlistedAndLeave(QComboBox& box)
{
    box.setFocus();
    QCoreApplication::processEvents();
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, kUnlisted);
    QTest::keyClick(&box, Qt::Key_Tab);
}

void typeUnlistedInOpenList(QComboBox& box)
{
    box.setFocus();
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, kUnlisted);
    box.showPopup();
    QCoreApplication::processEvents();
    if (box.view()->isVisible())
        QTest::keyClick(box.view(), Qt::Key_Return);
    box.hidePopup();
}

// What typing into the window's editable lists showed.
struct ListCheck {
    QStringList faults; // one line per fault
    int typedInto = 0;  // the lists the keys reached
};

ListCheck checkEditableLists(QWidget& window)
{
    ListCheck check;
    for (const QPointer<QComboBox> box : window.findChildren<QComboBox*>()) {
        if (!box || !box->isEditable())
            continue;
        const QString name = describe(*box);
        if (box->insertPolicy() != QComboBox::NoInsert)
            check.faults.append(name + u": adds what is typed"_s);
        if (!box->isVisible() || !box->isEnabled())
            continue;
        ++check.typedInto;
        const int entries = box->count();
        for (const auto& keys : {typeUnlisted, typeUnlistedInOpenList, typeUnlistedAndLeave}) {
            const QString raised = keysRaise([&] { keys(*box); });
            if (!raised.isEmpty())
                check.faults.append(name + u": raised "_s + raised);
            // Enter may be the window's OK: it is then done with.
            if (!box || !window.isVisible())
                return check;
            if (kBoxesThatAddTypedText.contains(name))
                continue;
            if (box->count() != entries || box->findText(kUnlisted) >= 0)
                check.faults.append(name + u": the typed text became an entry"_s);
        }
    }
    return check;
}

// gtest names a row by its window.
void PrintTo(const EditableListWindowCase& row, std::ostream* out)
{
    *out << row.name.toStdString();
}

} // namespace

class EditableListsTest : public AppWindowsFixture,
                          public ::testing::WithParamInterface<EditableListWindowCase> {};

TEST_P(EditableListsTest, TypedTextThatNoEntryHoldsIsNeitherAddedNorRaised)
{
    const DirectlyBuiltWindows::Entry* entry = DirectlyBuiltWindows::find(GetParam().name);
    ASSERT_NE(entry, nullptr);
    const std::unique_ptr<QWidget> window = entry->make(client);
    const ModalDismisser dialogs(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    if (GetParam().prepare)
        GetParam().prepare(*window);
    const QList<QComboBox*> boxes = window->findChildren<QComboBox*>();
    ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const QComboBox* box) { return box->isEditable(); }));

    const ListCheck check = checkEditableLists(*window);

    EXPECT_GT(check.typedInto, 0);
    EXPECT_TRUE(check.faults.isEmpty()) << check.faults.join(u"; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, EditableListsTest, ::testing::ValuesIn(kEditableListWindows),
                         [](const ::testing::TestParamInfo<EditableListWindowCase>& info) {
                             return info.param.name.toStdString();
                         });
