#pragma once

#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsAccount;

// A package account beside a program account. Either side may be missing:
// hasQbAccount and hasDxmAccount tell without creating it, while reading a
// side never assigned creates an empty account and keeps it.
class qevClsAccountcompare {
public:
    const std::shared_ptr<qevClsAccount>& qbAccount() const;
    void setQbAccount(std::shared_ptr<qevClsAccount> account) { m_qb = std::move(account); }
    const std::shared_ptr<qevClsAccount>& dxmAccount() const;
    void setDxmAccount(std::shared_ptr<qevClsAccount> account) { m_dxm = std::move(account); }
    bool hasQbAccount() const { return m_qb != nullptr; }
    bool hasDxmAccount() const { return m_dxm != nullptr; }

    // Package side in column 1, program side in column 2.
    void addToGrid(GridSink& grid) const;
    // The fields that differ, of the four compared exactly (letter case
    // counts).
    qint16 unEqualCount() const;
    bool acctNameEqual() const;
    bool NumberEqual() const;
    bool acctNumberEqual() const;
    bool descEqual() const;

    // An element holding "dxmAccount" and then "qbAccount".
    QDomElement ExportElement(const QString& elementName) const;
    // Reads "dxmAccount", then "qbAccount"; raises RaisedError when a child
    // is missing.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    mutable std::shared_ptr<qevClsAccount> m_qb;
    mutable std::shared_ptr<qevClsAccount> m_dxm;
};
