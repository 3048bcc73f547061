#include "contract/ui/fuvFrmPrintContract.h"

#include "common/fuvModDebug.h"
#include "common/fuvModMath.h"
#include "common/ui/modMainForm.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractFormDrawing.h"
#include "contract/fuvClsPreviewLayout.h"
#include "contract/fuvClsPrintArea.h"
#include "contract/fuvClsVehicle.h"
#include "contract/fuvModPrintContract.h"
#include "contract/ui/fuvCtlContractPreview.h"
#include "contract/ui/fuvFrmEnterTradeIn.h"
#include "contract/ui/fuvModWizardPageLook.h"
#include "controls/SelectionClick.h"
#include "controls/fuvCtlNumberBox.h"
#include "db/fuvModVersion.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>

namespace fuvFrmPrintContractParts {

QFrame* headedFrame(QWidget* parent, const QString& name, const QString& heading,
                    QVBoxLayout*& body)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    body = new QVBoxLayout(frame);
    auto* label = new QLabel(heading, frame);
    label->setObjectName(QStringLiteral("lbl") + name.mid(3));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    body->addWidget(label);
    return frame;
}

// The pause the page takes to let the window show what it has just drawn.
void letWindowRepaint(QWidget* window)
{
    modMainForm::letPendingEventsRun(window);
    QThread::msleep(1);
}

} // namespace fuvFrmPrintContractParts

fuvFrmPrintContract::fuvFrmPrintContract(fuvClsContractPrinters& printers, QWidget* parent)
    : fuvFrmWizardPageWindow(parent), m_printers(printers),
      m_form(std::make_unique<fuvClsContractFormDrawing>())
{
    setWindowTitle(QStringLiteral("Print Contract"));
    auto* layout = new QVBoxLayout(this);

    fraHeader = new QFrame(this);
    fraHeader->setObjectName(QStringLiteral("fraHeader"));
    auto* header = new QHBoxLayout(fraHeader);
    lblInstructions = new QLabel(QStringLiteral("Select printing options and print contracts.  "
                                                "Click Finish to save the contract and close this "
                                                "wizard."),
                                 fraHeader);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    header->addWidget(lblInstructions);
    layout->addWidget(fraHeader);

    auto* middle = new QHBoxLayout;
    QVBoxLayout* previewBody = nullptr;
    fraPrintPreview = fuvFrmPrintContractParts::headedFrame(
        this, QStringLiteral("fraPrintPreview"), QStringLiteral(" Print Preview"), previewBody);
    cboPreviewZoom = new QComboBox(fraPrintPreview);
    cboPreviewZoom->setObjectName(QStringLiteral("cboPreviewZoom"));
    picPreview = new fuvCtlContractPreview(fraPrintPreview);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    previewBody->addWidget(cboPreviewZoom);
    previewBody->addWidget(picPreview, 1);
    middle->addWidget(fraPrintPreview, 3);

    auto* side = new QVBoxLayout;
    QVBoxLayout* outputBody = nullptr;
    fraContractOutput = fuvFrmPrintContractParts::headedFrame(
        this, QStringLiteral("fraContractOutput"), QStringLiteral(" Contract Output"), outputBody);
    optContractFront = new QRadioButton(QStringLiteral(" Print contract front"), fraContractOutput);
    optContractFront->setObjectName(QStringLiteral("optContractFront"));
    optContractBack = new QRadioButton(QStringLiteral(" Print contract back"), fraContractOutput);
    optContractBack->setObjectName(QStringLiteral("optContractBack"));
    optContractSample = new QRadioButton(
        QStringLiteral(" Print sample contract (not valid for sale)"), fraContractOutput);
    optContractSample->setObjectName(QStringLiteral("optContractSample"));
    optContractFront->setChecked(true);
    auto* copiesRow = new QHBoxLayout;
    auto* lblCopies = new QLabel(QStringLiteral(" Number of Copies"), fraContractOutput);
    lblCopies->setObjectName(QStringLiteral("lblNumberOfCopies"));
    numNumberOfCopies =
        fuvModWizardPageLook::copiesBox(fraContractOutput, QStringLiteral("numNumberOfCopies"));
    copiesRow->addWidget(lblCopies);
    copiesRow->addWidget(numNumberOfCopies);
    for (QWidget* option : {optContractFront, optContractBack, optContractSample})
        outputBody->addWidget(option);
    outputBody->addLayout(copiesRow);
    side->addWidget(fraContractOutput);

    QVBoxLayout* settingsBody = nullptr;
    fraPrintSettings = fuvFrmPrintContractParts::headedFrame(
        this, QStringLiteral("fraPrintSettings"), QStringLiteral(" Print Settings"), settingsBody);
    auto* lblPrinter = new QLabel(QStringLiteral(" Contract Printer"), fraPrintSettings);
    lblPrinter->setObjectName(QStringLiteral("lblContractPrinter"));
    cboContractPrinter = new QComboBox(fraPrintSettings);
    cboContractPrinter->setObjectName(QStringLiteral("cboContractPrinter"));
    optContractPrinterType0 = new QRadioButton(
        QStringLiteral(" Print contract image and data (Laser && Inkjet) "), fraPrintSettings);
    optContractPrinterType0->setObjectName(QStringLiteral("optContractPrinterType0"));
    optContractPrinterType1 = new QRadioButton(
        QStringLiteral(" Print contract data only (Dot Matrix) "), fraPrintSettings);
    optContractPrinterType1->setObjectName(QStringLiteral("optContractPrinterType1"));
    auto* typeGroup = new QButtonGroup(this);
    typeGroup->addButton(optContractPrinterType0, 0);
    typeGroup->addButton(optContractPrinterType1, 1);
    auto* margins = new QGridLayout;
    numContractPrinterXOffset = fuvModWizardPageLook::marginBox(
        fraPrintSettings, QStringLiteral("numContractPrinterXOffset"));
    numContractPrinterYOffset = fuvModWizardPageLook::marginBox(
        fraPrintSettings, QStringLiteral("numContractPrinterYOffset"));
    margins->addWidget(new QLabel(QStringLiteral(" Left Margin"), fraPrintSettings), 0, 0);
    margins->addWidget(numContractPrinterXOffset, 0, 1);
    margins->addWidget(new QLabel(QStringLiteral(" Top Margin"), fraPrintSettings), 1, 0);
    margins->addWidget(numContractPrinterYOffset, 1, 1);
    auto* area = new QHBoxLayout;
    lblPrintArea0 = new QLabel(QStringLiteral(" Print Area:"), fraPrintSettings);
    lblPrintArea0->setObjectName(QStringLiteral("lblPrintArea0"));
    lblPrintArea1 = new QLabel(fraPrintSettings);
    lblPrintArea1->setObjectName(QStringLiteral("lblPrintArea1"));
    lblPrintArea2 = new QLabel(QStringLiteral("  Must be 7.88\" x 13.38\""), fraPrintSettings);
    lblPrintArea2->setObjectName(QStringLiteral("lblPrintArea2"));
    lblPrintArea2->setVisible(false);
    for (QLabel* label : {lblPrintArea0, lblPrintArea1, lblPrintArea2}) {
        label->setAutoFillBackground(true);
        area->addWidget(label);
    }
    area->addStretch(1);
    lblPrinterError = new QLabel(QStringLiteral(" Printer Error"), fraPrintSettings);
    lblPrinterError->setObjectName(QStringLiteral("lblPrinterError"));
    lblPrinterError->setVisible(false);
    lblPrinterError->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    settingsBody->addWidget(lblPrinter);
    settingsBody->addWidget(cboContractPrinter);
    settingsBody->addWidget(optContractPrinterType0);
    settingsBody->addWidget(optContractPrinterType1);
    settingsBody->addLayout(margins);
    settingsBody->addLayout(area);
    settingsBody->addWidget(lblPrinterError);
    side->addWidget(fraPrintSettings);
    side->addStretch(1);
    middle->addLayout(side, 2);
    layout->addLayout(middle, 1);

    fraNavigation = new QFrame(this);
    fraNavigation->setObjectName(QStringLiteral("fraNavigation"));
    auto* navigation = new QHBoxLayout(fraNavigation);
    navigation->addStretch(1);
    cmdBack = new QPushButton(QStringLiteral("< &Back "), fraNavigation);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), fraNavigation);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdFinish = new QPushButton(QStringLiteral("&Close"), fraNavigation);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    // The page has no default button: Return in the copies or a margin box
    // presses nothing.
    for (QPushButton* button : {cmdBack, cmdPrint, cmdFinish}) {
        button->setAutoDefault(false);
        navigation->addWidget(button);
    }
    layout->addWidget(fraNavigation);
    setBackButton(cmdBack);
    resize(900, 640);

    cboPreviewZoom->addItems({QStringLiteral("200%"), QStringLiteral("150%"),
                              QStringLiteral("100%"), QStringLiteral("  50%"),
                              QStringLiteral("  25%")});
    const int quarter = cboPreviewZoom->findText(QStringLiteral("  25%"), Qt::MatchExactly);
    cboPreviewZoom->setCurrentIndex(quarter >= 0 ? quarter : 0);
    numNumberOfCopies->setValue(m_contractCopies);

    connect(cboPreviewZoom, &QComboBox::currentIndexChanged, this, [this] { layoutPreview(); });
    connect(picPreview, &fuvCtlContractPreview::clicked, this,
            [this] { cboPreviewZoom->setFocus(); });
    for (QRadioButton* option : {optContractFront, optContractBack, optContractSample})
        SelectionClick::onChosen(option, this, [this] { drawPreview(); });
    connect(optContractPrinterType0, &QRadioButton::clicked, this,
            [this] { setContractPrinterType(0); });
    connect(optContractPrinterType1, &QRadioButton::clicked, this,
            [this] { setContractPrinterType(1); });
    connect(numContractPrinterXOffset, &fuvCtlNumberBox::Change, this, [this] {
        if (!m_fillingList)
            drawPreview();
    });
    connect(numContractPrinterYOffset, &fuvCtlNumberBox::Change, this, [this] {
        if (!m_fillingList)
            drawPreview();
    });
    connect(cboContractPrinter, &QComboBox::currentIndexChanged, this,
            [this] { printerClicked(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { clickPrint(); });
    connect(cmdFinish, &QPushButton::clicked, this, [this] { clickClose(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        optContractFront->setFocus();
        if (auto* wizard = contractWizard())
            wizard->ShowPrev();
    });
    setContract(QSharedPointer<fuvClsContract>::create());
}

fuvFrmPrintContract::~fuvFrmPrintContract() = default;

void fuvFrmPrintContract::setFormPainter(std::unique_ptr<fuvClsContractFormPainter> form)
{
    m_form = std::move(form);
}

void fuvFrmPrintContract::contractChanged()
{
    if (contract())
        drawPreview();
}

void fuvFrmPrintContract::setContractPrinter(const QString& name)
{
    m_contractPrinter = name;
    // The first name is always applied, an empty one too: otherwise a
    // contract printer never set would leave the page without any printer.
    if (m_lastApplied && name == *m_lastApplied)
        return;
    m_lastApplied = name;
    selectPrinter();
}

void fuvFrmPrintContract::selectPrinter()
{
    const QStringList installed = m_printers.installed();
    if (installed.isEmpty()) {
        // Printing to a PDF file is always there, so a machine without a
        // printer is nothing to tell: the contract is previewed and Print
        // asks for the file.
        m_noPrinter = true;
        layoutPreview();
        return;
    }
    fuvClsContractPrinters::Answer answer;
    if (installed.contains(m_contractPrinter)) {
        answer = m_printers.makeCurrent(m_contractPrinter);
    } else if (m_contractPrinter.trimmed().isEmpty()) {
        MessageBox::show(QStringLiteral("No printer specified in settings.  \r\nCurrently using "
                                        "printer: \r\n") +
                             m_printers.current(),
                         QStringLiteral("Contract Printer Not Specified"));
    } else if (fuvModVersion::isSpanish()) {
        MessageBox::show(QStringLiteral("Revise sus conecciones o conecte su impresora a "
                                        "administracion de contrato"),
                         QStringLiteral("Impresora deshabilitada"));
    } else {
        MessageBox::show(QStringLiteral("Unable to locate printer specified in settings:  \r\n") +
                             m_contractPrinter +
                             QStringLiteral("\r\n\r\nCurrently using printer: \r\n") +
                             m_printers.current(),
                         QStringLiteral("Contract Printer Not Found"));
    }
    if (showPrinterFailure(answer))
        cmdPrint->setEnabled(false);
    fillPrinterList();
    layoutPreview();
}

void fuvFrmPrintContract::fillPrinterList()
{
    const QStringList installed = m_printers.installed();
    {
        const QSignalBlocker quiet(cboContractPrinter);
        cboContractPrinter->clear();
        for (const QString& name : installed)
            cboContractPrinter->addItem(QLatin1Char(' ') + name);
        cboContractPrinter->setCurrentIndex(-1);
    }
    int chosen = installed.indexOf(m_contractPrinter);
    if (chosen < 0)
        chosen = installed.indexOf(m_printers.current());
    if (chosen < 0 && !installed.isEmpty())
        chosen = 0;
    cboContractPrinter->setCurrentIndex(chosen);
}

void fuvFrmPrintContract::printerClicked()
{
    fuvFrmEnterTradeIn::markField(lblPrintArea0, true);
    fuvFrmEnterTradeIn::markField(lblPrintArea1, true);
    lblPrintArea2->setVisible(false);
    lblPrinterError->setVisible(false);
    setPageEnabled(false);
    fuvClsPrintArea::Check check;
    const int index = cboContractPrinter->currentIndex();
    const QStringList installed = m_printers.installed();
    if (index >= 0 && index < installed.size()) {
        setContractPrinter(installed.at(index));
        check = fuvClsPrintArea::onPrinter(m_printers, installed.at(index),
                                           fuvClsPrintArea::legalPaper(),
                                           fuvClsPrintArea::legalMinimum());
        if (check.answer.ok())
            lblPrintArea1->setText(check.text);
    }
    setPageEnabled(true);
    if (check.tooSmall) {
        fuvFrmEnterTradeIn::markField(lblPrintArea0, false);
        fuvFrmEnterTradeIn::markField(lblPrintArea1, false);
        lblPrintArea2->setVisible(true);
    }
    const QString error = fuvClsPrintArea::errorText(check.answer);
    lblPrinterError->setText(error);
    lblPrinterError->setVisible(!error.isEmpty());
}

void fuvFrmPrintContract::setPageEnabled(bool enabled)
{
    if (enabled)
        QApplication::restoreOverrideCursor();
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* frame :
         {fraHeader, fraNavigation, fraPrintPreview, fraPrintSettings, fraContractOutput})
        frame->setEnabled(enabled);
}

qint32 fuvFrmPrintContract::ContractPrinterType() const
{
    return optContractPrinterType1->isChecked() ? 1 : 0;
}

void fuvFrmPrintContract::setContractPrinterType(qint32 type)
{
    numNumberOfCopies->setValue(m_contractCopies);
    if (type != 0) {
        if (optContractBack->isChecked())
            optContractFront->setChecked(true);
        optContractBack->setEnabled(false);
        optContractPrinterType1->setChecked(true);
    } else {
        optContractBack->setEnabled(true);
        optContractPrinterType0->setChecked(true);
    }
    drawPreview();
}

double fuvFrmPrintContract::ContractPrinterXOffset() const
{
    return numContractPrinterXOffset->value();
}

void fuvFrmPrintContract::setContractPrinterXOffset(double inches)
{
    numContractPrinterXOffset->setValue(fuvModMath::roundTo(inches, 4));
    drawPreview();
}

double fuvFrmPrintContract::ContractPrinterYOffset() const
{
    return numContractPrinterYOffset->value();
}

void fuvFrmPrintContract::setContractPrinterYOffset(double inches)
{
    numContractPrinterYOffset->setValue(fuvModMath::roundTo(inches, 4));
    drawPreview();
}

void fuvFrmPrintContract::setShowPrintSettings(bool show)
{
    fraPrintSettings->setVisible(show);
}

bool fuvFrmPrintContract::ShowPrintSettings() const
{
    return !fraPrintSettings->isHidden();
}

void fuvFrmPrintContract::setContractCopies(qint32 copies)
{
    m_contractCopies = copies;
    setContractPrinterType(ContractPrinterType());
    numNumberOfCopies->setValue(copies);
}

void fuvFrmPrintContract::layoutPreview()
{
    if (m_printers.paperSize() != fuvClsPrintArea::legalPaper())
        m_printers.setPaper(fuvClsPrintArea::legalPaper());
    const QSizeF before = picPreview->printableArea().size();
    picPreview->layoutSheet(m_printers.paperSize(), m_printers.printableSize(),
                            fuvClsPreviewLayout::zoomOf(cboPreviewZoom->currentText()));
    if (picPreview->printableArea().size() != before)
        drawPreview();
}

void fuvFrmPrintContract::paintEvent(QPaintEvent* event)
{
    const bool first = !m_painted;
    m_painted = true;
    QDialog::paintEvent(event);
    // The preview keeps its drawing between paints; the first paint of the
    // page draws it.
    if (first)
        QMetaObject::invokeMethod(
            this, [this] { drawPreview(); }, Qt::QueuedConnection);
}

void fuvFrmPrintContract::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    layoutPreview();
    if (m_painted)
        drawPreview();
}

void fuvFrmPrintContract::drawPreview()
{
    if (!isVisible() || !m_painted)
        return;
    picPreview->redraw({});
    fuvFrmPrintContractParts::letWindowRepaint(this);
    if (!contract())
        return;
    if (optContractBack->isChecked()) {
        if (!loadImageOnce())
            return;
        picPreview->redraw(
            [&](fuvClsPrintSurface& surface) { drawOn(surface, nullptr, false, true); });
    } else {
        PrintContractFront(Target::Preview, *contract(), optContractSample->isChecked());
    }
    // A preview too leaves the printer on letter paper.
    m_printers.resetToLetter();
}

bool fuvFrmPrintContract::loadImageOnce()
{
    if (!m_imageLoaded) {
        setPageEnabled(false);
        const QString instructions = lblInstructions->text();
        lblInstructions->setText(QStringLiteral("Please wait while contract image is loaded..."));
        fuvFrmPrintContractParts::letWindowRepaint(this);
        lblInstructions->setText(instructions);
        setPageEnabled(true);
        m_imageLoaded = true;
    }
    return true;
}

void fuvFrmPrintContract::drawOn(fuvClsPrintSurface& surface, const fuvClsContract* contract,
                                 bool sample, bool back,
                                 const fuvClsContractPrinters::Answer& paper)
{
    if (back)
        fuvModPrintContract::printContractBack(&surface, ContractPrinterType(), *m_form,
                                               m_contractPrinter, paper);
    else
        fuvModPrintContract::printContractPage(&surface, contract, sample, ContractPrinterType(),
                                               ContractPrinterXOffset(), ContractPrinterYOffset(),
                                               *m_form, m_contractPrinter, paper);
}

void fuvFrmPrintContract::PrintContractFront(Target target, const fuvClsContract& contract,
                                             bool sample)
{
    if (target == Target::Printer && !cmdPrint->isEnabled())
        return;
    if (!loadImageOnce())
        return;
    if (target == Target::Preview) {
        picPreview->redraw(
            [&](fuvClsPrintSurface& surface) { drawOn(surface, &contract, sample, false); });
        return;
    }
    sendDocument(1, documentName(contract, sample, false),
                 [&](fuvClsPrintSurface& surface, const fuvClsContractPrinters::Answer& paper) {
                     drawOn(surface, &contract, sample, false, paper);
                 });
}

std::optional<fuvClsContractPrinters::Answer> fuvFrmPrintContract::sendDocument(
    int copies, const QString& documentName,
    const std::function<void(fuvClsPrintSurface&, const fuvClsContractPrinters::Answer&)>& draw)
{
    if (m_noPrinter && !m_printers.chooseFile(documentName))
        return std::nullopt;
    return m_printers.printOnLegal(copies, documentName, draw);
}

QString fuvFrmPrintContract::documentName(const fuvClsContract& contract, bool sample, bool back)
{
    if (back)
        return QStringLiteral("Contract Back");
    if (sample)
        return QStringLiteral("Sample Contract");
    return QString(QStringLiteral("Contract ") + contract.vehicle()->StockId()).trimmed();
}

void fuvFrmPrintContract::clickPrint()
{
    if (fuvModDebug::isDebug() &&
        MessageBox::show(QStringLiteral("Continue print job?"), QStringLiteral("Debugging"),
                         MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
        return;
    cmdPrint->setFocus();
    // Every use of Print counts, whatever became of the document: Close then
    // ends the wizard without asking.
    m_printed = true;
    if (!cmdPrint->isEnabled() || !contract() || !loadImageOnce())
        return;
    const int copies = static_cast<int>(std::nearbyint(numNumberOfCopies->value()));
    const bool back = optContractBack->isChecked();
    const bool sample = optContractSample->isChecked();
    const fuvClsContract* printing = contract().data();
    // A document the printer never took is reported.
    const std::optional<fuvClsContractPrinters::Answer> answer =
        sendDocument(copies, documentName(*printing, sample, back),
                     [&](fuvClsPrintSurface& surface, const fuvClsContractPrinters::Answer& paper) {
                         drawOn(surface, printing, sample, back, paper);
                     });
    if (answer)
        showPrinterFailure(*answer);
}

bool fuvFrmPrintContract::showPrinterFailure(const fuvClsContractPrinters::Answer& answer)
{
    if (answer.kind == fuvClsContractPrinters::Answer::Unreachable) {
        MessageBox::show(QStringLiteral("Unable to connect to printer  "),
                         QStringLiteral("Printer Error"));
        return true;
    }
    if (answer.kind == fuvClsContractPrinters::Answer::Failed) {
        MessageBox::show(answer.description + QStringLiteral("  "),
                         QStringLiteral("Printer Error ") + QString::number(answer.number));
        return true;
    }
    return false;
}

void fuvFrmPrintContract::clickClose()
{
    optContractFront->setFocus();
    if (!m_printed &&
        MessageBox::show(
            QStringLiteral("You have not printed any contracts.   \r\nAre you sure you "
                           "want to close the   \r\nContract Wizard now?   "),
            QStringLiteral("Close Without Printing?"),
            MessageBox::Buttons::YesNo) != MessageBox::Answer::Yes)
        return;
    if (auto* wizard = contractWizard())
        wizard->Finish();
}

void fuvFrmPrintContract::closeRequested(bool* cancel)
{
    contractWizard()->Finish(cancel);
}
