#include "contract/ContractStandIns.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace contractStandIn {

namespace fuvModMath {

double truncateTo(double value, int decimals)
{
    // Round at two more places first (half away from zero) so binary noise is
    // gone, then drop the extra digits of the decimal text.
    const double scale = std::pow(10.0, decimals + 2);
    const double scaled = std::round(value * scale);
    QString text = QString::number(scaled / scale, 'f', decimals + 2);
    text.chop(2);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.toDouble();
}

double roundTo(double value, int decimals)
{
    const double biased = decimals == 2 ? value + 0.000000001 : value;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(biased * scale) / scale;
}

double minOf(double a, double b)
{
    return b < a ? b : a;
}

} // namespace fuvModMath

namespace fuvModFinance {

double solveRate(double a, double b, double c)
{
    if (a == 0 || b == 0 || c == 0)
        return 0;
    const double target = b * c / (a * b + c);
    const auto f = [b](double v) {
        return v * (1 - std::pow(v, b)) / (1 - v);
    };
    const double h = 0.00000001;
    double v = 0.99;
    for (int round = 0; round < 5; ++round)
        v = v + (target - f(v)) * h / (f(v + h) - f(v));
    return c * (1 / v - 1);
}

double addOnRateFromApr(double r, double n, double p)
{
    if (r == 0 || n == 0 || p == 0)
        return 0;
    if (r > 1)
        r /= 100;
    if (r < 0.000000001)
        r = 0.000000001;
    const double g = 1 + r / p;
    const double k = std::pow(g, n) * (1 - g) / (1 - std::pow(g, n));
    return (n * p * k - p) / n;
}

double ratio(double a, double b, double c)
{
    if (b == 0)
        return 0;
    return a / (b * c);
}

double truncatedProduct(double a, double b, double c)
{
    return fuvModMath::truncateTo(a * b * c, 2);
}

} // namespace fuvModFinance

namespace fuvModString {

QString properCase(const QString& text)
{
    QString work = text;
    work.replace(u'\t', u' ');
    static const QRegularExpression blanks(u" {2,}"_s);
    work.replace(blanks, u" "_s);
    if (work.startsWith(u' '))
        work.remove(0, 1);
    if (work.endsWith(u' '))
        work.chop(1);
    QStringList words = work.split(u' ');
    for (QString& word : words) {
        if (word.isEmpty())
            continue;
        word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

} // namespace fuvModString

namespace fuvModXml {

QDomDocument& sharedDocument()
{
    static QDomDocument document = [] {
        QDomDocument doc;
        doc.appendChild(doc.createProcessingInstruction(u"xml"_s, u"version=\"1.0\""_s));
        return doc;
    }();
    return document;
}

QDomElement newTextElement(const QString& tag, const QString& text)
{
    QDomElement element = sharedDocument().createElement(tag);
    if (!text.isEmpty())
        element.appendChild(sharedDocument().createTextNode(text));
    return element;
}

QDomElement childNode(const QDomNode& node, const QString& name)
{
    if (node.isNull())
        return {};
    return node.firstChildElement(name);
}

QString nodeText(const QDomNode& node, const QString& name)
{
    if (node.isNull())
        return u"0"_s;
    if (name.isEmpty())
        return node.toElement().text();
    const QDomElement child = node.firstChildElement(name);
    return child.isNull() ? u"0"_s : child.text();
}

QString nodeTextOrMinusOne(const QDomNode& node, const QString& name)
{
    if (node.isNull())
        return u"-1"_s;
    const QDomElement child = node.firstChildElement(name);
    return child.isNull() ? u"-1"_s : child.text();
}

QString attributeOr(const QDomElement& element, const QString& name, const QString& fallback)
{
    return element.hasAttribute(name) ? element.attribute(name) : fallback;
}

QDomElement elementFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDomDocument document;
    if (!document.setContent(&file))
        return {};
    return document.documentElement();
}

bool saveElement(const QDomElement& element, const QString& path)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(u"xml"_s, u"version=\"1.0\""_s));
    document.appendChild(document.importNode(element, true));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(document.toByteArray(-1));
    return file.error() == QFile::NoError;
}

namespace {
int depthOf(const QDomNode& node)
{
    int depth = 0;
    for (QDomNode parent = node.parentNode(); !parent.isNull() && !parent.isDocument();
         parent = parent.parentNode())
        ++depth;
    return depth;
}

void indentNode(QDomNode node)
{
    if (node.isNull() || !node.hasChildNodes())
        return;
    QDomDocument owner = node.ownerDocument();
    QList<QDomNode> children;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        children.append(child);
    bool hasElement = false;
    for (const QDomNode& child : children) {
        if (child.isElement() || child.isCDATASection() || child.isComment()) {
            hasElement = hasElement || child.isElement();
            node.insertBefore(owner.createTextNode(u"\r\n"_s + QString(depthOf(child), u'\t')),
                              child);
        }
        indentNode(child);
    }
    if (hasElement)
        node.appendChild(owner.createTextNode(u"\r\n"_s + QString(depthOf(node), u'\t')));
}
} // namespace

QDomNode prettyCopy(const QDomNode& node)
{
    if (node.isNull())
        return {};
    QDomNode copy = node.cloneNode(true);
    indentNode(copy);
    return copy;
}

} // namespace fuvModXml

QSharedPointer<fuvClsDataPair> fuvClsDataPair::copy() const
{
    auto result = QSharedPointer<fuvClsDataPair>::create();
    result->pair(m_key, m_value);
    return result;
}

void fuvClsDataPair::setKey(int key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit Change();
}

void fuvClsDataPair::setValue(const QVariant& value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit Change();
}

void fuvClsDataPair::setUpdated(bool updated)
{
    if (updated == m_updated)
        return;
    m_updated = updated;
    emit Change();
}

void fuvClsDataPair::pair(int key, const QVariant& value)
{
    m_key = key;
    m_value = value;
    m_updated = false;
    emit Change();
}

QDomElement fuvClsDataPair::ExportElement(const QString& name) const
{
    QDomElement element = fuvModXml::newTextElement(name, m_value.toString());
    element.setAttribute(u"Key"_s, QString::number(m_key));
    element.setAttribute(u"Updated"_s, m_updated ? u"True"_s : u"False"_s);
    return element;
}

void fuvClsDataPair::ImportElement(const QDomElement& element)
{
    setKey(fuvModXml::attributeOr(element, u"Key"_s, u"0"_s).toInt());
    setUpdated(fuvModXml::attributeOr(element, u"Updated"_s, u"False"_s) == u"True"_s);
    setValue(element.text());
}

QSharedPointer<fuvClsDataPairList> fuvClsDataPairList::copy() const
{
    auto result = QSharedPointer<fuvClsDataPairList>::create();
    for (const auto& pair : m_pairs)
        result->Append(pair->copy());
    return result;
}

QSharedPointer<fuvClsDataPair> fuvClsDataPairList::DataPair(int position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_pairs.at(position - 1);
}

void fuvClsDataPairList::Append(const QSharedPointer<fuvClsDataPair>& pair)
{
    m_pairs.append(pair);
    emit Change();
}

void fuvClsDataPairList::Clear()
{
    m_pairs.clear();
    emit Change();
}

void fuvClsDataPairList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        auto pair = QSharedPointer<fuvClsDataPair>::create();
        pair->ImportElement(child);
        Append(pair);
    }
}

QDomElement fuvClsDataPairList::ExportElements(const QString& name, const QString& itemName) const
{
    QDomElement element = fuvModXml::newTextElement(name, QString());
    for (const auto& pair : m_pairs)
        element.appendChild(pair->ExportElement(itemName));
    return element;
}

} // namespace contractStandIn
