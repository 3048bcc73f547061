#include "common/qevClsErrorMsgs.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "records/qevClsDoc.h"
#include "support/FakeComboSink.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A document's file in the documents folder of a fresh data folder, and its
// tblDocs row.

namespace {

class DocFileTest : public ::testing::Test {
protected:
    DocFileTest() : m_previous(DataFolder::current().path())
    {
        DataFolder::setCurrent(m_folder.path());
        QDir().mkpath(DataFolder::current().documentsFolder());
    }
    ~DocFileTest() override { DataFolder::setCurrent(m_previous); }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestDatabase db;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

TEST(DocSizeText, BytesThousandsAndMillions)
{
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {1000, "1000 bytes"}, {1001, "1.0 KB"}, {999999, "1000.0 KB"}, {1000000, "1.0 MB"}};
    for (const auto& size : cases)
        EXPECT_EQ(qevClsDoc::sizeText(size.bytes), QString::fromLatin1(size.text)) << size.bytes;
}

TEST_F(DocFileTest, AThreeByteFileIsStoredAndReadBackExactly)
{
    qevClsDoc document;
    document.stocknum = 1234;
    ASSERT_TRUE(document.StrToType(QStringLiteral("contract")));
    document.setDoc(QByteArray("\xff\xd8\x00", 3));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(document.addToDB(errors)) << errors.Display().toStdString();
    const QString path = document.filePath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("Contract 1234.bmp")));
    EXPECT_EQ(contents(path), QByteArray("\xff\xd8\x00", 3));
    EXPECT_EQ(document.retFileSize(), QStringLiteral("3 bytes"));

    qevClsDoc read;
    read.stocknum = 1234;
    read.docType = 3;
    ASSERT_TRUE(read.Load(errors));
    // The file's three bytes and the zero byte a read adds after them; the
    // transfer text leaves that one out again.
    EXPECT_EQ(read.docSize(), 3);
    EXPECT_EQ(read.getDoc(), QByteArray("\xff\xd8\x00\x00", 4));
    qevClsDoc carried;
    carried.FromString(read.ToString());
    EXPECT_EQ(carried.getDoc(), QByteArray("\xff\xd8\x00", 3));

    // Storing again replaces the row and the file, keeping the first file as
    // a numbered backup; the file keeps its size.
    read.setDoc(QByteArray("abc"));
    ASSERT_TRUE(read.addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(contents(path), QByteArray("abc"));
    EXPECT_EQ(
        contents(DataFolder::current().documentsFolder() + QStringLiteral("Contract 12340.bmp")),
        QByteArray("\xff\xd8\x00", 3));
    EXPECT_EQ(db.connect()
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM tblDocs WHERE Stock_Number = ? "
                                          "AND DocTypeID = ?"),
                           {1234, 3})
                  .toInt(),
              1);
    EXPECT_EQ(
        db.connect()
            ->scalar(QStringLiteral("SELECT path FROM tblDocs WHERE Stock_Number = ?"), {1234})
            .toString(),
        QStringLiteral("Contract 1234.bmp"));
}

// A backup that cannot be made (its name a link into a folder that does not
// exist) stops the store with "Record is locked." after the row is written;
// writing the file alone goes on without it.
TEST_F(DocFileTest, AFailedBackupStopsTheStoreButNotTheFileAlone)
{
    qevClsDoc document;
    document.stocknum = 55;
    document.docType = 4;
    document.setDoc(QByteArray("old"));
    ASSERT_TRUE(document.addPictureToDirectory());
    const QString backup =
        DataFolder::current().documentsFolder() + QStringLiteral("Bill of Sale 550.bmp");
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent-folder/none.bmp"), backup));

    document.setDoc(QByteArray("new"));
    qevClsErrorMsgs errors;
    EXPECT_FALSE(document.addToDB(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Record is locked."));
    EXPECT_EQ(contents(document.filePath()), QByteArray("old"));
    EXPECT_EQ(db.connect()
                  ->scalar(QStringLiteral("SELECT path FROM tblDocs WHERE Stock_Number = ? AND "
                                          "DocTypeID = ?"),
                           {55, 4})
                  .toString(),
              QStringLiteral("Bill of Sale 55.bmp"))
        << "the row stored first stays";

    EXPECT_TRUE(document.addPictureToDirectory());
    EXPECT_EQ(contents(document.filePath()), QByteArray("new"));
}

TEST_F(DocFileTest, AMissingFileIsNoDocument)
{
    qevClsDoc document;
    document.stocknum = 77;
    document.docType = 1;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(document.Load(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Document does not exist."));

    // There, but not a file that can be read: false, and nothing said.
    qevClsErrorMsgs unread;
    ASSERT_TRUE(QDir().mkpath(document.filePath()));
    EXPECT_FALSE(document.Load(unread));
    EXPECT_EQ(unread.Count(), 0);
}

TEST_F(DocFileTest, TheTypeListComesFromTheTypeTable)
{
    FakeComboSink combo;
    qevClsDoc::fillDocCombo(combo);
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index)
        texts.append(combo.itemText(index) + QLatin1Char('=') +
                     QString::number(combo.itemData(index).toInt()));
    EXPECT_TRUE(texts.contains(QStringLiteral("Title Front=1"))) << texts.join(u',').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Contract=3")));
}

} // namespace
