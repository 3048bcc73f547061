#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class fuvClsContract;

// The legal maximum APR by contract length (1 month to ten months past the
// longest contract) and vehicle-age band, and the cell that belongs to a
// contract. Built once; marking a contract only reads it.
class fuvClsAprTable {
public:
    static constexpr int BandCount = 4;

    struct Cell {
        int row;    // months - 1
        int column; // 1 to 4: new, 1-2, 3-4, 5+ years
        bool operator==(const Cell&) const = default;
    };

    explicit fuvClsAprTable(int maxContractYears = 5, const QDate& today = QDate::currentDate());

    int rows() const { return int(m_rows.size()); }
    // Column 0 the months, 1 to 4 the bands' maximum APRs as "#0.00%".
    QString text(int row, int column) const { return m_rows.at(row).at(column); }
    const QVector<QStringList>& grid() const { return m_rows; }

    // The band column of a vehicle age in years.
    static int ageColumn(int age);
    static QString aprText(double apr);
    // Nothing when the contract runs longer than the table.
    std::optional<Cell> markedCell(const fuvClsContract& contract) const;

private:
    QVector<QStringList> m_rows;
};
