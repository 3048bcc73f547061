#pragma once

#include "reports/QXVclsInventoryTaxReport.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <memory>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPainter;
class QProgressBar;
class QPushButton;
class qevClsVoreClient;

// The dealer's motor vehicle inventory tax statement of one location for a
// calendar month: computed through the facade on Calculate, shown page by
// page on the form pages with zoom and a page the mouse drags, and printed.
class QXVfrmVehicleInventoryTax : public QDialog {
    Q_OBJECT
public:
    static constexpr double minZoom = 0.3;
    static constexpr double maxZoom = 3.0;

    QXVfrmVehicleInventoryTax(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmVehicleInventoryTax() override;

    QComboBox* cboLocation() const { return m_location; }
    QDateEdit* dtpReportDate() const { return m_date; }
    QPushButton* cmbCalculate() const { return m_calculate; }
    QPushButton* cmbPreviousPAge() const { return m_previous; }
    QPushButton* cmbNextPage() const { return m_next; }
    QPushButton* cmbPrint() const { return m_print; }
    QPushButton* cmbZoomin() const { return m_zoomIn; }
    QPushButton* cmbZoomout() const { return m_zoomOut; }
    QLabel* Picture1() const { return m_picture; }
    QLineEdit* Text1() const { return m_person; }
    QLineEdit* Text2() const { return m_title; }

    // The day the proposed date is counted from; today unless set.
    void setToday(const QDate& today) { m_today = today; }
    double zoom() const { return m_zoom; }
    int currentPage() const { return m_page; }
    const QXVclsInventoryTaxReport* statement() const { return m_statement.get(); }

    void Calculate();
    void nextPage();
    void previousPage();
    void zoomIn();
    void zoomOut();
    // The print dialog of the owner with the flags and pages 1 to the page
    // count, then the chosen pages in one job; false when nothing was printed.
    bool ShowPrinter(QWidget* owner, qint32 printFlags, qint16 pageCount);
    // Draws the page of the statement at the target's origin, as large as
    // the target's vertical resolution makes a page at the zoom; on the
    // page picture (any target but a printer) it sizes the picture too.
    virtual void drawPage(QPainter& target, double zoom, int page) const;
    // The page drawn on the screen at the zoom.
    void drawPreview();
    // The page size on a target of that height at that zoom.
    static QSize pageSize(int targetHeight, double zoom);
    // The target's height in pixels: a printer's printable area, the
    // screen's for a picture of the screen.
    static int verticalResolution(const QPainter& target);
    static bool isPrinter(const QPainter& target);
    // The Spanish captions; the window runs it itself each time it becomes
    // active in Spanish.
    virtual void SetSpanish();

signals:
    void previewDrawn(int page);

protected:
    // The period of a new statement from the picked date: its month.
    virtual void setPeriod(QXVclsInventoryTaxReport& report, const QDate& picked) const;
    // The pages the print dialog offers.
    virtual int printablePages() const;
    // Whether printing first turns the program's printer to portrait.
    virtual bool portraitBeforePrinting() const { return true; }
    const QImage& image(int index) const { return m_images[index]; }
    void setImage(int index, const QImage& image) { m_images[index] = image; }
    QString person() const;
    QString personTitle() const;
    // The current statement and the page's drag offset, handed over to and
    // taken back from a window that keeps them beyond its own life.
    std::unique_ptr<QXVclsInventoryTaxReport> releaseStatement();
    void adoptStatement(std::unique_ptr<QXVclsInventoryTaxReport> statement);
    QPoint dragOffset() const { return m_position; }
    void setDragOffset(const QPoint& offset) { m_position = offset; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void loadLocations();
    void updatePageButtons();
    void stepZoom(double step);
    void drag(const QPointF& position);

    qevClsVoreClient& m_client;
    qint32 m_user;
    QComboBox* m_location = nullptr;
    QDateEdit* m_date = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QWidget* m_frame = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_personLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_person = nullptr;
    QLineEdit* m_title = nullptr;
    QProgressBar* m_progress = nullptr;
    QImage m_images[3];
    std::unique_ptr<QXVclsInventoryTaxReport> m_statement;
    std::optional<QDate> m_today;
    int m_page = 1;
    bool m_dateProposed = false;
    double m_zoom = 1.4;
    QPoint m_anchor;
    QPoint m_position;
};
