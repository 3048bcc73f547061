#pragma once

#include <QChar>
#include <QList>
#include <QStringList>
#include <optional>

// What the trade-in page's VIN and plate boxes make of a key, the warning a
// plate with a letter I or O earns, and the order of the title list.
class fuvClsTradeInKeys {
public:
    // A blank is never entered; I and O, which a VIN never holds, are taken
    // for the digits 1 and 0; letters show in capitals.
    static std::optional<QChar> vinKey(QChar key);
    // A blank is never entered; letters show in capitals.
    static std::optional<QChar> plateKey(QChar key);
    // "License plate contains a I", then "... a O", for the letters found.
    static QStringList plateWarnings(const QString& plate);
    // The titles from the third on, then the second, then the first: the
    // common titles come first in the box.
    template <typename T>
    static void orderTitles(QList<T>& titles)
    {
        if (titles.size() < 2)
            return;
        titles.append(titles.takeAt(1));
        titles.append(titles.takeAt(0));
    }
    // A title type's description as the box shows it.
    static QString titleText(QString description);
};
