#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class qevClsInternetMsg;

// Which location's data a request reaches. A desk is logged on for one
// location; unless its employee may see every location (the Administration
// privilege), it may name only that location and the stock numbers whose
// deal stands there. What a request names is read from every argument that
// can name it: a stock number (alone, or inside a deal, a deal list, a
// payment group, a repair bill, a document, a register transaction, a
// pending check, a refund's transaction, a labour entry or a car, or as a
// list's filter), a VIN (by its latest deal), or a location (a list's, a
// deposit's, a deal's, a cashed check's, where a car is sent or taken in).
// An empty location, which the lists take as "every location", is another
// location too; an empty destination changes nothing. A row a request
// names by its id (a check, a deposit, a journal entry, a payment group, a
// repair, a comment, ...) is judged where it stands as stored, never by
// the desk's copy of it (qevClsServerStoredRows). Requests that name
// neither (the whole-dealership reports) are left to the employee's
// privileges.
class qevClsServerLocationScope {
public:
    static const QString kRefusal;

    // Whether a desk of the location, whose employee may not see every
    // location, may send the request.
    static bool allows(const qevClsInternetMsg& request, const QString& location);
    // Whether the reply hands out only the location's stored rows (a check
    // found next to another may stand elsewhere).
    static bool allowsReply(const qevClsInternetMsg& request, const qevClsInternetMsg& reply,
                            const QString& location);

private:
    // What a request's arguments name.
    struct Named {
        std::vector<qint32> stockNumbers;
        QStringList locations;    // must be the desk's own
        QStringList destinations; // the desk's own, or empty
        QStringList vins;
    };
    static Named namedBy(const qevClsInternetMsg& request);
    static void readNamedArgument(const QString& name, const QString& text, Named& named);
    static void readRecordArgument(const QString& name, const QString& text, Named& named);
    static void readFurtherArguments(const qevClsInternetMsg& request, Named& named);
    static bool isLocationArgument(const QString& name, const QString& text);
    static bool standsAt(qint32 stockNumber, const QString& location);
    static bool vinStandsAt(const QString& vin, const QString& location);
};
