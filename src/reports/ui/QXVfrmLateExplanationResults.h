#pragma once

#include "app/ui/MainFormFeatures.h"
#include "reports/ui/ReportWindow.h"

#include <QDate>
#include <QHash>
#include <functional>
#include <memory>

class GridCopyAnchor;
class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class fuvClsGridImage;
class fuvClsPrintSurface;
class fuvCtlNumberBox;
class qevClsAlertList;
class qevClsCommentList;
class QXVclsAccountExplanation;

// The account summary of one note account as of a chosen date: the account's
// header and its payment-by-payment statement, and on a second tab the
// comments and alerts kept on the stock number, which the user adds, edits
// and removes here. Everything is read and written through the facade; the
// window shows English texts only.
class QXVfrmLateExplanationResults : public ReportWindow {
    Q_OBJECT
public:
    // The main window's "View Account / Make Comments": the vehicle picker
    // for sold vehicles, then the summary of the chosen account.
    static MainFormFeatures::Opener opener();

    QXVfrmLateExplanationResults(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmLateExplanationResults() override;

    // The account shown; -1 until a stock number is chosen.
    qint32 StockNumber = -1;

    QTabWidget* SSTab1() const { return m_tabs; }
    QDateEdit* dtpDate() const { return m_date; }
    QCheckBox* chkDisplaySums() const { return m_sums; }
    QPushButton* cmdLoadAccount() const { return m_loadAccount; }
    QPushButton* cmbPrint() const { return m_print; }
    QPushButton* cmdExit() const { return m_exit; }
    QLineEdit* box(const QString& name) const;
    fuvCtlNumberBox* numTotalDeferred() const { return m_totalDeferred; }
    fuvCtlNumberBox* numUser() const { return m_user; }

    QTableWidget* grdComments() const { return m_comments.grid; }
    QTableWidget* grdAlerts() const { return m_alerts.grid; }
    QFrame* fmeNoComments() const { return m_comments.notice; }
    QFrame* fmeNoAlerts() const { return m_alerts.notice; }
    QLineEdit* txtComment() const { return m_comments.newText; }
    QLineEdit* txtAlert() const { return m_alerts.newText; }
    QLineEdit* txtEditComment() const { return m_comments.editText; }
    QLineEdit* txtEditAlert() const { return m_alerts.editText; }
    QPushButton* cmdAddComment() const { return m_comments.add; }
    QPushButton* cmdAddAlert() const { return m_alerts.add; }
    QPushButton* cmdEditComment() const { return m_comments.edit; }
    QPushButton* cmdEditAlert() const { return m_alerts.edit; }
    QPushButton* cmdLoadComments() const { return m_loadComments; }

    // The day "today" means for the payoff and the dates of new comments and
    // alerts; the current date unless a test fixes it.
    void setToday(const QDate& today);

    void LoadAccount();
    void LoadComments();
    void AddComment();
    void AddAlert();
    void EditComment();
    void EditAlert();
    // Prints the header and the statement straight to the printer; false
    // when the printer did not take the job.
    bool Print();

protected:
    void placeControls(int width, int height) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of the comments or of the alerts.
    struct NotesPart {
        QTableWidget* grid = nullptr;
        QFrame* notice = nullptr;
        QLineEdit* editText = nullptr;
        QLineEdit* newText = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* add = nullptr;
        GridCopyAnchor* copyAnchor = nullptr;
    };

    void buildAccountTab(QWidget* page);
    void buildNotesTab(QWidget* page);
    NotesPart buildNotes(QWidget* page, const QString& kind, const QString& notice, int top);
    void writeHeadings();
    void showHeader(const QXVclsAccountExplanation& explanation);
    void fillComments();
    void fillAlerts();
    void chooseNote(NotesPart& part, bool isComment);
    // The customer and vehicle block of the printout's first page.
    void printHeaderBlock(fuvClsPrintSurface& printer) const;
    // The grid's pages under the title, below the header block on a job
    // already begun; ends the job.
    void printStatementGrid(fuvClsPrintSurface& printer, QTableWidget* grid,
                            const QString& title);
    // One page's share of the statement's image at (left, top), framed.
    void paintGridTiles(fuvClsPrintSurface& printer, const fuvClsGridImage& image, double left,
                        double top, double fW, double fH, double srcX, double srcY, double endX,
                        double endY) const;
    qint32 actingUser() const;
    void tell(const std::function<void()>& box);

    QTabWidget* m_tabs = nullptr;
    QDateEdit* m_date = nullptr;
    QCheckBox* m_sums = nullptr;
    QPushButton* m_loadAccount = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_loadComments = nullptr;
    fuvCtlNumberBox* m_totalDeferred = nullptr;
    fuvCtlNumberBox* m_user = nullptr;
    QLabel* m_summaryLabel = nullptr;
    QHash<QString, QLineEdit*> m_boxes;
    NotesPart m_comments;
    NotesPart m_alerts;
    std::unique_ptr<qevClsCommentList> m_commentList;
    std::unique_ptr<qevClsAlertList> m_alertList;
    QDate m_today = QDate::currentDate();
};
