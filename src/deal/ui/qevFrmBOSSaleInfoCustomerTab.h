#pragma once

#include "deal/ui/qevFrmBOSSaleInfo.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;

// The fields of one customer page of the bill of sale, with the page's two
// flags: whether the fields show a found customer, and whether the user
// erased part of the company name (so that completion does not type it
// back).
struct qevFrmBOSSaleInfo::CustomerTab {
    QWidget* page = nullptr;
    QLineEdit* txtCustomerCompanyName = nullptr;
    QLineEdit* mskBuyerSSN = nullptr;
    QLineEdit* txtBuyerFirstName = nullptr;
    QLineEdit* txtBuyerLastName = nullptr;
    QLineEdit* txtBuyer1Street1 = nullptr;
    QLineEdit* txtBuyerStreet2 = nullptr;
    QLineEdit* txtBuyerCity = nullptr;
    QComboBox* cboBuyerState = nullptr;
    QLineEdit* mskBuyerZip = nullptr;
    QDateEdit* calDateOfBirth = nullptr;
    QLineEdit* mskBuyerDL = nullptr;
    QLineEdit* mskHomePhone = nullptr;
    QLineEdit* mskWorkPhone = nullptr;
    QLineEdit* mskPhone = nullptr;
    QLineEdit* mskOtherPhone = nullptr;
    QLineEdit* mskFax = nullptr;
    QCheckBox* chkEditSSN = nullptr;
    QCheckBox* chkEditCompName = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdReset = nullptr;

    void lock(bool locked) const;
    void setSpanish() const;
};
