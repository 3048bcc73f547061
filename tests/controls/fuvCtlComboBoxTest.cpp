#include "controls/fuvCtlComboBox.h"

#include "ControlTestWindow.h"
#include "common/PropertyBag.h"
#include "common/RaisedError.h"
#include "common/fuvClsDataPair.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class ComboBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        combo = new fuvCtlComboBox(win.window.get());
        combo->setGeometry(10, 10, 160, 22);
        combo->AddItem(u"Ford"_s, 10);
        combo->AddItem(u"Fiat"_s, 20);
        combo->AddItem(u"Honda"_s, 30);
        combo->setAutoComplete(true);
        win.show();
        edit()->setFocus();
        clicks = std::make_unique<QSignalSpy>(combo, &fuvCtlComboBox::Click);
        changes = std::make_unique<QSignalSpy>(combo, &fuvCtlComboBox::Change);
    }
    QLineEdit* edit() const { return combo->innerBox()->lineEdit(); }
    void expectShown(const QString& text, int selStart, const QString& selected) const
    {
        EXPECT_EQ(edit()->text(), text);
        EXPECT_EQ(edit()->selectionStart(), selStart);
        EXPECT_EQ(edit()->selectedText(), selected);
    }

    ControlTestWindow win;
    fuvCtlComboBox* combo = nullptr;
    std::unique_ptr<QSignalSpy> clicks;
    std::unique_ptr<QSignalSpy> changes;
};

} // namespace

TEST_F(ComboBox, NewControlHasNoSelection)
{
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->key(), -1);
    EXPECT_EQ(combo->Text(), QString());
    EXPECT_EQ(combo->ListCount(), 3);
}

TEST_F(ComboBox, ANewControlShowsItsThreeDimensionalBorder)
{
    auto* fresh = new fuvCtlComboBox(win.window.get());
    const auto* border = fresh->findChild<QFrame*>(u"picBorder"_s);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(fresh->Appearance(), 1);
    EXPECT_EQ(fresh->BorderStyle(), 1);
    EXPECT_EQ(border->frameStyle(), QFrame::Panel | QFrame::Sunken);
}

TEST_F(ComboBox, EveryLetTellsItsOwnPropertyOnly)
{
    QSignalSpy notices(combo, &fuvCtlComboBox::PropertyChanged);
    combo->setEnabledProperty(true); // the state it has
    combo->setFontProperty(combo->font());
    combo->setAppearance(1);
    QStringList noticed;
    for (const QList<QVariant>& notice : std::as_const(notices))
        noticed.append(notice.at(0).toString());
    EXPECT_EQ(noticed, (QStringList{u"Enabled"_s, u"Font"_s, u"Appearance"_s}));
}

TEST_F(ComboBox, AKeyTheOwnerChangesInKeyDownIsTheOneTheBoxGets)
{
    combo->setAutoComplete(false);
    const struct {
        const char* what;
        int code, shift;
        QString shown;
    } cases[] = {
        {"another key", 66, 0, u"b"_s},
        {"shifted", 65, 1, u"A"_s},
        {"unchanged", 65, 0, u"a"_s},
    };
    for (const auto& c : cases) {
        edit()->clear();
        const auto changing = QObject::connect(combo, &fuvCtlComboBox::KeyDown, combo,
                                               [&c](int& code, int& shift) {
                                                   if (code == 65) {
                                                       code = c.code;
                                                       shift = c.shift;
                                                   }
                                               });
        QTest::keyClick(edit(), Qt::Key_A);
        QObject::disconnect(changing);
        EXPECT_EQ(edit()->text(), c.shown) << c.what;
    }
}

TEST_F(ComboBox, ATypedTextIsNoSelection)
{
    // Only the list, ListIndex, Reset or the completion select: a text typed
    // with the completion off stays a text, whether the list was open or not.
    combo->setAutoComplete(false);
    for (const bool autoOpen : {false, true}) {
        SCOPED_TRACE(autoOpen ? "list open" : "list closed");
        win.other->setFocus();
        combo->setAutoOpen(autoOpen);
        edit()->clear();
        edit()->setFocus();
        QWidget* typedInto = autoOpen ? static_cast<QWidget*>(combo->innerBox()->view()) : edit();
        ASSERT_EQ(combo->innerBox()->view()->isVisible(), autoOpen);
        clicks->clear();
        QTest::keyClicks(typedInto, u"Honda"_s);
        EXPECT_EQ(edit()->text(), u"Honda"_s);
        QTest::keyClick(typedInto, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(combo->ListIndex(), -1);
        EXPECT_EQ(combo->Text(), QString());
        EXPECT_EQ(clicks->count(), 0);
        combo->innerBox()->hidePopup();
    }
}

TEST_F(ComboBox, CompletionAcceptsOnlyWhatContinuesAnItem)
{
    QTest::keyClicks(edit(), u"f"_s);
    expectShown(u"Ford"_s, 1, u"ord"_s);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->pairKey(), 10);
    EXPECT_EQ(combo->pairValue(), u"Ford"_s);
    QTest::keyClicks(edit(), u"i"_s);
    expectShown(u"Fiat"_s, 2, u"at"_s);
    QTest::keyClicks(edit(), u"x"_s);
    expectShown(u"Fiat"_s, 2, u"at"_s);
    QTest::keyClick(edit(), Qt::Key_Backspace);
    expectShown(u"Ford"_s, 1, u"ord"_s);
    EXPECT_EQ(combo->key(), 10);
    EXPECT_EQ(clicks->count(), 3);

    combo->setDefaultText(u"(make)"_s);
    QTest::keyClick(edit(), Qt::Key_Backspace); // selection from the second character
    EXPECT_EQ(edit()->text(), u"(make)"_s);
    EXPECT_EQ(edit()->selectedText(), u"(make)"_s);
    EXPECT_EQ(combo->Text(), QString());
    EXPECT_EQ(combo->list(), QString());
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->pairKey(), -1);
    EXPECT_EQ(combo->pairValue(), QString());
    EXPECT_GE(clicks->count(), 4);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(ComboBox, CapitalizeUpperCasesTypingAndItems)
{
    combo->setAutoComplete(false);
    combo->setCapitalize(true);
    int seen = 0;
    QObject::connect(combo, &fuvCtlComboBox::KeyPress, combo, [&](int& key) { seen = key; });
    QTest::keyClicks(edit(), u"f"_s);
    EXPECT_EQ(seen, 'F');
    EXPECT_EQ(edit()->text(), u"F"_s);
    EXPECT_EQ(changes->count(), 1);
    combo->AddItem(u"ford"_s, 40);
    EXPECT_EQ(combo->list(3), u"FORD"_s);
}

TEST_F(ComboBox, EmptyingByHandRaisesClickNotChange)
{
    combo->setListIndex(2);
    changes->clear();
    clicks->clear();
    edit()->selectAll();
    combo->setAutoComplete(false);
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(changes->count(), 0);
    EXPECT_GE(clicks->count(), 1);
    EXPECT_EQ(combo->ListIndex(), -1);
}

TEST_F(ComboBox, PairAndSelectionStayInStep)
{
    combo->setPairValue(u"HONDA"_s);
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(combo->pairKey(), 30);
    EXPECT_EQ(combo->pairValue(), u"Honda"_s);

    combo->setPairValue(u"Yugo"_s); // no such item while one is selected
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->pairKey(), -1);
    EXPECT_EQ(combo->pairValue(), QString());

    combo->setPairValue(u"Yugo"_s); // nothing selected: the pair keeps the text
    EXPECT_EQ(combo->pairValue(), u"Yugo"_s);
}

TEST_F(ComboBox, SameTextMovesTheSelectionToTheFirstItem)
{
    combo->AddItem(u"FORD"_s, 40);
    clicks->clear();
    combo->setListIndex(3);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->key(), 10);
    EXPECT_EQ(clicks->count(), 2);
    combo->setListIndex(0); // unchanged index still raises Click
    EXPECT_EQ(clicks->count(), 3);
}

TEST_F(ComboBox, DisabledShowsTheGreyArrow)
{
    combo->setEnabled(false);
    EXPECT_TRUE(combo->disabledArrow()->isVisible());
    combo->setEnabled(true);
    EXPECT_FALSE(combo->disabledArrow()->isVisible());
}

TEST_F(ComboBox, HeightFollowsBorderAndAppearance)
{
    const int h = combo->innerBox()->sizeHint().height();
    combo->setBorderStyle(0);
    EXPECT_EQ(combo->height(), h - 5);
    combo->setBorderStyle(1);
    combo->setAppearance(0);
    EXPECT_EQ(combo->height(), h - 3);
    combo->setAppearance(1);
    EXPECT_EQ(combo->height(), h);
}

TEST_F(ComboBox, BoundPairDrivesTheSelection)
{
    fuvClsDataPair pair;
    combo->setDataPair(&pair);
    pair.setValue(u"honda"_s);
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(pair.key(), 30);
    EXPECT_EQ(pair.value().toString(), u"Honda"_s);
    combo->setListIndex(0);
    EXPECT_EQ(pair.key(), 10);
    EXPECT_EQ(pair.value().toString(), u"Ford"_s);
    combo->setDataPair(nullptr); // back to its own, empty pair: nothing selected
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->DataPair()->key(), -1);
    EXPECT_EQ(pair.key(), 10); // the released pair keeps its values
}

TEST_F(ComboBox, AutoOpenDropsTheListOnEntry)
{
    win.other->setFocus();
    combo->setAutoOpen(true);
    edit()->setFocus();
    EXPECT_TRUE(combo->innerBox()->view()->isVisible());
    combo->innerBox()->hidePopup();
}

TEST_F(ComboBox, RemovingItemsNeverChoosesAnotherOne)
{
    // The selection changes only through the user, ListIndex, Reset or the
    // completion: removing the chosen item must not bind its neighbour.
    const struct {
        int selected;
        int removed;
        int listIndex;
        int key;
        QString text;
    } cases[] = {
        {0, 0, -1, -1, QString()}, // the chosen item goes: nothing chosen
        {2, 2, -1, -1, QString()}, // the chosen last item goes
        {2, 0, 1, 30, u"Honda"_s}, // an item before it goes: Honda stays
        {0, 2, 0, 10, u"Ford"_s},  // an item after it goes
    };
    for (const auto& c : cases) {
        combo->Clear();
        combo->AddItem(u"Ford"_s, 10);
        combo->AddItem(u"Fiat"_s, 20);
        combo->AddItem(u"Honda"_s, 30);
        combo->setListIndex(c.selected);
        combo->RemoveItem(c.removed);
        EXPECT_EQ(combo->ListIndex(), c.listIndex) << c.selected << " " << c.removed;
        EXPECT_EQ(combo->key(), c.key);
        EXPECT_EQ(combo->Text(), c.text);
        EXPECT_EQ(combo->pairKey(), c.key);
        EXPECT_EQ(combo->pairValue(), c.text);
    }
    // A position outside the list reaches the caller as the list's error.
    const auto outsideFails = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const RaisedError& error) {
            return error.number() == 381;
        }
        return false;
    };
    const int count = combo->ListCount();
    EXPECT_TRUE(outsideFails([&] { combo->RemoveItem(count); }));
    EXPECT_TRUE(outsideFails([&] { combo->RemoveItem(-1); }));
    EXPECT_TRUE(outsideFails([&] { combo->key(count); }));
    EXPECT_TRUE(outsideFails([&] { combo->list(count); }));
    EXPECT_EQ(combo->ListCount(), count);
    EXPECT_EQ(combo->key(-1), -1);
}

TEST_F(ComboBox, SavedPropertiesKeepOnlyWhatDiffersFromTheDefaults)
{
    PropertyBag untouched;
    combo->WriteProperties(untouched);
    EXPECT_EQ(untouched.names(), QStringList{u"AutoComplete"_s}); // the fixture turned it on

    QSignalSpy notices(combo, &fuvCtlComboBox::PropertyChanged);
    QFont bigger = combo->font();
    bigger.setPointSize(bigger.pointSize() + 6);
    combo->setAutoOpen(true);
    combo->setAppearance(0);
    combo->setBackColor(0x00FF00);
    combo->setBorderStyle(0);
    combo->setCapitalize(true);
    combo->setDefaultText(u"(make)"_s);
    combo->setEnabled(false);
    combo->setFont(bigger);
    combo->setForeColor(0x0000FF);
    combo->setShowText(false);
    combo->setSlim(true);
    combo->setToolTipText(u"Make of the car"_s);
    // Items, selection, text and the pair are no design-time properties.
    combo->setListIndex(1);
    combo->setText(u"Honda"_s);
    combo->setPairValue(u"Ford"_s);
    QStringList noticed;
    for (const QList<QVariant>& notice : std::as_const(notices))
        noticed.append(notice.at(0).toString());
    const QStringList expected{u"AutoOpen"_s,   u"Appearance"_s,  u"BackColor"_s, u"BorderStyle"_s,
                               u"Capitalize"_s, u"DefaultText"_s, u"Enabled"_s,   u"Font"_s,
                               u"ForeColor"_s,  u"ShowText"_s,    u"Slim"_s,      u"ToolTipText"_s};
    for (const QString& name : expected)
        EXPECT_TRUE(noticed.contains(name)) << name.toStdString();
    for (const QString& name : noticed)
        EXPECT_TRUE(expected.contains(name) || name == u"AutoComplete"_s) << name.toStdString();

    PropertyBag bag;
    combo->WriteProperties(bag);
    EXPECT_EQ(bag.names(),
              (QStringList{u"AutoComplete"_s, u"AutoOpen"_s, u"Appearance"_s, u"BackColor"_s,
                           u"BorderStyle"_s, u"Capitalize"_s, u"DefaultText"_s, u"Enabled"_s,
                           u"Font"_s, u"ForeColor"_s, u"ShowText"_s, u"Slim"_s, u"ToolTipText"_s}));

    auto* copy = new fuvCtlComboBox(win.window.get());
    copy->ReadProperties(bag);
    EXPECT_TRUE(copy->AutoComplete());
    EXPECT_TRUE(copy->AutoOpen());
    EXPECT_EQ(copy->Appearance(), 0);
    EXPECT_EQ(copy->BackColor(), 0x00FF00u);
    EXPECT_EQ(copy->BorderStyle(), 0);
    EXPECT_TRUE(copy->Capitalize());
    EXPECT_EQ(copy->DefaultText(), u"(make)"_s);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(copy->font().pointSize(), bigger.pointSize());
    EXPECT_EQ(copy->ForeColor(), 0x0000FFu);
    EXPECT_FALSE(copy->ShowText());
    EXPECT_TRUE(copy->Slim());
    EXPECT_EQ(copy->ToolTipText(), u"Make of the car"_s);
    EXPECT_EQ(copy->height(), combo->height());

    // A bag without values gives the defaults.
    copy->ReadProperties(PropertyBag());
    EXPECT_FALSE(copy->AutoComplete());
    EXPECT_EQ(copy->Appearance(), 1);
    EXPECT_EQ(copy->BackColor(), 0x80000005u);
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_EQ(copy->font(), win.window->font());
    EXPECT_EQ(copy->ForeColor(), 0x80000008u);
    EXPECT_TRUE(copy->ShowText());
}

TEST_F(ComboBox, LeavingTheControlGivesTheInnerBoxTheArrowPointer)
{
    combo->innerBox()->setCursor(Qt::WaitCursor);
    win.other->setFocus();
    EXPECT_EQ(combo->innerBox()->cursor().shape(), Qt::ArrowCursor);
}
