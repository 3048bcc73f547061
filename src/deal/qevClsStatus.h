#pragma once

#include <QDate>
#include <QString>

class ComboSink;
class QDomElement;

// The account status of a deal: the newest status change of its stock
// number (highest Status_ID, whatever the dates), its code and description
// and whether it is an open one. The class only reads; the deal accounting
// writes the status changes.
class qevClsStatus {
public:
    qevClsStatus();

    const QString& StatusCode() const { return m_statusCode; }
    void setStatusCode(const QString& code) { m_statusCode = code; }
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool value) { m_clientInfoOnly = value; }
    bool Active() const { return m_active; }
    void setActive(bool value) { m_active = value; }
    qint64 StatusID() const { return m_statusId; }
    void setStatusID(qint64 id) { m_statusId = id; }
    const QDate& StatusDate() const { return m_statusDate; }
    void setStatusDate(const QDate& date) { m_statusDate = date; }
    const QString& CurrentStatus() const { return m_currentStatus; }
    void setCurrentStatus(const QString& text) { m_currentStatus = text; }
    void setStatus(const QString& description) { m_currentStatus = description; }

    void copy(const qevClsStatus& other);
    QDomElement ExportElement(const QString& name) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // Loads the newest status change of the stock number (highest
    // Status_ID); in client-information-only mode the status kept on the
    // deal row, without a date. With no row every field keeps its value.
    void fromStock(qint64 stockNumber);
    // The id of the status with this code, -1 when there is none.
    qint64 getStatusID(const QString& code) const;
    // Whether the status named by its description (or, without one, by its
    // code) is an open one; False for a text that names no status.
    bool isActiveStatus(const QString& description, const QString& code) const;
    // Loads description, code and active flag of one status.
    void fromID(qint64 id);
    // The statuses a user may choose, in description order, each with its id.
    void fillComboBox(ComboSink& control, bool cashOnly) const;

private:
    QString m_statusCode;
    bool m_clientInfoOnly = false;
    bool m_active = false;
    qint64 m_statusId = 0;
    QDate m_statusDate;
    QString m_currentStatus;
};
