#pragma once

#include "quickbooks/QbResponse.h"

#include <QList>
#include <QString>

class QbRequestSet;

// The connection to the accounting package, as the link uses it. Every call
// is synchronous; a failing call raises RaisedError with the package's error
// number and description (0x80040416: the package is not running;
// 0x80040422: the company file is open in single-user mode elsewhere).
class QbSessionManager {
public:
    static constexpr qint32 kNotRunning = qint32(0x80040416u);
    static constexpr qint32 kSingleUserElsewhere = qint32(0x80040422u);

    virtual ~QbSessionManager() = default;
    virtual void openConnection(const QString& appId, const QString& appName) = 0;
    // An empty path is the company file the package has open.
    virtual void beginSession(const QString& companyFile, int openMode) = 0;
    virtual QString companyFileName() = 0;
    virtual void endSession() = 0;
    virtual void closeConnection() = 0;
    // One response per request, in the order appended.
    virtual QList<QbResponse> send(const QbRequestSet& requests) = 0;
};
