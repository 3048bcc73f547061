#pragma once

#include "records/qevClsDoc.h"

#include <QDialog>
#include <QtGlobal>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class qevClsVoreClient;

// Attaches scanned documents to one stock number: the user picks the type,
// reads where the scanner must save the picture and adds it; the window
// stays open for the next document of the same stock number.
class qevFrmAddDocument : public QDialog {
    Q_OBJECT

public:
    // Refused while the window is busy.
    void reject() override;
    explicit qevFrmAddDocument(qevClsVoreClient& client, QWidget* parent = nullptr);

    // Filled by the opener before the window is shown.
    QLineEdit* txtStockNum() const { return m_txtStockNum; }
    QLineEdit* txtVin() const { return m_txtVin; }
    qint32 numUser = -1;

    QComboBox* cboDocType() const { return m_cboDocType; }
    QLineEdit* txtSaveTo() const { return m_txtSaveTo; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshSaveTo();
    void addDocument();

    qevClsVoreClient& m_client;
    qevClsDoc m_document;
    bool m_busy = false;
    QLineEdit* m_txtStockNum;
    QLineEdit* m_txtVin;
    QComboBox* m_cboDocType;
    QLineEdit* m_txtSaveTo;
    QPushButton* m_cmdAdd;
    QProgressBar* m_prgProgress;
};
