#pragma once

#include <QString>

// One row of the title query, filled once when the row is read.
class fuvClsTitleQueryItem {
public:
    QString TitleType;
    QString Transaction;
    QString DateToBeCompleted;
    QString OldSystemId;
    QString YearOfVehicle;
    QString Model;
    QString Vin;
    QString BuyerLastName;
    QString BuyerFirstName;
};
