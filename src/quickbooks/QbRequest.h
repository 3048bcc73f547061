#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One request of a request set. A field set to the empty text clears the
// package's value; a field not set keeps it. Queries filter by list ids,
// full names and a name range; a query without any filter asks for all.
struct QbRequest {
    enum class Kind {
        HostQuery,
        CustomerQuery,
        CustomerAdd,
        CustomerMod,
        OtherNameQuery,
        OtherNameAdd,
        OtherNameMod,
        VendorQuery,
        VendorAdd,
        VendorMod,
        AccountQuery,
        AccountAdd,
        BillQuery,
        ListDel,
        TxnDel,
        InvoiceAdd,
        JournalEntryAdd,
        // Every transaction the package holds of those the link posts.
        TxnQuery,
        CheckAdd,
        CreditCardChargeAdd,
        DepositAdd,
        // Voids a check (type 5) or a credit card charge (type 6).
        TxnVoid,
        // A payment received, or a credit applied to an invoice.
        ReceivePaymentAdd,
        SalesReceiptAdd,
        // Every invoice the package holds.
        InvoiceQuery,
        // Transactions of one kind, all or those named by transaction id.
        ReceivePaymentQuery,
        CheckQuery,
        JournalEntryQuery,
    };

    Kind kind = Kind::HostQuery;
    QMap<QString, QString> fields;
    // The lines of a transaction, each its fields by name, in order.
    QList<QMap<QString, QString>> lines;
    QStringList listIds;
    QStringList fullNames;
    QString fromName;
    QString toName;
    // Transaction queries: only these transactions (none: all of the kind).
    QStringList txnIds;

    void set(const QString& field, const QString& value) { fields.insert(field, value); }
    // A new empty line at the end; fill it through the reference.
    QMap<QString, QString>& appendLine()
    {
        lines.append(QMap<QString, QString>());
        return lines.last();
    }
};
