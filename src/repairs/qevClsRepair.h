#pragma once

#include "forms/DealerFormImage.h"

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsCompany;
class qevClsDeal;
class qevClsDealer;
class qevClsEmployee;
class qevClsErrorMsgs;
class qevClsInvoice;
class qevClsPaymentGroup;
class qevClsRepairParts;
class qevClsStringList;
class qevClsTax;
class qevClsTxnItemList;
class fuvClsPrintSurface;
class fuvCtlPainter;

// One repair bill on a vehicle (by stock number): labour, parts, services,
// towing and outside repair, who did the work, the sales tax on the parts
// and how the customer pays. A bill is charged to the buyer's account
// (charge, not salesReciept), paid at once by a payer (charge and
// salesReciept, stock number 0) or only recorded as the dealership's cost
// (not charge). Tax, subtotal and total are computed on demand.
//
// The owned records are shared, not copied: the repair list hands the same
// objects to every bill built from them.
class qevClsRepair {
public:
    qevClsRepair();
    ~qevClsRepair();
    qevClsRepair(const qevClsRepair&) = delete;
    qevClsRepair& operator=(const qevClsRepair&) = delete;

    const std::shared_ptr<qevClsStringList>& services() const { return m_services; }
    void setServices(std::shared_ptr<qevClsStringList> value);
    const std::shared_ptr<qevClsRepairParts>& parts() const { return m_parts; }
    void setParts(std::shared_ptr<qevClsRepairParts> value);
    const std::shared_ptr<qevClsEmployee>& ourRepairMan() const { return m_ourRepairMan; }
    void setOurRepairMan(std::shared_ptr<qevClsEmployee> value);
    const std::shared_ptr<qevClsCompany>& outsideRepairMan() const { return m_outsideRepairMan; }
    void setOutsideRepairMan(std::shared_ptr<qevClsCompany> value);
    const std::shared_ptr<qevClsDealer>& repairLocation() const { return m_repairLocation; }
    void setRepairLocation(std::shared_ptr<qevClsDealer> value);
    const std::shared_ptr<qevClsTax>& tsalesTax() const { return m_tsalesTax; }
    void setTsalesTax(std::shared_ptr<qevClsTax> value);
    const std::shared_ptr<qevClsInvoice>& invoice() const { return m_invoice; }
    void setInvoice(std::shared_ptr<qevClsInvoice> value);
    const std::shared_ptr<qevClsPaymentGroup>& Payment() const { return m_payment; }
    void setPayment(std::shared_ptr<qevClsPaymentGroup> value);

    bool salesReciept = false;
    qint32 id = -1;
    QDate PickUpDate;
    bool charge = true;
    QString remark;
    QString description;
    double outSideCost = 0;
    double laborCost = 0;
    double towingCost = 0;
    qint32 stocknum = 0;
    QDate repairDate;

    QDomElement ExportElement(const QString& elementName) const;
    // Raises RaisedError when one of the owned records' elements is missing.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // Refuses texts holding the separator of the repair list's text form
    // (code 140) or of the repair summary ("^^"): one message per text.
    bool verifyTexts(qevClsErrorMsgs& errmsgs) const;

    // Only the parts are taxed, and only on a bill the customer pays.
    double totalTax() const;
    // Labour + parts + towing + outside repair, not rounded.
    double subtotal() const;
    double total() const;

    // Stores the bill as a new one in one transaction, with its charge:
    // false with messages and nothing stored when anything fails.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Removes the stored bill with its invoice (and its lines) and the misc
    // charge numbered miscChargeNumber (-1 for none), in one transaction.
    // txnItems, the accounting-package transactions to withdraw, is not read.
    bool removeFromDB(qint32 miscChargeNumber, const qevClsTxnItemList& txnItems,
                      qevClsErrorMsgs& errmsgs);
    // The current location's sales-tax rate.
    void loadCurrentTax();
    // Draws the repair order of the bill on one page: the blank form, then
    // the buyer, the location, the vehicle, the parts, the services and the
    // totals, read afresh from the database.
    void RepairPaint(fuvCtlPainter& painter) const;
    // Prints the repair order straight on a blank sheet of the printer,
    // form and all; a failure is shown in a box "Error." and stops it.
    void PrintRepairOrder(fuvClsPrintSurface& printer) const;

private:
    // The location reloaded and the deal of the bill's car loaded as the
    // order prints them; what the database cannot give (a row without a
    // title type, a location gone) leaves the defaults, unreported, so the
    // page is still drawn.
    void loadForOrder(qevClsDeal& deal) const;

    std::shared_ptr<qevClsStringList> m_services;
    std::shared_ptr<qevClsRepairParts> m_parts;
    std::shared_ptr<qevClsEmployee> m_ourRepairMan;
    std::shared_ptr<qevClsCompany> m_outsideRepairMan;
    std::shared_ptr<qevClsDealer> m_repairLocation;
    std::shared_ptr<qevClsTax> m_tsalesTax;
    std::shared_ptr<qevClsInvoice> m_invoice;
    std::shared_ptr<qevClsPaymentGroup> m_payment;
    // The dealer's repair order form, read on the first paint and kept.
    DealerFormImage m_orderImage{QStringLiteral("repair order.jpg")};
};
