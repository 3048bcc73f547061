#pragma once

#include "reports/ui/ReportWindow.h"

#include <QDate>
#include <functional>

class CreditReport;
class QDateEdit;
class QPushButton;

// What the bad and good credit report windows share: the criteria that the
// criteria dialog writes into them, Edit Filter (the dialog, then a
// calculation whatever its outcome), Calculate and Print under the grid,
// the hidden month picker, and the placement rules of their resizing.
class CreditReportWindow : public ReportWindow {
    Q_OBJECT
public:
    ~CreditReportWindow() override;

    // The criteria, written by the criteria dialog's OK.
    bool ActiveAccounts = false;
    QDate StartDate;
    QDate EndDate;
    qint16 MinMonths = 0;
    qint16 MaxDaysLAte = 0;
    qint16 MaxPmtsLAte = 0;

    QDateEdit* DTPicker1() const { return m_picker; }
    QPushButton* cmdEditFilter() const { return m_editFilter; }
    QPushButton* cmbCalculate() const { return m_calculate; }
    QPushButton* cmbPrint() const { return m_print; }

    // "Good" or "Bad": the name the criteria dialog is given.
    virtual QString callingForm() const = 0;

    // The day the window counts from; the current date unless a test fixes
    // it before the window loads its dates.
    static void setToday(const QDate& day);
    static QDate today();

    // The criteria dialog over the window, then a calculation.
    void EditFilter();
    virtual void Calculate() = 0;
    virtual void Print() = 0;

    // The first day of the month before the day's month.
    static QDate previousMonth(const QDate& day);

protected:
    CreditReportWindow(qevClsVoreClient& client, qint32 user, const QString& name,
                       const QString& caption, const QStringList& headings, QWidget* parent);

    // Runs the facade's report operation in the busy state and, still busy,
    // fills the grid on success or shows "An Error Has Occured: " with the
    // list's messages (on the next line when asked) on failure.
    bool calculateBusy(const std::function<bool(qevClsErrorMsgs&)>& operation,
                       const std::function<void()>& fill, bool messagesOnNextLine);
    // Copies the window's criteria into a new report.
    void copyCriteria(CreditReport& report) const;
    // Removes the rows of an earlier calculation, keeping the headings.
    void clearRows();
    // "mm/yyyy" of the month a printout is titled with: the picker's month,
    // whatever period was calculated.
    QString titleMonth() const;

    void placeControls(int width, int height) override;
    // The window has no cancel button: a stray Escape closes nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDateEdit* m_picker = nullptr;
    QPushButton* m_editFilter = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_print = nullptr;
};
