#pragma once

#include "common/RecordList.h"

#include <QList>
#include <QString>
#include <memory>

class qevClsAlert;
class qevClsArray;

// The alerts of one stock number, newest first.
class qevClsAlertList : public RecordList<qevClsAlert> {
public:
    qint32 stocknum = -1;

    // Reloads the alerts of stocknum.
    void fillList();
    // The notes' text forms joined by character 129; empty for no notes.
    QString ToString() const;
    // Replaces the notes by those of the text form.
    void FromString(const QString& text);
    // Appends every alert to a warning list as its date, a blank and its
    // text.
    void AddToWarning(qevClsArray& warnings) const;
};
