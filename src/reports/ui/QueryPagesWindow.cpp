#include "reports/ui/QueryPagesWindow.h"

#include "common/TableSource.h"
#include "controls/fuvCtlDialogButtons.h"
#include "controls/fuvCtlTable.h"
#include "printing/fuvClsPreviewWindow.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QMenu>

QueryPagesWindow::QueryPagesWindow(qevClsVoreClient& client, qint32 user, const QString& title,
                                   QWidget* parent)
    : QDialog(parent), m_client(client), m_user(user), m_title(title)
{
    setWindowTitle(title);
    m_tbl = new fuvCtlTable(this);
    m_tbl->setObjectName(QStringLiteral("tbl"));
    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fra"));
    m_fra->setAutoFillBackground(true);
    m_dlgButtons = new fuvCtlDialogButtons(this);
    m_dlgButtons->setObjectName(QStringLiteral("dlgButtons"));
    m_dlgButtons->setButtons(3);
    m_dlgButtons->setCaptionBack(QStringLiteral("< Back"));
    m_dlgButtons->setCaptionNext(QStringLiteral("Next >"));
    m_dlgButtons->setCaptionCancel(QStringLiteral("Close"));
    m_dlgButtons->setDefault(true);
    m_dlgButtons->setEnableBack(false);
    connect(m_dlgButtons, &fuvCtlDialogButtons::ClickNext, this, &QueryPagesWindow::clickNext);
    connect(m_dlgButtons, &fuvCtlDialogButtons::ClickBack, this, &QueryPagesWindow::clickBack);
    connect(m_dlgButtons, &fuvCtlDialogButtons::ClickCancel, this, &QDialog::reject);

    m_contextMenu = new QMenu(QStringLiteral("Context Menu"), this);
    m_contextMenu->setObjectName(QStringLiteral("mnuContextMenu"));
    QAction* copyTable = m_contextMenu->addAction(QStringLiteral("Copy Table"));
    copyTable->setObjectName(QStringLiteral("mnuContextMenuCopyTable"));
    QAction* copySelection = m_contextMenu->addAction(QStringLiteral("Copy Selection"));
    copySelection->setObjectName(QStringLiteral("mnuContextMenuCopySelection"));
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

QueryPagesWindow::~QueryPagesWindow() = default;

void QueryPagesWindow::clickNext()
{
    setCursor(Qt::WaitCursor);
    m_dlgButtons->setEnableBack(false);
    m_dlgButtons->setEnableCancel(false);
    m_dlgButtons->setEnableNext(false);
    if (m_page == 0) {
        if (std::shared_ptr<TableSource> rows = runQuery()) {
            m_page = 1;
            m_tbl->setCollection(std::move(rows));
            m_fra->setVisible(false);
        }
    } else {
        constexpr int twips = fuvCtlTable::twipsPerPixel;
        // The preview lies over this window, at its place and of its size.
        frmPrintPreview = &m_tbl->LoadPreview(m_title, QStringLiteral("< Back"));
        // Shown over its owner, the preview is modal: "< Back" or its own
        // close ends it, and the window forgets it.
        frmPrintPreview->displaySized(double(x() * twips), double(y() * twips),
                                      double(width() * twips), double(height() * twips), this,
                                      false);
        if (!frmPrintPreview->isOpen())
            frmPrintPreview = nullptr;
    }
    m_dlgButtons->setEnableNext(true);
    m_dlgButtons->setEnableCancel(true);
    m_dlgButtons->setEnableBack(m_page == 1);
    unsetCursor();
}

void QueryPagesWindow::clickBack()
{
    if (m_page != 1)
        return;
    m_fra->setVisible(true);
    m_page = 0;
    m_dlgButtons->setEnableBack(false);
}

void QueryPagesWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int bar = m_dlgButtons->height();
    m_fra->setGeometry(0, 0, width(), height() - bar);
    m_tbl->setGeometry(0, 0, width(), height() - bar);
}
