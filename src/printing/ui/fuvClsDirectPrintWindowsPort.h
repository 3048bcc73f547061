#pragma once

#include "printing/fuvClsDirectPrintPort.h"

// The input box on screen and the jobs on the program's printer.
class fuvClsDirectPrintWindowsPort final : public fuvClsDirectPrintPort {
public:
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    std::unique_ptr<fuvClsPrintSurface> startJob(qint16 copies, QString& failure) override;
    std::unique_ptr<fuvClsPrintSurface> startDocument(qint16 copies, const QString& documentName,
                                                      QString& failure) override;
    bool endJob(fuvClsPrintSurface& job, QString& failure) override;
};
