#pragma once

#include "reports/QXVclsSFTRSingleCounty.h"
#include "reports/SellerFinancedReturnLines.h"
#include "reports/ui/ReportWindow.h"

#include <QDate>
#include <QImage>
#include <optional>

class QLabel;
class QPainter;
class QPushButton;
class SellerFinancedReturnForm;

// The seller-financed sales tax report of one month: each county of the
// active locations computed through the facade, its figures in the grid
// with a Total row of the shown values, the return lines #2 to #10 worked
// from that Total, and the return printed on one page.
class QXVfrmSFTR : public ReportWindow {
    Q_OBJECT
public:
    QXVfrmSFTR(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmSFTR() override;

    const QDate& StartDate() const { return m_startDate; }
    void setStartDate(const QDate& value) { m_startDate = value; }
    // The day the on-time discount is judged by; today unless set.
    void setToday(const QDate& today) { m_today = today; }

    QTableWidget* flxSFTR() const { return MSFlexGrid1(); }
    QPushButton* cmbPrint() const { return m_print; }
    // The value label of a return line, 2 to 10.
    QLabel* lineValue(int line) const;
    QLabel* lineCaption(int line) const;

    // Builds the report (at the first activation).
    void build();
    // The county's figures through the facade; nothing when it failed (the
    // message shown).
    std::optional<QXVclsSFTRSingleCounty> calculateCounty(const QString& countyId,
                                                          const QDate& month);
    // The Print button: portrait, then the print dialog for the one page;
    // false when nothing was printed.
    bool Print();
    // The print dialog of the owner with the flags and pages 1 to the page
    // count, then the chosen pages in one job; what the dialog chose stays
    // with the program's printer. False when nothing was printed.
    bool ShowPrinter(QWidget* owner, qint32 printFlags, qint16 pageCount);
    // Draws the return as the window holds it at the painter's origin, the
    // page the target's height (a printer's printable area) by 8.5/11 of
    // it, both times the scale (1 when printing).
    void drawPage(QPainter& painter, double scale) const;

protected:
    bool event(QEvent* event) override;
    void placeControls(int width, int height) override;

private:
    void SetSpanish();
    QDate today() const;

    QDate m_startDate;
    std::optional<QDate> m_today;
    QPushButton* m_print = nullptr;
    QLabel* m_captions[9] = {};
    QLabel* m_values[9] = {};
    bool m_built = false;
    // The owner data heading the return: those of the first county computed.
    std::optional<QXVclsSFTRSingleCounty> m_owner;
    QImage m_formImage;
    int m_counties = 0;
};
