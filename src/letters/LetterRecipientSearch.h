#pragma once

#include "db/VehicleSearchFilter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class Recordset;

// The search of the letter recipient chooser: which columns of the vehicle
// and deal search it offers and lists, and which of its criteria narrow the
// rows. Each criterion that is filled becomes a bound condition of the
// search over Main; the columns listed are checked against Main's own.
class LetterRecipientSearch {
public:
    struct Criteria {
        QString stockNumber;
        QString vin;
        QString vin6;
        QString plates;
        QString color;
        QString make;
        QString model;
        QString body;
        QString year;
        QString fromAuction;
        QString fromDealer;
        QString firstName;
        QString lastName;
        QString location;
        bool soldOnly = false;
        bool inInventoryOnly = false;
    };

    // The first buyer's columns, written "tblBuyer1." in a select list.
    static const QStringList& buyerColumns();
    static const QStringList& defaultColumns();
    // Main's columns as the chooser lists them: a name that begins with
    // "tbl" loses everything up to its first "."; each name once.
    static QStringList offeredColumns(const QStringList& mainColumns);
    static QString selectList(const QStringList& columns);
    static VehicleSearchFilter filterOf(const Criteria& criteria, const QStringList& columns);
    // The rows found; null when the search cannot run.
    static std::unique_ptr<Recordset> search(const Criteria& criteria, const QStringList& columns);
    // The leading digits of a text as a number; 0 without any.
    static qint32 leadingStockNumber(const QString& text);
    // The rows of the set, counted by reading through them.
    static int rowCount(Recordset& rows);
};
