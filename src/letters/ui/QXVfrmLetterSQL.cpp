#include "letters/ui/QXVfrmLetterSQL.h"

#include "letters/LetterRecipientSearch.h"
#include "letters/ui/LetterRecipientChain.h"
#include "letters/ui/QXVfrmAccountQuery.h"
#include "letters/ui/QXVfrmLetterQueriesFindUsingVehicle.h"
#include "platform/Recordset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QXVfrmLetterSQL::QXVfrmLetterSQL(std::shared_ptr<LetterRecipientChain> chain, Recordset* rows)
    : QDialog(chain->owner), m_chain(std::move(chain)), m_grid(new QTableWidget(this)),
      m_newSearch(new QPushButton(u"New Search"_s, this)),
      m_cancel(new QPushButton(u"Cancel"_s, this))
{
    setObjectName(u"QXVfrmLetterSQL"_s);
    setWindowTitle(u"Matching Records"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_newSearch->setObjectName(u"cmbNewSearch"_s);
    m_cancel->setObjectName(u"cmbCancel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newSearch);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    resize(720, 360);
    fill(rows);
    m_chain->resultsWindow = this;
    connect(m_grid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { chooseRow(row); });
    // The search window closed when it listed these rows: a new search
    // starts from a new one, with its criteria and columns as they load.
    connect(m_newSearch, &QPushButton::clicked, this, [this] {
        (new QXVfrmLetterQueriesFindUsingVehicle(m_chain))->show();
        close();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
}

void QXVfrmLetterSQL::fill(Recordset* rows)
{
    if (!rows)
        return;
    const QStringList columns = rows->fieldNames();
    m_grid->setColumnCount(int(columns.size()));
    m_grid->setHorizontalHeaderLabels(columns);
    for (int c = 0; c < columns.size(); ++c)
        if (columns.at(c).compare(u"Stock_Number"_s, Qt::CaseInsensitive) == 0)
            m_stockColumn = c;
    for (; !rows->eof(); rows->moveNext()) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        for (int c = 0; c < columns.size(); ++c)
            m_grid->setItem(row, c, new QTableWidgetItem(rows->text(columns.at(c))));
    }
}

void QXVfrmLetterSQL::chooseRow(int row)
{
    if (m_stockColumn < 0 || row < 0 || row >= m_grid->rowCount())
        return;
    m_chain->stockNumber =
        LetterRecipientSearch::leadingStockNumber(m_grid->item(row, m_stockColumn)->text());
    QXVfrmAccountQuery::of(m_chain)->showAccount();
}
