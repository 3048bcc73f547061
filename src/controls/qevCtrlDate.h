#pragma once

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLineEdit;

// A date entry that can also stand for no date: a date picker with a blank
// overlay laid over its date text. While the overlay shows, no date is picked;
// typing into it, or closing the drop-down calendar (with a date chosen or
// not), hides it.
class qevCtrlDate : public QWidget {
    Q_OBJECT
public:
    explicit qevCtrlDate(QWidget* parent = nullptr);
    ~qevCtrlDate() override;

    // The picker's date, also while the control is blank.
    QDate value() const;
    void setValue(const QDate& date);
    bool datepicked() const;
    void setDatepicked(bool picked);
    // Today's date, blank.
    void clearDate();

    QDateEdit* picker() const { return m_dtpDate; }
    QLineEdit* overlay() const { return m_txtDate; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutParts();
    bool overlayKey(int keyAscii);
    void showOverlay(bool show);

    QDateEdit* m_dtpDate = nullptr;
    QLineEdit* m_txtDate = nullptr;
    // The picker's drop-down calendar window; the picker owns it.
    QWidget* m_calendarPopup = nullptr;
};
