#pragma once

#include "SalesRows.h"

// Sold cars with their account status and title history, for the queries.
class QueryRows : public SalesRows {
protected:
    struct Car {
        qint64 stock = 1;
        QString vin;
        int year = 2015;
        QDate sold = QDate(2024, 3, 10);
        QString oldId = {};
        qint32 buyer = 0;
    };
    void addCar(const Car& car);
    // A status change of the deal (code ids of tblCodes).
    void addStatus(qint64 stock, int code, const QDate& changed);
    // A title step of the deal (ids of tblTitleTypes and tblTitleTransactions).
    void addTitle(qint64 stock, int type, int transaction, const QDate& due);

private:
    int m_nextHistory = 1;
};
