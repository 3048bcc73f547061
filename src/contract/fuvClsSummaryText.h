#pragma once

#include <QDate>
#include <QString>
#include <optional>

class fuvClsPerson;

// The texts of the contract summary: the payments line, dates that read
// "Today", the customer's name and the city lines, and reading a typed city
// line back into its parts.
class fuvClsSummaryText {
public:
    struct CityLine {
        std::optional<QString> city;
        std::optional<QString> state;
        std::optional<QString> zipCode;
    };

    // " 36 Monthly Payments of $250.00"
    static QString paymentsLine(int count, int period, double payment);
    // "M/d/yyyy" (with a trailing blank when asked), or "Today".
    static QString dateText(const QDate& date, const QDate& today, bool trailingBlank = false);
    // "$#,##0.00"
    static QString money(double amount);
    // As an amount box of the summary shows it: held between 0 and 999,999,
    // a value outside shown at the nearer bound.
    static QString boxMoney(double amount);
    // The label text, with the ampersand doubled for the label's mnemonic.
    static QString buyerName(const fuvClsPerson& buyer1, const fuvClsPerson& buyer2);
    // " city, state ZIP", or empty when there is no city.
    static QString cityLine(const QString& city, const QString& state, const QString& zipCode);
    // The city is what stands before the last comma (the whole text without
    // one); the state and ZIP code are the first two words after it, so a city
    // of two words keeps its state and ZIP code. A missing part stays unset.
    static CityLine readCityLine(const QString& text);
};
