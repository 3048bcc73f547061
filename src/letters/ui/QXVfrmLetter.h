#pragma once

#include "controls/MouseClick.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class qevClsVoreClient;
struct LetterRecipientChain;

// "Letter": the account a letter goes to, by its stock number or by a
// search on vehicle and customer data. Once the account is confirmed the
// print window opens on it with the template of the last letter prepared.
class QXVfrmLetter : public QDialog {
    Q_OBJECT
public:
    QXVfrmLetter(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmLetter() override;

    QRadioButton* optAccountNumber() const { return m_byNumber; }
    QRadioButton* optVehicleData() const { return m_byData; }
    QLineEdit* txtAccountNumber() const { return m_number; }
    QPushButton* cmbOK() const { return m_ok; }
    QPushButton* cmbCancel() const { return m_cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void numberChosen();
    void ok();

    std::shared_ptr<LetterRecipientChain> m_chain;
    QRadioButton* m_byNumber;
    QRadioButton* m_byData;
    QLineEdit* m_number;
    MouseClick m_numberClick;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
