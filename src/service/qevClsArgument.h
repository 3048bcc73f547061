#pragma once

#include <QString>

class QDomElement;

// One text argument of a network message. Every value travels as text:
// numbers as decimal text, Booleans as "True"/"False", records as their own
// text form.
class qevClsArgument {
public:
    qevClsArgument() = default;
    explicit qevClsArgument(const QString& text) : m_arg(text) {}

    const QString& arg() const { return m_arg; }
    void setArg(const QString& text) { m_arg = text; }

    // An element of the given name holding one child "arg" with the text.
    QDomElement ExportElement(const QString& elementName) const;
    // Reads the child "arg" ("0" when it is missing).
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    // Raises RaisedError ObjectNotSet for a text that does not parse.
    void FromString(const QString& tStr);

private:
    QString m_arg;
};
