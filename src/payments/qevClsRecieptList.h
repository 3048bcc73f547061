#pragma once

#include "common/KeyedCollection.h"
#include "payments/qevClsReciept.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class GridSink;
class ProgressSink;
class QDomElement;
class QObject;
class fuvClsPreviewWindow;

// The receipt search: received payments of groups not removed, filtered by
// stock number, dates, amounts, way paid, payer names, payment type and
// deposit state, one row per group and way paid. A filter equal to its unset
// value (-1, 1/1/1900, empty text, false) does not filter.
class qevClsRecieptList {
public:
    bool undeposited = false;
    qint32 stocknum = -1;
    qint32 waypaidid = -1;
    qint32 payID = -1;
    QString LastName;
    QString FirstName;
    QString companyName;
    double maxAmount = -1;
    double minAmount = -1;
    QDateTime maxDate;
    QDateTime minDate;

    qevClsRecieptList();

    double totalAmt() const;
    void Clear();
    // Adds a copy of the row through Add.
    void AddItem(const qevClsReciept& row);
    // A row under the key way paid + group id; when that key is taken the
    // amount is added to the stored row and nothing is returned.
    QSharedPointer<qevClsReciept> Add(const QDateTime& date, double amount, const QString& payer,
                                      const QString& wayPaid, const QString& paymentFor, qint32 id,
                                      const QString& carInfo, qint32 stockNumber = 0);
    QSharedPointer<qevClsReciept> item(qint32 index) const;
    QSharedPointer<qevClsReciept> item(const QString& key) const;
    qint32 Count() const;
    void Remove(qint32 index);
    void Remove(const QString& key);
    QList<QSharedPointer<qevClsReciept>> NewEnum() const;

    // Runs the search and adds its rows (ordered by payment date); throws
    // DbException when the database fails.
    void fillList();
    // Heading row and one row per receipt, six columns as wide as their
    // widest text.
    void addToGrid(GridSink& grid, ProgressSink* progress = nullptr) const;
    // Row 0 the headings, row r the cells of receipt r.
    QString cellText(qint32 row, int column) const;
    // The print preview of the rows, shown modally at left and top (twips)
    // when given. A preview of this list still open is brought to the front
    // instead of being built again; once closed, the next call builds anew.
    void printList(std::optional<double> left = std::nullopt,
                   std::optional<double> top = std::nullopt, QObject* owner = nullptr);

    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    // Clears the list and adds every element child as a row (rows with the
    // same key merge).
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    friend class qevClsRecieptListPrintout;
    static constexpr int columnCount = 6;

    // The heading of the column (0 to 5), of the grid and the printout.
    static QString columnTitle(int column);
    // Builds the printout of the rows as they are now and its preview.
    void preparePrint();

    // The columns switched on, of the grid and the printout alike.
    int visibleColumnCount() const;
    // The cell at the position among the switched-on columns.
    QString visibleCellText(qint32 row, int position) const;

    KeyedCollection<qevClsReciept> m_rows;
    // One switch a column, all on: nothing turns one off, so the grid and
    // the printout show every column.
    std::array<bool, columnCount> m_columnShown{true, true, true, true, true, true};
    std::shared_ptr<fuvClsPreviewWindow> m_preview;
};
