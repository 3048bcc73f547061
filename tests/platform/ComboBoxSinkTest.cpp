#include "platform/ui/ComboBoxSink.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Filling a box chooses no entry: the box shows none chosen and tells its
// window of no change beyond the emptying, plain or editable; a caller then
// chooses for itself.
TEST(ComboBoxSink, AFillChoosesNoEntry)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "a list only");
        QComboBox box;
        box.setEditable(editable);
        box.addItem(u"Former"_s);
        box.setCurrentIndex(0);
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        ComboBoxSink sink(&box);
        sink.clear();
        sink.addItem(u"Ann"_s, 4);
        sink.addItem(u"Bob"_s, 7);
        EXPECT_EQ(box.count(), 2);
        EXPECT_EQ(box.currentIndex(), -1);
        EXPECT_TRUE(box.currentText().isEmpty());
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), -1);
        sink.setCurrentIndex(1);
        EXPECT_EQ(box.currentData().toInt(), 7);
        // Adding to a box with an entry chosen keeps that choice.
        sink.addItem(u"Cy"_s, 9);
        EXPECT_EQ(box.currentIndex(), 1);
    }
}
