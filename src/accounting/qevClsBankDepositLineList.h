#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsBankDepositLine;
class qevClsCompany;
class qevClsOtherName;
class qevClsPerson;

// The lines of a misc bank deposit, in order, positions from 1.
class qevClsBankDepositLineList {
public:
    using Item = std::shared_ptr<qevClsBankDepositLine>;

    void Clear() { m_lines.clear(); }
    // A new line sharing the given line's objects.
    Item addLine(const qevClsBankDepositLine& line);
    // A new line that refers to the given objects themselves.
    Item Add(double amount, std::shared_ptr<qevClsAccount> account,
             std::shared_ptr<qevClsOtherName> other, std::shared_ptr<qevClsCompany> company,
             std::shared_ptr<qevClsPerson> customer);
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_lines.size()); }
    void Remove(qint32 position);
    // The items in order, for enumeration.
    const QList<Item>& NewEnum() const { return m_lines; }
    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }
    // Not rounded.
    double total() const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<Item> m_lines;
};
