#include "records/ui/qevfrmChooseDocs.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

qevfrmChooseDocs::qevfrmChooseDocs(const QList<qevClsDocSearch::Row>& rows, qint32& stocknum,
                                   qint32& docID, bool& okSearchDoc, QWidget* parent)
    : QDialog(parent), m_rows(rows), m_stocknum(stocknum), m_docID(docID),
      m_okSearchDoc(okSearchDoc)
{
    setObjectName(QStringLiteral("qevfrmChooseDocs"));
    setWindowTitle(QStringLiteral("Documents"));
    const QStringList headings{
        QStringLiteral("Document Type"), QStringLiteral("VIN"),       QStringLiteral("Year"),
        QStringLiteral("Make"),          QStringLiteral("Model"),     QStringLiteral("Body"),
        QStringLiteral("Colors"),        QStringLiteral("Sold"),      QStringLiteral("Deal Type"),
        QStringLiteral("Stock ID"),      QStringLiteral("Last Name"), QStringLiteral("Company"),
        QStringLiteral("Stock Number"),  QStringLiteral("Type ID")};
    m_grid = new QTableWidget(int(rows.size()), int(headings.size()), this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < rows.size(); ++r) {
        const qevClsDocSearch::Row& row = rows.at(r);
        const QStringList cells{row.docType,
                                row.vin,
                                row.year,
                                row.make,
                                row.model,
                                row.body,
                                row.colors,
                                row.sold.isValid() ? row.sold.toString(QStringLiteral("M/d/yyyy"))
                                                   : QString(),
                                row.dealType,
                                row.oldSystemId,
                                row.lastName,
                                row.companyName,
                                QString::number(row.stockNumber),
                                QString::number(row.docTypeId)};
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    m_grid->resizeColumnsToContents();
    if (!rows.isEmpty())
        m_grid->setCurrentCell(0, 0);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please choose a document"), this));
    layout->addWidget(m_grid);
    layout->addWidget(m_cmdOK);
    resize(900, 300);

    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        if (m_rows.isEmpty())
            return;
        const int current = m_grid->currentRow() < 0 ? 0 : m_grid->currentRow();
        m_stocknum = m_rows.at(current).stockNumber;
        m_docID = m_rows.at(current).docTypeId;
        m_okSearchDoc = true;
        accept();
    });
}
