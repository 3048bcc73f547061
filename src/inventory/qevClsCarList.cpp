#include "inventory/qevClsCarList.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "db/Module1.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"

#include <QDomElement>
#include <QHash>
#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// The VIN of the placeholder vehicle that searches never show.
const QString placeholderVin = u"00000000000000000"_s;

} // namespace

qevClsCarList::qevClsCarList() = default;
qevClsCarList::~qevClsCarList() = default;

void qevClsCarList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsCarList::addCar(const qevClsCar& car)
{
    Add(car.Vin(), car.Year(), car.Make(), car.Model(), car.body(), car.colorList());
}

qevClsCarList::Item qevClsCarList::Add(const QString& vin, qint16 year, const QString& make,
                                       const QString& model, const QString& body,
                                       const QSharedPointer<qevClsColorList>& colors)
{
    Item car(new qevClsCar);
    car->setVin(vin);
    car->setYear(year);
    car->setMake(make);
    car->setModel(model);
    car->setBody(body);
    car->setColor(colors);
    m_items.append(car);
    return car;
}

qevClsCarList::Item qevClsCarList::item(qint32 position) const
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items.at(position - 1);
}

void qevClsCarList::Remove(qint32 position)
{
    item(position);
    m_items.removeAt(position - 1);
}

void qevClsCarList::fillList()
{
    auto db = Module1::getDatabase();
    if (!m_stockId.isEmpty() && m_vin.isEmpty()) {
        const QVariant vin = db->scalar(u"SELECT Vehicle_Identification_Number FROM tblDeal "
                                        u"WHERE lower(Old_System_ID) = lower(?)"_s,
                                        {m_stockId});
        if (!DbValue::isNull(vin))
            m_vin = DbValue::toText(vin);
    }

    // The columns of carDescription that a pick list shows, read from the
    // vehicle's own table; the make, model and body names come from their
    // small tables, read once, instead of being joined to every found car.
    QString statement = u"SELECT Vehicle_Identification_Number, Year_of_Vehicle, Make_Model_ID, "
                        u"Body_ID, Colors FROM tblCar WHERE Vehicle_Identification_Number <> ?"_s;
    QVariantList values{placeholderVin};
    const auto add = [&](const QString& condition, const QVariant& value) {
        statement += u" AND "_s + condition;
        values.append(value);
    };
    if (!m_vin.isEmpty())
        add(u"Vehicle_Identification_Number ILIKE ?"_s + LikePattern::escapeClause(),
            LikePattern::endsWith(m_vin));
    if (m_year != -1)
        add(u"Year_of_Vehicle = ?"_s, m_year);
    if (!m_make.isEmpty())
        add(u"Make_Model_ID IN (SELECT mm.ID FROM tblMakeModel mm "
            u"JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID "
            u"WHERE lower(mk.Make_Type) = lower(?))"_s,
            m_make);
    if (!m_model.isEmpty())
        add(u"Make_Model_ID IN (SELECT mm.ID FROM tblMakeModel mm "
            u"LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID "
            u"WHERE lower(COALESCE(mo.Model, mm.Model)) = lower(?))"_s,
            m_model);
    if (!m_body.isEmpty())
        add(u"Body_ID IN (SELECT ID FROM tblBodys WHERE lower(Body_Type) = lower(?))"_s, m_body);
    if (!m_color.isEmpty())
        add(u"Colors ILIKE ?"_s + LikePattern::escapeClause(),
            LikePattern::contains(m_color));
    if (m_inINV)
        statement += u" AND Vehicle_Identification_Number IN "
                     u"(SELECT Vehicle_Identification_Number FROM tblDeal WHERE Sale_Type = 0)"_s;

    QHash<qint64, std::pair<QString, QString>> pairNames;
    QSqlQuery pairs = db->run(u"SELECT mm.ID, mk.Make_Type, COALESCE(mo.Model, mm.Model) "
                              u"FROM tblMakeModel mm "
                              u"LEFT JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID "
                              u"LEFT JOIN tblModels mo ON mo.ID = mm.Model_ID"_s);
    while (pairs.next())
        pairNames.insert(DbValue::toLong(pairs.value(0)),
                         {DbValue::toText(pairs.value(1)), DbValue::toText(pairs.value(2))});
    QHash<qint64, QString> bodyNames;
    QSqlQuery bodies = db->run(u"SELECT ID, Body_Type FROM tblBodys"_s);
    while (bodies.next())
        bodyNames.insert(DbValue::toLong(bodies.value(0)), DbValue::toText(bodies.value(1)));

    // Read by position: a search can return the whole inventory.
    QSqlQuery rows = db->run(statement, values);
    Clear();
    while (rows.next()) {
        QSharedPointer<qevClsColorList> colors(new qevClsColorList);
        colors->setColors(DbValue::toText(rows.value(4)));
        const QVariant pair = rows.value(2);
        const QVariant body = rows.value(3);
        const auto names = DbValue::isNull(pair) ? std::pair<QString, QString>()
                                                 : pairNames.value(DbValue::toLong(pair));
        Add(DbValue::toText(rows.value(0)), qint16(DbValue::toInt(rows.value(1))), names.first,
            names.second,
            DbValue::isNull(body) ? QString() : bodyNames.value(DbValue::toLong(body)), colors);
    }
}

void qevClsCarList::addToGrid(GridSink& grid) const
{
    const int gridWidth = grid.widthTwips();
    grid.setRowCount(0);
    grid.setRowCount(Count() + 1);
    grid.setColumnCount(6);
    // The heading row stays in view; with no cars the grid keeps the
    // setting it had.
    if (Count() > 0)
        grid.setFixedRows(1);
    const bool spanish = LanguageSwitch::isSpanish();
    const QStringList headings =
        spanish
            ? QStringList{u"VIN"_s, u"Año"_s, u"Marca"_s, u"Modelo"_s, u"Carroceria"_s, u"Color"_s}
            : QStringList{u"VIN"_s, u"Year"_s, u"Make"_s, u"Model"_s, u"Body"_s, u"Color"_s};
    const double parts[] = {4, 12, 6, 6, 12, 6};
    for (int column = 0; column < 6; ++column) {
        grid.setText(0, column, headings.at(column));
        // Whole twips, an exact half going to the even neighbour.
        grid.setColumnWidth(column, int(fuvModMath::roundTo(gridWidth / parts[column], 0)));
    }
    for (int row = 1; row <= Count(); ++row) {
        const qevClsCar& car = *m_items.at(row - 1);
        grid.setText(row, 0, car.Vin());
        grid.setText(row, 1, QString::number(car.Year()));
        grid.setText(row, 2, car.Make());
        grid.setText(row, 3, car.Model());
        grid.setText(row, 4, car.body());
        grid.setText(row, 5, car.color().Colors());
    }
}

void qevClsCarList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qevClsCar car;
        car.ImportElement(child);
        addCar(car);
    }
}

QDomElement qevClsCarList::ExportElements(const QString& elementName,
                                          const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_items);
}

QString qevClsCarList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsCarList"_s, u"qevClsCar"_s));
}

void qevClsCarList::FromString(const QString& text)
{
    Clear(); // a text that does not parse leaves the list empty and fails
    ImportElements(fuvModXml::requiredElementFromString(text));
}
