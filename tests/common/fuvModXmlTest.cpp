#include "common/fuvModXml.h"

#include "common/RaisedError.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A record with two values and one owned record with one value.
QDomElement sampleRecord()
{
    QDomElement record = fuvModXml::newTextElement(QStringLiteral("rec"), QString());
    record.appendChild(fuvModXml::newTextElement(QStringLiteral("a"), QStringLiteral("1")));
    record.appendChild(fuvModXml::newTextElement(QStringLiteral("b"), QStringLiteral("x y")));
    QDomElement owned = fuvModXml::newTextElement(QStringLiteral("own"), QString());
    owned.appendChild(fuvModXml::newTextElement(QStringLiteral("c"), QStringLiteral("2")));
    record.appendChild(owned);
    return record;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

TEST(fuvModXml, NewDocumentHoldsOnlyTheDeclaration)
{
    const QDomDocument document = fuvModXml::newDocument();
    EXPECT_TRUE(document.documentElement().isNull());
    EXPECT_EQ(fuvModXml::nodeToXml(document), QStringLiteral("<?xml version=\"1.0\"?>"));
}

TEST(fuvModXml, NodeTextDefaultsAndEmptyValues)
{
    const QDomElement e = fuvModXml::elementFromString(
        QStringLiteral("<r><empty/><blank> </blank><v>a &lt;&amp;&quot; b</v><n>-5</n>"
                       "<ml>x\r\ny</ml></r>"));
    ASSERT_FALSE(e.isNull());
    EXPECT_EQ(fuvModXml::nodeText(e, QStringLiteral("empty")), QString());
    EXPECT_EQ(fuvModXml::nodeText(e, QStringLiteral("blank")), QStringLiteral(" "));
    EXPECT_EQ(fuvModXml::nodeText(e, QStringLiteral("v")), QStringLiteral("a <&\" b"));
    EXPECT_EQ(fuvModXml::nodeText(e, QStringLiteral("n")), QStringLiteral("-5"));
    EXPECT_EQ(fuvModXml::nodeText(e, QStringLiteral("ml")), QStringLiteral("x\ny"));
    EXPECT_EQ(fuvModXml::nodeText(e, QStringLiteral("missing")), QStringLiteral("0"));
    EXPECT_EQ(fuvModXml::nodeTextOrMinusOne(e, QStringLiteral("missing")), QStringLiteral("-1"));
    EXPECT_EQ(fuvModXml::nodeText(QDomElement(), QStringLiteral("v")), QStringLiteral("0"));
    EXPECT_EQ(fuvModXml::nodeText(e.firstChildElement(QStringLiteral("n")), QString()),
              QStringLiteral("-5"));
}

TEST(fuvModXml, ChildNodeAndAttributes)
{
    const QDomElement e =
        fuvModXml::elementFromString(QStringLiteral("<r Key=\"3\">text<a>1</a><a>2</a></r>"));
    EXPECT_EQ(fuvModXml::childNode(e, QStringLiteral("a")).toElement().text(), QStringLiteral("1"));
    EXPECT_TRUE(fuvModXml::childNode(e, QStringLiteral("b")).isNull());
    EXPECT_TRUE(fuvModXml::childNode(e, QString()).isText());
    EXPECT_EQ(fuvModXml::attributeOr(e, QStringLiteral("Key"), QStringLiteral("0")),
              QStringLiteral("3"));
    EXPECT_EQ(fuvModXml::attributeOr(e, QStringLiteral("Updated"), QStringLiteral("False")),
              QStringLiteral("False"));
    EXPECT_THROW(fuvModXml::childNode(QDomNode(), QStringLiteral("a")), RaisedError);
    EXPECT_THROW(fuvModXml::attributeOr(QDomElement(), QStringLiteral("Key"), QString()),
                 RaisedError);
    EXPECT_EQ(fuvModXml::elementChildCount(e), 2);
    EXPECT_EQ(fuvModXml::elementChildCount(QDomNode()), 0);
}

TEST(fuvModXml, ParseFailuresGiveNoElement)
{
    const QString bad[] = {
        QString(),
        QStringLiteral("<a>"),
        QStringLiteral("plain"),
        QStringLiteral("<a></b>"),
        QStringLiteral("<!DOCTYPE a [<!ENTITY x \"yy\">]><a>&x;</a>"),
        QStringLiteral("<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"),
        QStringLiteral("<a>&undefined;</a>"),
        QString(300, QLatin1Char('<')),
        QStringLiteral("<a>").repeated(300) + QStringLiteral("</a>").repeated(300),
    };
    for (const QString& text : bad)
        EXPECT_TRUE(fuvModXml::elementFromString(text).isNull()) << text.left(60).toStdString();
    EXPECT_TRUE(fuvModXml::elementFromFile(QStringLiteral("/nonexistent/x.xml")).isNull());
}

TEST(fuvModXml, IndentationOfADetachedRecord)
{
    const QDomElement record = sampleRecord();
    const QString plain = fuvModXml::nodeToXml(record);
    const QDomNode pretty = fuvModXml::prettyCopy(record);
    EXPECT_EQ(fuvModXml::nodeToXml(pretty),
              QStringLiteral("<rec>\r\n\t<a>1</a>\r\n\t<b>x y</b>\r\n\t<own>\r\n\t\t<c>2</c>\r\n"
                             "\t</own>\r\n</rec>"));
    EXPECT_EQ(fuvModXml::nodeToXml(record), plain);
    EXPECT_TRUE(fuvModXml::prettyCopy(QDomNode()).isNull());
    const QDomElement leaf = fuvModXml::newTextElement(QStringLiteral("v"), QStringLiteral("t"));
    EXPECT_EQ(fuvModXml::nodeToXml(fuvModXml::prettyCopy(leaf)), QStringLiteral("<v>t</v>"));
}

TEST(fuvModXml, SavedFileHasDeclarationAndIndentedElement)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savedREC12"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous content that is longer than the new one ........................"
              "..........................................................................");
    old.close();

    fuvModXml::saveElement(fuvModXml::prettyCopy(sampleRecord()).toElement(), path);
    EXPECT_EQ(readAll(path),
              QByteArray("<?xml version=\"1.0\"?>\r\n<rec>\r\n\t<a>1</a>\r\n\t<b>x y</b>\r\n"
                         "\t<own>\r\n\t\t<c>2</c>\r\n\t</own>\r\n</rec>"));
    const QDomElement back = fuvModXml::elementFromFile(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(
        fuvModXml::nodeText(fuvModXml::childNode(back, QStringLiteral("own")), QStringLiteral("c")),
        QStringLiteral("2"));
    EXPECT_THROW(fuvModXml::saveElement(sampleRecord(), dir.filePath(QStringLiteral("no/dir/x"))),
                 RaisedError);
}

TEST(fuvModXml, DepthAndDocumentForElement)
{
    const QDomElement record = sampleRecord();
    const QDomElement owned = record.firstChildElement(QStringLiteral("own"));
    EXPECT_EQ(fuvModXml::nodeDepth(record), 0);
    EXPECT_EQ(fuvModXml::nodeDepth(owned.firstChild()), 2);
    const QDomDocument document = fuvModXml::documentForElement(record);
    EXPECT_EQ(document.documentElement(), record);
    EXPECT_EQ(fuvModXml::nodeDepth(owned), 1);
    EXPECT_EQ(fuvModXml::nodeDepth(record), 0);

    // An element inside another tree leaves it.
    const QDomDocument moved = fuvModXml::documentForElement(owned);
    EXPECT_EQ(moved.documentElement(), owned);
    EXPECT_TRUE(record.firstChildElement(QStringLiteral("own")).isNull());
    EXPECT_EQ(fuvModXml::nodeToXml(moved),
              QStringLiteral("<?xml version=\"1.0\"?>\r\n<own><c>2</c></own>"));
}

TEST(fuvModXml, UnicodeAndControlTextRoundTrips)
{
    const QString value = QStringLiteral("Pe\u00f1a \u20ac 5 \u00fe\ttab");
    const QString text =
        fuvModXml::nodeToXml(fuvModXml::newTextElement(QStringLiteral("v"), value));
    EXPECT_EQ(fuvModXml::nodeText(fuvModXml::elementFromString(text), QString()), value);
}
