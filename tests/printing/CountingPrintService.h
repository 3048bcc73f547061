#pragma once

#include "printing/ui/SystemPrinters.h"

#include <QString>
#include <QStringList>

// A print service that counts the questions it is asked, installed as the
// session's print service for its lifetime (the kept answers are forgotten
// when it comes and when it goes).
class CountingPrintService {
public:
    CountingPrintService(QStringList names, QString defaultName)
        : m_names(std::move(names)), m_default(std::move(defaultName))
    {
        SystemPrinters::Lookup lookup;
        lookup.names = [this] {
            ++asked;
            return m_names;
        };
        lookup.defaultName = [this] {
            ++asked;
            return m_default;
        };
        SystemPrinters::setLookup(std::move(lookup));
    }
    ~CountingPrintService() { SystemPrinters::setLookup({}); }
    CountingPrintService(const CountingPrintService&) = delete;
    CountingPrintService& operator=(const CountingPrintService&) = delete;

    int asked = 0;

private:
    QStringList m_names;
    QString m_default;
};
