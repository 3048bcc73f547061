#include "common/fuvClsTree.h"

#include "common/ValueText.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"
#include "common/fuvClsTreeList.h"

fuvClsTree::fuvClsTree(QObject* parent)
    : QObject(parent), m_children(std::make_unique<fuvClsTreeList>())
{
    connect(m_children.get(), &fuvClsTreeList::Change, this, &fuvClsTree::Change);
}

fuvClsTree::~fuvClsTree() = default;

QString fuvClsTree::Label() const
{
    if (m_content)
        m_label = ValueText::fromVariant(m_content->value());
    return m_label;
}

void fuvClsTree::setLabel(const QString& label)
{
    m_label = label;
    if (m_content)
        m_content->setValue(label);
}

void fuvClsTree::setParentTree(fuvClsTree* parent)
{
    if (m_parent) {
        const qint16 index = m_parent->GetIndex(this);
        if (index > 0)
            m_parent->Remove(index);
    }
    m_parent = parent;
}

fuvClsTree::Node fuvClsTree::Child(qint16 index) const
{
    return m_children->Tree(index);
}

qint32 fuvClsTree::Children() const
{
    return m_children->Count();
}

QList<fuvClsTree::Node> fuvClsTree::NewEnum() const
{
    return m_children->NewEnum();
}

void fuvClsTree::Append(const Node& child)
{
    if (child->Parent() != this)
        child->setParentTree(this);
    m_children->Append(child);
}

void fuvClsTree::Remove(qint16 index)
{
    m_children->Remove(index);
}

qint16 fuvClsTree::GetIndex(const fuvClsTree* child) const
{
    const QList<Node>& nodes = m_children->Collection();
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).get() == child)
            return qint16(i + 1);
    return 0;
}

void fuvClsTree::Clear()
{
    m_children->Clear();
}

void fuvClsTree::AppendDataPairs(const fuvClsDataPairList& list, const QString& icon,
                                 const QString& listSuffix, qint16 category, bool isLeaf)
{
    for (const auto& pair : list.NewEnum())
        Append(fuvClsTreeList::nodeOfPair(pair, icon, listSuffix, category, isLeaf));
}
