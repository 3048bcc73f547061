#include "payments/PaymentXml.h"

#include "common/RaisedError.h"
#include "common/fuvModXml.h"

QDomElement PaymentXml::requiredChild(const QDomElement& element, const QString& name)
{
    const QDomElement child = fuvModXml::childNode(element, name).toElement();
    if (child.isNull())
        throw RaisedError(RaisedError::ObjectNotSet, QStringLiteral("Object variable not set"),
                          name);
    return child;
}
