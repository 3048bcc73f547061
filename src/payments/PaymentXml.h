#pragma once

#include <QDomElement>
#include <QString>

// What the payment records share when they read their XML form: a nested
// record's element that is missing makes the read fail, as the nested
// reader cannot look up its own children under it.
namespace PaymentXml {

// The child element of that name; raises RaisedError ObjectNotSet when
// there is none.
QDomElement requiredChild(const QDomElement& element, const QString& name);

} // namespace PaymentXml
