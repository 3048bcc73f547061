#pragma once

#include "reports/WhereRec.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// The conditions of the general query in the order they were added, each
// under a unique key (or none), and the one joiner of them all.
class QXVclsWhereCol {
public:
    static constexpr int kSeparatorCode = 127;

    // " AND " or " OR ".
    QString Combination;

    // Appends a term under sKey (no key when empty) and returns it. Raises
    // RaisedError DuplicateKey when a term has the key already.
    WhereRec& Add(const QString& key, const QString& WField, const QString& WComparison,
                  const QString& WDelim, const QString& WData, const QString& sKey);
    // By 1-based position (a number) or by key (a text); RaisedError
    // InvalidArgument when there is no such term.
    WhereRec& item(const QVariant& indexOrKey) const;
    qint32 Count() const { return qint32(m_terms.size()); }
    void Remove(const QVariant& indexOrKey);
    auto begin() const { return m_terms.begin(); }
    auto end() const { return m_terms.end(); }
    // The terms in collection order.
    QList<WhereRec*> NewEnum() const;

    // Every term as separator, key, comparison, value, column, kind; then a
    // separator and the joiner.
    QString ToString() const;
    // Replaces the terms and the joiner; a malformed text changes nothing.
    void FromString(const QString& text);

private:
    struct Term {
        QString collectionKey;
        std::unique_ptr<WhereRec> rec;
    };
    std::size_t indexOf(const QVariant& indexOrKey) const;

    std::vector<Term> m_terms;
};
