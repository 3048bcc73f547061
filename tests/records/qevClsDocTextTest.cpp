#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "records/qevClsDoc.h"

#include <gtest/gtest.h>

TEST(DocText, ReadsBackWhatItWritesWithEveryByte)
{
    qevClsDoc document;
    document.stocknum = 4471;
    document.docType = 3;
    document.ExcelID = QStringLiteral("A-17");
    document.Vin = QStringLiteral("1HGCM82633A004352");
    for (int i = 0; i < 1500; ++i)
        document.picture.append(char(i % 256));
    const QString text = document.ToString();
    // One separator between the bytes, the same one the reader splits at.
    EXPECT_FALSE(text.contains(QStringLiteral("++")));
    EXPECT_EQ(text.split(Windows1252::toChar(128)).size(), 5);

    qevClsDoc back;
    back.FromString(text);
    EXPECT_EQ(back.stocknum, 4471);
    EXPECT_EQ(back.docType, 3);
    EXPECT_EQ(back.ExcelID, QStringLiteral("A-17"));
    EXPECT_EQ(back.Vin, QStringLiteral("1HGCM82633A004352"));
    EXPECT_EQ(back.picture, document.picture);

    qevClsDoc empty;
    empty.FromString(qevClsDoc().ToString());
    EXPECT_TRUE(empty.picture.isEmpty());
    EXPECT_EQ(empty.docType, qevClsDoc::noDoc);
}

TEST(DocText, TextThatIsNoDocumentLeavesTheDocumentAsItWas)
{
    qevClsDoc document;
    document.stocknum = 12;
    const QChar sep = Windows1252::toChar(128);
    const QString bad[] = {
        QStringLiteral("3"),
        QStringLiteral("3") + sep + sep + QStringLiteral("12") + sep + sep + QStringLiteral("1++2"),
        QStringLiteral("3") + sep + sep + QStringLiteral("12") + sep + sep + QStringLiteral("300"),
        QStringLiteral("x") + sep + sep + QStringLiteral("12") + sep + sep + QStringLiteral("1"),
    };
    for (const QString& text : bad) {
        EXPECT_THROW(document.FromString(text), RaisedError) << text.toStdString();
        EXPECT_EQ(document.stocknum, 12);
        EXPECT_TRUE(document.picture.isEmpty());
    }
}
