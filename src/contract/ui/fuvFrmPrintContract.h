#pragma once

#include "contract/fuvClsContractFormPainter.h"
#include "contract/fuvClsContractPrinters.h"
#include "contract/fuvClsPrintContractPage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class fuvCtlContractPreview;
class fuvCtlNumberBox;

// The last page of the contract wizard: a preview of the contract as it will
// come out of the contract printer, the printer with its kind and margins,
// what to print and how many copies; Print sends one document, Close ends the
// wizard.
class fuvFrmPrintContract : public fuvFrmWizardPageWindow<fuvClsPrintContractPage> {
public:
    explicit fuvFrmPrintContract(fuvClsContractPrinters& printers, QWidget* parent = nullptr);
    ~fuvFrmPrintContract() override;

    QString ContractPrinter() const override { return m_contractPrinter; }
    void setContractPrinter(const QString& name) override;
    qint32 ContractPrinterType() const override;
    void setContractPrinterType(qint32 type) override;
    double ContractPrinterXOffset() const override;
    void setContractPrinterXOffset(double inches) override;
    double ContractPrinterYOffset() const override;
    void setContractPrinterYOffset(double inches) override;
    void setShowPrintSettings(bool show) override;
    bool ShowPrintSettings() const override;
    void setContractCopies(qint32 copies) override;
    qint32 ContractCopies() const override { return m_contractCopies; }
    void PrintContractFront(Target target, const fuvClsContract& contract, bool sample) override;
    // The print page has no read-only mode.
    void setReadOnly(bool) override {}

    // Tests draw the form with a painter of their own.
    void setFormPainter(std::unique_ptr<fuvClsContractFormPainter> form);
    bool printed() const { return m_printed; }
    fuvCtlContractPreview* preview() const { return picPreview; }

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void selectPrinter();
    void fillPrinterList();
    void printerClicked();
    void layoutPreview();
    void drawPreview();
    void drawOn(fuvClsPrintSurface& surface, const fuvClsContract* contract, bool sample, bool back,
                const fuvClsContractPrinters::Answer& paper = {});
    bool loadImageOnce();
    void clickPrint();
    // One contract document on legal paper; without any printer it goes to
    // the PDF file the user chooses. Nothing printed when none was chosen.
    std::optional<fuvClsContractPrinters::Answer> sendDocument(
        int copies, const QString& documentName,
        const std::function<void(fuvClsPrintSurface&, const fuvClsContractPrinters::Answer&)>&
            draw);
    static QString documentName(const fuvClsContract& contract, bool sample, bool back);
    // Shows how the printer failed; false when it did not.
    bool showPrinterFailure(const fuvClsContractPrinters::Answer& answer);
    void clickClose();
    void setPageEnabled(bool enabled);

    fuvClsContractPrinters& m_printers;
    std::unique_ptr<fuvClsContractFormPainter> m_form;
    bool m_painted = false;
    bool m_printed = false;
    QString m_contractPrinter;
    qint32 m_contractCopies = 2;
    bool m_noPrinter = false;
    bool m_imageLoaded = false;
    std::optional<QString> m_lastApplied;
    bool m_fillingList = false;

    QFrame* fraHeader = nullptr;
    QLabel* lblInstructions = nullptr;
    QFrame* fraPrintPreview = nullptr;
    QComboBox* cboPreviewZoom = nullptr;
    fuvCtlContractPreview* picPreview = nullptr;
    QFrame* fraContractOutput = nullptr;
    QRadioButton* optContractFront = nullptr;
    QRadioButton* optContractBack = nullptr;
    QRadioButton* optContractSample = nullptr;
    fuvCtlNumberBox* numNumberOfCopies = nullptr;
    QFrame* fraPrintSettings = nullptr;
    QComboBox* cboContractPrinter = nullptr;
    QRadioButton* optContractPrinterType0 = nullptr;
    QRadioButton* optContractPrinterType1 = nullptr;
    fuvCtlNumberBox* numContractPrinterXOffset = nullptr;
    fuvCtlNumberBox* numContractPrinterYOffset = nullptr;
    QLabel* lblPrintArea0 = nullptr;
    QLabel* lblPrintArea1 = nullptr;
    QLabel* lblPrintArea2 = nullptr;
    QLabel* lblPrinterError = nullptr;
    QFrame* fraNavigation = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdFinish = nullptr;
};
