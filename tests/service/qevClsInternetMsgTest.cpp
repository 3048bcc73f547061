#include "service/qevClsInternetMsg.h"

#include "common/RaisedError.h"
#include "platform/DataFolder.h"
#include "service/qevClsArguments.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

qint32 importError(const QString& text)
{
    qevClsInternetMsg msg;
    try {
        msg.FromString(text);
    } catch (const RaisedError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(qevClsInternetMsg, NewMessageRoundTripsWithItsDefaults)
{
    const qevClsInternetMsg fresh;
    EXPECT_EQ(
        fresh.ToString(),
        QStringLiteral("<qevClsInternetMsg><args/><errors/><provider>0</provider>"
                       "<clientID>-1</clientID><id>-1</id><Command>-1</Command><location/>"
                       "<EmployeeID>0</EmployeeID><permLocId/><pending/></qevClsInternetMsg>"));
    qevClsInternetMsg read;
    read.setLocation(QStringLiteral("x"));
    read.FromString(fresh.ToString());
    EXPECT_EQ(read.id(), -1);
    EXPECT_EQ(read.clientID(), -1);
    EXPECT_EQ(read.Command(), -1);
    EXPECT_EQ(read.provider(), 0);
    EXPECT_EQ(read.EmployeeID(), 0);
    EXPECT_EQ(read.location(), QString());
    EXPECT_EQ(read.permLocID(), QString());
    EXPECT_EQ(read.serverPendingTransactionID(), QString());
    EXPECT_EQ(read.args.Count(), 0);
    EXPECT_EQ(read.errmsgs.Count(), 0);
}

TEST(qevClsInternetMsg, FieldsInTheirOrderAndBack)
{
    qevClsInternetMsg msg;
    msg.args.Add(QStringLiteral("12"));
    msg.args.Add(QStringLiteral("<qevClsPerson><SSN>1</SSN></qevClsPerson> & more"));
    msg.errmsgs.Add(QStringLiteral("No such deal"));
    msg.setProvider(2);
    msg.setClientID(4);
    msg.setId(17);
    msg.setCommand(56);
    msg.setLocation(QStringLiteral("3"));
    msg.setEmployeeID(9);
    msg.setPermLocID(QStringLiteral("423"));
    msg.setServerPendingTransactionID(QStringLiteral("p7"));
    msg.setTransactionNumber(5);
    const QString text = msg.ToString();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("<qevClsInternetMsg><args><qevClsArgument><arg>12</arg></qevClsArgument>")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<errors><qevClsErrorMsg><error>No such deal</error></qevClsErrorMsg></errors>"
        "<provider>2</provider><clientID>4</clientID><id>17</id><Command>56</Command>"
        "<location>3</location><EmployeeID>9</EmployeeID><permLocId>423</permLocId>"
        "<pending>p7</pending></qevClsInternetMsg>")));
    EXPECT_FALSE(text.contains(QStringLiteral("transactionNumber")));

    qevClsInternetMsg read;
    read.FromString(text);
    EXPECT_EQ(read.ToString(), text);
    EXPECT_EQ(read.args.item(2).arg(), msg.args.item(2).arg());
    EXPECT_EQ(read.transactionNumber(), 0);
}

TEST(qevClsInternetMsg, MissingFieldsReadAsZero)
{
    qevClsInternetMsg msg;
    msg.FromString(QStringLiteral("<m><args/><errors/><Command>6</Command></m>"));
    EXPECT_EQ(msg.location(), QStringLiteral("0"));
    EXPECT_EQ(msg.id(), 0);
    EXPECT_EQ(msg.permLocID(), QStringLiteral("0"));
    EXPECT_EQ(msg.Command(), 6);
    msg.FromString(
        QStringLiteral("<m><args><x><arg>a</arg></x><!-- c -->text<y/></args><errors/></m>"));
    ASSERT_EQ(msg.args.Count(), 2);
    EXPECT_EQ(msg.args.item(1).arg(), QStringLiteral("a"));
    EXPECT_EQ(msg.args.item(2).arg(), QStringLiteral("0"));
}

TEST(qevClsInternetMsg, BadTextsFailTheImport)
{
    const struct {
        const char* text;
        qint32 error;
    } cases[] = {
        {"<m><args/>", RaisedError::ObjectNotSet},
        {"", RaisedError::ObjectNotSet},
        {"<m><errors/></m>", RaisedError::ObjectNotSet},
        {"<m><args/></m>", RaisedError::ObjectNotSet},
        {"<m><args/><errors/><id></id></m>", RaisedError::TypeMismatch},
        {"<m><args/><errors/><id>x</id></m>", RaisedError::TypeMismatch},
        {"<m><args/><errors/><Command>40000</Command></m>", RaisedError::Overflow},
        {"<m><args/><errors/><provider>-32769</provider></m>", RaisedError::Overflow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(importError(QString::fromLatin1(c.text)), c.error) << c.text;
}

TEST(qevClsInternetMsg, DisplayTexts)
{
    qevClsInternetMsg msg;
    msg.setLocation(QStringLiteral("3"));
    msg.setId(12);
    msg.setCommand(0);
    EXPECT_EQ(msg.toDisplayString(),
              QStringLiteral("LOCATION 3 PROVIDER: Client ID: 12 COMMAND: New ID"));
    const struct {
        qint32 code;
        const char* name;
    } commands[] = {{-1, "No Command"},
                    {12, ""},
                    {133, ""},
                    {106, "Remove Repair"},
                    {55, "Add BuisneesInvestment"},
                    {30, "Get deal payment info."},
                    {191, ""}};
    for (const auto& c : commands)
        EXPECT_EQ(qevClsInternetMsg::commandDisplayString(c.code), QString::fromLatin1(c.name))
            << c.code;
    const struct {
        qint32 provider;
        const char* name;
    } providers[] = {{0, "Client"}, {1, "Local Server"}, {2, "Main Server"}, {3, ""}, {-1, ""}};
    for (const auto& p : providers) {
        msg.setProvider(p.provider);
        EXPECT_EQ(msg.providerDisplayString(), QString::fromLatin1(p.name));
    }
}

TEST(qevClsInternetMsg, AMessageIsReadEvenWhereItsDumpCannotBeWritten)
{
    const QString folder = DataFolder::current().path();
    DataFolder::setCurrent(folder + QStringLiteral("no such folder/"));
    qevClsInternetMsg sent;
    sent.setCommand(191);
    sent.args.Add(QStringLiteral("7"));
    qevClsInternetMsg read;
    EXPECT_NO_THROW(read.FromString(sent.ToString()));
    DataFolder::setCurrent(folder);
    EXPECT_EQ(read.Command(), 191);
}

TEST(qevClsInternetMsg, EveryMessageReadIsDumpedMasked)
{
    const QString dump = DataFolder::current().path() + QStringLiteral("testxml");
    QFile::remove(dump);
    const auto dumped = [&dump] {
        QFile file(dump);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    qevClsInternetMsg first;
    first.setCommand(30);
    qevClsInternetMsg second;
    second.setCommand(191);
    second.args.Add(QStringLiteral("7"));
    qevClsInternetMsg msg;
    msg.FromString(first.ToString());
    EXPECT_EQ(dumped(), first.ToString());
    msg.FromString(second.ToString());
    EXPECT_EQ(dumped(), second.ToString());
    // A text that does not parse leaves the last one read.
    EXPECT_THROW(msg.FromString(QStringLiteral("<qevClsInternetMsg><args>")), RaisedError);
    EXPECT_EQ(dumped(), second.ToString());
    QFile::remove(dump);

    qevClsInternetMsg logOn;
    logOn.setCommand(qevClsInternetMsg::kLogOnCommand);
    logOn.args.Add(QStringLiteral("lot secret"));
    const QString masked = qevClsInternetMsg::maskedForDump(logOn.ToString());
    EXPECT_FALSE(masked.contains(QStringLiteral("lot secret")));
    EXPECT_TRUE(masked.contains(QStringLiteral("<arg>****</arg>")));

    qevClsInternetMsg reply;
    reply.setCommand(191);
    reply.args.Add(QStringLiteral("<qevClsPerson><SSN>123-45-6789</SSN><Password>pw</Password>"
                                  "<lastName>Ray</lastName></qevClsPerson>"));
    const QString record = qevClsInternetMsg::maskedForDump(reply.ToString());
    EXPECT_FALSE(record.contains(QStringLiteral("123-45-6789")));
    EXPECT_FALSE(record.contains(QStringLiteral(">pw&lt;")));
    EXPECT_TRUE(record.contains(QStringLiteral("Ray")));
    EXPECT_EQ(qevClsInternetMsg::maskedForDump(QStringLiteral("<a><ssn>1</ssn><b>2</b></a>")),
              QStringLiteral("<a><ssn>****</ssn><b>2</b></a>"));
}

TEST(qevClsArguments, AddRemoveCopyAndXml)
{
    qevClsArguments list;
    list.Add(QStringLiteral("b"));
    list.Add(QStringLiteral("c"));
    list.Add(QStringLiteral("a"), true);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.texts(), (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b"),
                                                  QStringLiteral("c")}));
    EXPECT_EQ(list.ToString(),
              QStringLiteral("<qevClsArgumentList><qevClsArgument><arg>a</arg></qevClsArgument>"
                             "<qevClsArgument><arg>b</arg></qevClsArgument><qevClsArgument>"
                             "<arg>c</arg></qevClsArgument></qevClsArgumentList>"));
    qevClsArguments read;
    read.Add(QStringLiteral("old"));
    read.FromString(list.ToString());
    EXPECT_EQ(read.texts(), list.texts());
    // The enumeration gives the items themselves, in order.
    std::vector<QString> enumerated;
    for (qevClsArgument* item : list.NewEnum())
        enumerated.push_back(item->arg());
    EXPECT_EQ(enumerated, list.texts());
    EXPECT_EQ(list.NewEnum().first(), &list.item(1));
    list.Remove(2);
    EXPECT_EQ(list.item(2).arg(), QStringLiteral("c"));
    EXPECT_THROW(list.item(0), RaisedError);
    EXPECT_THROW(list.Remove(3), RaisedError);
    read.copy(list);
    EXPECT_EQ(read.texts(), list.texts());
    read.Clear();
    EXPECT_EQ(read.Count(), 0);

    qevClsArgument one(QStringLiteral("x < y"));
    qevClsArgument back;
    back.FromString(one.ToString());
    EXPECT_EQ(back.arg(), QStringLiteral("x < y"));
    EXPECT_EQ(one.ToString(),
              QStringLiteral("<qevClsArgument><arg>x &lt; y</arg></qevClsArgument>"));
}
