#include "printing/fuvClsDirectPrintPort.h"

#include "printing/fuvClsPrintSurface.h"

namespace fuvClsDirectPrintPortHeadless {

class HeadlessPort final : public fuvClsDirectPrintPort {
public:
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::unique_ptr<fuvClsPrintSurface> startJob(qint16, QString& failure) override
    {
        failure = QStringLiteral("No printer is installed.");
        return nullptr;
    }
    bool endJob(fuvClsPrintSurface&, QString& failure) override
    {
        failure = QStringLiteral("No printer is installed.");
        return false;
    }
};

fuvClsDirectPrintPort* g_installed = nullptr;

} // namespace fuvClsDirectPrintPortHeadless

std::unique_ptr<fuvClsPrintSurface>
fuvClsDirectPrintPort::startDocument(qint16 copies, const QString&, QString& failure)
{
    return startJob(copies, failure);
}

void fuvClsDirectPrintPort::install(fuvClsDirectPrintPort* port)
{
    fuvClsDirectPrintPortHeadless::g_installed = port;
}

fuvClsDirectPrintPort& fuvClsDirectPrintPort::current()
{
    static fuvClsDirectPrintPortHeadless::HeadlessPort headless;
    return fuvClsDirectPrintPortHeadless::g_installed ? *fuvClsDirectPrintPortHeadless::g_installed
                                                      : headless;
}
