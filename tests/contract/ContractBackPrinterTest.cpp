#include "FakeContractPrinters.h"
#include "contract/fuvClsContractBackPrinter.h"
#include "contract/fuvModPrintContract.h"
#include "printing/PdfText.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <gtest/gtest.h>

namespace ContractBackPrinterTest {

// A printer that refuses every document.
class RefusingPrinters final : public FakeContractPrinters {
public:
    Answer print(int copies, const QString&,
                 const std::function<void(fuvClsPrintSurface&)>&) override
    {
        documents.append(copies);
        return {Answer::Unreachable, 0, QString()};
    }
};

} // namespace ContractBackPrinterTest

TEST(ContractBackPrinter, TheBackPageIsOneDocumentOfTheAskedCopies)
{
    fuvModPrintContract::resetLastErrorPrinter();
    ScriptedMessageBox boxes;
    FakeContractPrinters printers;
    printers.names = {QStringLiteral("Laser")};
    printers.currentName = QStringLiteral("Laser");
    // The 8.5 x 17 inch paper a print-area check leaves: the back is printed
    // on legal paper all the same, and letter paper is put back.
    printers.paper = QSizeF(12240, 24480);
    printers.pdfPath = QDir(PdfText::outputFolder()).filePath(QStringLiteral("contract-back.pdf"));
    EXPECT_TRUE(fuvClsContractBackPrinter(printers).print(3));
    EXPECT_EQ(printers.documents, QList<int>{3});
    EXPECT_EQ(printers.printedOn, QList<QSizeF>{QSizeF(12240, 20160)});
    EXPECT_EQ(printers.paper, QSizeF(12240, 15840));
    // No dealer's image of the back here: the drawn form is printed, and
    // nothing is told.
    EXPECT_TRUE(boxes.shown().isEmpty());
    if (PdfText::available()) {
        EXPECT_TRUE(PdfText::text(printers.pdfPath)
                        .contains(QStringLiteral("Additional Terms of This Contract")));
    }
}

TEST(ContractBackPrinter, APrinterThatRefusesIsToldNotPassedOver)
{
    ScriptedMessageBox boxes;
    ContractBackPrinterTest::RefusingPrinters printers;
    EXPECT_FALSE(fuvClsContractBackPrinter(printers).print(2));
    EXPECT_EQ(printers.documents, QList<int>{2});
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Error."));
}
