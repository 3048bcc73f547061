#include "contract/ui/fuvFrmPayoffCompany.h"

#include "common/fuvModConstructors.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsPhone.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

fuvFrmPayoffCompany::fuvFrmPayoffCompany(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Payoff To"));
    auto* form = new QFormLayout(this);
    const auto box = [this, form](const char* name, const QString& caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(caption, edit);
        return edit;
    };
    txtName = box("txtName", QStringLiteral("Lien Holder"));
    txtStreet = box("txtStreet", QStringLiteral("Street"));
    txtCity = box("txtCity", QStringLiteral("City"));
    txtState = box("txtState", QStringLiteral("State"));
    txtZip = box("txtZip", QStringLiteral("ZIP Code"));
    txtPhone = box("txtPhone", QStringLiteral("Phone"));
    txtPhone->setInputMask(QStringLiteral("(999) 999-9999;_"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void fuvFrmPayoffCompany::showCompany(const fuvClsCompany& company)
{
    txtName->setText(company.Name());
    txtStreet->setText(company.address()->Street());
    txtCity->setText(company.address()->City());
    txtState->setText(company.address()->State());
    txtZip->setText(company.address()->ZipCode());
    txtPhone->setText(company.Phone()->Number());
}

QSharedPointer<fuvClsCompany> fuvFrmPayoffCompany::company() const
{
    const auto address =
        fuvModConstructors::newAddress(txtStreet->text().trimmed(), txtCity->text().trimmed(),
                                       txtState->text().trimmed(), txtZip->text().trimmed());
    const QString phone =
        txtPhone->text() == QStringLiteral("(   )    -    ") ? QString() : txtPhone->text();
    return fuvModConstructors::newCompany(txtName->text().trimmed(), address,
                                          fuvModConstructors::newPhone(phone),
                                          fuvModConstructors::newPhone(QString()));
}
