#pragma once

#include <QString>

class QDomElement;

// The card type of a credit-card account (a row of tblCreditCardTypes).
class qevClsCreditCardType {
public:
    qint32 id = -1;
    QString description;

    void copy(const qevClsCreditCardType& source);
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
};
