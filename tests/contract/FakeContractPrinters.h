#pragma once

#include "contract/fuvClsContractPrinters.h"
#include "contract/fuvClsPrintArea.h"
#include "printing/fuvClsPrintSurface.h"

#include <QHash>
#include <QPageLayout>
#include <QPdfWriter>

// The printers of a test machine: named printers with a printable area each,
// failures on demand, and documents written to a PDF file when one is named.
class FakeContractPrinters : public fuvClsContractPrinters {
public:
    QStringList names;
    QString currentName;
    // Printable area by printer; an eighth of an inch all round when not given.
    QHash<QString, QSizeF> printable;
    QHash<QString, Answer> failures;
    // What a document sent to the printer answers (the printer lost meanwhile).
    Answer printAnswer;
    QSizeF paper{12240, 15840};
    QStringList madeCurrent;
    QList<int> documents;
    // The paper and document name of each document as it was printed.
    QList<QSizeF> printedOn;
    QStringList documentNames;
    QList<QSizeF> papers;
    QString pdfPath;
    // Whether the user picks a PDF file when asked (no printer installed).
    bool fileChosen = true;
    QStringList filesAskedFor;

    QStringList installed() const override { return names; }
    QString current() const override { return currentName; }
    Answer makeCurrent(const QString& deviceName) override
    {
        madeCurrent.append(deviceName);
        if (failures.contains(deviceName))
            return failures.value(deviceName);
        currentName = deviceName;
        return {};
    }
    // What the printers answer when asked for legal paper.
    Answer legalAnswer;
    Answer setPaper(const QSizeF& paperTwips) override
    {
        papers.append(paperTwips);
        if (paperTwips == fuvClsPrintArea::legalPaper() && !legalAnswer.ok())
            return legalAnswer;
        paper = paperTwips;
        return {};
    }
    QSizeF paperSize() const override { return paper; }
    QSizeF printableSize() const override
    {
        return printable.value(currentName, paper - QSizeF(360, 360));
    }
    bool chooseFile(const QString& documentName) override
    {
        filesAskedFor.append(documentName);
        return fileChosen;
    }
    Answer print(int copies, const QString& documentName,
                 const std::function<void(fuvClsPrintSurface&)>& draw) override
    {
        documents.append(copies);
        printedOn.append(paper);
        documentNames.append(documentName);
        if (!printAnswer.ok())
            return printAnswer;
        if (pdfPath.isEmpty())
            return {};
        QPdfWriter writer(pdfPath);
        writer.setPageLayout(QPageLayout(
            QPageSize(QSizeF(paper.width() / 20, paper.height() / 20), QPageSize::Point),
            QPageLayout::Portrait, QMarginsF()));
        fuvClsPrintSurface surface(&writer);
        draw(surface);
        surface.EndDoc();
        return {};
    }
};
