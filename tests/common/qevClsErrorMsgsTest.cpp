#include "common/qevClsErrorMsgs.h"

#include "common/RaisedError.h"

#include <QDomElement>
#include <gtest/gtest.h>

namespace {

const QString kTruncated = QStringLiteral("\r\n...\r\nError message has been truncated.");

} // namespace

TEST(qevClsErrorMsgs, EmptyList)
{
    qevClsErrorMsgs errors;
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(errors.Display(), QString());
    EXPECT_EQ(errors.ToString(), QStringLiteral("<qevClsErrorMsgs/>"));
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QString());
    EXPECT_EQ(errors.Count(), 0);
}

TEST(qevClsErrorMsgs, DisplayJoinsAndCutsAt800Characters)
{
    struct Case {
        QList<int> lengths;
        QString expected;
    };
    const QString a800(800, QLatin1Char('a'));
    const QString a400(400, QLatin1Char('a'));
    const QString b400(400, QLatin1Char('b'));
    const Case cases[] = {
        {{800}, a800},
        {{801}, a800 + kTruncated},
        {{400, 400}, a400 + QStringLiteral("\r\n") + QString(398, QLatin1Char('b')) + kTruncated},
        {{399, 399},
         QString(399, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(399, QLatin1Char('b'))},
        // The cut falls between the CR and the LF.
        {{799, 5}, QString(799, QLatin1Char('a')) + QStringLiteral("\r") + kTruncated},
        {{0, 0}, QStringLiteral("\r\n")},
    };
    for (const Case& c : cases) {
        qevClsErrorMsgs errors;
        char16_t letter = u'a';
        for (int length : c.lengths)
            errors.Add(QString(length, QChar(letter++)));
        EXPECT_EQ(errors.Display(), c.expected);
    }
}

TEST(qevClsErrorMsgs, ItemsKeysAndRemoval)
{
    qevClsErrorMsgs errors;
    const auto first = errors.Add(QStringLiteral("one"));
    errors.Add(QStringLiteral("two"), QStringLiteral("Key"));
    EXPECT_EQ(errors.item(1), first);
    EXPECT_EQ(errors.item(errors.Count())->ErrorMsg(), QStringLiteral("two"));
    EXPECT_EQ(errors.item(QStringLiteral("KEY"))->ErrorMsg(), QStringLiteral("two"));
    EXPECT_EQ(errors.item(QStringLiteral("none"))->ErrorMsg(), QString());
    EXPECT_EQ(errors.item(0)->ErrorMsg(), QString());
    errors.item(1)->setErrorMsg(QStringLiteral("changed"));
    EXPECT_EQ(first->ErrorMsg(), QStringLiteral("changed"));

    EXPECT_THROW(errors.Add(QStringLiteral("dup"), QStringLiteral("key")), RaisedError);
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_THROW(errors.Remove(3), RaisedError);
    EXPECT_THROW(errors.Remove(QStringLiteral("nope")), RaisedError);
    errors.Remove(QStringLiteral("key"));
    EXPECT_EQ(errors.Count(), 1);
    errors.Clear();
    EXPECT_EQ(errors.Count(), 0);
}

TEST(qevClsErrorMsgs, XmlRoundTripKeepsOrderAndDropsKeys)
{
    qevClsErrorMsgs errors;
    errors.Add(QStringLiteral("a < b & \"c\""), QStringLiteral("k"));
    errors.Add(QString());
    errors.Add(QStringLiteral("  spaced  "));
    const QString text = errors.ToString();
    EXPECT_EQ(text, QStringLiteral("<qevClsErrorMsgs><qevClsErrorMsg><error>a &lt; b &amp; "
                                   "\"c\"</error></qevClsErrorMsg><qevClsErrorMsg><error/>"
                                   "</qevClsErrorMsg><qevClsErrorMsg><error>  spaced  </error>"
                                   "</qevClsErrorMsg></qevClsErrorMsgs>"));
    qevClsErrorMsgs copy;
    copy.Add(QStringLiteral("old"));
    copy.FromString(text);
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.item(1)->ErrorMsg(), QStringLiteral("a < b & \"c\""));
    EXPECT_EQ(copy.item(2)->ErrorMsg(), QString());
    EXPECT_EQ(copy.item(3)->ErrorMsg(), QStringLiteral("  spaced  "));
    EXPECT_EQ(copy.item(QStringLiteral("k"))->ErrorMsg(), QString());
}

TEST(qevClsErrorMsgs, ImportSkipsWhitespaceAndReadsMissingErrorAsZero)
{
    qevClsErrorMsgs errors;
    errors.FromString(QStringLiteral("<errors>\r\n\t<x><error>one</error></x>\r\n\t<y/>\r\n"
                                     "\t<!-- note -->\r\n</errors>"));
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("one"));
    EXPECT_EQ(errors.item(2)->ErrorMsg(), QStringLiteral("0"));

    EXPECT_THROW(errors.FromString(QStringLiteral("<broken")), RaisedError);
    EXPECT_EQ(errors.Count(), 0);

    qevClsErrorMsg message;
    message.FromString(QStringLiteral("not xml"));
    EXPECT_EQ(message.ErrorMsg(), QStringLiteral("0"));
    message.setErrorMsg(QStringLiteral("x"));
    EXPECT_EQ(message.ToString(),
              QStringLiteral("<qevClsErrorMsg><error>x</error></qevClsErrorMsg>"));
    EXPECT_EQ(
        errors.ExportElements(QStringLiteral("errors"), QStringLiteral("qevClsErrorMsg")).tagName(),
        QStringLiteral("errors"));
}
