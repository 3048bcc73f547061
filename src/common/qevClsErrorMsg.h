#pragma once

#include <QString>

class QDomElement;

// One message of the error list.
class qevClsErrorMsg {
public:
    const QString& ErrorMsg() const { return m_errorMsg; }
    void setErrorMsg(const QString& text) { m_errorMsg = text; }

    // An element of that name holding one child "error" with the text.
    QDomElement ExportElement(const QString& elementName) const;
    // The text of the child "error" ("0" when the child or element is missing).
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    QString m_errorMsg;
};
