#pragma once

#include <QString>
#include <optional>

class qevClsInternetMsg;

// Which location's data a request reaches. A desk is logged on for one
// location; unless its employee may see every location (the Administration
// privilege), it may name only that location and the stock numbers whose
// deal stands there. What a request names is read from the arguments its
// row of the request table names: a stock number (alone, or inside a deal,
// a payment group, a repair bill or a document), or a location. An empty
// location, which the lists take as "every location", is another location
// too. Requests that name neither (the whole-dealership reports) are left to
// the employee's privileges.
class qevClsServerLocationScope {
public:
    static const QString kRefusal;

    // Whether a desk of the location, whose employee may not see every
    // location, may send the request.
    static bool allows(const qevClsInternetMsg& request, const QString& location);

private:
    // The stock number an argument of that name carries, none when it
    // names no stock number.
    static std::optional<qint32> stockNumberIn(const QString& name, const QString& text);
    static bool isLocationArgument(const QString& name, const QString& text);
    static bool standsAt(qint32 stockNumber, const QString& location);
};
