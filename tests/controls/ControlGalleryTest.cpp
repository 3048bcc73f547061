#include "controls/fuvClsScrollBars.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlComboBox.h"
#include "controls/fuvCtlDialogButtons.h"
#include "controls/fuvCtlFrame.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/qevCtrlDate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString outputFolder()
{
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(u"dxm-test-output"_s);
    QDir().mkpath(folder);
    return folder;
}

template <typename T>
T* place(QWidget* window, const QString& caption, int row, T* control, int width, int height)
{
    auto* label = new QLabel(caption, window);
    label->setGeometry(12, 40 + row * 34, 130, 22);
    control->setGeometry(150, 40 + row * 34, width, height);
    return control;
}

} // namespace

// Every entry control on one window, rendered offscreen and saved for a look.
TEST(ControlGallery, EveryControlRenders)
{
    QWidget window;
    window.setWindowTitle(u"Controls"_s);
    window.resize(560, 470);

    auto* frame = new fuvCtlFrame(&window);
    frame->setGeometry(8, 4, 544, 400);
    frame->setCaption(u"Entry controls"_s);
    frame->setCaptionSeparator(true);
    frame->lower();

    auto* amount = place(&window, u"Amount"_s, 0, new fuvCtlNumberBox(&window), 140, 22);
    amount->setDataFormat(u"\"$\"#,##0.00"_s);
    amount->setAlignment(1);
    amount->setMax(999999);
    amount->setValue(12345.5);

    auto* rate = place(&window, u"Rate"_s, 1, new fuvCtlNumberBox(&window), 140, 22);
    rate->setDataFormat(u"0.00%"_s);
    rate->setMax(1);
    rate->setIncrement(0.0001);
    rate->setShowSpinner(true);
    rate->setValue(0.1795);

    auto* year = place(&window, u"Year"_s, 2, new fuvCtlNumberBox(&window), 80, 22);
    year->setDataFormat(u"yyyy"_s);
    year->setMax(9999);
    year->setValue(2008);
    year->setEnabled(false);

    auto* date = place(&window, u"Sale date"_s, 3, new qevCtrlDate(&window), 140, 24);
    date->setValue(QDate(2024, 3, 15));
    date->setDatepicked(true);
    auto* blank = place(&window, u"Paid off"_s, 4, new qevCtrlDate(&window), 140, 24);

    auto* makes = place(&window, u"Make"_s, 5, new fuvCtlComboBox(&window), 180, 22);
    for (const auto& [make, key] :
         {std::pair{u"Chevrolet"_s, 1}, std::pair{u"Ford"_s, 2}, std::pair{u"Honda"_s, 3}})
        makes->AddItem(make, key);
    makes->setListIndex(1);

    auto* colours = place(&window, u"Colours"_s, 6, new fuvCtlCheckList(&window), 200, 21);
    for (const QString& c : {u"Black"_s, u"Red"_s, u"Silver"_s, u"White"_s})
        colours->AddItem(c);
    colours->setSelected(2, true);
    colours->setSelected(0, true);

    auto* area = place(&window, u"Scrolled page"_s, 7, new QAbstractScrollArea(&window), 200, 80);
    fuvClsScrollBars bars;
    bars.Create(area);
    bars.setVisible(0, true);
    bars.setVisible(1, true);
    bars.Adjust(9000, 9000, 3000, 1200);
    bars.setValue(0, 120);

    auto* buttons = new fuvCtlDialogButtons(&window);
    buttons->setButtons(3);
    buttons->setCaptionBack(u"Edit"_s);
    buttons->setCaptionNext(u"Print"_s);
    buttons->setCaptionCancel(u"Close"_s);

    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(amount->Text(), u"12345.5"_s); // the first box has the focus: editing form
    makes->setFocus(Qt::TabFocusReason);

    EXPECT_EQ(amount->Text(), u"$12,345.50"_s);
    EXPECT_EQ(rate->Text(), u"17.95%"_s);
    EXPECT_EQ(colours->Text(), u"Silver, Black"_s);
    EXPECT_FALSE(blank->datepicked());
    EXPECT_EQ(buttons->geometry().bottom(), window.height() - 1);

    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString file = QDir(outputFolder()).filePath(u"controls-gallery.png"_s);
    ASSERT_TRUE(shot.save(file));
    EXPECT_TRUE(QFileInfo::exists(file));
    // Not a blank picture: the caption strip and the controls paint colours.
    QSet<QRgb> colors;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colors.insert(shot.pixel(x, y));
    EXPECT_GT(colors.size(), 4);
}
