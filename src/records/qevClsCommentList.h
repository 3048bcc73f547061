#pragma once

#include "common/RecordList.h"

#include <QList>
#include <memory>

class qevClsComment;

// The comments of one stock number, newest first.
class qevClsCommentList : public RecordList<qevClsComment> {
public:
    qint32 stocknum = -1;

    // Reloads the comments of stocknum.
    void fillList();
};
