#pragma once

#include "deal/qevClsDealListFilter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Builds the deal search statement from the filters. Every filter value is
// bound; the column names are the program's own, never taken from input.
// Rows come ordered by model and then stock number, so the rows of one stock
// number in the all-colours view always follow each other.
class qevClsDealListStatement {
public:
    // relatedColors: the names of the colours related to the colour filter;
    // today: the date the repossession window counts back from.
    qevClsDealListStatement(const qevClsDealListFilter& filter, const QStringList& relatedColors,
                            const QDate& today);

    const QString& text() const { return m_text; }
    const QVariantList& values() const { return m_values; }
    // The view the statement reads ("Main" or "MainAllColors").
    const QString& view() const { return m_view; }
    // The column that is 1 on an in-stock row whose car already had its
    // inventory tax charged on a note sold this year.
    static QString taxPaidColumnName() { return QStringLiteral("taxPaidOnNoteThisYear"); }

private:
    void addLike(const QStringList& columns, const QString& pattern);
    void addBuyerNameLike(const QString& pattern);
    void addEquals(const QString& column, const QVariant& value);
    void addTextEquals(const QString& column, const QString& value);
    void addDate(const QString& column, const QDateTime& value, bool notBefore);
    void addReturnedCarCondition(const qevClsDealListFilter& filter);
    QString likeOf(const QStringList& columns, const QString& pattern);
    QString inventoryTaxPaidColumn(bool clientInfoOnly) const;

    QString m_view;
    // The deposit groups a deposit search is joined with; empty otherwise.
    QString m_join;
    QStringList m_conditions;
    QVariantList m_values;
    QString m_text;
};
