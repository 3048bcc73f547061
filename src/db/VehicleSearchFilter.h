#pragma once

#include <QString>

// The filters of the vehicle and deal search over Main. Every filter starts
// unset; only the set ones become conditions.
struct VehicleSearchFilter {
    int modelYear = 0; // 0 = unset
    QString body;      // "*" and "?" keep their wildcard meaning
    QString make;
    QString model;
    QString licensePlate;   // "??????" counts as unset
    QString vin;            // matches the end of the VIN
    qint64 stockNumber = 0; // 0 = unset; -1 matches nothing
    QString location;
    bool soldOnly = false;
    bool unsoldOnly = false;
    QString buyerFirstName; // contained anywhere
    QString buyerLastName;  // contained anywhere
    bool repossessedOnly = false;
    bool inactiveOnly = false;
    bool withoutTitleOnly = false;
    QString sortColumn; // a column of Main, optionally followed by ASC or DESC
    bool sortDescending = false;
    QString insuranceStatus;
    QString columnList; // comma-separated columns of Main; empty = all
    QString dealType;
    QString noteStatus;
};
