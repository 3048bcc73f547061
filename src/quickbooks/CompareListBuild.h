#pragma once

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "quickbooks/PartyRangeQuery.h"

#include <QHash>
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
// Traits give the kind's table, its name columns, how its records load,
// copy and compare, and which rows the kind's own store would refuse or pass
// by (see the three comparison lists).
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
        QList<Row> range;
        {
            Recordset set(Module1::getDatabase(), query.statement(), query.values(),
                          Recordset::Access::ReadOnly);
            // The columns are found once for all the rows.
            const int editSequenceAt = set.findFieldPosition(QStringLiteral("editSequence"));
            const auto editSequenceNull = [&set, editSequenceAt] {
                return editSequenceAt < 0 ? set.isNull(QStringLiteral("editSequence"))
                                          : DbValue::isNull(set.valueAt(editSequenceAt));
            };
            if constexpr (requires { Traits::rowColumns(set); }) {
                const auto columns = Traits::rowColumns(set);
                for (; !set.eof(); set.moveNext())
                    range.append(Row{Traits::fromRow(set, columns), editSequenceNull()});
            } else {
                for (; !set.eof(); set.moveNext())
                    range.append(Row{Traits::fromRow(set), editSequenceNull()});
            }
        }
        // The first row of each package id, found without a pass over the
        // range for every package record. A later row of the same id is
        // paired with nobody and, its id being the package's, listed in no
        // group.
        QHash<QString, qsizetype> firstRow;
        firstRow.reserve(range.size());
        for (qsizetype i = 0; i < range.size(); ++i) {
            const QString id = Traits::qbid(*range.at(i).record).toLower();
            if (!id.isEmpty() && !firstRow.contains(id))
                firstRow.insert(id, i);
        }
        QList<qint32> paired;
        if (!range.isEmpty()) {
            const qint32 count = package.Count();
            for (qint32 index = 1; index <= count; ++index) {
                const auto qb = package.item(index);
                if (Traits::qbid(*qb).isEmpty())
                    continue;
                const QString id = Traits::qbid(*qb).toLower();
                const auto found = firstRow.constFind(id);
                if (found == firstRow.constEnd())
                    continue;
                const Row* row = &range.at(*found);
                const Ptr db = Traits::copyRecord(*row->record);
                Traits::setEditSequence(*db, Traits::editSequence(*qb));
                const Ptr qbSide = Traits::copyOf(*qb, false);
                Traits::takeRowValues(*qbSide, *row->record);
                if (Traits::equal(db, qbSide)) {
                    if (!row->editSequenceNull &&
                        Traits::editSequence(*row->record) != Traits::editSequence(*qb)) {
                        qevClsErrorMsgs ignored;
                        qevClsErrorMsgs& reasons = errmsgs ? *errmsgs : ignored;
                        Traits::refresh(*row->record, Traits::editSequence(*qb), reasons);
                    }
                } else {
                    add(db, qbSide);
                }
                paired.append(index);
            }
            for (qsizetype i = paired.size() - 1; i >= 0; --i)
                package.Remove(paired.at(i));
        }

        // Groups 2 and 4 are the range's rows without a package id and those
        // whose id no package record carries, in the order the range came.
        for (const Row& row : range)
            if (Traits::qbid(*row.record).isEmpty())
                add(row.record, Traits::idOnly(*row.record));
        for (qint32 index = 1; index <= package.Count(); ++index) {
            const auto qb = package.item(index);
            const Ptr db = Traits::blank();
            Traits::setQbid(*db, Traits::qbid(*qb));
            Traits::setEditSequence(*db, Traits::editSequence(*qb));
            add(db, Traits::copyOf(*qb, true));
        }
        // The package's ids are looked up here rather than listed in the
        // statement, however many there are; letter case aside, as a row
        // and a package record are paired.
        QSet<QString> known;
        known.reserve(packageIds.size());
        for (const QString& id : packageIds)
            known.insert(id.toLower());
        for (const Row& row : range) {
            const QString id = Traits::qbid(*row.record).toLower();
            if (!id.isEmpty() && !known.contains(id))
                add(row.record, Traits::idOnly(*row.record));
        }
    }

private:
    struct Row {
        Ptr record;
        bool editSequenceNull;
    };
};
