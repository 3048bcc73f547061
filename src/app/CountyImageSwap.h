#pragma once

#include <QString>

// The county-of-title-issuance form is printed from one image file under a
// plain name; switching the language swaps the English and the Spanish image
// in and out of that name. One of the two language files is always missing:
// its image is the one under the plain name. Failures are ignored, since the
// form then prints in the other language and nothing else depends on it.
class CountyImageSwap {
public:
    static QString plainName() { return QStringLiteral("County of title issuance.jpg"); }
    static QString englishName() { return QStringLiteral("County of title issuance eng.jpg"); }
    static QString spanishName() { return QStringLiteral("County of title issuance sp.jpg"); }

    // Folder: the program's data folder, ending in a separator.
    static void toSpanish(const QString& folder);
    static void toEnglish(const QString& folder);
};
