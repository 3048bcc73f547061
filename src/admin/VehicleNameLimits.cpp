#include "admin/VehicleNameLimits.h"

#include "db/SchemaCatalog.h"

using namespace Qt::Literals::StringLiterals;

namespace {

int lengthOf(const QString& table, const QString& column)
{
    const ColumnDefinition* definition = SchemaCatalog::findColumn(table, column);
    Q_ASSERT(definition && definition->length > 0);
    return definition ? definition->length : 0;
}

} // namespace

namespace VehicleNameLimits {

int make()
{
    static const int length = lengthOf(u"tblMakes"_s, u"Make_Type"_s);
    return length;
}

int model()
{
    static const int length = lengthOf(u"tblModels"_s, u"Model"_s);
    return length;
}

int body()
{
    static const int length = lengthOf(u"tblBodys"_s, u"Body_Type"_s);
    return length;
}

int color()
{
    static const int length = lengthOf(u"tblCarColors"_s, u"Color"_s);
    return length;
}

int feature()
{
    static const int length = lengthOf(u"tblCarFeatures"_s, u"Feature"_s);
    return length;
}

} // namespace VehicleNameLimits
