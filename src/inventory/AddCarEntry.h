#pragma once

#include <QDate>
#include <QString>
#include <optional>

class qevClsErrorMsgs;
class qevClsTitle;

// The rules of taking a bought car into inventory that the add-car window
// applies to what the clerk typed: the model-year completion, the diesel
// surcharge rate, the plate warning and the first title entry.
class AddCarEntry {
public:
    // A typed model year completed: up to 49 into the 2000s, 50 to 99 into
    // the 1900s, 100 to 1899 the current year; 1900 and later as typed.
    static int completedYear(int typed, int currentYear);
    // The rate text the surcharge box offers for a model year.
    static QString surchargeText(int year);
    // The rate text leaving the year box sets: the year's rate while the
    // surcharge is ticked, else "2.5".
    static QString surchargeText(int year, bool ticked);
    // The surcharge rate stored with the car, from the rate text whether the
    // surcharge is ticked or not: a fraction up to 0.99, else a percent.
    // None when the text is no number.
    static std::optional<double> surchargeRate(const QString& rateText);
    // Adds "License plate contains a I" / "... a O" for a plate holding them.
    static void plateWarnings(const QString& plate, qevClsErrorMsgs& warnings);
    // The title entry of a car taken in today: "No Title" is due in 6 days
    // under transaction 0, any other type is in at once under transaction 1.
    // An empty title type leaves everything but the entry date alone.
    static void fillTitleIn(qevClsTitle& title, qint64 titleTypeId, const QDate& today);
    // The message that stops a commit while no account carries posting role 1.
    static QString noInventoryAccountMessage();
    // Adds that message when no account carries the inventory-asset role.
    static void checkInventoryAccount(qevClsErrorMsgs& errors);
};
