#pragma once

#include "common/fuvModXml.h"

#include <QDomElement>
#include <QString>

// The XML form every record list shares: an element named after the list
// holding one element per item, each written by the item itself.
class XmlListForm {
public:
    template <typename Items>
    static QDomElement listElement(const QString& listName, const QString& itemName,
                                   const Items& items)
    {
        QDomElement list = fuvModXml::newTextElement(listName, QString());
        for (const auto& item : items)
            list.appendChild(item->ExportElement(itemName));
        return list;
    }
};
