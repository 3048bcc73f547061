#include "reports/ui/QXVfrmGeneralQuery.h"

#include "common/qevClsErrorMsgs.h"
#include "common/ui/GridCopyAnchor.h"
#include "common/ui/modMainForm.h"
#include "controls/SelectionClick.h"
#include "db/modMainForm.h"
#include "deal/QXVmodReports.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/HeadingRowGridSink.h"
#include "reports/QXVclsGeneralQuery.h"
#include "reports/QXVclsWhereCol.h"
#include "service/qevClsVoreClient.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace QXVfrmGeneralQueryParts {

QListWidget* checkList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

QListWidgetItem* entry(const QString& column, qint32 id)
{
    auto* item = new QListWidgetItem(column);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, id);
    return item;
}

} // namespace QXVfrmGeneralQueryParts

QXVfrmGeneralQuery::QXVfrmGeneralQuery(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user),
      m_whereTerms(std::make_shared<QXVclsWhereCol>())
{
    using QXVfrmGeneralQueryParts::checkList;
    setObjectName(QStringLiteral("QXVfrmGeneralQuery"));
    setWindowTitle(QStringLiteral("General Query"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* label1 = new QLabel(QStringLiteral("Fields to Return"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("Fields to Filter"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_lstFieldsToReturn = checkList(this, "lstFieldsToReturn");
    m_lstFieldsToFilter = checkList(this, "lstFieldsToFilter");
    m_txtFilter = new QLineEdit(this);
    m_txtFilter->setObjectName(QStringLiteral("txtFilter"));

    auto* comparisonFrame = new QGroupBox(QStringLiteral("Comparison"), this);
    auto* comparisons = new QVBoxLayout(comparisonFrame);
    const auto option = [](QWidget* frame, const char* name, const char* caption) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), frame);
        button->setObjectName(QString::fromLatin1(name));
        frame->layout()->addWidget(button);
        return button;
    };
    m_optEquals = option(comparisonFrame, "optEquals", "Equals");
    m_optLessThan = option(comparisonFrame, "optLessThan", "Less Than");
    m_optGreaterThan = option(comparisonFrame, "optGreaterThan", "Greater Than");
    m_optLike = option(comparisonFrame, "optLike", "Like");
    comparisons->addStretch();
    auto* combinationFrame = new QGroupBox(QStringLiteral("Combination"), this);
    new QVBoxLayout(combinationFrame);
    m_optAnd = option(combinationFrame, "optAnd", "And");
    m_optOr = option(combinationFrame, "optOr", "Or");
    m_optAnd->setChecked(true);

    const auto button = [this](const char* name, const char* caption) {
        auto* push = new QPushButton(QString::fromLatin1(caption), this);
        push->setObjectName(QString::fromLatin1(name));
        return push;
    };
    m_cmdDuplicate = button("cmdDuplicate", "Duplicate Selected Field");
    m_cmdDelete = button("cmdDelete", "Delete Selected Field");
    m_cmdOK = button("cmdOK", "OK");
    m_cmdCancel = button("cmdCancel", "Cancel");

    // The grid's one fixed row, its headings, is the table's header: it stays
    // in view over a long answer and is never picked as data.
    m_grid = new QTableWidget(0, 0, this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->horizontalHeader()->show();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label1, 0, 0);
    layout->addWidget(label2, 0, 1);
    layout->addWidget(m_lstFieldsToReturn, 1, 0, 4, 1);
    layout->addWidget(m_lstFieldsToFilter, 1, 1, 4, 1);
    layout->addWidget(m_txtFilter, 1, 2, 1, 2);
    layout->addWidget(comparisonFrame, 2, 2);
    layout->addWidget(combinationFrame, 2, 3);
    layout->addWidget(m_cmdDuplicate, 3, 2, 1, 2);
    layout->addWidget(m_cmdDelete, 4, 2, 1, 2);
    auto* okCancel = new QHBoxLayout();
    okCancel->addStretch();
    okCancel->addWidget(m_cmdOK);
    okCancel->addWidget(m_cmdCancel);
    layout->addLayout(okCancel, 5, 0, 1, 4);
    layout->addWidget(m_grid, 6, 0, 1, 4);
    layout->setRowStretch(6, 1);

    connect(m_lstFieldsToReturn, &QListWidget::itemChanged, this,
            &QXVfrmGeneralQuery::returnChecked);
    connect(m_lstFieldsToFilter, &QListWidget::itemChanged, this,
            &QXVfrmGeneralQuery::filterChecked);
    // Moving onto an entry by the keys or by code shows it as a click does:
    // the text box and the options edit the entry that is shown.
    SelectionClick::onClick(m_lstFieldsToFilter, this,
                            [this] { filterClicked(m_lstFieldsToFilter->currentItem()); });
    connect(m_txtFilter, &QLineEdit::textChanged, this, &QXVfrmGeneralQuery::filterTextChanged);
    const std::pair<QRadioButton*, const char*> comparisonOptions[] = {{m_optEquals, " = "},
                                                                       {m_optLessThan, " < "},
                                                                       {m_optGreaterThan, " > "},
                                                                       {m_optLike, " LIKE "}};
    for (const auto& [choice, text] : comparisonOptions) {
        const QString comparison = QString::fromLatin1(text);
        SelectionClick::onChosen(choice, this,
                                 [this, comparison] { comparisonClicked(comparison); });
    }
    SelectionClick::onChosen(m_optAnd, this,
                             [this] { m_whereTerms->Combination = QStringLiteral(" AND "); });
    SelectionClick::onChosen(m_optOr, this,
                             [this] { m_whereTerms->Combination = QStringLiteral(" OR "); });
    connect(m_cmdDuplicate, &QPushButton::clicked, this, &QXVfrmGeneralQuery::duplicate);
    connect(m_cmdDelete, &QPushButton::clicked, this, &QXVfrmGeneralQuery::deleteEntry);
    connect(m_cmdOK, &QPushButton::clicked, this, &QXVfrmGeneralQuery::run);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_copyAnchor = GridCopyAnchor::onHeaderGrid(m_grid);
    resize(760, 560);
    load();
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

QXVfrmGeneralQuery::~QXVfrmGeneralQuery() = default;

qint32 QXVfrmGeneralQuery::entryId(const QListWidgetItem* item)
{
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void QXVfrmGeneralQuery::load()
{
    QStringList columns;
    try {
        columns = modMainForm::columnsOfMain();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    m_handling = true;
    for (int i = 0; i < columns.size(); ++i) {
        m_lstFieldsToReturn->addItem(QXVfrmGeneralQueryParts::entry(columns.at(i), 0));
        m_lstFieldsToFilter->addItem(QXVfrmGeneralQueryParts::entry(columns.at(i), -(i + 1)));
    }
    m_handling = false;
    m_nextEntryId = qint32(columns.size()) + 1;
    m_whereTerms->Combination = QStringLiteral(" AND ");
    doubleHeadingHeight();
}

void QXVfrmGeneralQuery::doubleHeadingHeight()
{
    m_grid->horizontalHeader()->setFixedHeight(m_grid->verticalHeader()->defaultSectionSize() * 2);
}

void QXVfrmGeneralQuery::returnChecked(QListWidgetItem* item)
{
    if (m_handling)
        return;
    m_handling = true;
    m_lstFieldsToReturn->setEnabled(false);
    const QString name = item->text();
    const QString tab = QStringLiteral("\t");
    if (item->checkState() == Qt::Checked) {
        if (!m_chosenFields.split(tab).contains(name))
            m_chosenFields += name + tab;
    } else {
        QString kept;
        for (const QString& piece : m_chosenFields.split(tab, Qt::SkipEmptyParts))
            if (piece != name)
                kept += piece + tab;
        m_chosenFields = kept;
    }
    m_lstFieldsToReturn->setEnabled(true);
    m_handling = false;
}

QString QXVfrmGeneralQuery::comparison() const
{
    if (m_optGreaterThan->isChecked())
        return QStringLiteral(" > ");
    if (m_optLessThan->isChecked())
        return QStringLiteral(" < ");
    if (m_optLike->isChecked())
        return QStringLiteral(" LIKE ");
    return QStringLiteral(" = ");
}

void QXVfrmGeneralQuery::clearComparison()
{
    for (QRadioButton* choice : {m_optEquals, m_optLessThan, m_optGreaterThan, m_optLike}) {
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
    }
}

void QXVfrmGeneralQuery::filterChecked(QListWidgetItem* item)
{
    if (m_handling)
        return;
    m_handling = true;
    m_lstFieldsToFilter->setEnabled(false);
    const qint32 id = entryId(item);
    if (item->checkState() == Qt::Checked) {
        if (id < 0) {
            const QString key = QString::number(-id);
            item->setData(Qt::UserRole, -id);
            m_whereTerms->Add(key, item->text(), comparison(),
                              QXVclsGeneralQuery::kindOf(m_txtFilter->text()), m_txtFilter->text(),
                              key);
        }
    } else {
        if (id > 0) {
            m_whereTerms->Remove(QString::number(id));
            item->setData(Qt::UserRole, -id);
        }
        m_txtFilter->clear();
        clearComparison();
    }
    m_lstFieldsToFilter->setEnabled(true);
    m_handling = false;
    // A tick is also a click on the entry: a ticked entry then shows its
    // condition's value and comparison.
    if (item == m_lstFieldsToFilter->currentItem())
        filterClicked(item);
}

WhereRec* QXVfrmGeneralQuery::selectedTerm() const
{
    const qint32 id = entryId(m_lstFieldsToFilter->currentItem());
    if (id <= 0)
        return nullptr;
    return &m_whereTerms->item(QString::number(id));
}

void QXVfrmGeneralQuery::filterClicked(const QListWidgetItem* item)
{
    if (!item || item->checkState() != Qt::Checked)
        return;
    const WhereRec* term = selectedTerm();
    if (!term)
        return;
    m_txtFilter->setText(term->WData());
    const QString chosen = term->WComparison();
    m_optEquals->setChecked(chosen == QStringLiteral(" = "));
    m_optLessThan->setChecked(chosen == QStringLiteral(" < "));
    m_optGreaterThan->setChecked(chosen == QStringLiteral(" > "));
    m_optLike->setChecked(chosen == QStringLiteral(" LIKE "));
}

void QXVfrmGeneralQuery::filterTextChanged(const QString& text)
{
    if (WhereRec* term = selectedTerm()) {
        term->setWDelim(QXVclsGeneralQuery::kindOf(text));
        term->setWData(text);
    }
}

void QXVfrmGeneralQuery::comparisonClicked(const QString& chosen)
{
    if (WhereRec* term = selectedTerm())
        term->setWComparison(chosen);
}

void QXVfrmGeneralQuery::duplicate()
{
    QListWidgetItem* selected = m_lstFieldsToFilter->currentItem();
    if (!selected)
        return;
    m_handling = true;
    m_lstFieldsToFilter->insertItem(
        m_lstFieldsToFilter->row(selected) + 1,
        QXVfrmGeneralQueryParts::entry(selected->text(), -m_nextEntryId));
    ++m_nextEntryId;
    m_handling = false;
}

void QXVfrmGeneralQuery::deleteEntry()
{
    QListWidgetItem* selected = m_lstFieldsToFilter->currentItem();
    if (!selected)
        return;
    const qint32 id = entryId(selected);
    if (id > 0)
        m_whereTerms->Remove(QString::number(id));
    m_handling = true;
    delete m_lstFieldsToFilter->takeItem(m_lstFieldsToFilter->row(selected));
    m_handling = false;
}

void QXVfrmGeneralQuery::run()
{
    QXVclsGeneralQuery query;
    query.setFieldsToReturn(m_chosenFields);
    query.QXVclsWhereCol(m_whereTerms);
    qevClsErrorMsgs errors;
    modMainForm::beginBusy(this);
    const bool answered = m_client.getGeneralQueryResults(m_user, query, errors);
    modMainForm::endBusy(this);
    if (answered) {
        if (query.FieldsToReturn() != QStringLiteral("error")) {
            HeadingRowGridSink grid(m_grid);
            query.FillGrid(grid);
            QXVmodReports::sizeGridColumns(grid, 1);
            doubleHeadingHeight();
        } else {
            MessageBox::show(QStringLiteral("Error in Query"), MessageBox::programTitle());
        }
    }
    // A refusal of the service is not told here: the grid simply keeps what
    // it showed.
    // The heading row becomes the current row: no data cell is current.
    m_grid->setCurrentCell(-1, -1);
    m_grid->setWordWrap(true);
}

bool QXVfrmGeneralQuery::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (m_copyAnchor->handleKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
