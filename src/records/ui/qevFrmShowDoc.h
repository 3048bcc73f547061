#pragma once

#include "app/ui/MainFormFeatures.h"
#include "records/qevClsDocSearch.h"

#include <QDialog>
#include <QImage>
#include <QPoint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class qevClsVoreClient;

// The document viewer: finds a stored document by the criteria the user
// gives, fetches a missing file, shows the document on a legal page that
// can be zoomed and dragged, and prints it.
class qevFrmShowDoc : public QDialog {
    Q_OBJECT

public:
    // Refused while the window is busy.
    void reject() override;
    qevFrmShowDoc(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    // The main window's "View Document": the viewer for the logged-in user.
    static MainFormFeatures::Opener opener();

    // Handed over by the criteria window and the chooser.
    bool OKSearchDoc = false;
    qevClsDocSearch criteria;
    qint32 stocknum = 0;
    qint32 DocID = 0;
    QString currentFile;

    QPushButton* cmdFindDoc() const { return m_cmdFindDoc; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QComboBox* cboPreviewZoom() const { return m_cboPreviewZoom; }
    QFrame* fmNoDoc() const { return m_fmNoDoc; }
    QLineEdit* txtFileSize() const { return m_txtFileSize; }
    QWidget* picPreview() const { return m_picPreview; }
    QWidget* picPreviewPage() const { return m_picPreviewPage; }
    QLabel* picPreviewArea() const { return m_picPreviewArea; }

    // Where ShowDoc draws: the viewer's page or the default printer.
    enum class Target { DrawingArea, Printer };
    // Draws currentFile on the target, stretched over it; on the page the
    // file's size is shown too. A step that fails is passed over.
    void ShowDoc(Target target);

    // The zoom factor of a level's text ("  50%" is 0.5).
    static double zoomOf(const QString& level);
    // The page's new position along one axis: kept inside the margins that
    // centre a page smaller than the view and let a larger one go up to
    // 120 twips inside it.
    static double limitedPosition(double position, double view, double page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void findDoc();
    void showDocument(const QString& path);
    void clearDocument();
    void applyZoom();
    void placePage(double left, double top);
    void printDocument();
    // One legal sheet on the default printer, the picture stretched over its
    // printable part; without a printer the user may choose a PDF file.
    void printPicture(const QImage& picture);
    double pixelsPerTwip() const;
    // While busy the buttons do nothing, the window does not close and the
    // pointer is the hourglass.
    void setBusy(bool busy);

    qevClsVoreClient& m_client;
    qint32 m_user;
    bool m_busy = false;
    QImage m_picture;
    QPointF m_dragOffset;
    QPushButton* m_cmdFindDoc;
    QPushButton* m_cmdPrint;
    QComboBox* m_cboPreviewZoom;
    QWidget* m_picPreview;
    QWidget* m_picPreviewPage;
    QLabel* m_picPreviewArea;
    QFrame* m_fmNoDoc;
    QLabel* m_lblDownloading;
    QLineEdit* m_txtFileSize;
    QProgressBar* m_prgProgress;
};
