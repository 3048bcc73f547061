#pragma once

#include "deal/qevClsAccountTable.h"

// Reaches the note's private queries that the tests check on their own.
class qevClsAccountTableTestPeer {
public:
    static double sumPaymentsBetween(const qevClsAccountTable& note, qint32 n)
    {
        return note.sumPaymentsBetween(n);
    }
    static qint32 lookupFrequencyID(const qevClsAccountTable& note, qint16 paymentsPerYear)
    {
        return note.lookupFrequencyID(paymentsPerYear);
    }
};
