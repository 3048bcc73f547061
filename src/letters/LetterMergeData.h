#pragma once

#include <QDate>
#include <QHash>
#include <QString>

// Everything a letter's merge fields may show: the account's row of the
// vehicle and deal search (none for a blank form), the values the caller of
// the print window handed it, the dealership's location and the two options.
struct LetterMergeData {
    struct Extras {
        QString checkNo;
        QString checkAmount;
        QString transactionDate;
        QString nsfCharge;
        QDate dueDate;
        QDate nextDueDate;
        double dueAmount = 0;
        double nextDueAmount = 0;
    };
    struct Company {
        QString name;
        QString street;
        QString city;
        QString state;
        QString zip;
        QString phone;
    };

    // The account's columns by lower-case name, as the letter shows them;
    // empty when there is no row.
    QHash<QString, QString> account;
    bool hasAccount = false;
    // False for a vehicle row without a buyer.
    bool hasBuyer = true;
    Extras extras;
    // Absent when the current location's row cannot be read.
    bool hasCompany = false;
    Company company;
    QString option1;
    QString option2;
    QDate today = QDate::currentDate();
};
