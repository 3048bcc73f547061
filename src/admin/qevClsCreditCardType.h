#pragma once

#include <QString>

class ComboSink;
class QDomElement;

// The card type of a credit-card account (a row of tblCreditCardTypes).
class qevClsCreditCardType {
public:
    qint32 id = -1;
    QString description;

    void copy(const qevClsCreditCardType& source);
    // Children "Description", then "ID".
    QDomElement ExportElement(const QString& elementName) const;
    // A missing child reads "0"; a missing element leaves the type as it is.
    void ImportElement(const QDomElement& element);
    // The XML text of the element "qevClsCreditCardType", and back.
    QString ToString() const;
    void FromString(const QString& text);
    // Every card type by description, with its id as the item's data.
    static void fillComboWithCreditCardType(ComboSink& combo);
};
