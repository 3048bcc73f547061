#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsRefundLine;
class qevClsWayPaid;

// The lines of a refund in order, from position 1.
class qevClsRefundLineList {
public:
    qevClsRefundLineList();
    ~qevClsRefundLineList();
    qevClsRefundLineList(const qevClsRefundLineList&) = delete;
    qevClsRefundLineList& operator=(const qevClsRefundLineList&) = delete;

    void Clear();
    // A new line with the id and amount of the given one, sharing its
    // account and way paid.
    std::shared_ptr<qevClsRefundLine> addLine(const qevClsRefundLine& line);
    std::shared_ptr<qevClsRefundLine> Add(qint32 id, double amount,
                                          std::shared_ptr<qevClsAccount> fromAccount,
                                          std::shared_ptr<qevClsWayPaid> wayPaid);
    std::shared_ptr<qevClsRefundLine> item(qint32 index) const;
    qint32 Count() const { return qint32(m_lines.size()); }
    void Remove(qint32 index);
    const QList<std::shared_ptr<qevClsRefundLine>>& lines() const { return m_lines; }

    // Clears the list and reads every element child as a line.
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<std::shared_ptr<qevClsRefundLine>> m_lines;
};
