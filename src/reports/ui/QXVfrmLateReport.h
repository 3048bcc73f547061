#pragma once

#include "letters/LetterFieldValues.h"
#include "letters/LetterLayout.h"
#include "reports/ui/ReportWindow.h"
#include "reports/ui/WrappedCaptionButton.h"

#include <QDate>
#include <QFont>

class QDateEdit;
class QLabel;
class fuvCtlNumberBox;
class fuvCtlPrintPreview;

// The collections desk's late report: three thresholds and a date, the late
// accounts listed by days behind when "Create Report" is pressed, the list
// printed under "Late Report for mm/yyyy", and a late letter printed for
// every listed account, each account then noted as sent a letter.
class QXVfrmLateReport : public ReportWindow {
    Q_OBJECT
public:
    QXVfrmLateReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmLateReport() override;

    fuvCtlNumberBox* nbxMinBehindAmt() const { return m_minAmount; }
    fuvCtlNumberBox* nbxMinDaysSincePmt() const { return m_minSincePayment; }
    fuvCtlNumberBox* nbxMinDaysLAte() const { return m_minDaysLate; }
    QDateEdit* DTPicker1() const { return m_picker; }
    WrappedCaptionButton* Command1() const { return m_create; }
    WrappedCaptionButton* cmdPrint() const { return m_print; }
    WrappedCaptionButton* cmdPrintLetters() const { return m_printLetters; }
    fuvCtlPrintPreview* fuvCtlPrintPreview1() const { return m_preview; }

    // The day the lateness is measured against; today unless a test fixes it.
    void setToday(const QDate& today) { m_today = today; }
    // The first day of the month before the given day's month.
    static QDate firstOfPreviousMonth(const QDate& day);
    // The title of the printed list for the chosen date.
    QString printTitle() const;

    void CreateReport();
    void PrintList();
    // One print job per listed account, in the grid's order, then the
    // comment "Late Letter sent <date>" on every account whose letter went
    // out, all in one transaction.
    void PrintLetters();

protected:
    void placeControls(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void writeHeadings();
    void SetSpanish();
    void sortByDaysBehind();
    int smallestWidth() const;
    void paintLetter();
    // Columns 6 to 13: the letter's address and due figures, kept out of sight.
    static bool isLetterColumn(int column);
    int shownWidth(int column, int gridWidth) const;

    QLabel* m_amountLabel = nullptr;
    QLabel* m_sinceLabel = nullptr;
    QLabel* m_daysLabel = nullptr;
    QLabel* m_dateLabel = nullptr;
    fuvCtlNumberBox* m_minAmount = nullptr;
    fuvCtlNumberBox* m_minSincePayment = nullptr;
    fuvCtlNumberBox* m_minDaysLate = nullptr;
    QDateEdit* m_picker = nullptr;
    WrappedCaptionButton* m_create = nullptr;
    WrappedCaptionButton* m_print = nullptr;
    WrappedCaptionButton* m_printLetters = nullptr;
    fuvCtlPrintPreview* m_preview = nullptr;
    // The letter being printed: the template as read and its merged values.
    LetterLayout m_letter;
    LetterFieldValues m_mergeValues;
    QFont m_letterFont;
    QDate m_today = QDate::currentDate();
};
