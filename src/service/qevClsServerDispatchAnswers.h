#pragma once

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "service/ServerArgumentReader.h"
#include "service/qevClsInternetMsg.h"
#include "service/qevClsVoreClient.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class qevClsMainServer;
class qevClsTransaction;

// The server's answers of qevClsServerDispatch, shared by its files: each
// file builds the answers of one area (reports and lists, accounting,
// payments and deals, reference records, the workstation operations).
namespace qevClsServerDispatchParts {

using Msg = qevClsInternetMsg;
// Fills the reply from the request; the facade's errors go into errors.
using Answer = std::function<bool(const Msg& request, Msg& reply, qevClsErrorMsgs& errors)>;

// Every argument goes through the one reader, which names the argument it
// cannot read (ServerArgumentReader).
inline QString arg(const Msg& request, qint32 position)
{
    return ServerArgumentReader::text(request, position);
}

inline qint32 longArg(const Msg& request, qint32 position)
{
    return ServerArgumentReader::whole(request, position);
}

inline double amountArg(const Msg& request, qint32 position)
{
    return ServerArgumentReader::amount(request, position);
}

inline QDate dateArg(const Msg& request, qint32 position)
{
    return ServerArgumentReader::date(request, position);
}

inline bool flagArg(const Msg& request, qint32 position)
{
    return ServerArgumentReader::flag(request, position);
}

template <typename Record>
void recordArg(const Msg& request, qint32 position, Record& record)
{
    ServerArgumentReader::record(request, position, record);
}

// A record the request stores, held to its own class's checks.
template <typename Record>
void storedArg(const Msg& request, qint32 position, Record& record)
{
    ServerArgumentReader::storable(request, position, record);
}

inline QString money(double value)
{
    return ValueText::fromDouble(value);
}

// The record goes back only when the facade did the work.
template <typename Record>
bool givenIfDone(bool done, const Record& record, Msg& reply)
{
    if (done)
        reply.args.Add(record.ToString());
    return done;
}

// The record goes back whatever the facade did: the list as it stands
// after a save, refused or not.
template <typename Record>
bool givenAnyway(bool done, const Record& record, Msg& reply)
{
    reply.args.Add(record.ToString());
    return done;
}

// A list goes back as its text whatever it holds; the facade's reasons go
// with it and make the answer a refusal.
template <typename List>
bool givenWithReasons(const List& list, Msg& reply, const qevClsErrorMsgs& errors)
{
    reply.args.Add(list->ToString());
    return errors.Count() == 0;
}

class Answers {
public:
    // Stores what a request creates once for each permanent id it carries:
    // one sent again is refused, and a failed store leaves no id behind.
    static bool storedOnce(const Msg& q, qevClsErrorMsgs& e, const std::function<bool()>& store);
    Answers(qevClsMainServer& server, qevClsVoreClient& facade) : m_server(server), m_facade(facade)
    {}

    std::map<QString, Answer> all();

private:
    // A record read from argument 1 and handed to the facade operation for
    // the acting employee (stored, or removed); one to be stored is first
    // held to its own class's checks.
    enum class Checks { Read, Stored };
    template <typename Record>
    void addStore(std::map<QString, Answer>& answers, const char* name,
                  bool (qevClsVoreClient::*store)(qint32, Record&, qevClsErrorMsgs&),
                  Checks checks = Checks::Read)
    {
        answers[QString::fromLatin1(name)] = [this, store, checks](auto& q, auto&, auto& e) {
            Record record;
            if (checks == Checks::Stored)
                storedArg(q, 1, record);
            else
                recordArg(q, 1, record);
            return (m_facade.*store)(q.EmployeeID(), record, e);
        };
    }

    // A report travels as its text: the settings the caller filled in go
    // out, the computed report comes back in the same form.
    template <typename Report>
    void addReport(std::map<QString, Answer>& answers, const char* name,
                   bool (qevClsVoreClient::*compute)(qint32, Report&, qevClsErrorMsgs&) const)
    {
        answers[QString::fromLatin1(name)] = [this, compute](auto& q, auto& r, auto& e) {
            Report report;
            recordArg(q, 1, report);
            return givenIfDone((m_facade.*compute)(q.EmployeeID(), report, e), report, r);
        };
    }

    template <typename List>
    static bool compared(const std::shared_ptr<List>& list, Msg& r)
    {
        if (!list)
            return false;
        r.args.Add(list->ToString());
        return true;
    }

    // qevClsServerDispatchReports.cpp
    void addReports(std::map<QString, Answer>& answers);
    void addLists(std::map<QString, Answer>& answers);
    void addSearches(std::map<QString, Answer>& answers);

    // qevClsServerDispatchAccounting.cpp
    void addLoads(std::map<QString, Answer>& answers);
    static bool transaction(const std::unique_ptr<qevClsTransaction>& loaded, Msg& r,
                            const qevClsErrorMsgs& e);
    void addMiscCharges(std::map<QString, Answer>& answers);
    void addChecks(std::map<QString, Answer>& answers);
    void addDeposits(std::map<QString, Answer>& answers);
    void addFees(std::map<QString, Answer>& answers);
    void addQuickBooks(std::map<QString, Answer>& answers);

    // qevClsServerDispatchPayments.cpp
    void addRecords(std::map<QString, Answer>& answers);
    void addPaymentRemoval(std::map<QString, Answer>& answers);
    void addSettings(std::map<QString, Answer>& answers);
    bool unlockBuyerRows(qint32 stockNumber, qevClsErrorMsgs& e);
    bool lateInfo(const Msg& q, Msg& r, qevClsErrorMsgs& e);
    bool owedForDeal(const Msg& q, Msg& r, qevClsErrorMsgs& e);
    bool payment(const Msg& q, Msg& r, qevClsErrorMsgs& e);
    bool paymentRemoval(const Msg& q, Msg& r, qevClsErrorMsgs& e);

    // qevClsServerDispatchReference.cpp
    void addReferenceRecords(std::map<QString, Answer>& answers);
    void addStockAndReference(std::map<QString, Answer>& answers);
    void addNotes(std::map<QString, Answer>& answers);

    // qevClsServerDispatchWorkstation.cpp
    void addWorkstationSteps(std::map<QString, Answer>& answers);

    qevClsMainServer& m_server;
    qevClsVoreClient& m_facade;
};

} // namespace qevClsServerDispatchParts
