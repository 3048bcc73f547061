#pragma once

#include <QString>

// The folder of the saved receipts and receipt logs. Receipts name the
// customer and the money paid: the folder is the owner's alone.
class ReceiptFolder {
public:
    static QString path();
    // The file of that name in the folder.
    static QString file(const QString& name);
    // Creates the folder, owner-only, when it is missing; false with the
    // reason when it cannot be made.
    static bool ensure(QString& reason);
};
