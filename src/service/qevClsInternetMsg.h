#pragma once

#include "common/qevClsErrorMsgs.h"
#include "service/qevClsArguments.h"

#include <QString>
#include <QtGlobal>

class QDomElement;

// One message between the networked client and a server: a command code, a
// session id, the sending location, the employee, text arguments and the
// error messages of a refusal. It travels as XML (ToString / FromString).
class qevClsInternetMsg {
public:
    // Kinds of sender.
    enum Provider : qint32 { Client = 0, LocalServer = 1, MainServer = 2 };

    // The public lists of the message, owned by it.
    qevClsErrorMsgs errmsgs;
    qevClsArguments args;

    qint32 id() const { return m_id; }
    void setId(qint32 value) { m_id = value; }
    qint32 Command() const { return m_command; }
    void setCommand(qint32 value) { m_command = value; }
    qint32 provider() const { return m_provider; }
    void setProvider(qint32 value) { m_provider = value; }
    qint32 clientID() const { return m_clientId; }
    void setClientID(qint32 value) { m_clientId = value; }
    const QString& location() const { return m_location; }
    void setLocation(const QString& value) { m_location = value; }
    qint32 transactionNumber() const { return m_transactionNumber; }
    void setTransactionNumber(qint32 value) { m_transactionNumber = value; }
    qint32 EmployeeID() const { return m_employeeId; }
    void setEmployeeID(qint32 value) { m_employeeId = value; }
    const QString& permLocID() const { return m_permLocId; }
    void setPermLocID(const QString& value) { m_permLocId = value; }
    float timeForAction() const { return m_timeForAction; }
    void setTimeForAction(float value) { m_timeForAction = value; }
    qint16 numberPrinted() const { return m_numberPrinted; }
    void setNumberPrinted(qint16 value) { m_numberPrinted = value; }
    qint16 nextNumToPrint() const { return m_nextNumToPrint; }
    void setNextNumToPrint(qint16 value) { m_nextNumToPrint = value; }
    const QString& serverPendingTransactionID() const { return m_pending; }
    void setServerPendingTransactionID(const QString& value) { m_pending = value; }

    // "LOCATION 3 PROVIDER: Client ID: 12 COMMAND: New ID".
    QString toDisplayString() const;
    QString providerDisplayString() const;
    QString commandDisplayString() const;
    static QString commandDisplayString(qint32 command);

    QDomElement ExportElement(const QString& elementName) const;
    // Reads every carried field; a missing field reads as "0". Raises
    // RaisedError for a null element, a missing "args" or "errors" child
    // (ObjectNotSet), a number that is not one (TypeMismatch) or out of
    // range (Overflow).
    void ImportElement(const QDomElement& element);
    // The element "qevClsInternetMsg" as XML text, without a declaration.
    QString ToString() const;
    // Parses and imports the text; with "/Debug" on the command line the
    // text parsed last is kept in the file "testxml" of the data folder,
    // passwords and social security numbers masked.
    void FromString(const QString& tStr);

    // The text as the debug dump keeps it: the log-on message's password
    // and every element named for a password or a social security number
    // (also inside records carried as argument text) replaced by "****".
    static QString maskedForDump(const QString& text);
    // The command code of the log-on message, whose one argument is the
    // location's password.
    static constexpr qint32 kLogOnCommand = 89;
    // The command code of the employee log-on that follows it on every new
    // connection: the employee's id, password and the desk's own token.
    static constexpr qint32 kEmployeeLogOnCommand = 90;

private:
    qint32 m_id = -1;
    qint32 m_command = -1;
    qint32 m_provider = Client;
    qint32 m_clientId = -1;
    QString m_location;
    qint32 m_transactionNumber = 0;
    qint32 m_employeeId = 0;
    QString m_permLocId;
    float m_timeForAction = 0;
    qint16 m_numberPrinted = 1;
    qint16 m_nextNumToPrint = 1;
    QString m_pending;
};
