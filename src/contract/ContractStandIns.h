#pragma once

// Stand-ins for the shared helpers that the contract model uses (rounding,
// finance, proper case, XML and data pairs) until the shared ones are
// available. They live in their own namespace so they never clash with the
// shared classes; ContractCommon.h is the one place that picks them.

#include <QDomElement>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

namespace contractStandIn {

namespace fuvModMath {
double truncateTo(double value, int decimals);
double roundTo(double value, int decimals);
double minOf(double a, double b);
} // namespace fuvModMath

namespace fuvModFinance {
double solveRate(double addOnRate, double periods, double perYear);
double addOnRateFromApr(double apr, double periods, double perYear);
double ratio(double a, double b, double c);
double truncatedProduct(double a, double b, double c);
} // namespace fuvModFinance

namespace fuvModString {
QString properCase(const QString& text);
} // namespace fuvModString

namespace fuvModXml {
QDomDocument& sharedDocument();
QDomElement newTextElement(const QString& tag, const QString& text);
QDomElement childNode(const QDomNode& node, const QString& name);
QString nodeText(const QDomNode& node, const QString& name);
QString nodeTextOrMinusOne(const QDomNode& node, const QString& name);
QString attributeOr(const QDomElement& element, const QString& name, const QString& fallback);
QDomElement elementFromFile(const QString& path);
bool saveElement(const QDomElement& element, const QString& path);
QDomNode prettyCopy(const QDomNode& node);
} // namespace fuvModXml

class fuvClsDataPair : public QObject {
    Q_OBJECT
public:
    explicit fuvClsDataPair(QObject* parent = nullptr) : QObject(parent) {}

    QSharedPointer<fuvClsDataPair> copy() const;
    int key() const { return m_key; }
    void setKey(int key);
    QVariant value() const { return m_value; }
    void setValue(const QVariant& value);
    bool Updated() const { return m_updated; }
    void setUpdated(bool updated);
    void pair(int key, const QVariant& value);

    QDomElement ExportElement(const QString& name) const;
    void ImportElement(const QDomElement& element);

signals:
    void Change();

private:
    int m_key = -1;
    QVariant m_value;
    bool m_updated = false;
};

class fuvClsDataPairList : public QObject {
    Q_OBJECT
public:
    explicit fuvClsDataPairList(QObject* parent = nullptr) : QObject(parent) {}

    QSharedPointer<fuvClsDataPairList> copy() const;
    int Count() const { return int(m_pairs.size()); }
    QSharedPointer<fuvClsDataPair> DataPair(int position) const;
    void Append(const QSharedPointer<fuvClsDataPair>& pair);
    void Clear();
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& name, const QString& itemName) const;

signals:
    void Change();

private:
    QList<QSharedPointer<fuvClsDataPair>> m_pairs;
};

} // namespace contractStandIn
