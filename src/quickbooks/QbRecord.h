#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One record the accounting package returns (a customer, other name, vendor,
// account, bill or the host): its fields by name. A field the package does
// not hold for the record is absent, never present and empty.
struct QbRecord {
    QMap<QString, QString> fields;
    // The host record's supported message versions, in the package's order.
    QStringList supportedVersions;
    // The lines of a transaction, as they were sent.
    QList<QMap<QString, QString>> lines;

    bool has(const QString& field) const { return fields.contains(field); }
    QString value(const QString& field) const { return fields.value(field); }
};
