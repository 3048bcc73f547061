#pragma once

#include <QString>

class fuvClsContract;
class fuvClsPerson;
class qevClsDeal;
class qevClsPerson;

// Turns a written contract into the note deal that is stored for it: note
// terms, insurance, buyers, itemized and deferred charges, prices and rates,
// the trade-in cars and the sold car. It reads and writes objects only; the
// caller validates and stores the deal.
class fuvClsContractToDeal {
public:
    // location is the current location's id: the selling location and the
    // location of the sold car and of every trade-in car.
    static void fill(qevClsDeal& deal, const fuvClsContract& contract, const QString& location);
    // A contract person as a deal person (names, address, phones, numbers).
    static void copyPerson(const fuvClsPerson& from, qevClsPerson& to);
};
