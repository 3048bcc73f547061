#pragma once

#include <QSharedPointer>
#include <QString>
#include <memory>

class Recordset;
class fuvClsDataPairList;

// Pick lists of the vehicle reference tables (makes, models, bodies,
// features, colours) as id/text pairs, and the plain way to open a statement
// as a record set.
namespace fuvModDatabase {

std::unique_ptr<Recordset> openRecordset(const QString& statement);

// One pair per row, in the statement's order: key from the key column,
// value from the value column.
QSharedPointer<fuvClsDataPairList> loadPairList(const QString& statement, const QString& keyColumn,
                                                const QString& valueColumn);

QSharedPointer<fuvClsDataPairList> getMakeList();
// The models of the make (compared without regard to case), or every model
// when the name is empty.
QSharedPointer<fuvClsDataPairList> getModelList(const QString& makeName);
QSharedPointer<fuvClsDataPairList> getBodyList();
QSharedPointer<fuvClsDataPairList> getFeatureList();
QSharedPointer<fuvClsDataPairList> getColorList();

} // namespace fuvModDatabase
