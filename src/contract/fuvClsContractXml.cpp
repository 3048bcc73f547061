#include "contract/fuvClsContract.h"

#include "contract/ContractCommon.h"
#include "contract/ContractParts.h"
#include "contract/ContractText.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "platform/MessageBox.h"

using namespace Qt::Literals::StringLiterals;

// The contract's text form: read from and written to its XML element and file.

bool fuvClsContract::differsAt4Decimals(double a, double b)
{
    return fuvModMath::truncateTo(a, 4) != fuvModMath::truncateTo(b, 4);
}

bool fuvClsContract::ImportElement(const QDomElement& element)
{
    const auto child = [&element](const QString& name) {
        return contractChild(element, name);
    };
    const QDomElement salesperson = child(u"Salesperson"_s);
    if (salesperson.isNull() || !readsCleanly([&] { m_Salesperson->ImportElement(salesperson); }))
        return false;
    const QDomElement parts[] = {child(u"Seller"_s),         child(u"Buyer1"_s),
                                 child(u"Buyer2"_s),         child(u"Insurance"_s),
                                 child(u"Vehicle"_s),        child(u"TradeInList"_s),
                                 child(u"AmountFinanced"_s), child(u"PaymentSchedule"_s)};
    for (const QDomElement& part : parts) {
        if (part.isNull())
            return false;
    }
    if (!m_Seller->ImportElement(parts[0]) || !m_Buyer1->ImportElement(parts[1]) ||
        !m_Buyer2->ImportElement(parts[2]) || !m_Insurance->ImportElement(parts[3]) ||
        !m_Vehicle->ImportElement(parts[4]) || !m_TradeInList->ImportElements(parts[5]) ||
        !m_AmountFinanced->ImportElement(parts[6]) || !m_PaymentSchedule->ImportElement(parts[7]))
        return false;

    const auto number = [&element](const QString& name) {
        return ContractText::toNumber(fuvModXml::nodeText(element, name));
    };
    const auto commission = number(u"Commission"_s);
    if (!commission)
        return false;
    setCommission(*commission);

    struct SavedFigure {
        QString element;
        QString label;
        double (fuvClsContract::*recomputed)() const;
        double saved = 0;
    };
    SavedFigure figures[] = {
        {u"AddOnRate"_s, u"Add-On Rate"_s, &fuvClsContract::AddOnRate},
        {u"FinanceCharge"_s, u"Finance Charge"_s, &fuvClsContract::FinanceCharge},
        {u"TotalSalePrice"_s, u"Total Sale Price"_s, &fuvClsContract::TotalSalePrice},
        {u"LoanApr"_s, u"Loan APR"_s, &fuvClsContract::LoanApr},
        {u"LoanPayment"_s, u"Loan Payment"_s, &fuvClsContract::LoanPayment},
        {u"ContractApr"_s, u"Contract APR"_s, &fuvClsContract::ContractApr},
        {u"ContractPayment"_s, u"Contract Payment"_s, &fuvClsContract::ContractPayment}};
    for (SavedFigure& figure : figures) {
        const auto value = number(figure.element);
        if (!value)
            return false;
        figure.saved = *value;
    }

    const auto type = ContractText::toInteger(fuvModXml::nodeText(element, u"ContractType"_s));
    const auto target = ContractText::toInteger(fuvModXml::nodeText(element, u"SelectedTarget"_s));
    const auto value = number(u"TargetValue"_s);
    if (!type || !target || !value)
        return false;
    setContractType(qint32(std::clamp<qint64>(*type, INT32_MIN, INT32_MAX)));
    setSelectedTarget(qint32(std::clamp<qint64>(*target, -1, 4)));
    setTargetValue(*value);

    if (!ContractText::toFlag(fuvModXml::nodeText(element, u"Figured"_s)))
        return true;
    // A contract that cannot be figured has said why; its figures are still
    // held against the saved ones, so the user sees what the file claimed.
    Figure(nullptr);
    QString differing;
    for (const SavedFigure& figure : figures) {
        if (differsAt4Decimals(figure.saved, (this->*figure.recomputed)()))
            differing += u"\r\n    "_s + figure.label;
    }
    if (!differing.isEmpty()) {
        MessageBox::show(u"The following imported contract data   \r\n"
                         u"do not match the calculated data:   "_s +
                             differing + u"\r\n    "_s,
                         u"Contract Data Mismatch"_s);
    }
    return true;
}

QDomElement fuvClsContract::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    element.appendChild(m_Salesperson->ExportElement(u"Salesperson"_s));
    element.appendChild(m_Seller->ExportElement(u"Seller"_s));
    element.appendChild(m_Buyer1->ExportElement(u"Buyer1"_s));
    element.appendChild(m_Buyer2->ExportElement(u"Buyer2"_s));
    element.appendChild(m_Insurance->ExportElement(u"Insurance"_s));
    element.appendChild(m_Vehicle->ExportElement(u"Vehicle"_s));
    element.appendChild(m_TradeInList->ExportElements(u"TradeInList"_s, u"TradeIn"_s));
    element.appendChild(m_AmountFinanced->ExportElement(u"AmountFinanced"_s));
    element.appendChild(m_PaymentSchedule->ExportElement(u"PaymentSchedule"_s));
    const auto add = [&element](const QString& child, const QString& text) {
        element.appendChild(fuvModXml::newTextElement(child, text));
    };
    add(u"Commission"_s, ContractText::number(m_commission));
    add(u"AddOnRate"_s, ContractText::number(AddOnRate()));
    add(u"FinanceCharge"_s, ContractText::number(FinanceCharge()));
    add(u"TotalSalePrice"_s, ContractText::number(m_totalSalePrice));
    add(u"LoanApr"_s, ContractText::number(m_loanApr));
    add(u"LoanPayment"_s, ContractText::number(m_loanPayment));
    add(u"ContractApr"_s, ContractText::number(m_contractApr));
    add(u"ContractPayment"_s, ContractText::number(m_contractPayment));
    add(u"ContractType"_s, ContractText::integer(m_contractType));
    add(u"SelectedTarget"_s, ContractText::integer(m_selectedTarget));
    add(u"TargetValue"_s, ContractText::number(m_targetValue));
    add(u"Figured"_s, ContractText::flag(m_figured));
    return element;
}

bool fuvClsContract::ImportDocument(const QString& path)
{
    const QDomElement root = fuvModXml::elementFromFile(path);
    if (root.isNull())
        return false;
    return ImportElement(root);
}

bool fuvClsContract::ExportDocument(const QString& path) const
{
    const QDomNode pretty = fuvModXml::prettyCopy(ExportElement(u"Contract"_s));
    return readsCleanly([&] { fuvModXml::saveElement(pretty.toElement(), path); });
}
