#include "db/fuvModDatabase.h"

#include "common/fuvClsDataPairList.h"
#include "common/fuvModConstructors.h"
#include "db/Module1.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

namespace {

// Pick lists are in alphabetical order whatever the letter case of each
// name ("acura" before "BMW"), with a missing name first on every engine; the
// stored text only breaks ties. A DISTINCT list sorts by a column it selects.
QString sortKey(const QString& column)
{
    return QStringLiteral("lower(COALESCE(%1, '')) AS sortName").arg(column);
}

QString sortOrder(const QString& column)
{
    return QStringLiteral(" ORDER BY sortName, ") + column;
}

QSharedPointer<fuvClsDataPairList> loadPairs(const QString& statement, const QVariantList& values,
                                             const QString& keyColumn, const QString& valueColumn)
{
    auto list = QSharedPointer<fuvClsDataPairList>::create();
    Recordset rows(Module1::getDatabase(), statement, values);
    for (; !rows.eof(); rows.moveNext()) {
        if (rows.isNull(keyColumn))
            throw DbException(94, QStringLiteral("Invalid use of Null"), statement);
        // Appending the pair keeps ids of any size; the list's Add would cut
        // them to 16 bits.
        list->Append(fuvModConstructors::newDataPair(qint32(rows.toLong(keyColumn)),
                                                     rows.value(valueColumn)));
    }
    return list;
}

} // namespace

std::unique_ptr<Recordset> fuvModDatabase::openRecordset(const QString& statement)
{
    return std::make_unique<Recordset>(Module1::getDatabase(), statement);
}

QSharedPointer<fuvClsDataPairList> fuvModDatabase::loadPairList(const QString& statement,
                                                                const QString& keyColumn,
                                                                const QString& valueColumn)
{
    return loadPairs(statement, {}, keyColumn, valueColumn);
}

QSharedPointer<fuvClsDataPairList> fuvModDatabase::getMakeList()
{
    return loadPairList(QStringLiteral("SELECT DISTINCT Make_Type, Make_ID, ") +
                            sortKey(QStringLiteral("Make_Type")) +
                            QStringLiteral(" FROM tblMakes") +
                            sortOrder(QStringLiteral("Make_Type")),
                        QStringLiteral("Make_ID"), QStringLiteral("Make_Type"));
}

QSharedPointer<fuvClsDataPairList> fuvModDatabase::getModelList(const QString& makeName)
{
    if (makeName.isEmpty())
        return loadPairList(QStringLiteral("SELECT *, ") + sortKey(QStringLiteral("Model")) +
                                QStringLiteral(" FROM tblModels") +
                                sortOrder(QStringLiteral("Model")),
                            QStringLiteral("ID"), QStringLiteral("Model"));
    return loadPairs(QStringLiteral("SELECT DISTINCT tblModels.Model, tblMakeModel.Model_ID, ") +
                         sortKey(QStringLiteral("tblModels.Model")) +
                         QStringLiteral(" FROM tblMakeModel "
                                        "JOIN tblMakes ON tblMakes.Make_ID = tblMakeModel.Make_ID "
                                        "JOIN tblModels ON tblModels.ID = tblMakeModel.Model_ID "
                                        "WHERE lower(tblMakes.Make_Type) = lower(?)") +
                         sortOrder(QStringLiteral("tblModels.Model")),
                     {makeName}, QStringLiteral("Model_ID"), QStringLiteral("Model"));
}

QSharedPointer<fuvClsDataPairList> fuvModDatabase::getBodyList()
{
    return loadPairList(
        QStringLiteral("SELECT DISTINCT Body_Type, ID, ") + sortKey(QStringLiteral("Body_Type")) +
            QStringLiteral(" FROM tblBodys") + sortOrder(QStringLiteral("Body_Type")),
        QStringLiteral("ID"), QStringLiteral("Body_Type"));
}

QSharedPointer<fuvClsDataPairList> fuvModDatabase::getFeatureList()
{
    return loadPairList(
        QStringLiteral("SELECT DISTINCT Feature, ID, ") + sortKey(QStringLiteral("Feature")) +
            QStringLiteral(" FROM tblCarFeatures") + sortOrder(QStringLiteral("Feature")),
        QStringLiteral("ID"), QStringLiteral("Feature"));
}

QSharedPointer<fuvClsDataPairList> fuvModDatabase::getColorList()
{
    return loadPairList(
        QStringLiteral("SELECT DISTINCT Color, ID, ") + sortKey(QStringLiteral("Color")) +
            QStringLiteral(" FROM tblCarColors") + sortOrder(QStringLiteral("Color")),
        QStringLiteral("ID"), QStringLiteral("Color"));
}
