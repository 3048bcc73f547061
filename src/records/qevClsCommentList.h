#pragma once

#include "common/RecordList.h"

#include <QList>
#include <QString>
#include <memory>

class qevClsComment;

// The comments of one stock number, newest first.
class qevClsCommentList : public RecordList<qevClsComment> {
public:
    qint32 stocknum = -1;

    // Reloads the comments of stocknum.
    void fillList();
    // The notes' text forms joined by character 129; empty for no notes.
    QString ToString() const;
    // Replaces the notes by those of the text form.
    void FromString(const QString& text);
};
