#include "support/FakeDirectPrintPort.h"

#include "printing/PdfText.h"
#include "printing/fuvClsPrintSurface.h"

#include <QFile>

FakeDirectPrintPort::FakeDirectPrintPort(QString name) : m_name(std::move(name))
{
    fuvClsDirectPrintPort::install(this);
}

FakeDirectPrintPort::~FakeDirectPrintPort()
{
    fuvClsDirectPrintPort::install(nullptr);
}

std::optional<QString> FakeDirectPrintPort::inputBox(const QString& prompt, const QString& title,
                                                     const QString& defaultAnswer)
{
    m_prompts.append(title + QStringLiteral(": ") + prompt);
    if (m_answers.isEmpty())
        return defaultAnswer;
    return m_answers.takeFirst();
}

std::unique_ptr<fuvClsPrintSurface> FakeDirectPrintPort::startJob(qint16 copies, QString& failure)
{
    if (!m_printerWorks) {
        failure = QStringLiteral("No printer is installed.");
        return nullptr;
    }
    Job job;
    job.copies = copies;
    if (m_sheetImages) {
        // 8.5 by 11 inches at 120 dots an inch.
        job.sheet = std::make_shared<QImage>(1020, 1320, QImage::Format_RGB32);
        job.sheet->fill(Qt::white);
        job.sheet->setDotsPerMeterX(4724);
        job.sheet->setDotsPerMeterY(4724);
        m_jobs.append(job);
        return std::make_unique<fuvClsPrintSurface>(job.sheet.get());
    }
    job.path = PdfText::outputFolder() + QLatin1Char('/') + m_name +
               QStringLiteral("-%1.pdf").arg(m_jobs.size() + 1);
    QFile::remove(job.path);
    m_writer = std::make_unique<QPdfWriter>(job.path);
    m_jobs.append(job);
    return std::make_unique<fuvClsPrintSurface>(m_writer.get());
}

bool FakeDirectPrintPort::endJob(fuvClsPrintSurface& job, QString&)
{
    job.EndDoc();
    m_jobs.last().ended = true;
    if (m_afterJob)
        m_afterJob();
    return true;
}

std::unique_ptr<fuvClsPrintSurface>
FakeDirectPrintPort::startDocument(qint16 copies, const QString& documentName, QString& failure)
{
    std::unique_ptr<fuvClsPrintSurface> job = startJob(copies, failure);
    if (job)
        m_jobs.last().documentName = documentName;
    return job;
}
