#pragma once

#include <QStringList>

class GridSink;

// The sold note accounts in good standing (status 1 or 2) with their car and
// the insurance on it, at one location or all ("*"), of one insurance status
// or any ("*"), or with the policy expired ("Cancelled"): 17 text items per
// account, carried as one text form.
class QXVclsInsuranceSummary {
public:
    static constexpr int kItems = 17;
    static constexpr int kColumns = 15;

    const QString& locationID() const { return m_locationID; }
    void setlocationID(const QString& value) { m_locationID = value; }
    const QString& InsuranceType() const { return m_insuranceType; }
    void setInsuranceType(const QString& value) { m_insuranceType = value; }
    // 17 x the accounts; -1 until accounts were read.
    qint32 itemCount() const { return m_itemCount; }
    const QStringList& items() const { return m_items; }

    // Reads the accounts; a chosen location or status is compared without
    // regard to case, never as a pattern. Database errors reach the caller.
    void CalculateAll();
    // Replaces the grid's contents by the headings and one row per account.
    void FillGrid(GridSink& grid) const;

    QString ToString() const;
    // Takes the filters and items of a text form; raises RaisedError for a
    // text with missing fields or a bad count, leaving the report as it was.
    void FromString(const QString& text);

private:
    QString m_locationID = QStringLiteral("*");
    QString m_insuranceType = QStringLiteral("*");
    QStringList m_items;
    qint32 m_itemCount = -1;
};
