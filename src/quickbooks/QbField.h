#pragma once

#include <QString>

// The field names of the accounting package's requests and records, as the
// link and its stand-in spell them. One place, so a typo cannot split a
// field in two.
namespace QbField {

inline const QString listId = QStringLiteral("listId");
inline const QString txnId = QStringLiteral("txnId");
inline const QString txnType = QStringLiteral("txnType");
inline const QString listType = QStringLiteral("listType");
inline const QString editSequence = QStringLiteral("editSequence");
inline const QString name = QStringLiteral("name");
inline const QString fullName = QStringLiteral("fullName");
inline const QString companyName = QStringLiteral("companyName");
inline const QString nameOnCheck = QStringLiteral("nameOnCheck");
inline const QString firstName = QStringLiteral("firstName");
inline const QString lastName = QStringLiteral("lastName");
inline const QString addr1 = QStringLiteral("addr1");
inline const QString addr2 = QStringLiteral("addr2");
inline const QString city = QStringLiteral("city");
inline const QString state = QStringLiteral("state");
inline const QString postalCode = QStringLiteral("postalCode");
inline const QString phone = QStringLiteral("phone");
inline const QString altPhone = QStringLiteral("altPhone");
inline const QString contact = QStringLiteral("contact");
inline const QString altContact = QStringLiteral("altContact");
inline const QString fax = QStringLiteral("fax");
inline const QString accountNumber = QStringLiteral("accountNumber");
inline const QString bankNumber = QStringLiteral("bankNumber");
inline const QString accountType = QStringLiteral("accountType");
inline const QString isActive = QStringLiteral("isActive");
inline const QString parentListId = QStringLiteral("parentListId");
inline const QString description = QStringLiteral("description");
inline const QString objectType = QStringLiteral("objectType");
inline const QString customerListId = QStringLiteral("customerListId");
inline const QString accountListId = QStringLiteral("accountListId");
inline const QString entityListId = QStringLiteral("entityListId");
inline const QString dueDate = QStringLiteral("dueDate");
inline const QString txnDate = QStringLiteral("txnDate");
inline const QString itemFullName = QStringLiteral("itemFullName");
inline const QString quantity = QStringLiteral("quantity");
inline const QString amount = QStringLiteral("amount");
inline const QString memo = QStringLiteral("memo");
inline const QString lineKind = QStringLiteral("lineKind");
inline const QString payeeListId = QStringLiteral("payeeListId");
inline const QString refNumber = QStringLiteral("refNumber");
inline const QString toBePrinted = QStringLiteral("toBePrinted");
inline const QString cost = QStringLiteral("cost");
inline const QString isVoid = QStringLiteral("isVoid");
inline const QString paymentMethod = QStringLiteral("paymentMethod");
inline const QString totalAmount = QStringLiteral("totalAmount");
inline const QString appliedTxnId = QStringLiteral("appliedTxnId");
inline const QString creditTxnId = QStringLiteral("creditTxnId");
inline const QString appliedAmount = QStringLiteral("appliedAmount");
inline const QString discountAmount = QStringLiteral("discountAmount");
inline const QString paymentTxnId = QStringLiteral("paymentTxnId");
inline const QString balance = QStringLiteral("balance");
inline const QString txnNumber = QStringLiteral("txnNumber");
inline const QString subtotal = QStringLiteral("subtotal");
inline const QString balanceRemaining = QStringLiteral("balanceRemaining");
inline const QString customerFullName = QStringLiteral("customerFullName");
inline const QString accountFullName = QStringLiteral("accountFullName");
inline const QString payeeFullName = QStringLiteral("payeeFullName");
inline const QString includeLineItems = QStringLiteral("includeLineItems");

} // namespace QbField
