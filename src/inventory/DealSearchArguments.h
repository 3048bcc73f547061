#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The values of one deal search, in the order the facade's getDealList takes
// them (the error list first and the progress bar last are not here). Unset:
// an empty text, a year of 0, false, and the empty date.
struct DealSearchArguments {
    QString location;
    QString Vin;
    QString Make;
    QString Model;
    qint16 Year = 0;
    QString Plates;
    QString color;
    QString body;
    QDate soldBefore = EmptyDates::noDate();
    QDate soldAfter = EmptyDates::noDate();
    QDate boughtBefore = EmptyDates::noDate();
    QDate boughtAfter = EmptyDates::noDate();
    QString IndividualSource;
    QString DealerSource;
    QString auctionSource;
    bool inInventory = false;
    bool isSold = false;
    QString ExcelID;
    bool showCurrent = true;
    QString BuyerFirstName;
    QString BuyerLastName;
    bool ignoreZero = false;
    bool showNoteDealsOnly = false;
    bool isTradeIn = false;
    bool lessThan10SinceRepo = false;
    bool noTitle = false;
    bool unTransfered = false;
    bool upForRepo = false;
    bool withLoanPrincipal = false;
    bool isOpen = false;
    bool useAllColors = false;
    QString Feature;
    QString DealType;
    bool hasDeposit = false;
    QString buyer;
    bool fillTradeIN = false;
    bool giveBack = false;
};
