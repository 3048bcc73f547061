#include "inventory/qevClsVehicleFeatures.h"

#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "inventory/SaveRace.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

void qevClsVehicleFeatures::loadFeatures()
{
    QStringList names;
    for (const Item& feature : std::as_const(m_items))
        names.append(feature->Feature());
    m_features = names.join(u", "_s);
}

void qevClsVehicleFeatures::addVehicleFeature(const qevClsVehicleFeature& feature)
{
    Add(feature.Feature(), feature.id());
}

qsizetype qevClsVehicleFeatures::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (QString::number(m_items.at(i)->id()) == key)
            return i;
    return -1;
}

qevClsVehicleFeatures::Item qevClsVehicleFeatures::Add(const QString& name, qint64 id)
{
    if (indexOf(QString::number(id)) >= 0)
        return {};
    Item feature(new qevClsVehicleFeature(name, id));
    m_items.append(feature);
    return feature;
}

qevClsVehicleFeatures::Item qevClsVehicleFeatures::item(qint32 position) const
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items.at(position - 1);
}

qevClsVehicleFeatures::Item qevClsVehicleFeatures::item(const QString& key) const
{
    const qsizetype index = indexOf(key);
    if (index < 0)
        throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s);
    return m_items.at(index);
}

void qevClsVehicleFeatures::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsVehicleFeatures::Remove(qint32 position)
{
    item(position);
    m_items.removeAt(position - 1);
}

void qevClsVehicleFeatures::Remove(const QString& key)
{
    item(key);
    m_items.removeAt(indexOf(key));
}

void qevClsVehicleFeatures::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == u"xfeature"_s)
            continue;
        qevClsVehicleFeature feature;
        feature.ImportElement(child);
        addVehicleFeature(feature);
    }
    m_features = fuvModXml::nodeText(element, u"xfeature"_s);
}

QDomElement qevClsVehicleFeatures::ExportElements(const QString& elementName,
                                                  const QString& itemName) const
{
    QDomElement element = XmlListForm::listElement(elementName, itemName, m_items);
    element.appendChild(fuvModXml::newTextElement(u"xfeature"_s, m_features));
    return element;
}

QString qevClsVehicleFeatures::ToString() const
{
    return fuvModXml::nodeToXml(
        ExportElements(u"qevClsVehicleFeatureList"_s, u"qevClsVehicleFeature"_s));
}

void qevClsVehicleFeatures::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}

void qevClsVehicleFeatures::fromVin(const QString& vin)
{
    // VINs are stored in upper case: a VIN given in any case finds its rows
    // through the VIN index.
    Clear();
    Recordset rows(Module1::getDatabase(),
                   u"SELECT features.Feature, features.ID FROM tblCarFeature cf "
                   u"JOIN tblCarFeatures features ON features.ID = cf.Feature_ID "
                   u"WHERE cf.Vin IN (?, ?) ORDER BY cf.ID"_s,
                   {vin, vin.toUpper()});
    for (; !rows.eof(); rows.moveNext())
        Add(rows.text(u"Feature"_s), rows.toLong(u"ID"_s));
}

bool qevClsVehicleFeatures::addToDB(const QString& vin, qevClsErrorMsgs& errors) const
{
    // Features are optional and many savers (a trade-in, a restock) carry a
    // car whose features were never loaded: an empty list must not wipe the
    // stored ones.
    if (m_items.isEmpty())
        return true;
    const bool nested = SaveRace::nested();
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        db.execute(u"DELETE FROM tblCarFeature WHERE Vin = ?"_s, {vin});
        for (const Item& feature : m_items)
            NextId::insertNext(db, u"tblCarFeature"_s, u"ID"_s, {u"Vin"_s, u"Feature_ID"_s},
                               {vin, feature->id()});
        tx.commit();
        return true;
    } catch (const DbException& e) {
        SaveRace::passUp(e, nested);
        errors.Add(e.description());
        return false;
    }
}

void qevClsVehicleFeatures::copy(const qevClsVehicleFeatures& other)
{
    if (&other == this)
        return;
    Clear();
    for (const Item& feature : other.m_items)
        Add(feature->Feature(), feature->id());
    m_features = other.m_features;
}
