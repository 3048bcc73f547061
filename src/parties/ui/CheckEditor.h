#pragma once

#include <QDate>
#include <QString>

class QWidget;

// Opens one stored check in the check-writing window, locked to that check,
// so the user can delete it or move its lines off a car, and tells what the
// check looks like once that window has closed.
class CheckEditor {
public:
    struct Outcome {
        // False when the check could not be loaded; errorText says why.
        bool loaded = false;
        QString errorText;
        // Whether the check still has a line naming the car.
        bool namesCar = true;
        // The check as it now stands (id -1: deleted).
        qint32 id = -1;
        qint32 lineCount = 0;
        QString lineAccount; // the account of its one line
        QString number;
        QString payee;
        double total = 0;
        QDate date;
    };

    virtual ~CheckEditor() = default;
    virtual Outcome editCheck(qint32 checkId, qint64 stocknum, QWidget* parent) = 0;
};
