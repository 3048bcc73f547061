#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class qevClsDocSearch;

// Collects the criteria of one document search. OK copies them into the
// viewer's criteria and sets its flag; any other close leaves both alone.
class qevfrmDocCriteria : public QDialog {
    Q_OBJECT

public:
    qevfrmDocCriteria(qevClsDocSearch& criteria, bool& okSearchDoc, QWidget* parent = nullptr);

    QComboBox* cboDocType() const { return m_cboDocType; }
    QComboBox* cboMake() const { return m_cboMake; }
    QComboBox* cboModel() const { return m_cboModel; }
    QComboBox* cboDealType() const { return m_cboDealType; }
    QLineEdit* txtVin() const { return m_txtVin; }
    QLineEdit* txtPlates() const { return m_txtPlates; }
    QLineEdit* txtExcelID() const { return m_txtExcelID; }
    QLineEdit* txtCustNAme() const { return m_txtCustNAme; }
    QSpinBox* numYear() const { return m_numYear; }
    QCheckBox* chkUseDateSold() const { return m_chkUseDateSold; }
    QDateEdit* dtpDateSoldAfter() const { return m_dtpDateSoldAfter; }
    QDateEdit* dtpSoldBefore() const { return m_dtpSoldBefore; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillLists();
    void refillModels();
    void acceptCriteria();

    qevClsDocSearch& m_criteria;
    bool& m_okSearchDoc;
    QComboBox* m_cboDocType;
    QComboBox* m_cboDealType;
    QComboBox* m_cboMake;
    QComboBox* m_cboModel;
    QSpinBox* m_numYear;
    QLineEdit* m_txtPlates;
    QLineEdit* m_txtVin;
    QLineEdit* m_txtExcelID;
    QLineEdit* m_txtCustNAme;
    QCheckBox* m_chkUseDateSold;
    QDateEdit* m_dtpDateSoldAfter;
    QDateEdit* m_dtpSoldBefore;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};
