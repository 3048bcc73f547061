#pragma once

#include <QChar>
#include <QString>
#include <optional>

// What the add-car window works out from a VIN while it is typed: the key
// rules of the VIN box, the check digit and the model year of the tenth
// character. Only the check digit and the year codes follow the federal VIN
// rule; nothing here refuses a VIN, the vehicle's validation does that.
class VinRules {
public:
    static constexpr int length = 17;

    // The character a typed key enters: none for a blank, "1" for I, "0" for
    // O (they never appear in a VIN), letters in upper case; none for
    // anything that is neither a letter nor a digit.
    static std::optional<QChar> typedCharacter(QChar key);
    // The transliteration value of a VIN character, or none (I, O, Q and
    // everything that is not a plain letter or digit).
    static std::optional<int> characterValue(QChar character);
    // Whether a 17-character VIN carries the check digit its other
    // characters give; any other length is not valid.
    static bool hasValidCheckDigit(const QString& vin);
    // The model year of a year code. The codes repeat every 30 years, so a
    // code stands for the latest of its years that is not after the year
    // following referenceYear; 0, I, O, Q, U and Z have none.
    static std::optional<int> modelYear(QChar code, int referenceYear);
};
