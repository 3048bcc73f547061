#include "quickbooks/ErrorPositions.h"

void ErrorPositions::removeAfter(QList<qint32>& positions, qint32 position)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions.at(i) == position)
            found = i;
        else if (positions.at(i) > position)
            --positions[i];
    }
    if (found >= 0)
        positions.removeAt(found);
}
