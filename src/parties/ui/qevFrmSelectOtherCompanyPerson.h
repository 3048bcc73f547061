#pragma once

#include <QDialog>

class QKeyEvent;
class QRadioButton;
class qevClsVoreClient;

// Asks whether a payer is a customer, a company ("Vendor") or an other name
// and opens that chooser; the choice lands in the shared parties.
class qevFrmSelectOtherCompanyPerson : public QDialog {
    Q_OBJECT
public:
    qevFrmSelectOtherCompanyPerson(qevClsVoreClient& client, qint32 user,
                                   QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void okClicked();

    qevClsVoreClient& m_client;
    qint32 m_user;
    QRadioButton* m_optCust = nullptr;
    QRadioButton* m_optVend = nullptr;
    QRadioButton* m_optOther = nullptr;
};
