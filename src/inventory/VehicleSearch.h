#pragma once

#include "inventory/DealSearchArguments.h"

#include <QDate>
#include <QString>
#include <vector>

class qevClsDealList;

// What the find-vehicle window's search reads: the criteria the user typed
// and the hidden options its caller set. Turns them into the deal search's
// arguments and tells an unlimited search.
class VehicleSearch {
public:
    // The criteria as the window's boxes show them.
    struct Criteria {
        QString location; // the box's text; "Any" for every location
        QString vinText;  // with "_" in the positions not typed
        QString excelId;
        qint16 year = 0; // 0 while the year box shows no text
        QString make;
        QString model;
        QString body;
        QString color;
        QString platesText;
        QString feature;
        QString ownershipText; // "Any" when nothing limits it
        int ownershipIndex = -1;
        QString buyerFirstName;
        QString buyerLastName;
        bool allPurchaseDates = true;
        QDate purchasedAfter = EmptyDates::noDate();
        QDate purchasedBefore = EmptyDates::noDate();
        bool allSaleDates = true;
        QDate soldAfter = EmptyDates::noDate();
        QDate soldBefore = EmptyDates::noDate();
        QString auction;
        QString dealer;
        QString individualLastName;
        QString buyerEmployee;
    };

    // The hidden options and "What To Show" boxes a caller sets; the values
    // are those of a freshly loaded window.
    struct Options {
        bool optRetail = false;
        bool optNote = false;
        bool optShowNoteDealsOnly = false;
        bool optShowCurrent = true;
        bool optIngnore0 = false;
        bool optGiveBackToCust = false;
        bool optUseAllColors = false;
        bool optActiveOrNotSold = false;
        // One group: at most one is set.
        bool optTradeIn = false;
        bool optLess10Repo = false;
        bool optNoTitle = false;
        bool optUntransfered = false;
        bool optupForRepo = false;
        bool optLoanPrincipal = false;
        bool chkFillTradeIn = false;
        bool chkShowSellPrice = false;
        // What To Show.
        bool chkCarBuyer = false;
        bool chkDateSold = false;
        bool chkDealType = false;
        bool chkBuyDate = false;
        bool chkEnableInsurance = false;
        bool chkEnableSource = false;
        bool chkEnablePurchasePrice = false;
        bool chkSource = false;
        bool chkCarInfo = true;
        bool chkStatus = true;
        bool chkMnu = false;
        bool chkInsurance = false;
        bool chkTitle = false;
        bool chkDebtAtPurchaseTime = false;
        bool chkPurchasePrice = false;
        bool chkStockNum = true;
        bool chkBuyer = true;
    };

    // Ownership items.
    static constexpr int inInventoryItem = 1;
    static constexpr int soldItem = 2;

    static DealSearchArguments arguments(const Criteria& criteria, const Options& options,
                                         qint32 action);
    // True when nothing limits the search (the other hidden options do not
    // count).
    static bool isUnlimited(const Criteria& criteria, const Options& options);
    static QString warningText();
    static QString warningTitle() { return QStringLiteral("Warning!"); }
    static QString noRecordsText();
    static QString noRecordsTitle() { return QStringLiteral("Please Try Again"); }

    // The column of each "What To Show" box, in the order the search applies
    // them (the box, then its column switch of the deal list).
    struct ColumnBox {
        bool Options::*box;
        qint32 column;
        const char* menuItem;
    };
    static const std::vector<ColumnBox>& columnBoxes();
};
