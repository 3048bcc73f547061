#pragma once

#include <QDialog>
#include <memory>

class QFrame;
class QMenu;
class TableSource;
class fuvCtlDialogButtons;
class fuvClsPreviewWindow;
class fuvCtlTable;
class qevClsVoreClient;

// A two-page query window: the criteria page (fra) and the result table
// (tbl), with Back, Next and Close along the bottom. Next on the criteria
// page runs the query; on the result page it opens the table's print
// preview, whose Edit button ("< Back") returns to the window.
class QueryPagesWindow : public QDialog {
    Q_OBJECT
public:
    QueryPagesWindow(qevClsVoreClient& client, qint32 user, const QString& title,
                     QWidget* parent = nullptr);
    ~QueryPagesWindow() override;

    int page() const { return m_page; }
    QFrame* fra() const { return m_fra; }
    fuvCtlTable* tbl() const { return m_tbl; }
    fuvCtlDialogButtons* dlgButtons() const { return m_dlgButtons; }
    QMenu* contextMenu() const { return m_contextMenu; }

    void clickNext();
    void clickBack();

protected:
    // Runs the query through the facade; the rows to show, or none when
    // the facade reported a failure.
    virtual std::shared_ptr<TableSource> runQuery() = 0;
    void resizeEvent(QResizeEvent* event) override;

    qevClsVoreClient& client() const { return m_client; }
    qint32 user() const { return m_user; }

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
    QString m_title;
    int m_page = 0;
    QFrame* m_fra = nullptr;
    fuvCtlTable* m_tbl = nullptr;
    fuvCtlDialogButtons* m_dlgButtons = nullptr;
    QMenu* m_contextMenu = nullptr;
    // The open print preview, none once it has closed; the table owns it
    // and keeps it until its next preview.
    fuvClsPreviewWindow* frmPrintPreview = nullptr;
};
