#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

class fuvClsDataPair;

// One node of a tree shown in the tree browser: the texts the browser shows,
// the key of its image, a category chosen by the owner, a leaf flag and the
// record the node stands for. The node knows nothing of the browser, so the
// records can build their trees without any window code.
class fuvClsTree : public QObject {
    Q_OBJECT
public:
    explicit fuvClsTree(QObject* parent = nullptr);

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

private:
    // Reading the label through a content remembers it, so a node that later
    // loses its content keeps the name it last showed.
    mutable QString m_label;
    QString m_icon;
    QString m_listLabel;
    QSharedPointer<fuvClsDataPair> m_content;
    qint16 m_category = 0;
    bool m_isLeaf = false;
};
