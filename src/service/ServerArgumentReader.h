#pragma once

#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "service/qevClsInternetMsg.h"

#include <QDate>
#include <QString>
#include <concepts>

class qevClsDealer;
class qevClsEmployee;
class qevClsTransaction;
class qevClsTransactionList;

// How the server reads the arguments of a request: each one is read and
// checked before anything is stored, and one it cannot read raises a
// RaisedError whose text names the argument and the operation, which the
// desk gets as its error reply. Nothing of the desk's own text goes back.
class ServerArgumentReader {
public:
    // The largest amount the money columns hold.
    static constexpr double kLargestAmount = 922337203685477.0;

    static QString text(const qevClsInternetMsg& request, qint32 position);
    // A whole number that fits 32 bits.
    static qint32 whole(const qevClsInternetMsg& request, qint32 position);
    // A whole number that fits 16 bits.
    static qint16 smallWhole(const qevClsInternetMsg& request, qint32 position);
    // A finite amount within what the books hold.
    static double amount(const qevClsInternetMsg& request, qint32 position);
    static QDate date(const qevClsInternetMsg& request, qint32 position);
    static bool flag(const qevClsInternetMsg& request, qint32 position);
    // A name that is not empty and not longer than the limit.
    static QString name(const qevClsInternetMsg& request, qint32 position, int limit);
    // The id of a stored row, or -1 for a new one.
    static qint32 key(const qevClsInternetMsg& request, qint32 position);

    // The record of the argument: its text must be the record's own XML
    // form (the element the record writes) and every value in it readable.
    template <typename Record>
    static void record(const qevClsInternetMsg& request, qint32 position, Record& read)
    {
        const QString given = text(request, position);
        // The element a record of the kind writes, where it writes one alone.
        QString form;
        if constexpr (requires(const Record& r) { r.ToString(); })
            form = Record().ToString();
        requireElement(request, position, given, form);
        try {
            read.FromString(given);
        } catch (const RaisedError& failure) {
            throw refusal(request, position, failure.description());
        }
        checkRecord(request, position, read);
    }

    // The record to be stored: read as above, then held to the checks its
    // own class makes before a window stores it (verifyClass), where it has
    // them; their messages are the refusal.
    template <typename Record>
    static void storable(const qevClsInternetMsg& request, qint32 position, Record& read)
    {
        record(request, position, read);
        if constexpr (requires(Record & r, qevClsErrorMsgs & e) {
                          {
                              r.verifyClass(e)
                              } -> std::same_as<bool>;
                      }) {
            qevClsErrorMsgs problems;
            if (!read.verifyClass(problems))
                throw refusal(request, position, problems.Display().trimmed());
        }
    }

    // The error naming the argument of the request.
    static RaisedError refusal(const qevClsInternetMsg& request, qint32 position,
                               const QString& why);

private:
    static void requireElement(const qevClsInternetMsg& request, qint32 position,
                               const QString& given, const QString& expectedForm);
    // What the register asks of a check before it stores one: its account,
    // its date and amounts the books hold.
    static void checkRecord(const qevClsInternetMsg& request, qint32 position,
                            const qevClsTransaction& check);
    static void checkRecord(const qevClsInternetMsg& request, qint32 position,
                            const qevClsTransactionList& checks);
    // An employee's password comes as its stored form only: empty or a
    // salted hash, never a password in plain text.
    static void checkRecord(const qevClsInternetMsg& request, qint32 position,
                            const qevClsEmployee& employee);
    // A location's password likewise.
    static void checkRecord(const qevClsInternetMsg& request, qint32 position,
                            const qevClsDealer& location);
    static void requireStoredForm(const qevClsInternetMsg& request, qint32 position,
                                  const QString& password);
    template <typename Record>
    static void checkRecord(const qevClsInternetMsg&, qint32, const Record&)
    {}
};
