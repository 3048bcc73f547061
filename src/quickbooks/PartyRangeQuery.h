#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class qevClsErrorMsgs;

// The statements with which the comparison lists read the program's rows of
// a name range: every row of the range, those without a package id, or
// those whose package id none of the package's records carries. Every value
// is bound, each package id as a placeholder of its own.
class PartyRangeQuery {
public:
    enum class Group { All, WithoutId, Orphaned };

    // head: the fixed "SELECT * FROM table WHERE ID > n"; nameColumns: the
    // columns either of which meets a bound of the range.
    PartyRangeQuery(const QString& head, const QStringList& nameColumns, const QString& nameStarts,
                    const QString& nameEnds);

    QString statement(Group group, const QStringList& packageIds) const;
    QVariantList values(Group group, const QStringList& packageIds) const;

    // Takes the package's edit sequence into the paired row alone, by id,
    // and nothing else of it. A refused store adds the name and the reason
    // to the error list and answers false.
    static bool refreshEditSequence(const QString& table, qint32 id, qint32 editSequence,
                                    const QString& name, qevClsErrorMsgs& errmsgs);

private:
    QString m_head;
    QStringList m_nameColumns;
    QString m_nameStarts;
    QString m_nameEnds;
};
