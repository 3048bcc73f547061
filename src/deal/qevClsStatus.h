#pragma once

#include <QDate>
#include <QString>

// The account status of a deal: the newest status change of its stock
// number and whether that status is an open one. Only the reading that the
// vehicle records need is here so far.
class qevClsStatus {
public:
    qevClsStatus();

    const QString& StatusCode() const { return m_statusCode; }
    bool Active() const { return m_active; }
    qint64 StatusID() const { return m_statusId; }
    const QDate& StatusDate() const { return m_statusDate; }
    const QString& CurrentStatus() const { return m_currentStatus; }

    // Loads the newest status change of the stock number (highest
    // Status_ID); with none every field keeps its value.
    void fromStock(qint64 stockNumber);

private:
    QString m_statusCode;
    bool m_active = false;
    qint64 m_statusId = 0;
    QDate m_statusDate;
    QString m_currentStatus;
};
