#include "common/fuvClsTreeList.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvClsDataPairList.h"
#include "common/fuvClsTree.h"
#include "common/fuvModConstructors.h"

fuvClsTreeList::fuvClsTreeList(QObject* parent) : QObject(parent) {}

fuvClsTreeList::~fuvClsTreeList() = default;

fuvClsTreeList::Node fuvClsTreeList::Tree(qint16 index) const
{
    if (index < 1 || index > Count())
        return {};
    return m_nodes.at(index - 1);
}

void fuvClsTreeList::Append(const Node& tree)
{
    m_nodes.append(tree);
    emit Change();
}

fuvClsTreeList::Node fuvClsTreeList::nodeOfPair(const QSharedPointer<fuvClsDataPair>& pair,
                                                const QString& icon, const QString& listSuffix,
                                                qint16 category, bool isLeaf)
{
    const QString value = ValueText::fromVariant(pair->value());
    return fuvModConstructors::newTreeNode(value, icon, value + listSuffix, pair, category, isLeaf);
}

void fuvClsTreeList::AppendDataPairs(const fuvClsDataPairList& list, const QString& icon,
                                     const QString& listSuffix, qint16 category, bool isLeaf)
{
    for (const auto& pair : list.NewEnum())
        Append(nodeOfPair(pair, icon, listSuffix, category, isLeaf));
}

fuvClsTreeList::Node fuvClsTreeList::Remove(qint16 index)
{
    if (index < 1 || index > Count())
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
    Node removed = m_nodes.takeAt(index - 1);
    emit Change();
    return removed;
}

void fuvClsTreeList::Clear()
{
    m_nodes = QList<Node>();
    emit Change();
}
