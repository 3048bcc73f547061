#include "letters/ui/QXVfrmLetterEditor.h"

#include "controls/fuvCtlNumberBox.h"
#include "letters/LetterFile.h"
#include "printing/ui/fuvCtlPrintPreview.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class LetterEditorTest : public ::testing::Test {
protected:
    LetterEditorTest()
    {
        editor.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    // The pixel of the page area at a place in inches.
    QPoint at(double x, double y) const
    {
        const QWidget* area = editor.preview()->printableArea();
        return {int(std::lround(x * area->width() / editor.preview()->printableWidth())),
                int(std::lround(y * area->height() / editor.preview()->printableHeight()))};
    }
    QWidget* area() const { return editor.preview()->printableArea(); }
    void press(const QString& name) { QTest::mouseClick(editor.button(name), Qt::LeftButton); }
    void clickAt(double x, double y) { QTest::mouseClick(area(), Qt::LeftButton, {}, at(x, y)); }

    ScriptedMessageBox boxes;
    QXVfrmLetterEditor editor;
    QTemporaryDir folder;
};

} // namespace

TEST_F(LetterEditorTest, FieldsPlacedByTheMouseSnapToLinesAndShowTheirCodes)
{
    press(u"cmdAddFields"_s);
    editor.lstFieldTypes()->setCurrentRow(8); // "<First Name>"
    QTest::mouseClick(editor.chkSnapToLines(), Qt::LeftButton);
    clickAt(1.5, 2.5 / 6 + 0.01);
    clickAt(1.5, 3.5 / 6 + 0.01);
    const LetterLayout& layout = editor.page().layout;
    ASSERT_EQ(layout.fields.size(), 2);
    EXPECT_EQ(layout.fields[0].code, u"<First Name>"_s);
    EXPECT_NEAR(layout.fields[0].x, 1.5, 0.02);
    EXPECT_EQ(layout.fields[0].y, 3.0f);
    EXPECT_EQ(layout.fields[1].y, 4.0f);
    EXPECT_EQ(editor.page().values[1].value, u"<First Name>"_s);
    QTest::mouseMove(area(), at(2, 2));
    EXPECT_NEAR(editor.pointerX()->text().toDouble(), 2.0, 0.02);
    EXPECT_EQ(editor.pointerX()->text().size(), 4);
    saveWindowScreenshot(editor, u"QXVfrmLetterEditor.png"_s);
}

// The list's current entry alone (tabbed into, nothing chosen) places no
// field: only a selected entry does.
TEST_F(LetterEditorTest, OnlyASelectedFieldTypeIsPlaced)
{
    press(u"cmdAddFields"_s);
    editor.lstFieldTypes()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(editor.lstFieldTypes()->selectedItems().isEmpty());
    clickAt(1.5, 1.5);
    EXPECT_TRUE(editor.page().layout.fields.isEmpty());
    editor.lstFieldTypes()->setCurrentRow(8);
    clickAt(1.5, 1.5);
    ASSERT_EQ(editor.page().layout.fields.size(), 1);
    EXPECT_EQ(editor.page().layout.fields[0].code, u"<First Name>"_s);
}

TEST_F(LetterEditorTest, ABoxIsDrawnMovedWithinTheMarginsAndDeleted)
{
    press(u"cmdLines"_s);
    QTest::mouseClick(editor.chkBoxes(), Qt::LeftButton);
    QTest::mousePress(area(), Qt::LeftButton, {}, at(1, 1));
    QTest::mouseMove(area(), at(3, 2));
    QTest::mouseRelease(area(), Qt::LeftButton, {}, at(3, 2));
    ASSERT_EQ(editor.page().layout.lines.size(), 1);
    const LetterLine box = editor.page().layout.lines[0];
    EXPECT_EQ(box.isBox, 1);
    EXPECT_NEAR(box.x2, 4320, 30);
    // Its start point dragged off the page stops at the margins.
    press(u"cmdMoveItem"_s);
    const QPoint start = at(double(box.x1) / 1440, double(box.y1) / 1440);
    QTest::mousePress(area(), Qt::LeftButton, {}, start);
    QTest::mouseMove(area(), QPoint(1, 1));
    QTest::mouseRelease(area(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_NEAR(editor.page().layout.lines[0].x1, 360, 1);
    EXPECT_NEAR(editor.page().layout.lines[0].y1, 360, 1);
    press(u"cmdDelete"_s);
    QTest::mouseClick(area(), Qt::LeftButton, {}, at(3, 2));
    EXPECT_TRUE(editor.page().layout.lines.isEmpty());
}

TEST_F(LetterEditorTest, TheLetterHeadOptionListsAndZoomLimits)
{
    press(u"cmdAddHeader"_s);
    EXPECT_EQ(editor.page().layout.fields.size(), 4);
    QTest::keyClicks(editor.txtOptName(0), u"Reason"_s);
    QComboBox* choices = editor.cboOptDefaults(0);
    qsizetype added = 0;
    for (const QString& choice : {u"late"_s, u"insurance"_s, u"other"_s}) {
        choices->lineEdit()->clear();
        QTest::keyClicks(choices->lineEdit(), choice);
        QTest::keyClick(choices->lineEdit(), Qt::Key_Return);
        ++added;
        // The text stays in the box and no item is selected: Delete does nothing.
        EXPECT_EQ(choices->currentText(), choice);
        QTest::keyClick(choices->lineEdit(), Qt::Key_Delete);
        EXPECT_EQ(editor.page().layout.optionLists[0].choices.size(), added) << choice.toStdString();
        EXPECT_EQ(choices->count(), added);
    }
    EXPECT_EQ(editor.page().layout.optionLists[0].title, u"Reason"_s);
    choices->setCurrentIndex(0);
    QTest::keyClick(choices->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(editor.page().layout.optionLists[0].choices,
              QStringList({u"insurance"_s, u"other"_s}));
    EXPECT_EQ(choices->count(), 2);
    for (int i = 0; i < 12; ++i)
        press(u"cmdZoomOut"_s);
    EXPECT_GE(editor.preview()->Zoom(), QXVfrmLetterEditor::smallestZoom - 1e-9);
    for (int i = 0; i < 50; ++i)
        press(u"cmdZoomIn"_s);
    EXPECT_LE(editor.preview()->Zoom(), QXVfrmLetterEditor::largestZoom + 1e-9);
    press(u"cmdClear"_s);
    EXPECT_TRUE(editor.page().layout.fields.isEmpty());
    EXPECT_TRUE(editor.txtOptName(0)->text().isEmpty());
    EXPECT_TRUE(editor.page().layout.optionLists[0].title.isEmpty());
}

TEST_F(LetterEditorTest, SaveAndLoadGiveTheSameTemplateAndAFailedSaveIsTold)
{
    press(u"cmdAddHeader"_s);
    QTest::keyClicks(editor.txtOptName(1), u"Fee"_s);
    const QString path = folder.filePath(u"mine.ltr"_s);
    editor.chooseSaveFile = [path](QWidget*) {
        return path;
    };
    press(u"cmdSave"_s);
    const QByteArray saved = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_FALSE(saved.isEmpty());
    press(u"cmdClear"_s);
    editor.chooseOpenFile = [](QWidget*) {
        return QString();
    };
    press(u"cmdLoad"_s); // cancelled: nothing read
    EXPECT_TRUE(editor.page().layout.fields.isEmpty());
    editor.chooseOpenFile = [path](QWidget*) {
        return path;
    };
    press(u"cmdLoad"_s);
    EXPECT_EQ(editor.page().layout.fields.size(), 4);
    EXPECT_EQ(editor.page().values.size(), 4);
    EXPECT_EQ(editor.txtOptName(1)->text(), u"Fee"_s);
    EXPECT_EQ(LetterFile::toBytes(editor.page().layout), saved);
    editor.chooseSaveFile = [this](QWidget*) {
        return folder.filePath(u"none/x.ltr"_s);
    };
    press(u"cmdSave"_s);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, u"Error."_s);
}

TEST_F(LetterEditorTest, BodyTextAfterAFailedReadStartsAnEmptyTemplate)
{
    editor.chooseOpenFile = [this](QWidget*) {
        return folder.filePath(u"missing.ltr"_s);
    };
    press(u"cmdLoad"_s);
    EXPECT_FALSE(editor.page().layout.valid);
    press(u"cmdAddBodyText"_s);
    WindowTesting::whenModal("QXVfrmBodyText", [](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QPlainTextEdit*>(), u"Hello"_s);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmbDone"_s), Qt::LeftButton);
    });
    clickAt(1, 3);
    const LetterLayout& layout = editor.page().layout;
    EXPECT_TRUE(layout.valid);
    ASSERT_EQ(layout.staticTexts.size(), 2);
    EXPECT_EQ(layout.staticTexts[0].text, u"Hello"_s);
    EXPECT_EQ(layout.staticTexts[0].y, 18.0f);
    EXPECT_FLOAT_EQ(layout.staticTexts[0].x, 0.25f);
    EXPECT_EQ(layout.staticTexts[1].text, u"  "_s);
    EXPECT_EQ(editor.page().tool, LetterEditorPage::Tool::None);
}
