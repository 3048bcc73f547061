#include "deal/qevClsDeferredCharges.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/ContractChargeRows.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace qevClsDeferredChargesForm {

using Code = qevClsDeferredCharges::Code;

struct Entry {
    Code code;
    QString xmlName;
    QString word;
};

// In the order of the description.
const QList<Entry>& entries()
{
    static const QList<Entry> list{
        {Code::otherDeferredCode, u"otherDeferred"_s, u"OtherDeferred "_s},
        {Code::CreditInsuranceCode, u"creditIns"_s, u"CreditInsurance "_s},
        {Code::DealersInventoryTaxCode, u"InvTax"_s, u"InventoryTax "_s},
        {Code::DeputyServiceFeeCode, u"SerFee"_s, u"ServiceFee "_s},
        {Code::DocumentaryFeeCode, u"DocFee"_s, u"DocFee "_s},
        {Code::GAPInsCode, u"GapIns"_s, u"GAPIns "_s},
        {Code::InvoluntaryUnempInsCode, u"UnempIns"_s, u"UnemploymentIns "_s},
        {Code::LicenseFeeCode, u"LicenseFee"_s, u"LicenseFee "_s},
        {Code::SalesTaxCode, u"salesTax"_s, u"SalesTax "_s},
        {Code::ServiceWaranteeCode, u"serviceWarantee"_s, u"Warantee "_s},
        {Code::StateInspectionCode, u"stateInspection"_s, u"StateInspection "_s},
        {Code::TaxOnPaymentsCode, u"taxOnPayments"_s, u"TaxOnPayments "_s},
        {Code::TheftProtectionPlanCode, u"theft"_s, u"TheftProtectionPlan "_s},
        {Code::TitleFeeCode, u"titleFee"_s, u"TitleFee "_s},
        {Code::VehicleInsuranceCode, u"vehicleInsurance"_s, u"Insurance "_s},
    };
    return list;
}

const Entry& entryOf(Code code)
{
    for (const Entry& entry : entries()) {
        if (entry.code == code)
            return entry;
    }
    return entries().first();
}

} // namespace qevClsDeferredChargesForm

const QList<qevClsDeferredCharges::Code>& qevClsDeferredCharges::codes()
{
    static const QList<Code> list{otherDeferredCode,
                                  SalesTaxCode,
                                  DealersInventoryTaxCode,
                                  StateInspectionCode,
                                  DocumentaryFeeCode,
                                  DeputyServiceFeeCode,
                                  TitleFeeCode,
                                  LicenseFeeCode,
                                  VehicleInsuranceCode,
                                  CreditInsuranceCode,
                                  InvoluntaryUnempInsCode,
                                  GAPInsCode,
                                  TheftProtectionPlanCode,
                                  ServiceWaranteeCode,
                                  TaxOnPaymentsCode};
    return list;
}

qevClsDeferredCharges::qevClsDeferredCharges() : m_deferredDate(ValueText::zeroDate()) {}

QString qevClsDeferredCharges::DeferredDescription() const
{
    QString text;
    for (const auto& entry : qevClsDeferredChargesForm::entries()) {
        if (amount(entry.code) > 0)
            text += entry.word;
    }
    return text.replace(u' ', u'_');
}

double qevClsDeferredCharges::total() const
{
    double sum = 0;
    for (const Code code : codes())
        sum += amount(code);
    return sum;
}

QDomElement qevClsDeferredCharges::ExportElement(const QString& elementName) const
{
    using Code = qevClsDeferredCharges::Code;
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    const auto add = [&](Code code) {
        element.appendChild(fuvModXml::newTextElement(
            qevClsDeferredChargesForm::entryOf(code).xmlName, ValueText::fromDouble(amount(code))));
    };
    add(otherDeferredCode);
    add(CreditInsuranceCode);
    add(DealersInventoryTaxCode);
    element.appendChild(fuvModXml::newTextElement(u"date"_s, ValueText::fromDate(m_deferredDate)));
    for (const Code code :
         {DeputyServiceFeeCode, DocumentaryFeeCode, GAPInsCode, InvoluntaryUnempInsCode,
          LicenseFeeCode, SalesTaxCode, ServiceWaranteeCode, StateInspectionCode, TaxOnPaymentsCode,
          TheftProtectionPlanCode, TitleFeeCode, VehicleInsuranceCode})
        add(code);
    return element;
}

void qevClsDeferredCharges::ImportElement(const QDomElement& element)
{
    for (const auto& entry : qevClsDeferredChargesForm::entries())
        setAmount(entry.code, ValueText::toDouble(fuvModXml::nodeText(element, entry.xmlName)));
    // A form without a readable date keeps the date it had rather than
    // inventing one.
    try {
        const QDate date = ValueText::toDate(fuvModXml::nodeText(element, u"date"_s));
        if (date.isValid())
            m_deferredDate = date;
    } catch (const RaisedError&) {
        return;
    }
}

QString qevClsDeferredCharges::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsDeferredCharges"_s));
}

void qevClsDeferredCharges::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

void qevClsDeferredCharges::fromStock(qint32 stockNumber)
{
    const auto stored = ContractChargeRows::load(ContractChargeRows::Kind::Deferred, stockNumber);
    if (stored.isEmpty())
        return;
    for (const auto& [code, value] : stored) {
        if (codes().contains(Code(code)))
            setAmount(Code(code), value);
    }
    m_deferredDate = getDeferredDueDate(stockNumber);
}

QDate qevClsDeferredCharges::getDeferredDueDate(qint32 stockNumber)
{
    const QVariant latest = Module1::getDatabase()->scalar(
        u"SELECT MAX(Deferred_Date) FROM tblDeferred WHERE Stock_Number = ?"_s, {stockNumber});
    return DbValue::isNull(latest) ? ValueText::zeroDate() : DbValue::toDate(latest);
}

qint32 qevClsDeferredCharges::getDeferredRowId(qint32 stockNumber, qint32 code)
{
    const QVariant id = Module1::getDatabase()->scalar(
        u"SELECT ID FROM tblDeferred WHERE Stock_Number = ? AND Deferred_Code = ? ORDER BY ID"_s,
        {stockNumber, code});
    return DbValue::isNull(id) ? 0 : id.toInt();
}

bool qevClsDeferredCharges::addToDB(qint32 stockNumber, qevClsErrorMsgs& errors) const
{
    // Only amounts above zero are written: a row stored earlier for an
    // amount now 0 stays as it is. A stored row keeps the due date it was
    // first written with.
    return ContractChargeRows::inOneUnit(
        ContractChargeRows::Kind::Deferred,
        [&] {
            for (const Code code : codes()) {
                if (amount(code) > 0 &&
                    !addDeferredRow(stockNumber, code, amount(code), m_deferredDate, errors))
                    return false;
            }
            return true;
        },
        errors);
}

bool qevClsDeferredCharges::addDeferredRow(qint32 stockNumber, qint16 code, double amount,
                                           const QDate& dueDate, qevClsErrorMsgs& errors) const
{
    return ContractChargeRows::storeRow(ContractChargeRows::Kind::Deferred, stockNumber, code,
                                        amount, {{u"Deferred_Date"_s, dueDate}}, errors);
}

void qevClsDeferredCharges::copy(const qevClsDeferredCharges& source)
{
    m_amounts = source.m_amounts;
    m_deferredDate = source.m_deferredDate;
}
