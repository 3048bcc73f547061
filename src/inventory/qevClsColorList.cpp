#include "inventory/qevClsColorList.h"

#include "common/RaisedError.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "inventory/SaveRace.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

void qevClsColorList::loadColors()
{
    QStringList names;
    for (const Item& color : std::as_const(m_items))
        names.append(color->color());
    m_colors = names.join(u", "_s);
}

void qevClsColorList::addcolor(const qevClsColor& color)
{
    Add(color.color(), color.id());
}

qsizetype qevClsColorList::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i)->color().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

qevClsColorList::Item qevClsColorList::Add(const QString& name, qint64 id)
{
    if (indexOf(name) >= 0)
        return {};
    Item color(new qevClsColor(name, id));
    m_items.append(color);
    return color;
}

qevClsColorList::Item qevClsColorList::item(qint32 position) const
{
    if (position < 1 || position > m_items.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items.at(position - 1);
}

qevClsColorList::Item qevClsColorList::item(const QString& name) const
{
    const qsizetype index = indexOf(name);
    if (index < 0)
        throw RaisedError(RaisedError::InvalidArgument, u"Invalid procedure call or argument"_s);
    return m_items.at(index);
}

void qevClsColorList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsColorList::Remove(qint32 position)
{
    item(position);
    m_items.removeAt(position - 1);
}

void qevClsColorList::Remove(const QString& name)
{
    item(name);
    m_items.removeAt(indexOf(name));
}

void qevClsColorList::ImportElements(const QDomElement& element)
{
    Clear();
    if (element.isNull())
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == u"xcolor"_s)
            continue;
        qevClsColor color;
        color.ImportElement(child);
        addcolor(color);
    }
    m_colors = fuvModXml::nodeText(element, u"xcolor"_s);
}

QDomElement qevClsColorList::ExportElements(const QString& elementName,
                                            const QString& itemName) const
{
    QDomElement element = XmlListForm::listElement(elementName, itemName, m_items);
    element.appendChild(fuvModXml::newTextElement(u"xcolor"_s, m_colors));
    return element;
}

QString qevClsColorList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsColorList"_s, u"qevClsColor"_s));
}

void qevClsColorList::FromString(const QString& text)
{
    ImportElements(fuvModXml::elementFromString(text));
}

bool qevClsColorList::verifyClass(qevClsErrorMsgs& errors) const
{
    if (!m_items.isEmpty())
        return true;
    errors.Add(u"At least one color is required."_s);
    return false;
}

void qevClsColorList::fromVin(const QString& vin)
{
    // VINs are stored in upper case: a VIN given in any case finds its rows
    // through the VIN index.
    Recordset rows(Module1::getDatabase(),
                   u"SELECT colors.Color, colors.ID FROM tblCarColor cc "
                   u"JOIN tblCarColors colors ON colors.ID = cc.Color_ID "
                   u"WHERE cc.Vin IN (?, ?) ORDER BY cc.ID"_s,
                   {vin, vin.toUpper()});
    for (; !rows.eof(); rows.moveNext())
        Add(rows.text(u"Color"_s), rows.toLong(u"ID"_s));
}

bool qevClsColorList::addToDB(const QString& vin, qevClsErrorMsgs& errors) const
{
    const bool nested = SaveRace::nested();
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    // A failure to clear the old rows is the caller's to report.
    db.execute(u"DELETE FROM tblCarColor WHERE Vin = ?"_s, {vin});
    if (m_items.isEmpty()) {
        tx.commit();
        return true;
    }
    bool first = true;
    try {
        // The rows are new and not visible to anyone before the commit, so
        // they are written whole rather than locked and filled in two steps;
        // each claims its id as it is inserted.
        for (const Item& color : m_items) {
            NextId::insertNext(db, u"tblCarColor"_s, u"ID"_s, {u"Color_ID"_s, u"Vin"_s},
                               {color->id(), vin});
            first = false;
        }
        tx.commit();
        return true;
    } catch (const DbException& e) {
        SaveRace::passUp(e, nested);
        errors.Add(first && !highestIdReadable() ? u"There is an error opening tblCarColor"_s
                                                 : u"You have attempted to add bad values to "
                                                   u"tblCarColor"_s);
        return false;
    }
}

// Whether the highest row id can be read at all: the first row's id is
// claimed in the statement that writes it, so a failure there is told
// apart afterwards, on a connection of its own (a server's transaction
// takes no more statements after a failure).
bool qevClsColorList::highestIdReadable()
{
    try {
        Database::connectNew()->scalar(u"SELECT MAX(ID) FROM tblCarColor"_s);
        return true;
    } catch (const DbException&) {
        return false;
    }
}

// The colour is named as a search names it: its wildcards act as such.
qint64 qevClsColorList::colorIdOf(const QString& colorName)
{
    const QVariant id =
        Module1::getDatabase()->scalar(u"SELECT ID FROM tblCarColors WHERE Color ILIKE ?"_s +
                                           LikePattern::escapeClause() + u" ORDER BY ID"_s,
                                       {LikePattern::fromWildcards(colorName)});
    return id.isNull() ? -1 : id.toLongLong();
}

qevClsColorList qevClsColorList::getRelatedColors(const QString& colorName) const
{
    qevClsColorList related;
    const qint64 id = colorIdOf(colorName);
    Recordset rows(Module1::getDatabase(),
                   u"SELECT colors.Color, colors.ID FROM tblAutoColorAssign a "
                   u"JOIN tblCarColors colors ON colors.ID = a.Auto_Assign_Color_ID "
                   u"WHERE a.Car_Color_ID = ? ORDER BY a.Auto_Assign_Color_ID"_s,
                   {id});
    for (; !rows.eof(); rows.moveNext())
        related.Add(rows.text(u"Color"_s), rows.toLong(u"ID"_s));
    return related;
}

void qevClsColorList::copy(const qevClsColorList& other)
{
    if (&other == this)
        return;
    Clear();
    for (const Item& color : other.m_items)
        Add(color->color(), color->id());
    m_colors = other.m_colors;
}
