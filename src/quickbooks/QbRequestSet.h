#pragma once

#include "quickbooks/QbRequest.h"

#include <QList>

// The requests the link sends in one exchange, in order; the package answers
// each with one response at the same position. The on-error value 1 tells
// the package to go on with the next request after a refusal.
class QbRequestSet {
public:
    QbRequestSet(int majorVersion, int minorVersion) : m_major(majorVersion), m_minor(minorVersion)
    {}

    int majorVersion() const { return m_major; }
    int minorVersion() const { return m_minor; }
    int onError() const { return m_onError; }
    void setOnError(int value) { m_onError = value; }
    void clear() { m_requests.clear(); }
    const QList<QbRequest>& requests() const { return m_requests; }
    // The last request appended, for a builder that fills it in steps.
    QbRequest& last() { return m_requests.last(); }
    // A request appended earlier, by its position from 0.
    QbRequest& at(int position) { return m_requests[position]; }
    int count() const { return int(m_requests.size()); }
    // A new empty request of that kind at the end; fill it through the
    // reference before the next append.
    QbRequest& append(QbRequest::Kind kind)
    {
        m_requests.append(QbRequest{kind, {}, {}, {}, {}, {}, {}, {}});
        return m_requests.last();
    }

private:
    int m_major;
    int m_minor;
    int m_onError = 0;
    QList<QbRequest> m_requests;
};
