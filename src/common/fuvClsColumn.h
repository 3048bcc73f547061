#pragma once

#include <QString>

// One column of the table control: position, heading, width in twips and the
// alignment code passed on to the list view.
class fuvClsColumn {
public:
    qint16 Index = 0;
    QString Text;
    qint16 Width = 0;
    qint32 Align = 0;
};
