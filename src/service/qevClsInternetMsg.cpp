#include "service/qevClsInternetMsg.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/fuvModXml.h"
#include "platform/DataFolder.h"

#include <QDomElement>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString kMessageName = QStringLiteral("qevClsInternetMsg");

QDomElement requiredChild(const QDomElement& element, const QString& name)
{
    const QDomElement child = element.firstChildElement(name);
    if (child.isNull())
        throw RaisedError(RaisedError::ObjectNotSet, QStringLiteral("Object variable not set"));
    return child;
}

QString fieldText(const QDomElement& element, const QString& name)
{
    return fuvModXml::nodeText(element, name);
}

const QHash<qint32, QString>& commandNames()
{
    static const QHash<qint32, QString> names = {
        {-1, QStringLiteral("No Command")},
        {0, QStringLiteral("New ID")},
        {1, QStringLiteral("Get SSN")},
        {2, QStringLiteral("Get Deal")},
        {3, QStringLiteral("Close ID")},
        {4, QStringLiteral("Open Check")},
        {5, QStringLiteral("Payment")},
        {6, QStringLiteral("ACK")},
        {7, QStringLiteral("Payment Complete")},
        {8, QStringLiteral("Add Car")},
        {9, QStringLiteral("Way Paid Report")},
        {10, QStringLiteral("Change Status")},
        {11, QStringLiteral("Get RS")},
        {13, QStringLiteral("Add Deal")},
        {14, QStringLiteral("Force Local DB update")},
        {15, QStringLiteral("Update")},
        {16, QStringLiteral("Make Payment")},
        {17, QStringLiteral("Remove ID")},
        {19, QStringLiteral("Transfer car")},
        {20, QStringLiteral("Remove car")},
        {21, QStringLiteral("Force XL update")},
        {22, QStringLiteral("Add Company")},
        {24, QStringLiteral("get car List")},
        {25, QStringLiteral("get deal List")},
        {26, QStringLiteral("Edit Deal")},
        {27, QStringLiteral("Get document")},
        {28, QStringLiteral("Update System ID")},
        {29, QStringLiteral("Add Doc")},
        {30, QStringLiteral("Get deal payment info.")},
        {31, QStringLiteral("Unlock Table")},
        {32, QStringLiteral("Add Deposits")},
        {33, QStringLiteral("Get Deposit List")},
        {34, QStringLiteral("Transfer Deposit")},
        {35, QStringLiteral("Remove deposit")},
        {36, QStringLiteral("Get MiscTAble")},
        {37, QStringLiteral("Add misc charge")},
        {39, QStringLiteral("Schedule Misc Charge")},
        {40, QStringLiteral("Remove Payment")},
        {41, QStringLiteral("Add cashed check")},
        {42, QStringLiteral("Add bank deposit")},
        {43, QStringLiteral("Load existing bank deposit")},
        {44, QStringLiteral("Remove Last bank deposit")},
        {45, QStringLiteral("Get Bank Deposit List")},
        {46, QStringLiteral("Add Repair")},
        {47, QStringLiteral("Find Last Payment")},
        {48, QStringLiteral("Add transaction For")},
        {49, QStringLiteral("Add Person")},
        {50, QStringLiteral("Add transaction")},
        {51, QStringLiteral("Get transaction List")},
        {55, QStringLiteral("Add BuisneesInvestment")},
        {56, QStringLiteral("Remove Buisness Investment")},
        {57, QStringLiteral("Get Buisness Investment List")},
        {58, QStringLiteral("Get Location Report")},
        {59, QStringLiteral("Add Bank Fee")},
        {106, QStringLiteral("Remove Repair")},
    };
    return names;
}

} // namespace

QString qevClsInternetMsg::toDisplayString() const
{
    return QStringLiteral("LOCATION ") + m_location + QStringLiteral(" PROVIDER: ") +
           providerDisplayString() + QStringLiteral(" ID: ") + QString::number(m_id) +
           QStringLiteral(" COMMAND: ") + commandDisplayString();
}

QString qevClsInternetMsg::providerDisplayString() const
{
    switch (m_provider) {
    case Client:
        return QStringLiteral("Client");
    case LocalServer:
        return QStringLiteral("Local Server");
    case MainServer:
        return QStringLiteral("Main Server");
    default:
        return {};
    }
}

QString qevClsInternetMsg::commandDisplayString() const
{
    return commandDisplayString(m_command);
}

QString qevClsInternetMsg::commandDisplayString(qint32 command)
{
    return commandNames().value(command);
}

QDomElement qevClsInternetMsg::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::sharedDocument().createElement(elementName);
    element.appendChild(
        args.ExportElements(QStringLiteral("args"), QStringLiteral("qevClsArgument")));
    element.appendChild(
        errmsgs.ExportElements(QStringLiteral("errors"), QStringLiteral("qevClsErrorMsg")));
    const auto number = [&](const QString& name, qint32 value) {
        element.appendChild(fuvModXml::newTextElement(name, QString::number(value)));
    };
    number(QStringLiteral("provider"), m_provider);
    number(QStringLiteral("clientID"), m_clientId);
    number(QStringLiteral("id"), m_id);
    number(QStringLiteral("Command"), m_command);
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("location"), m_location));
    number(QStringLiteral("EmployeeID"), m_employeeId);
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("permLocId"), m_permLocId));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("pending"), m_pending));
    return element;
}

void qevClsInternetMsg::ImportElement(const QDomElement& element)
{
    if (element.isNull())
        throw RaisedError(RaisedError::ObjectNotSet, QStringLiteral("Object variable not set"));
    args.ImportElements(requiredChild(element, QStringLiteral("args")));
    errmsgs.ImportElements(requiredChild(element, QStringLiteral("errors")));
    m_provider = ValueText::toInteger(fieldText(element, QStringLiteral("provider")));
    m_clientId = ValueText::toLong(fieldText(element, QStringLiteral("clientID")));
    m_id = ValueText::toLong(fieldText(element, QStringLiteral("id")));
    m_command = ValueText::toInteger(fieldText(element, QStringLiteral("Command")));
    m_location = fieldText(element, QStringLiteral("location"));
    m_employeeId = ValueText::toLong(fieldText(element, QStringLiteral("EmployeeID")));
    m_permLocId = fieldText(element, QStringLiteral("permLocId"));
    m_pending = fieldText(element, QStringLiteral("pending"));
}

QString qevClsInternetMsg::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(kMessageName));
}

void qevClsInternetMsg::FromString(const QString& tStr)
{
    ImportElement(fuvModXml::elementFromString(tStr));
    // The file always holds the last message read, for whoever looks into a
    // desk's exchange; it sits in the data folder, never beside the program,
    // and never holds a secret. It is an aid only: a folder it cannot be
    // written to leaves the message read all the same.
    QSaveFile dump(DataFolder::current().path() + QStringLiteral("testxml"));
    const QByteArray bytes = Windows1252::fromUnicode(maskedForDump(tStr));
    if (dump.open(QIODevice::WriteOnly) && dump.write(bytes) == bytes.size())
        dump.commit();
}

QString qevClsInternetMsg::maskedForDump(const QString& text)
{
    QString masked = text;
    // Records travel inside arguments as escaped XML, so both the plain and
    // the escaped form of an element are masked.
    static const QRegularExpression plain(
        QStringLiteral("<([A-Za-z_]*(?:password|pwd|ssn)[A-Za-z0-9_]*)>[^<]*</\\1>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression escaped(
        QStringLiteral("&lt;([A-Za-z_]*(?:password|pwd|ssn)[A-Za-z0-9_]*)&gt;.*?&lt;/\\1&gt;"),
        QRegularExpression::CaseInsensitiveOption);
    masked.replace(plain, QStringLiteral("<\\1>****</\\1>"));
    masked.replace(escaped, QStringLiteral("&lt;\\1&gt;****&lt;/\\1&gt;"));
    static const QRegularExpression logOn(QStringLiteral("<Command>\\s*(?:89|90)\\s*</Command>"));
    if (masked.contains(logOn)) {
        static const QRegularExpression argText(QStringLiteral("<arg>[^<]*</arg>"));
        masked.replace(argText, QStringLiteral("<arg>****</arg>"));
    }
    return masked;
}
