#include "repairs/qevClsRepair.h"

#include "accounting/qevClsInvoice.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsStringList.h"
#include "deal/qevClsDealer.h"
#include "deal/qevClsTax.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsPaymentGroup.h"
#include "repairs/qevClsRepairParts.h"

#include <QDomElement>

namespace qevClsRepairForm {

constexpr qint32 kSalesTaxType = 2;

// The element of an owned record; a bill document without it is refused.
QDomElement requiredChild(const QDomElement& element, const QString& name)
{
    const QDomElement child = element.firstChildElement(name);
    if (child.isNull())
        throw RaisedError(RaisedError::ObjectNotSet,
                          QStringLiteral("The repair bill has no %1.").arg(name),
                          QStringLiteral("qevClsRepair"));
    return child;
}

} // namespace qevClsRepairForm

qevClsRepair::qevClsRepair()
    : PickUpDate(ValueText::zeroDate()), repairDate(ValueText::zeroDate()),
      m_services(std::make_shared<qevClsStringList>()),
      m_parts(std::make_shared<qevClsRepairParts>()),
      m_ourRepairMan(std::make_shared<qevClsEmployee>()),
      m_outsideRepairMan(std::make_shared<qevClsCompany>()),
      m_repairLocation(std::make_shared<qevClsDealer>()),
      m_tsalesTax(std::make_shared<qevClsTax>()), m_invoice(std::make_shared<qevClsInvoice>()),
      m_payment(std::make_shared<qevClsPaymentGroup>())
{
    m_ourRepairMan->setId(-1);
    m_tsalesTax->setTypeOfTax(qevClsRepairForm::kSalesTaxType);
}

qevClsRepair::~qevClsRepair() = default;

// A null record is replaced by an empty one, so a bill always has all of them.
void qevClsRepair::setServices(std::shared_ptr<qevClsStringList> value)
{
    m_services = value ? std::move(value) : std::make_shared<qevClsStringList>();
}

void qevClsRepair::setParts(std::shared_ptr<qevClsRepairParts> value)
{
    m_parts = value ? std::move(value) : std::make_shared<qevClsRepairParts>();
}

void qevClsRepair::setOurRepairMan(std::shared_ptr<qevClsEmployee> value)
{
    m_ourRepairMan = value ? std::move(value) : std::make_shared<qevClsEmployee>();
}

void qevClsRepair::setOutsideRepairMan(std::shared_ptr<qevClsCompany> value)
{
    m_outsideRepairMan = value ? std::move(value) : std::make_shared<qevClsCompany>();
}

void qevClsRepair::setRepairLocation(std::shared_ptr<qevClsDealer> value)
{
    m_repairLocation = value ? std::move(value) : std::make_shared<qevClsDealer>();
}

void qevClsRepair::setTsalesTax(std::shared_ptr<qevClsTax> value)
{
    m_tsalesTax = value ? std::move(value) : std::make_shared<qevClsTax>();
}

void qevClsRepair::setInvoice(std::shared_ptr<qevClsInvoice> value)
{
    m_invoice = value ? std::move(value) : std::make_shared<qevClsInvoice>();
}

void qevClsRepair::setPayment(std::shared_ptr<qevClsPaymentGroup> value)
{
    m_payment = value ? std::move(value) : std::make_shared<qevClsPaymentGroup>();
}

double qevClsRepair::totalTax() const
{
    if (!charge)
        return 0;
    return fuvModMath::roundTo(m_parts->total() * m_tsalesTax->TaxRate(), 2);
}

double qevClsRepair::subtotal() const
{
    return laborCost + m_parts->total() + towingCost + outSideCost;
}

double qevClsRepair::total() const
{
    return fuvModMath::roundTo(subtotal() + totalTax(), 2);
}

void qevClsRepair::loadCurrentTax()
{
    m_tsalesTax->setTypeOfTax(qevClsRepairForm::kSalesTaxType);
    m_tsalesTax->loadFromCurrentTax();
}

QDomElement qevClsRepair::ExportElement(const QString& elementName) const
{
    using fuvModXml::newTextElement;
    QDomElement element = newTextElement(elementName, QString());
    element.appendChild(
        m_services->ExportElements(QStringLiteral("services"), QStringLiteral("qevClsString")));
    element.appendChild(
        m_parts->ExportElements(QStringLiteral("parts"), QStringLiteral("qevClsRepairPart")));
    element.appendChild(m_repairLocation->ExportElement(QStringLiteral("repairLocation")));
    element.appendChild(m_outsideRepairMan->ExportElement(QStringLiteral("outsideRepairman")));
    element.appendChild(m_tsalesTax->ExportElement(QStringLiteral("salesTax")));
    element.appendChild(m_ourRepairMan->ExportElement(QStringLiteral("ourRepairman")));
    element.appendChild(m_payment->ExportElement(QStringLiteral("qevClsPaymentGroup")));
    element.appendChild(m_invoice->ExportElement(QStringLiteral("invoice")));
    const auto add = [&](const QString& name, const QString& text) {
        element.appendChild(newTextElement(name, text));
    };
    add(QStringLiteral("repairDate"), ValueText::fromDate(repairDate));
    add(QStringLiteral("stockNum"), ValueText::fromLong(stocknum));
    add(QStringLiteral("towingCost"), ValueText::fromDouble(towingCost));
    add(QStringLiteral("laborCost"), ValueText::fromDouble(laborCost));
    add(QStringLiteral("outsideCost"), ValueText::fromDouble(outSideCost));
    add(QStringLiteral("description"), description);
    add(QStringLiteral("remark"), remark);
    add(QStringLiteral("charge"), ValueText::fromBool(charge));
    add(QStringLiteral("pickupDate"), ValueText::fromDate(PickUpDate));
    add(QStringLiteral("id"), ValueText::fromLong(id));
    add(QStringLiteral("salesReciept"), ValueText::fromBool(salesReciept));
    return element;
}

void qevClsRepair::ImportElement(const QDomElement& element)
{
    using qevClsRepairForm::requiredChild;
    m_services->ImportElements(requiredChild(element, QStringLiteral("services")));
    m_parts->ImportElements(requiredChild(element, QStringLiteral("parts")));
    m_repairLocation->ImportElement(requiredChild(element, QStringLiteral("repairLocation")));
    m_outsideRepairMan->ImportElement(requiredChild(element, QStringLiteral("outsideRepairman")));
    m_tsalesTax->ImportElement(requiredChild(element, QStringLiteral("salesTax")));
    m_ourRepairMan->ImportElement(requiredChild(element, QStringLiteral("ourRepairman")));
    m_payment->ImportElement(requiredChild(element, QStringLiteral("qevClsPaymentGroup")));
    m_invoice->ImportElement(requiredChild(element, QStringLiteral("invoice")));
    using fuvModXml::nodeText;
    repairDate = ValueText::toDate(nodeText(element, QStringLiteral("repairDate")));
    stocknum = ValueText::toLong(nodeText(element, QStringLiteral("stockNum")));
    towingCost = ValueText::toDouble(nodeText(element, QStringLiteral("towingCost")));
    laborCost = ValueText::toDouble(nodeText(element, QStringLiteral("laborCost")));
    outSideCost = ValueText::toDouble(nodeText(element, QStringLiteral("outsideCost")));
    description = nodeText(element, QStringLiteral("description"));
    remark = nodeText(element, QStringLiteral("remark"));
    charge = ValueText::toBool(nodeText(element, QStringLiteral("charge")));
    PickUpDate = ValueText::toDate(nodeText(element, QStringLiteral("pickupDate")));
    id = ValueText::toLong(nodeText(element, QStringLiteral("id")));
    salesReciept = ValueText::toBool(nodeText(element, QStringLiteral("salesReciept")));
}

bool qevClsRepair::verifyTexts(qevClsErrorMsgs& errmsgs) const
{
    const qint32 before = errmsgs.Count();
    const QString listSeparator = TextForm::separator(140); // the repair list's
    const QString summarySeparator = QStringLiteral("^^");
    const auto check = [&](const QString& field, const QString& text) {
        for (const QString& separator : {listSeparator, summarySeparator})
            if (text.contains(separator)) {
                errmsgs.Add(field + QStringLiteral(" cannot contain ") + separator +
                            QLatin1Char('.'));
                return;
            }
    };
    check(QStringLiteral("Repair Made"), description);
    check(QStringLiteral("Remarks"), remark);
    for (const auto& service : m_services->NewEnum())
        check(QStringLiteral("Service"), service->value());
    for (const auto& part : m_parts->NewEnum()) {
        check(QStringLiteral("Part Description"), part->partName());
        check(QStringLiteral("PartNumber"), part->partNumber());
    }
    return errmsgs.Count() == before;
}

QString qevClsRepair::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsRepair")));
}

void qevClsRepair::FromString(const QString& text)
{
    ImportElement(fuvModXml::requiredElementFromString(text));
}
