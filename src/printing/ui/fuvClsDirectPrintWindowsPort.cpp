#include "printing/ui/fuvClsDirectPrintWindowsPort.h"

#include "printing/fuvClsPrintSurface.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrinter>

std::optional<QString> fuvClsDirectPrintWindowsPort::inputBox(const QString& prompt,
                                                              const QString& title,
                                                              const QString& defaultAnswer)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                 QLineEdit::Normal, defaultAnswer, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

std::unique_ptr<fuvClsPrintSurface> fuvClsDirectPrintWindowsPort::startJob(qint16 copies,
                                                                           QString& failure)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    if (!program.isUsable()) {
        failure = QStringLiteral("No printer is installed.");
        return nullptr;
    }
    program.printer().setCopyCount(copies);
    if (program.printer().copyCount() != copies) {
        failure = QStringLiteral("The printer does not take %1 copies.").arg(copies);
        program.printer().setCopyCount(1);
        return nullptr;
    }
    return std::make_unique<fuvClsPrintSurface>(&program.printer());
}

std::unique_ptr<fuvClsPrintSurface>
fuvClsDirectPrintWindowsPort::startDocument(qint16 copies, const QString& documentName,
                                            QString& failure)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    if (!program.isUsable() && !program.chooseFor(documentName)) {
        failure = QStringLiteral("No printer is installed.");
        return nullptr;
    }
    std::unique_ptr<fuvClsPrintSurface> job = startJob(copies, failure);
    if (job)
        program.beginJob(documentName);
    return job;
}

bool fuvClsDirectPrintWindowsPort::endJob(fuvClsPrintSurface& job, QString& failure)
{
    job.EndDoc();
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    const bool printed = program.printer().printerState() != QPrinter::Error;
    if (!printed)
        failure = QStringLiteral("The printer reported an error.");
    program.printer().setCopyCount(1);
    program.endJob();
    return printed;
}
