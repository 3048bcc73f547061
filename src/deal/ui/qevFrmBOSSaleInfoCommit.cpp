#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "db/Module1.h"
#include "db/fuvModVersion.h"
#include "deal/CashSaleEntry.h"
#include "deal/CashSaleFile.h"
#include "deal/CashSalePrintouts.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "deal/ui/qevFrmBOSSaleInfoCustomerTab.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace qevFrmBOSSaleInfoCommit {

// Until the payment desk is part of the program a sale that needs a payment
// at delivery cannot be stored; one paid by its deposits can.
class NoPaymentDesk : public SalePaymentTaker {
public:
    bool takePayment(const Request&, qevClsPaymentGroup&) override
    {
        MessageBox::error(QStringLiteral("Payments cannot be taken in this version of the "
                                         "program."));
        return false;
    }
};

} // namespace qevFrmBOSSaleInfoCommit

void qevFrmBOSSaleInfo::commitClicked()
{
    if (modMainForm::isBusy(this))
        return;
    m_comPrint->setEnabled(false);
    qevClsErrorMsgs errors;
    CashSaleEntry::checkSalespersonAndType(m_cboSalesperson->currentText(),
                                           m_optRetail->isChecked() || m_optWholesale->isChecked(),
                                           false, errors);
    if (!errors.isEmpty()) {
        m_comPrint->setEnabled(true);
        MessageBox::error(errors.Display());
        return;
    }
    modMainForm::beginBusy(this);
    const bool stored = commitDeal();
    if (stored) {
        // Checking the box puts the window into its read-only mode and
        // offers Commit as a reprint; a box that was checked already (a
        // reprint, or a sale locked by hand) changes nothing.
        m_optReadOnly->setChecked(true);
        m_chkReadOnly->setChecked(true);
        afterCommit();
    } else {
        m_comPrint->setEnabled(true);
    }
    CashSaleFile(m_services.unsubmittedFolder).remove(m_deal->stocknum());
    // The companion program is outside the sale: whether it starts or not
    // is nothing the user is told about.
    if (m_services.companion) {
        QString reason;
        m_services.companion(m_deal->stocknum(), &reason);
    }
    modMainForm::endBusy(this);
}

void qevFrmBOSSaleInfo::afterCommit()
{
    if (!m_services.printouts)
        return;
    if (m_deal->DealType() != QStringLiteral("Wholesale")) {
        m_services.printouts->printTitleApplication(*m_deal);
        m_services.printouts->printCountyOfTitleIssuance(*m_deal);
    }
    m_services.printouts->printBuyersGuide(*m_deal);
}

bool qevFrmBOSSaleInfo::commitDeal()
{
    if (optReadOnly()) {
        if (m_services.printouts) {
            m_services.printouts->printReceipt(*m_deal, QStringLiteral("Cash deal Payment"), false,
                                               m_deal->sharedDealPayment());
            m_services.printouts->printBillOfSale(*m_deal);
        }
        return true;
    }
    QStringList tradeInVins;
    for (const qevClsTradeIn* tradeIn : m_deal->TradeIn().NewEnum())
        tradeInVins.append(tradeIn->theTradeIn().Vin());
    if (!MessageBox::confirm(CashSaleEntry::confirmation(m_txtYear->text(), m_txtVin->text(),
                                                         m_txtModel->text(), tradeInVins))) {
        MessageBox::show(CashSaleEntry::abortedMessage(!tradeInVins.isEmpty()),
                         QStringLiteral("Aborted."));
        return false;
    }
    qevClsErrorMsgs errors;
    if (!formToDeal(false, errors))
        return false;
    if (!m_deal->verifyClass(errors, false, false, false)) {
        MessageBox::error(errors.Display());
        return false;
    }
    for (int number = 1; number <= 2; ++number) {
        qevClsPerson& buyer = number == 1 ? m_deal->buyer().Buyer1() : m_deal->buyer().Buyer2();
        QString storedSsn;
        if (!buyer.editingSSN(storedSsn))
            continue;
        if (MessageBox::show(CashSaleEntry::ssnQuestion(number, storedSsn, buyer.SSN()),
                             MessageBox::programTitle(),
                             MessageBox::Buttons::YesNo) == MessageBox::Answer::No) {
            buyer.setId(-1);
            buyer.setQbid(QString());
            buyer.setEditSequence(0);
        }
    }
    m_deal->setEnteredByID(numUser());
    bool stopped = false;
    qevFrmBOSSaleInfoCommit::NoPaymentDesk noDesk;
    SalePaymentTaker& payments = m_services.payments ? *m_services.payments : noDesk;
    if (!m_client.addDeal(*m_deal, numUser(), errors, payments, m_services.printouts, stopped)) {
        MessageBox::error(errors.Display());
        return false;
    }
    m_cmdExit->setText(QStringLiteral("Exit"));
    m_cmdExit->setDefault(true);
    m_cmdExit->setFocus();
    return true;
}

void qevFrmBOSSaleInfo::customerToDeal(int tab)
{
    const CustomerTab& t = *m_tabs[tab];
    auto person = std::make_shared<qevClsPerson>();
    person->address()->setCity(t.txtBuyerCity->text());
    person->address()->setState(t.cboBuyerState->currentText());
    QString street = t.txtBuyer1Street1->text() + QLatin1Char(' ') + t.txtBuyerStreet2->text();
    while (street.endsWith(QLatin1Char(' ')))
        street.chop(1);
    person->address()->setStreet(street);
    person->address()->setZip(t.mskBuyerZip->displayText());
    person->setBirthDate(t.calDateOfBirth->date());
    person->setDriversLicense(t.mskBuyerDL->displayText());
    person->setFirstName(t.txtBuyerFirstName->text());
    person->setLastName(t.txtBuyerLastName->text());
    person->setCompanyName(t.txtCustomerCompanyName->text());
    person->setSSN(t.mskBuyerSSN->displayText());
    person->HomePhone()->setNumber(t.mskHomePhone->displayText());
    person->WorkPhone()->setNumber(t.mskWorkPhone->displayText());
    person->OtherPhone()->setNumber(t.mskOtherPhone->displayText());
    person->Phone()->setNumber(t.mskPhone->displayText());
    person->Fax()->setNumber(t.mskFax->displayText());
    // A page whose search found nobody has no customer: it stays a new one.
    if (const std::shared_ptr<qevClsPerson>& chosen = customer(tab)) {
        person->setId(chosen->id());
        person->setQbid(chosen->qbid());
        person->setEditSequence(chosen->EditSequence());
    } else {
        person->setId(-1);
    }
    if (tab == 0) {
        m_deal->buyer().setBuyer1(person);
    } else {
        m_deal->buyer().setBuyer2(person);
        m_deal->setBuyer2OnTitle(m_chkOnTitle->isChecked());
    }
}

bool qevFrmBOSSaleInfo::formToDeal(bool previewOnly, qevClsErrorMsgs& errors)
{
    m_deal->setLocation(Module1::getCurrentLocationId());
    if (!previewOnly) {
        customerToDeal(0);
        customerToDeal(1);
    }
    m_deal->setSellDate(m_dtpSellDate->date());
    CashSaleEntry::dateTradeInTitles(*m_deal);
    qevClsPerson& buyer1 = m_deal->buyer().Buyer1();
    std::shared_ptr<qevClsCompany> dealerSource;
    std::shared_ptr<qevClsCompany> auctionSource;
    for (qevClsTradeIn* tradeIn : m_deal->TradeIn().NewEnum()) {
        qevClsCar& car = tradeIn->theTradeIn();
        if (!buyer1.SSN().isEmpty()) {
            // The buyer itself, so that the trade-in's source is the
            // customer the sale stores, whatever the SSN question decides.
            car.setIndividualSource(m_deal->buyer().sharedBuyer1());
            car.DealerSource().companyid = 1;
            car.auctionSource().companyid = 0;
            continue;
        }
        if (dealerSource) {
            car.setDealerSource(dealerSource);
            car.setAuctionSource(auctionSource);
            continue;
        }
        car.IndividualSource().setSSN(QString());
        car.IndividualSource().setId(-1);
        dealerSource = std::make_shared<qevClsCompany>();
        auctionSource = std::make_shared<qevClsCompany>();
        try {
            dealerSource->fromName(buyer1.companyName());
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
            return false;
        }
        dealerSource->address()->setStreet(buyer1.address()->Street());
        dealerSource->address()->setCity(buyer1.address()->City());
        dealerSource->address()->setState(buyer1.address()->State());
        dealerSource->address()->setZip(buyer1.address()->zip());
        dealerSource->companyName = buyer1.companyName();
        dealerSource->Fax()->setNumber(buyer1.OtherPhone()->Number());
        dealerSource->PhoneNumber()->setNumber(buyer1.HomePhone()->Number());
        dealerSource->isDealer = true;
        if (!dealerSource->companyName.isEmpty() && dealerSource->companyid == -1 && !previewOnly &&
            !m_client.addcompany(numUser(), *dealerSource, errors)) {
            MessageBox::error(QStringLiteral("An Error Has Occured: : ") + errors.Display());
            return false;
        }
        car.setDealerSource(dealerSource);
        car.setAuctionSource(auctionSource);
    }
    return true;
}

void qevFrmBOSSaleInfo::printPreviewClicked()
{
    if (modMainForm::isBusy(this) || !m_services.printouts)
        return;
    qevClsErrorMsgs errors;
    if (formToDeal(true, errors))
        m_services.printouts->printBillOfSale(*m_deal);
}

void qevFrmBOSSaleInfo::cancelClicked()
{
    if (modMainForm::isBusy(this))
        return;
    if (m_chkReadOnly->isChecked()) {
        accept();
        return;
    }
    const CashSaleFile file(m_services.unsubmittedFolder);
    if (MessageBox::show(QStringLiteral("Would you like to save this deal as an unsubmitted cash "
                                        "deal?"),
                         MessageBox::programTitle(),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes) {
        file.remove(m_deal->stocknum());
        reject();
        return;
    }
    qevClsErrorMsgs errors;
    CashSaleEntry::checkSalespersonAndType(m_cboSalesperson->currentText(),
                                           m_optRetail->isChecked() || m_optWholesale->isChecked(),
                                           fuvModVersion::isSpanish(), errors);
    if (!errors.isEmpty()) {
        MessageBox::error(errors.Display());
        return;
    }
    // A trade-in source company that could not be stored has been told
    // about; the unfinished sale is kept all the same.
    qevClsErrorMsgs copyErrors;
    formToDeal(false, copyErrors);
    qevClsErrorMsgs invalid;
    if (!m_deal->verifyClass(invalid, false, false, false)) {
        MessageBox::error(invalid.Display());
        return;
    }
    QString reason;
    if (!file.write(*m_deal, &reason)) {
        MessageBox::error(reason);
        return;
    }
    reject();
}
