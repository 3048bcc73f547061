#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// Every operation of the networked client as one row: which command it
// sends, its arguments in order, where it goes, how long it waits, which
// departures from the common request it takes and how its reply is judged.
// The client, the server's dispatch and the tests all read this one table.
class qevClsRequestTable {
public:
    enum class Server { None, Main, Local };

    // How argument 1 of the reply is judged.
    enum class Reading {
        True,     // only exactly "True" is acceptance
        NotFalse, // only exactly "False" is a refusal
        Errors,   // accepted when the reply's error list is empty
        Data,     // argument 1 is the data itself, read whatever the reply's messages say
    };

    // Departures from the common request.
    enum Variant : unsigned {
        BalancePrompt = 1U << 0,     // the time-out prompt speaks of the account balance
        DisconnectFalse = 1U << 1,   // the connection stays open after the reply
        LocalServer = 1U << 2,       // goes to the current location's server
        NoSessionRequest = 1U << 3,  // sends the session held in lockedID
        KeepsLock = 1U << 4,         // leaves a session in lockedID for the requests after it
        CreatesRecord = 1U << 5,     // carries a new permanent id
        StampFirst = 1U << 6,        // ... drawn before the session request
        NoEmployee = 1U << 7,        // the Parts send no employee
        FailureMessage = 1U << 8,    // adds its own message when the exchange fails
        ErrorsAlwaysTaken = 1U << 9, // the reply's errors replace the caller's on every outcome
        ListRequest = 1U << 10,      // answers a list read from argument 1
        ReturnsRecords = 1U << 11,   // later arguments carry records to rebuild
        // The rows it names by id belong to no location: the chart of
        // accounts, the reference lists, the parties, the dealership's own
        // investments, fees and bank deposits. Every other row a request
        // names by id stands at a location (qevClsServerStoredRows).
        NoLocationRows = 1U << 12,
        EmployeeMinusOne = 1U << 13, // names employee -1, whoever asks
        LeavesIds = 1U << 14,        // currentIDFromServer stays as it was after the reply
    };

    struct Row {
        QString operation;
        qint32 command = -1; // -1: nothing is sent
        QStringList arguments;
        Server server = Server::Main;
        float wait = 15;
        Reading reading = Reading::True;
        unsigned variants = 0;

        bool has(Variant variant) const { return (variants & variant) != 0; }
        // Whether the request changes data: the server then asks for a
        // current employee with the right the facade checks.
        bool writes() const;
    };

    static const std::vector<Row>& rows();
    // The row of an operation or of a command; none when there is no such row.
    static const Row* byOperation(const QString& operation);
    static const Row* byCommand(qint32 command);
    // Whether argument 1 of a reply is acceptance for that row: a missing
    // verdict is always a refusal; data is an answer whatever it holds.
    static bool accepted(const Row& row, const QStringList& replyArguments, bool replyHasErrors);
};
