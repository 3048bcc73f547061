#pragma once

// The shared helpers as the contract model uses them.
#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "common/fuvModFinance.h"
#include "common/fuvModMath.h"
#include "common/fuvModString.h"
#include "common/fuvModXml.h"

#include <QDomElement>

// The first child element of that name, or a null element when the node
// itself is missing (a part whose element is absent reads as "0"s).
inline QDomElement contractChild(const QDomNode& node, const QString& name)
{
    if (node.isNull())
        return {};
    return fuvModXml::childNode(node, name).toElement();
}

inline QString properCased(QString text)
{
    return fuvModString::properCase(text);
}

#include "common/RaisedError.h"

// Runs a read of the shared helpers that may raise (a pair attribute that is
// not a number, a missing element) and answers whether it went through.
template <typename Read>
bool readsCleanly(Read&& read)
{
    try {
        read();
        return true;
    } catch (const RaisedError&) {
        return false;
    }
}
