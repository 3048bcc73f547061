#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class fuvClsDataPair;
class fuvClsDataPairList;
class fuvClsTree;

// An ordered list of tree nodes at 1-based positions. It shares its nodes
// with whoever else holds them and raises Change after every Append, Remove
// and Clear.
class fuvClsTreeList : public QObject {
    Q_OBJECT
public:
    using Node = QSharedPointer<fuvClsTree>;

    explicit fuvClsTreeList(QObject* parent = nullptr);
    ~fuvClsTreeList() override;

    // The node at the position; null outside 1 to Count.
    Node Tree(qint16 index) const;
    const QList<Node>& Collection() const { return m_nodes; }
    qint32 Count() const { return qint32(m_nodes.size()); }
    QList<Node> NewEnum() const { return m_nodes; }
    void Append(const Node& tree);
    // One new node per pair, each through Append (no parent is set).
    void AppendDataPairs(const fuvClsDataPairList& list, const QString& icon,
                         const QString& listSuffix, qint16 category, bool isLeaf);
    // Returns the node taken out; a position outside the list raises
    // RaisedError and changes nothing.
    Node Remove(qint16 index);
    void Clear();

    // The new node a data pair gives: its value as label, the suffix after it
    // as list label, the pair itself as content.
    static Node nodeOfPair(const QSharedPointer<fuvClsDataPair>& pair, const QString& icon,
                           const QString& listSuffix, qint16 category, bool isLeaf);

signals:
    void Change();

private:
    QList<Node> m_nodes;
};
