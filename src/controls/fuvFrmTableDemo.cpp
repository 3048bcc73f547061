#include "controls/fuvFrmTableDemo.h"

#include "controls/fuvCtlTable.h"
#include "deal/qevClsDealList.h"
#include "platform/ui/ProgressBarSink.h"

#include <QCursor>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

fuvFrmTableDemo::fuvFrmTableDemo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fuvFrmTableDemo"));
    setWindowTitle(QStringLiteral("A fuvCtlTable displaying the contents of an qevClsDealList."));
    m_tbl = new fuvCtlTable(this);
    m_tbl->setObjectName(QStringLiteral("tbl"));
    m_prg = new QProgressBar(this);
    m_prg->setObjectName(QStringLiteral("prg"));
    m_cmd = new QPushButton(
        QStringLiteral("Click here to fill the deal list and associate it with the table."), this);
    m_cmd->setObjectName(QStringLiteral("cmd"));
    m_cmd->raise();
    connect(m_cmd, &QPushButton::clicked, this, &fuvFrmTableDemo::fillAndBind);

    m_contextMenu = new QMenu(QStringLiteral("Context Menu"), this);
    m_contextMenu->setObjectName(QStringLiteral("mnuContextMenu"));
    QAction* print = m_contextMenu->addAction(QStringLiteral("Print"));
    print->setObjectName(QStringLiteral("mnuContextMenuDefault"));
    m_contextMenu->setDefaultAction(print);
    m_contextMenu->addSeparator()->setObjectName(QStringLiteral("mnuContextMenuSeparator0"));
    QAction* copyTable = m_contextMenu->addAction(QStringLiteral("Copy Table"));
    copyTable->setObjectName(QStringLiteral("mnuContextMenuCopyTable"));
    QAction* copySelection = m_contextMenu->addAction(QStringLiteral("Copy Selection"));
    copySelection->setObjectName(QStringLiteral("mnuContextMenuCopySelection"));
    // Before the list is bound there is nothing to print or copy.
    connect(print, &QAction::triggered, this, [this] {
        if (m_tbl->Collection())
            m_tbl->ShowPreview(QStringLiteral("Deal List"), std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt, this);
    });
    connect(copyTable, &QAction::triggered, this, [this] {
        if (m_tbl->Collection())
            m_tbl->CopyToClipboard(false);
    });
    connect(copySelection, &QAction::triggered, this, [this] {
        if (m_tbl->Collection())
            m_tbl->CopyToClipboard(true);
    });
    connect(m_tbl, &fuvCtlTable::RightClick, this,
            [this] { m_contextMenu->popup(QCursor::pos()); });
    resize(640, 420);
}

fuvFrmTableDemo::~fuvFrmTableDemo() = default;

void fuvFrmTableDemo::fillAndBind()
{
    m_cmd->hide();
    auto list = std::make_shared<qevClsDealList>();
    qevClsDealListFilter& filter = list->filter();
    filter.location.clear();
    filter.Vin.clear();
    filter.Make.clear();
    filter.Model.clear();
    filter.Plates.clear();
    filter.Year = 0;
    filter.clientInfoOnly = true;
    ProgressBarSink progress(m_prg);
    list->fillDealList(&progress);
    m_list = list;
    m_tbl->setCollection(list);
}

void fuvFrmTableDemo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int bar = m_prg->sizeHint().height();
    m_prg->setGeometry(0, height() - bar, width(), bar);
    m_cmd->setGeometry(2, 2, width() - 4, 17);
    m_tbl->setGeometry(0, 0, width(), height() - bar - 2);
}
