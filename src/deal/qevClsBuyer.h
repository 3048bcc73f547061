#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsCompany;
class qevClsErrorMsgs;
class qevClsPerson;

// Who bought the car of one deal: the first buyer, an optional co-buyer
// (id -1 when there is none) and the auction company the car was sold
// through (an empty name when none).
class qevClsBuyer {
public:
    qevClsBuyer();
    ~qevClsBuyer();
    qevClsBuyer(const qevClsBuyer&) = delete;
    qevClsBuyer& operator=(const qevClsBuyer&) = delete;

    // The parties, made on first use; a setter puts another object in place
    // (an empty pointer is ignored).
    qevClsPerson& Buyer1() const;
    // Buyer 1 itself, for a record that is to name the very same person.
    const std::shared_ptr<qevClsPerson>& sharedBuyer1() const;
    void setBuyer1(std::shared_ptr<qevClsPerson> person);
    qevClsPerson& Buyer2() const;
    void setBuyer2(std::shared_ptr<qevClsPerson> person);
    qevClsCompany& Auction() const;
    void setAuction(std::shared_ptr<qevClsCompany> company);

    // Copies the QuickBooks id and edit sequence of both buyers from the
    // tblPerson rows of their SSNs.
    void loadQB();
    bool loadBuyer() const { return m_loadBuyer; }
    void setLoadBuyer(bool load) { m_loadBuyer = load; }
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    // Passed on to both buyers (not to the auction company).
    void setClientInfoOnly(bool value);
    void copy(const qevClsBuyer& other);

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);

    void fromStock(qint32 stockNumber);
    // Stores the first buyer, the second and the auction company in one
    // transaction: a refusal of any of them stores none.
    bool addToDB(qevClsErrorMsgs& errmsgs);

    // The buyers' names on one line, with " via " and the auction company.
    QString FullBuyer() const;
    // Sort order by the first (1) or second (2) buyer; a pair without a
    // second buyer sorts by its first, and the caller's number says so.
    qint32 compare(const qevClsBuyer& other, qint16& buyerNumber) const;

private:
    mutable std::shared_ptr<qevClsPerson> m_buyer1;
    mutable std::shared_ptr<qevClsPerson> m_buyer2;
    mutable std::shared_ptr<qevClsCompany> m_auction;
    bool m_clientInfoOnly = false;
    bool m_loadBuyer = false;
};
