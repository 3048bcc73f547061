#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QXVfrmLetterPrint;

// "Bad Check Information": the returned check's number, amount, date and
// charge, copied as typed into the letter's print window by Ok. Closing
// the dialog any other way leaves the letter's values as they were.
class QXVfrmBadCheckInfo : public QDialog {
    Q_OBJECT
public:
    explicit QXVfrmBadCheckInfo(QXVfrmLetterPrint& letter, QWidget* parent = nullptr);

    void SetSpanish();

    QLineEdit* txtCheckNo() const { return m_checkNo; }
    QLineEdit* txtAmount() const { return m_amount; }
    QLineEdit* txtDated() const { return m_dated; }
    QLineEdit* txtNSF() const { return m_nsf; }
    QPushButton* cmdOk() const { return m_ok; }

private:
    void ok();

    QXVfrmLetterPrint& m_letter;
    QLineEdit* m_checkNo;
    QLineEdit* m_amount;
    QLineEdit* m_dated;
    QLineEdit* m_nsf;
    QLabel* m_labels[4];
    QPushButton* m_ok;
};
