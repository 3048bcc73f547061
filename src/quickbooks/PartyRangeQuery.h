#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class qevClsErrorMsgs;

// The statement with which the comparison lists read the program's rows of
// a name range, every value bound.
class PartyRangeQuery {
public:
    // head: the fixed "SELECT * FROM table WHERE ID > n"; nameColumns: the
    // columns either of which meets a bound of the range.
    PartyRangeQuery(const QString& head, const QStringList& nameColumns, const QString& nameStarts,
                    const QString& nameEnds);

    QString statement() const;
    QVariantList values() const;

    // Takes the package's edit sequence into the paired row alone, by id,
    // and nothing else of it, unless another workstation holds the row. A
    // refused store adds the reason and the name to the error list and
    // answers false.
    static bool refreshEditSequence(const QString& table, qint32 id, qint32 editSequence,
                                    const QString& name, qevClsErrorMsgs& errmsgs);

private:
    QString m_head;
    QStringList m_nameColumns;
    QString m_nameStarts;
    QString m_nameEnds;
};
