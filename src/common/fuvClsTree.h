#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <memory>

class fuvClsDataPair;
class fuvClsDataPairList;
class fuvClsTreeList;

// One node of a tree shown in the tree browser: the texts the browser shows,
// the key of its image, a category chosen by the owner, a leaf flag and the
// record the node stands for. The node knows nothing of the browser, so the
// records can build their trees without any window code. A node owns its
// children list; its parent is a link that does not keep the parent alive.
class fuvClsTree : public QObject {
    Q_OBJECT
public:
    using Node = QSharedPointer<fuvClsTree>;

    explicit fuvClsTree(QObject* parent = nullptr);
    ~fuvClsTree() override;

    // While a content is attached the label is the content's value as text.
    QString Label() const;
    // Stores the label and, when a content is attached, hands it on as the
    // content's value.
    void setLabel(const QString& label);
    const QString& Icon() const { return m_icon; }
    void setIcon(const QString& icon) { m_icon = icon; }
    bool IsLeaf() const { return m_isLeaf; }
    void setIsLeaf(bool isLeaf) { m_isLeaf = isLeaf; }
    const QString& ListLabel() const { return m_listLabel; }
    void setListLabel(const QString& listLabel) { m_listLabel = listLabel; }
    qint16 Category() const { return m_category; }
    void setCategory(qint16 category) { m_category = category; }
    // The node keeps the caller's object itself, not a copy.
    const QSharedPointer<fuvClsDataPair>& Content() const { return m_content; }
    void setContent(QSharedPointer<fuvClsDataPair> content) { m_content = std::move(content); }
    // The label the node had when the user first began to rename it.
    const QString& PrevLabel() const { return m_prevLabel; }
    void setPrevLabel(const QString& prevLabel) { m_prevLabel = prevLabel; }

    // --- place in the tree
    fuvClsTree* Parent() const { return m_parent; }
    // Takes the node out of its former parent's children; the new parent's
    // children are not touched (Append does that).
    void setParentTree(fuvClsTree* parent);
    // The child at the 1-based position; null outside 1 to Children.
    Node Child(qint16 index) const;
    qint32 Children() const;
    QList<Node> NewEnum() const;
    fuvClsTreeList& varChildren() const { return *m_children; }
    // Adds the child at the end, moving it from any former parent.
    void Append(const Node& child);
    // Takes out the child at the position (it keeps its Parent link); a
    // position outside the children raises RaisedError.
    void Remove(qint16 index);
    // The child's position by identity, 0 when it is not a child.
    qint16 GetIndex(const fuvClsTree* child) const;
    // Empties the children; they keep their Parent links.
    void Clear();
    // One new child per pair, each through Append.
    void AppendDataPairs(const fuvClsDataPairList& list, const QString& icon,
                         const QString& listSuffix, qint16 category, bool isLeaf);

signals:
    // The children changed.
    void Change();

private:
    // Reading the label through a content remembers it, so a node that later
    // loses its content keeps the name it last showed.
    mutable QString m_label;
    QString m_icon;
    QString m_prevLabel;
    QPointer<fuvClsTree> m_parent;
    std::unique_ptr<fuvClsTreeList> m_children;
    QString m_listLabel;
    QSharedPointer<fuvClsDataPair> m_content;
    qint16 m_category = 0;
    bool m_isLeaf = false;
};
