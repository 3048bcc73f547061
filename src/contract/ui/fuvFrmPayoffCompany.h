#pragma once

#include <QDialog>
#include <QSharedPointer>

class QLineEdit;
class fuvClsCompany;

// A small entry for the lien holder a trade-in's payoff goes to: name,
// address and phone. Cancel hands back nothing.
class fuvFrmPayoffCompany : public QDialog {
public:
    explicit fuvFrmPayoffCompany(QWidget* parent = nullptr);
    // Fills the boxes from the lien holder already on the trade-in.
    void showCompany(const fuvClsCompany& company);
    // A new company from the boxes.
    QSharedPointer<fuvClsCompany> company() const;

private:
    QLineEdit* txtName;
    QLineEdit* txtStreet;
    QLineEdit* txtCity;
    QLineEdit* txtState;
    QLineEdit* txtZip;
    QLineEdit* txtPhone;
};
