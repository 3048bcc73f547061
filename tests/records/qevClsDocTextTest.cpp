#include "common/RaisedError.h"
#include "common/Windows1252.h"
#include "platform/ProgressSink.h"
#include "records/qevClsDoc.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString docTextField(const QString& text, int field)
{
    return text.split(Windows1252::toChar(128)).value(field);
}

} // namespace

TEST(DocText, EveryByteIsWrittenAndTheLastValueIsNotReadBack)
{
    qevClsDoc document;
    document.stocknum = 4471;
    document.docType = 3;
    document.ExcelID = QStringLiteral("A-17");
    document.Vin = QStringLiteral("1HGCM82633A004352");
    // A record read from a file ends in the zero byte its read added.
    for (int i = 0; i < 1500; ++i)
        document.picture.append(char(i % 256));
    document.picture.append('\0');
    const QString text = document.ToString();
    EXPECT_EQ(text.split(Windows1252::toChar(128)).size(), 5);
    EXPECT_TRUE(docTextField(text, 4).startsWith(QStringLiteral("0++1++2++3++")));
    EXPECT_TRUE(docTextField(text, 4).endsWith(QStringLiteral("++219++0")));

    qevClsDoc back;
    back.FromString(text);
    EXPECT_EQ(back.stocknum, 4471);
    EXPECT_EQ(back.docType, 3);
    EXPECT_EQ(back.ExcelID, QStringLiteral("A-17"));
    EXPECT_EQ(back.Vin, QStringLiteral("1HGCM82633A004352"));
    EXPECT_EQ(back.docSize(), 1499);
    EXPECT_EQ(back.getDoc(), document.picture.left(1500));
}

namespace {

// Every step a progress bar is given, in order.
class DocProgress final : public ProgressSink {
public:
    void setMaximum(int maximum) override { steps.append(QStringLiteral("max %1").arg(maximum)); }
    int value() const override { return m_value; }
    void setValue(int value) override
    {
        m_value = value;
        steps.append(QString::number(value));
    }
    void setVisible(bool visible) override
    {
        steps.append(visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    QStringList steps;

private:
    int m_value = 7; // left over from an earlier use of the bar
};

} // namespace

TEST(DocText, ReadingTheBytesMovesTheProgressBarFromNoughtAcrossTheField)
{
    const QChar sep = Windows1252::toChar(128);
    qevClsDoc back;
    DocProgress progress;
    back.FromString(QStringLiteral("3") + sep + sep + QStringLiteral("12") + sep + sep +
                        QStringLiteral("255++216++0"),
                    &progress);
    EXPECT_EQ(progress.steps.join(u' '), QStringLiteral("max 11 0 shown 5 10 0 hidden"));
    EXPECT_EQ(back.getDoc(), QByteArray("\xff\xd8", 2));
}

TEST(DocText, TheFifthFieldAsTheServerReadsIt)
{
    const QChar sep = Windows1252::toChar(128);
    qevClsDoc document;
    document.setDoc(QByteArray("\xff\xd8\x00", 3));
    EXPECT_EQ(document.ToString(), QStringLiteral("-1") + sep + sep + QStringLiteral("0") + sep +
                                       sep + QStringLiteral("255++216++0"));
    const struct {
        const char* field;
        QByteArray bytes;
    } reads[] = {{"", {}},
                 {"7", {}},
                 {"255++216++0", QByteArray("\xff\xd8", 2)},
                 {"0++0", QByteArray(1, '\0')}};
    for (const auto& read : reads) {
        qevClsDoc back;
        back.FromString(QStringLiteral("3") + sep + sep + QStringLiteral("12") + sep + sep +
                        QString::fromLatin1(read.field));
        EXPECT_EQ(back.getDoc(), read.bytes) << read.field;
        EXPECT_EQ(back.docSize(), qint32(read.bytes.size()) - 1) << read.field;
    }
}

TEST(DocText, ANewRecordAndTheTypeNames)
{
    qevClsDoc document;
    EXPECT_EQ(document.stocknum, 0);
    EXPECT_EQ(document.docType, qevClsDoc::noDoc);
    EXPECT_EQ(document.docTypeStr(), QStringLiteral("No Doc"));
    EXPECT_EQ(document.docSize(), -1);
    EXPECT_TRUE(document.getDoc().isEmpty());
    EXPECT_EQ(document.FileName(), QStringLiteral("No Doc 0.bmp"));
    EXPECT_TRUE(document.Path.isEmpty());
    document.Path = QStringLiteral("kept");
    EXPECT_EQ(qevClsDoc(document).Path, QStringLiteral("kept"));

    const struct {
        const char* typed;
        qint32 code;
        const char* name;
    } types[] = {
        {"title front", 1, "Title Front"}, {"TITLE BACK", 2, "Title Back"},
        {"Contract", 3, "Contract"},       {"bill of sale", 4, "Bill of Sale"},
        {"As Is Front", 5, "as Is Front"}, {"as is back", 6, "As Is Back"},
        {"Draft Info", 7, "Draft Info"},   {"Registration_Whiteslip", 8, "Registration_WhiteSlip"},
        {"No Doc", -1, "No Doc"}};
    for (const auto& type : types) {
        qevClsDoc typed;
        typed.stocknum = 1234;
        EXPECT_TRUE(typed.StrToType(QString::fromLatin1(type.typed))) << type.typed;
        EXPECT_EQ(typed.docType, type.code) << type.typed;
        EXPECT_EQ(typed.docTypeStr(), QString::fromLatin1(type.name)) << type.typed;
        EXPECT_TRUE(
            typed.FileName().startsWith(QString::fromLatin1(type.name) + QStringLiteral(" 1234.")))
            << type.typed;
    }
    qevClsDoc unknown;
    unknown.docType = 3;
    EXPECT_FALSE(unknown.StrToType(QStringLiteral("Any")));
    EXPECT_EQ(unknown.docType, 3);
    unknown.docType = 0;
    EXPECT_TRUE(unknown.docTypeStr().isEmpty());
    EXPECT_EQ(unknown.FileName(), QStringLiteral(" 0.bmp"));
}

TEST(DocText, TextThatIsNoDocumentLeavesTheDocumentAsItWas)
{
    qevClsDoc document;
    document.stocknum = 12;
    const QChar sep = Windows1252::toChar(128);
    const QString bad[] = {
        QStringLiteral("3"),
        QStringLiteral("3") + sep + sep + QStringLiteral("12") + sep + sep + QStringLiteral("1+2"),
        QStringLiteral("3") + sep + sep + QStringLiteral("12") + sep + sep +
            QStringLiteral("300++0"),
        QStringLiteral("x") + sep + sep + QStringLiteral("12") + sep + sep + QStringLiteral("1"),
    };
    for (const QString& text : bad) {
        EXPECT_THROW(document.FromString(text), RaisedError) << text.toStdString();
        EXPECT_EQ(document.stocknum, 12);
        EXPECT_TRUE(document.picture.isEmpty());
    }
}
