#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The filters and load options of a deal search. A text filter is unset when
// empty, a date when it equals noDate(), a flag when off, the year when 0.
struct qevClsDealListFilter {
    // The date that means "no date filter" (a time of day makes it a filter).
    static QDateTime noDate() { return QDateTime(QDate(1900, 1, 1), QTime(0, 0)); }

    // Load options.
    bool loadMiscPayment = false;
    bool fillTradeIN = false;
    bool withPrincipalBal = false;
    bool clientInfoOnly = false;

    // View choice and search modes.
    bool useAllColor = false;
    bool onlyCurrentDeals = true;
    bool giveBackToCust = false;
    bool hasDeposit = false;

    // Flags.
    bool isOpen = false;
    bool withUntransferedTitle = false;
    bool withNoTitle = false;
    bool LessThan10DaysAfterRepo = false;
    bool InactiveStatus = false;
    bool isTradeIn = false;
    bool ignoreStockZero = false;
    bool isSold = false;
    bool inInventory = false;

    // Texts.
    QString boughtBy;
    QString Feature;
    QString BuyerFirstName;
    QString BuyerLastName;
    QString Company;
    QString buyer;
    QString body;
    QString auctionSource;
    QString IndividualSource;
    QString DealerSource;
    QString location;
    QString ExcelID;
    QString DealType;
    QString Vin;
    QString Plates;
    QString Model;
    QString Make;
    QString color;

    // Dates.
    QDateTime boughtAfter = noDate();
    QDateTime boughtBefore = noDate();
    QDateTime soldAfter = noDate();
    QDateTime soldBefore = noDate();

    qint16 Year = 0;

    // Whether the search reads the view with one row per colour and feature.
    bool readsAllColors() const { return !color.isEmpty() || !Feature.isEmpty() || useAllColor; }
};
