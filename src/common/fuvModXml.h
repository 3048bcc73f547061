#pragma once

class QDomDocument;
class QDomElement;
class QDomNode;
class QString;

// Helpers through which every record class builds and reads its XML form.
// Elements are created in one shared document and moved wherever a caller
// appends them. Parsing never resolves a document type definition or an
// external entity: a text that declares one reads as no document element,
// like any other text that does not parse.
namespace fuvModXml {

// A new document holding only the declaration <?xml version="1.0"?>.
QDomDocument newDocument();
// A new document whose document element is the given element (moved there).
QDomDocument documentForElement(const QDomElement& element);
// A new document parsed from the text; one without a document element when
// the text does not parse.
QDomDocument documentFromString(const QString& text);
// The same for a file; a missing or malformed file gives no document element.
QDomDocument documentFromFile(const QString& path);
// The document element of the parsed text, or a null element.
QDomElement elementFromString(const QString& text);
// The same for the text forms of records: a text that does not parse raises
// RaisedError ObjectNotSet ("Object variable not set").
QDomElement requiredElementFromString(const QString& text);
// The document element of the file, or a null element (no such file).
QDomElement elementFromFile(const QString& path);
// The node and its subtree as XML text without added whitespace.
QString nodeToXml(const QDomNode& node);
// Writes the declaration and the element to the path as UTF-8, replacing an
// existing file. Raises RaisedError when the file cannot be written.
void saveElement(const QDomElement& element, const QString& path);
// A deep copy of the node indented with tabs and CR LF; null for null.
QDomNode prettyCopy(const QDomNode& node);
// Inserts the indentation text nodes into the node's tree.
void indentNode(const QDomNode& node);
// Number of children that are elements.
int elementChildCount(const QDomNode& node);
// Number of ancestors before a document or the top of a detached tree.
int nodeDepth(const QDomNode& node);
// First child element of that name (null when none); an empty name gives the
// first child of any kind. Raises RaisedError ObjectNotSet for a null node.
QDomNode childNode(const QDomNode& node, const QString& name);
// Text of the named child (or of the node itself for an empty name); "0" when
// the node or child is missing.
QString nodeText(const QDomNode& node, const QString& name);
// The same with "-1" in place of "0".
QString nodeTextOrMinusOne(const QDomNode& node, const QString& name);
// The attribute's text, or the default when the element has no such
// attribute. Raises RaisedError ObjectNotSet for a null element.
QString attributeOr(const QDomElement& element, const QString& name, const QString& defaultValue);
// A new element of the shared document holding the text (no text node when
// the text is empty).
QDomElement newTextElement(const QString& name, const QString& text);
// The program's one factory document; never saved.
QDomDocument& sharedDocument();

} // namespace fuvModXml
