#pragma once

#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsCompany;

// The program's company beside the package's vendor. Both sides are shared
// records; a side never assigned reads as an empty company, created on that
// first read.
class qevClsCompanyCompare {
public:
    const std::shared_ptr<qevClsCompany>& dbCompany() const;
    void setDbCompany(std::shared_ptr<qevClsCompany> company) { m_db = std::move(company); }
    const std::shared_ptr<qevClsCompany>& qbCompany() const;
    void setQbCompany(std::shared_ptr<qevClsCompany> company) { m_qb = std::move(company); }

    // The fields that differ, of the seven compared (letter case aside).
    qint16 unEqualCount() const;
    bool nameEqual() const;
    bool stateEqual() const;
    bool streetEqual() const;
    bool cityEqual() const;
    bool zipEqual() const;
    bool phoneEqual() const;
    bool faxEqual() const;
    bool equal() const;

    void addToGrid(GridSink& grid) const;
    // By the program's company names (11) or the package's (13), letter case
    // aside; any other code makes every pair equal.
    qint16 compareTo(const qevClsCompanyCompare& other, qint32 sideCode) const;
    // What compareTo reads of one entry for a side code, and their order:
    // compareTo(other, code) is compareKeys(sortKey(code), other.sortKey(code)).
    // A key of no side (ranked false) compares equal to every key.
    struct SortKey {
        bool ranked = false;
        QString name;
    };
    SortKey sortKey(qint32 sideCode) const;
    static qint16 compareKeys(const SortKey& a, const SortKey& b);

    // An element holding "db" and then "qb".
    QDomElement ExportElement(const QString& elementName) const;
    // Reads "qb", then "db"; raises RaisedError when a child is missing.
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    mutable std::shared_ptr<qevClsCompany> m_db;
    mutable std::shared_ptr<qevClsCompany> m_qb;
};
