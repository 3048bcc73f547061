#include "deal/qevClsItemizedCharges.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "deal/ContractChargeRows.h"
#include "platform/DbConnection.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace qevClsItemizedChargesForm {

using Code = qevClsItemizedCharges::Code;

// The XML names in the order the form writes them.
const QList<std::pair<QString, Code>>& xmlNames()
{
    static const QList<std::pair<QString, Code>> names{
        {u"cashToBuyer"_s, Code::CashToBuyerCode},
        {u"creditIns"_s, Code::CreditInsuranceCode},
        {u"SerFee"_s, Code::DeputyServiceFeeCode},
        {u"DocFee"_s, Code::DocumentaryFeeCode},
        {u"Down"_s, Code::DownPaymentCode},
        {u"GapIns"_s, Code::GAPInsCode},
        {u"UnempIns"_s, Code::InvoluntaryUnempInsCode},
        {u"LicenseFee"_s, Code::LicenseFeeCode},
        {u"lien"_s, Code::LienCode},
        {u"rebate"_s, Code::ManufactuersRebateCode},
        {u"opt"_s, Code::OptionalEquipmentCode},
        {u"serviceWarantee"_s, Code::ServiceWaranteeCode},
        {u"stateInspection"_s, Code::StateInspectionCode},
        {u"theft"_s, Code::TheftProtectionPlanCode},
        {u"titleFee"_s, Code::TitleFeeCode},
        {u"vehicleInsurance"_s, Code::VehicleInsuranceCode},
        {u"EtagFee"_s, Code::EtagFeeCode},
    };
    return names;
}

} // namespace qevClsItemizedChargesForm

qevClsItemizedCharges::qevClsItemizedCharges(QObject* parent) : QObject(parent) {}

const QList<qevClsItemizedCharges::Code>& qevClsItemizedCharges::storedCodes()
{
    // Vehicle insurance is stored with the others: the note's itemized
    // principal and the reports count it, so it must survive a reload.
    static const QList<Code> codes{
        DocumentaryFeeCode,
        TitleFeeCode,
        LicenseFeeCode,
        OptionalEquipmentCode,
        LienCode,
        StateInspectionCode,
        DeputyServiceFeeCode,
        CreditInsuranceCode,
        InvoluntaryUnempInsCode,
        GAPInsCode,
        TheftProtectionPlanCode,
        ServiceWaranteeCode,
        DownPaymentCode,
        ManufactuersRebateCode,
        CashToBuyerCode,
        EtagFeeCode,
        VehicleInsuranceCode,
    };
    return codes;
}

void qevClsItemizedCharges::setAmount(Code code, double value)
{
    m_amounts.insert(code, value);
    emit Change();
}

double qevClsItemizedCharges::TotalContractCharges() const
{
    double sum = 0;
    for (const Code code :
         {StateInspectionCode, DocumentaryFeeCode, DeputyServiceFeeCode, TitleFeeCode,
          LicenseFeeCode, VehicleInsuranceCode, CreditInsuranceCode, InvoluntaryUnempInsCode,
          GAPInsCode, TheftProtectionPlanCode, ServiceWaranteeCode, EtagFeeCode})
        sum += amount(code);
    return sum;
}

QDomElement qevClsItemizedCharges::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    for (const auto& [name, code] : qevClsItemizedChargesForm::xmlNames())
        element.appendChild(fuvModXml::newTextElement(name, ValueText::fromDouble(amount(code))));
    return element;
}

void qevClsItemizedCharges::ImportElement(const QDomElement& element)
{
    for (const auto& [name, code] : qevClsItemizedChargesForm::xmlNames())
        setAmount(code, ValueText::toDouble(fuvModXml::nodeText(element, name)));
}

QString qevClsItemizedCharges::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(u"qevClsItemizedCharges"_s));
}

void qevClsItemizedCharges::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}

void qevClsItemizedCharges::fromStock(qint32 stockNumber)
{
    for (const auto& [code, value] :
         ContractChargeRows::load(ContractChargeRows::Kind::Itemized, stockNumber)) {
        if (storedCodes().contains(Code(code)))
            setAmount(Code(code), value);
    }
}

bool qevClsItemizedCharges::addToDB(qint32 stockNumber, qevClsErrorMsgs& errors) const
{
    return ContractChargeRows::inOneUnit(
        ContractChargeRows::Kind::Itemized,
        [&] {
            for (const Code code : storedCodes()) {
                if (!addItemizedRow(stockNumber, code, amount(code), errors))
                    return false;
            }
            return true;
        },
        errors);
}

bool qevClsItemizedCharges::addItemizedRow(qint32 stockNumber, qint16 code, double value,
                                           qevClsErrorMsgs& errors) const
{
    return ContractChargeRows::storeRow(ContractChargeRows::Kind::Itemized, stockNumber, code,
                                        value, {}, errors);
}

void qevClsItemizedCharges::copy(const qevClsItemizedCharges& source)
{
    for (const auto& entry : qevClsItemizedChargesForm::xmlNames())
        setAmount(entry.second, source.amount(entry.second));
}

QString qevClsItemizedCharges::getItemizedDescription(qint32 code)
{
    return Module1::getDatabase()
        ->scalar(u"SELECT Description FROM tblItemizedCodes WHERE ID = ?"_s, {code})
        .toString();
}

double qevClsItemizedCharges::defaultFee(const QString& column)
{
    Recordset rs(Module1::getDatabase(), u"SELECT %1 FROM tblInitialValues"_s.arg(column), {},
                 Recordset::Access::ReadOnly);
    return rs.eof() ? 0.0 : rs.toDouble(column);
}

double qevClsItemizedCharges::getDefaultDocumentFee()
{
    return defaultFee(u"Document_Fee"_s);
}

double qevClsItemizedCharges::getDefaultTitleFee()
{
    return defaultFee(u"Title_Fee"_s);
}

double qevClsItemizedCharges::getDefaultRepoFee()
{
    return defaultFee(u"Repo_Fee"_s);
}

double qevClsItemizedCharges::getDefaultLicenseFee()
{
    return defaultFee(u"License_Fee"_s);
}

double qevClsItemizedCharges::getCode18Amount(qint32 stockNumber)
{
    const QVariant value = Module1::getDatabase()->scalar(
        u"SELECT Itemized_Amount FROM tblMiscContractCharges WHERE Stock_Number = ? AND "
        u"Itemized_Code = 18"_s,
        {stockNumber});
    return value.isNull() ? 0.0 : value.toDouble();
}

qint32 qevClsItemizedCharges::getItemizedCodeId(const QString& description)
{
    const QVariant id = Module1::getDatabase()->scalar(
        u"SELECT ID FROM tblItemizedCodes WHERE Description ILIKE ?"_s +
            LikePattern::escapeClause() + u" ORDER BY ID"_s,
        {LikePattern::fromWildcards(description)});
    return id.isNull() ? 0 : id.toInt();
}

qint32 qevClsItemizedCharges::getItemizedRowId(qint32 stockNumber, qint32 code)
{
    const QVariant id = Module1::getDatabase()->scalar(
        u"SELECT ID FROM tblMiscContractCharges WHERE Stock_Number = ? AND Itemized_Code = ? "
        u"ORDER BY ID"_s,
        {stockNumber, code});
    return id.isNull() ? -1 : id.toInt();
}
