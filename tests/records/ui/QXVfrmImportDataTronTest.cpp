#include "records/ui/QXVfrmImportDataTron.h"

#include "inventory/qevClsCar.h"
#include "records/QXVclsDatatron.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The import window, opened the only way it is: by hand.

namespace {

// A lot.bax line holding one vehicle, every field where the file has it.
QByteArray importWindowLine(const QString& vin)
{
    QString line(150, QLatin1Char(' '));
    const auto put = [&line](int offset, const QString& text) {
        line.replace(offset, text.size(), text);
    };
    put(29, QStringLiteral("SD"));
    put(34, QStringLiteral("  12000"));
    put(41, QStringLiteral("06/01/04"));
    put(62, QStringLiteral("04"));
    put(64, QStringLiteral("KIA"));
    put(73, QStringLiteral("RIO"));
    put(85, vin);
    put(103, QStringLiteral("XYZ789"));
    put(143, QStringLiteral("0450000"));
    return (line + QStringLiteral("\r\n")).toLatin1();
}

TEST(ImportDataTronWindow, ImportReadsTheFirstVehicleOfTheFolderTyped)
{
    TestDatabase db;
    ScriptedMessageBox boxes;
    QXVfrmImportDataTron window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Datatron Import"));
    EXPECT_EQ(window.Label1()->text(), QStringLiteral("Path to Datatron Cars backup files :"));
    EXPECT_EQ(window.Text1()->text(), QStringLiteral("c:\\data"));
    EXPECT_EQ(window.cmdImport()->text(), QStringLiteral("Import"));
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 0);
    EXPECT_EQ(window.importer(), nullptr);

    // An empty box: nothing is read and nothing is said.
    window.Text1()->clear();
    window.cmdImport()->setFocus();
    QTest::keyClick(window.cmdImport(), Qt::Key_Space);
    ASSERT_NE(window.importer(), nullptr);
    EXPECT_FALSE(window.importer()->car());
    EXPECT_TRUE(boxes.shown().isEmpty());

    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("lot.bax")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(importWindowLine(QStringLiteral("KNADC123456789012")));
    file.close();
    window.Text1()->setFocus();
    QTest::keyClicks(window.Text1(), folder.path());
    window.cmdImport()->setFocus();
    QTest::keyClick(window.cmdImport(), Qt::Key_Space);
    EXPECT_TRUE(boxes.shown().isEmpty());
    const QXVclsDatatron* importer = window.importer();
    ASSERT_TRUE(importer->car());
    EXPECT_EQ(importer->car()->Vin(), QStringLiteral("KNADC123456789012"));
    EXPECT_DOUBLE_EQ(importer->car()->BuyAmount(), 4500);
    EXPECT_EQ(window.MSFlexGrid1()->rowCount(), 0);
    EXPECT_TRUE(importer->QXVclsDTwho() && importer->QXVclsDTBuy());
    saveWindowScreenshot(window, QStringLiteral("QXVfrmImportDataTron.png"));

    // A folder without the file: said in a box, and the same importer kept.
    window.Text1()->setText(QDir(folder.path()).filePath(QStringLiteral("missing")));
    QTest::keyClick(window.cmdImport(), Qt::Key_Space);
    EXPECT_EQ(window.importer(), importer);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Error."));
}

} // namespace
