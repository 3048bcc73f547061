#pragma once

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/Recordset.h"
#include "quickbooks/PartyRangeQuery.h"

#include <QList>
#include <QSet>
#include <memory>

// Builds a comparison list of one kind of party from the program's rows of a
// name range and the package's records, in four groups: pairs that differ,
// rows without a package id, package records without a row, and rows whose
// package id no package record carries. Pairs that agree are not listed;
// when only their edit sequences differ, the row quietly takes the
// package's. The package's list is trimmed to the records that found no row.
//
// Traits give the kind's table, its name columns and how its records load,
// copy and compare (see the three comparison lists).
template <typename Traits>
class CompareListBuild {
public:
    using Record = typename Traits::Record;
    using Ptr = std::shared_ptr<Record>;

    // add(programSide, packageSide) appends one entry. A refused refresh
    // adds its reason to errmsgs when one is given.
    template <typename PackageList, typename AddPair>
    static void run(PackageList& package, const QString& nameStarts, const QString& nameEnds,
                    const AddPair& add, qevClsErrorMsgs* errmsgs)
    {
        const QStringList packageIds = package.qbidList();
        const PartyRangeQuery query(Traits::head(), Traits::nameColumns(), nameStarts, nameEnds);
        const auto connection = Module1::getDatabase();
        const auto select = [&](PartyRangeQuery::Group group) {
            QList<Row> rows;
            Recordset set(connection, query.statement(group, packageIds),
                          query.values(group, packageIds), Recordset::Access::ReadOnly);
            for (; !set.eof(); set.moveNext())
                rows.append(Row{Traits::fromRow(set), set.isNull(QStringLiteral("editSequence"))});
            return rows;
        };

        const QList<Row> range = select(PartyRangeQuery::Group::All);
        QList<qint32> paired;
        QSet<qint32> pairedRows;
        QSet<QString> matchedIds;
        if (!range.isEmpty()) {
            const qint32 count = package.Count();
            for (qint32 index = 1; index <= count; ++index) {
                const auto qb = package.item(index);
                const Row* row = firstWithId(range, Traits::qbid(*qb));
                if (!row)
                    continue;
                matchedIds.insert(Traits::qbid(*qb).toLower());
                pairedRows.insert(Traits::id(*row->record));
                const Ptr db = Traits::copyRecord(*row->record);
                Traits::setEditSequence(*db, Traits::editSequence(*qb));
                const Ptr qbSide = Traits::copyOf(*qb, false);
                Traits::takeRowValues(*qbSide, *row->record);
                if (Traits::equal(db, qbSide)) {
                    if (!row->editSequenceNull &&
                        Traits::editSequence(*row->record) != Traits::editSequence(*qb)) {
                        qevClsErrorMsgs ignored;
                        PartyRangeQuery::refreshEditSequence(
                            Traits::table(), Traits::id(*row->record), Traits::editSequence(*qb),
                            Traits::name(*row->record), errmsgs ? *errmsgs : ignored);
                    }
                } else {
                    add(db, qbSide);
                }
                paired.append(index);
            }
            for (qsizetype i = paired.size() - 1; i >= 0; --i)
                package.Remove(paired.at(i));
        }

        for (const Row& row : select(PartyRangeQuery::Group::WithoutId))
            add(row.record, Traits::idOnly(*row.record));
        for (qint32 index = 1; index <= package.Count(); ++index) {
            const auto qb = package.item(index);
            const Ptr db = Traits::blank();
            Traits::setQbid(*db, Traits::qbid(*qb));
            Traits::setEditSequence(*db, Traits::editSequence(*qb));
            add(db, Traits::copyOf(*qb, true));
        }
        for (const Row& row : select(PartyRangeQuery::Group::Orphaned))
            add(row.record, Traits::idOnly(*row.record));
        // A second row carrying the id of a pair already made is a conflict
        // of its own: listed rather than silently passed over.
        for (const Row& row : range) {
            const QString id = Traits::qbid(*row.record).toLower();
            if (!id.isEmpty() && matchedIds.contains(id) &&
                !pairedRows.contains(Traits::id(*row.record)))
                add(Traits::copyRecord(*row.record), Traits::idOnly(*row.record));
        }
    }

private:
    struct Row {
        Ptr record;
        bool editSequenceNull;
    };

    static const Row* firstWithId(const QList<Row>& rows, const QString& qbid)
    {
        if (qbid.isEmpty())
            return nullptr;
        for (const Row& row : rows)
            if (Traits::qbid(*row.record).compare(qbid, Qt::CaseInsensitive) == 0)
                return &row;
        return nullptr;
    }
};
