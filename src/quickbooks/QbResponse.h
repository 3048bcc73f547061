#pragma once

#include "quickbooks/QbRecord.h"

#include <QList>
#include <QString>

// The package's answer to one request: status 0 is success, 1 nothing
// found, other codes a refusal; a query returns its records, an add or
// modify the one record as stored (also, with 3200, the package's current
// version of it).
struct QbResponse {
    qint32 statusCode = 0;
    QString statusMessage;
    QString statusSeverity;
    QList<QbRecord> records;

    bool hasRecord() const { return !records.isEmpty(); }
    const QbRecord& record() const { return records.first(); }
};
