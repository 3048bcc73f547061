// Every editable list of the windows, on a fresh database: a text that no
// entry holds, typed and confirmed with Enter (in the box, and in its open
// list with no entry chosen) or left with Tab, becomes no entry of the list,
// and whatever the window does with it raises nothing out of the key handler.
#include "AppWindowsFixture.h"
#include "support/DirectlyBuiltWindows.h"
#include "support/ModalDismisser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <exception>
#include <memory>
#include <ostream>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kUnlisted = u"QZX UNLISTED 97"_s;

using WindowCase = DirectlyBuiltWindows::Entry;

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

// What is wrong with the window's editable lists, one line per fault.
QStringList faultsOfEditableLists(QWidget& window)
{
    QStringList faults;
    for (const QPointer<QComboBox> box : window.findChildren<QComboBox*>()) {
        if (!box || !box->isEditable())
            continue;
        const QString name = describe(*box);
        if (box->insertPolicy() != QComboBox::NoInsert)
            faults.append(name + u": adds what is typed"_s);
        if (!box->isVisible() || !box->isEnabled())
            continue;
        const int entries = box->count();
        for (const auto& keys : {typeUnlisted, typeUnlistedInOpenList, typeUnlistedAndLeave}) {
            const QString raised = keysRaise([&] { keys(*box); });
            if (!raised.isEmpty())
                faults.append(name + u": raised "_s + raised);
            if (!box || !window.isVisible())
                return faults;
            if (kBoxesThatAddTypedText.contains(name))
                continue;
            if (box->count() != entries || box->findText(kUnlisted) >= 0)
                faults.append(name + u": the typed text became an entry"_s);
        }
    }
    return faults;
}

} // namespace

// gtest names a window case by its window.
void PrintTo(const DirectlyBuiltWindows::Entry& row, std::ostream* out)
{
    *out << row.name;
}

class EditableListsTest : public AppWindowsFixture,
                          public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EditableListsTest, TypedTextThatNoEntryHoldsIsNeitherAddedNorRaised)
{
    const ModalDismisser dialogs;
    const std::unique_ptr<QWidget> window = GetParam().make(client);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_FALSE(window->findChildren<QComboBox*>().isEmpty());

    const QStringList faults = faultsOfEditableLists(*window);

    EXPECT_TRUE(faults.isEmpty()) << faults.join(u"; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, EditableListsTest,
                         ::testing::ValuesIn(DirectlyBuiltWindows::all()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });
