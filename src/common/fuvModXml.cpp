#include "common/fuvModXml.h"

#include "common/RaisedError.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

// Deeper trees than any record writes are refused, so that the recursive
// walks over a parsed tree stay within the stack.
constexpr int kMaxDepth = 256;
// Larger inputs than any saved record are refused rather than held in memory.
constexpr qint64 kMaxInputBytes = 64 * 1024 * 1024;

const QString& declarationTarget()
{
    static const QString target = QStringLiteral("xml");
    return target;
}

QString declarationData(QStringView version, QStringView encoding, bool standalone)
{
    QString data = QStringLiteral("version=\"") + version + QLatin1Char('"');
    if (!encoding.isEmpty())
        data += QStringLiteral(" encoding=\"") + encoding + QLatin1Char('"');
    if (standalone)
        data += QStringLiteral(" standalone=\"yes\"");
    return data;
}

// Builds the tree from the reader so that whitespace text stays exactly as it
// occurs and no document type definition is ever processed.
QDomDocument parse(QXmlStreamReader& reader)
{
    reader.setNamespaceProcessing(false);
    QDomDocument document;
    QDomNode current; // null while at the document's own level
    int depth = 0;
    const auto append = [&](const QDomNode& node) {
        if (current.isNull())
            document.appendChild(node);
        else
            current.appendChild(node);
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty())
                document.appendChild(document.createProcessingInstruction(
                    declarationTarget(),
                    declarationData(reader.documentVersion(), reader.documentEncoding(),
                                    reader.isStandaloneDocument())));
            break;
        case QXmlStreamReader::StartElement: {
            if (++depth > kMaxDepth)
                return QDomDocument();
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(),
                                     attribute.value().toString());
            append(element);
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            current = depth == 0 ? QDomNode() : current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (depth == 0)
                break; // whitespace around the document element
            if (reader.isCDATA())
                append(document.createCDATASection(reader.text().toString()));
            else
                append(document.createTextNode(reader.text().toString()));
            break;
        case QXmlStreamReader::Comment:
            append(document.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            append(document.createProcessingInstruction(
                reader.processingInstructionTarget().toString(),
                reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::Invalid:
            return QDomDocument();
        default:
            break;
        }
    }
    if (reader.hasError() || document.documentElement().isNull())
        return QDomDocument();
    return document;
}

void appendEscaped(QString& out, const QString& text, bool attribute)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += attribute ? QStringLiteral("&quot;") : QStringLiteral("\"");
            break;
        default:
            out += c;
        }
    }
}

// Writes the node as the XML text the program has always produced: no added
// whitespace, line breaks inside values kept as they are, and an element
// without children closed in its start tag.
void serialize(const QDomNode& node, QString& out)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        const QDomElement element = node.toElement();
        out += QLatin1Char('<') + element.tagName();
        // The DOM keeps attributes unordered; names in order give the same
        // text for the same element every time.
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList names;
        for (int i = 0; i < attributes.count(); ++i)
            names.append(attributes.item(i).nodeName());
        names.sort();
        for (const QString& name : std::as_const(names)) {
            out += QLatin1Char(' ') + name + QStringLiteral("=\"");
            appendEscaped(out, element.attribute(name), true);
            out += QLatin1Char('"');
        }
        if (!element.hasChildNodes()) {
            out += QStringLiteral("/>");
            return;
        }
        out += QLatin1Char('>');
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            serialize(child, out);
        out += QStringLiteral("</") + element.tagName() + QLatin1Char('>');
        return;
    }
    case QDomNode::TextNode:
        appendEscaped(out, node.nodeValue(), false);
        return;
    case QDomNode::CDATASectionNode:
        out += QStringLiteral("<![CDATA[") + node.nodeValue() + QStringLiteral("]]>");
        return;
    case QDomNode::CommentNode:
        out += QStringLiteral("<!--") + node.nodeValue() + QStringLiteral("-->");
        return;
    case QDomNode::ProcessingInstructionNode: {
        const QDomProcessingInstruction pi = node.toProcessingInstruction();
        out += QStringLiteral("<?") + pi.target() + QLatin1Char(' ') + pi.data() +
               QStringLiteral("?>");
        return;
    }
    case QDomNode::DocumentNode:
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child != node.firstChild())
                out += QStringLiteral("\r\n");
            serialize(child, out);
        }
        return;
    default:
        return;
    }
}

QString textOf(const QDomNode& node)
{
    if (node.isElement())
        return node.toElement().text();
    if (node.isDocument())
        return node.toDocument().documentElement().text();
    return node.nodeValue();
}

QString nodeTextOr(const QDomNode& node, const QString& name, const QString& missing)
{
    if (node.isNull())
        return missing;
    if (name.isEmpty())
        return textOf(node);
    const QDomElement child = node.firstChildElement(name);
    if (child.isNull())
        return missing;
    return child.text();
}

[[noreturn]] void objectNotSet()
{
    throw RaisedError(RaisedError::ObjectNotSet,
                      QStringLiteral("Object variable or With block variable not set"));
}

} // namespace

namespace fuvModXml {

QDomDocument newDocument()
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(declarationTarget(),
                                                              QStringLiteral("version=\"1.0\"")));
    return document;
}

QDomDocument documentForElement(const QDomElement& element)
{
    QDomDocument document = newDocument();
    document.appendChild(element);
    return document;
}

QDomDocument documentFromString(const QString& text)
{
    if (text.size() > kMaxInputBytes)
        return QDomDocument();
    QXmlStreamReader reader(text);
    return parse(reader);
}

QDomDocument documentFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxInputBytes)
        return QDomDocument();
    const QByteArray bytes = file.read(kMaxInputBytes + 1);
    if (bytes.size() > kMaxInputBytes)
        return QDomDocument();
    QXmlStreamReader reader(bytes);
    return parse(reader);
}

QDomElement elementFromString(const QString& text)
{
    return documentFromString(text).documentElement();
}

QDomElement requiredElementFromString(const QString& text)
{
    const QDomElement element = elementFromString(text);
    if (element.isNull())
        throw RaisedError(RaisedError::ObjectNotSet, QStringLiteral("Object variable not set"));
    return element;
}

QDomElement elementFromFile(const QString& path)
{
    return documentFromFile(path).documentElement();
}

QString nodeToXml(const QDomNode& node)
{
    QString text;
    if (!node.isNull())
        serialize(node, text);
    return text;
}

void saveElement(const QDomElement& element, const QString& path)
{
    const QDomDocument document = documentForElement(element);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(nodeToXml(document).toUtf8()) < 0 ||
        !file.commit())
        throw RaisedError(75, QStringLiteral("Path/File access error: ") + path,
                          QStringLiteral("fuvModXml.saveElement"));
}

QDomNode prettyCopy(const QDomNode& node)
{
    if (node.isNull())
        return QDomNode();
    QDomNode copy = node.cloneNode(true);
    indentNode(copy);
    return copy;
}

void indentNode(const QDomNode& node)
{
    if (node.isNull())
        return;
    if (node.isDocument()) {
        indentNode(node.toDocument().documentElement());
        return;
    }
    if (!node.hasChildNodes())
        return;
    QDomNode target = node;
    QDomDocument document = node.ownerDocument();
    const QDomNodeList children = node.childNodes();
    QList<QDomNode> snapshot;
    snapshot.reserve(children.size());
    for (int i = 0; i < children.size(); ++i)
        snapshot.append(children.at(i));
    for (const QDomNode& child : snapshot) {
        if (child.isElement() || child.isCDATASection() || child.isComment()) {
            target.insertBefore(document.createTextNode(QStringLiteral("\r\n")), child);
            target.insertBefore(
                document.createTextNode(QString(nodeDepth(child), QLatin1Char('\t'))), child);
        }
        indentNode(child);
    }
    if (elementChildCount(node) > 0)
        target.appendChild(document.createTextNode(QStringLiteral("\r\n") +
                                                   QString(nodeDepth(node), QLatin1Char('\t'))));
}

int elementChildCount(const QDomNode& node)
{
    int count = 0;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            ++count;
    }
    return count;
}

int nodeDepth(const QDomNode& node)
{
    int depth = 0;
    QDomNode parent = node.parentNode();
    while (!parent.isNull() && !parent.isDocument()) {
        parent = parent.parentNode();
        ++depth;
    }
    return depth;
}

QDomNode childNode(const QDomNode& node, const QString& name)
{
    if (node.isNull())
        objectNotSet();
    if (name.isEmpty())
        return node.firstChild();
    return node.firstChildElement(name);
}

QString nodeText(const QDomNode& node, const QString& name)
{
    return nodeTextOr(node, name, QStringLiteral("0"));
}

QString nodeTextOrMinusOne(const QDomNode& node, const QString& name)
{
    return nodeTextOr(node, name, QStringLiteral("-1"));
}

QString attributeOr(const QDomElement& element, const QString& name, const QString& defaultValue)
{
    if (element.isNull())
        objectNotSet();
    return element.hasAttribute(name) ? element.attribute(name) : defaultValue;
}

QDomElement newTextElement(const QString& name, const QString& text)
{
    QDomDocument& document = sharedDocument();
    QDomElement element = document.createElement(name);
    if (!text.isEmpty())
        element.appendChild(document.createTextNode(text));
    return element;
}

QDomDocument& sharedDocument()
{
    static QDomDocument document = newDocument();
    return document;
}

} // namespace fuvModXml
