#pragma once

#include "printing/fuvClsDirectPrintPort.h"

#include <QImage>
#include <QList>
#include <QPdfWriter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Answers the direct printouts' input boxes from a script and prints every
// job into a PDF file of its own under the test output folder. Installs
// itself for its lifetime.
class FakeDirectPrintPort final : public fuvClsDirectPrintPort {
public:
    struct Job {
        qint16 copies = 0;
        QString path;
        // The document name a printout the user asked for gave its job.
        QString documentName;
        bool ended = false;
        // The sheet as painted, when the port paints images.
        std::shared_ptr<QImage> sheet;
    };

    explicit FakeDirectPrintPort(QString name);
    ~FakeDirectPrintPort() override;
    FakeDirectPrintPort(const FakeDirectPrintPort&) = delete;
    FakeDirectPrintPort& operator=(const FakeDirectPrintPort&) = delete;

    // The next input box's answer (nothing: cancelled); without one the
    // default answer is taken.
    void answerNext(std::optional<QString> answer) { m_answers.append(answer); }
    void setPrinterWorks(bool works) { m_printerWorks = works; }
    // Paints every job on a Letter sheet image instead of a PDF, so that
    // two prints can be compared dot for dot.
    void setSheetImages(bool on) { m_sheetImages = on; }
    // Runs after every job has ended (to change the world between copies).
    void setAfterJob(std::function<void()> hook) { m_afterJob = std::move(hook); }

    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultAnswer) override;
    std::unique_ptr<fuvClsPrintSurface> startJob(qint16 copies, QString& failure) override;
    std::unique_ptr<fuvClsPrintSurface> startDocument(qint16 copies, const QString& documentName,
                                                      QString& failure) override;
    bool endJob(fuvClsPrintSurface& job, QString& failure) override;

    const QList<Job>& jobs() const { return m_jobs; }
    const QStringList& prompts() const { return m_prompts; }

private:
    QString m_name;
    QList<std::optional<QString>> m_answers;
    QStringList m_prompts;
    QList<Job> m_jobs;
    std::unique_ptr<QPdfWriter> m_writer;
    bool m_printerWorks = true;
    bool m_sheetImages = false;
    std::function<void()> m_afterJob;
};
