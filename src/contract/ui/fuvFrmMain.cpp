#include "contract/ui/fuvFrmMain.h"

#include "contract/fuvClsContractWizDb.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

fuvFrmMain::fuvFrmMain(QString dataFolder, QWidget* parent)
    : QMainWindow(parent), m_dataFolder(std::move(dataFolder))
{
    setWindowTitle(QStringLiteral("fuvFrmMain"));
    m_txtText = new QPlainTextEdit(this);
    m_txtText->setObjectName(QStringLiteral("txtText"));
    setCentralWidget(m_txtText);
    menuBar()
        ->addAction(QStringLiteral("Export XML"), this, &fuvFrmMain::exportXml)
        ->setObjectName(QStringLiteral("mnuExportXml"));
    menuBar()
        ->addAction(QStringLiteral("Import XML"), this, &fuvFrmMain::importXml)
        ->setObjectName(QStringLiteral("mnuImportXml"));
    setGeometry(0, 0, 640, 480);
    m_pages.setTradePayoffSource(&m_payoff);
    m_wizard = std::make_unique<fuvClsContractWizDb>(
        m_pages, *this, QDir(m_dataFolder).filePath(QStringLiteral("Contracts")));
    m_wizard->setAppTitle(QStringLiteral("Contract Wizard"));
    m_wizard->Show();
}

fuvFrmMain::~fuvFrmMain() = default;

QString fuvFrmMain::contractFile() const
{
    // Relative on purpose: whoever exchanges the contract with this host
    // finds it where the host was started.
    return QStringLiteral("Contract.xml");
}

void fuvFrmMain::exportXml()
{
    QString path = contractFile();
    m_wizard->ExportContractFile(path);
}

void fuvFrmMain::importXml()
{
    m_wizard->ImportContractFile(contractFile());
}

qint32 fuvFrmMain::submitContract(fuvClsContractWizDb&, qevClsDeal&)
{
    MessageBox::show(QStringLiteral("Submit Contract Here."), QStringLiteral("Submit Contract"));
    // Nothing is stored here, yet the wizard goes on as after a submission.
    return 1;
}

qint32 fuvFrmMain::removeContract(fuvClsContractWizDb&, qint32)
{
    MessageBox::show(QStringLiteral("Remove Contract Here."), QStringLiteral("Remove Contract"));
    return 1;
}

bool fuvFrmMain::queryUnload(fuvClsContractWizDb&)
{
    return false;
}

void fuvFrmMain::unload(fuvClsContractWizDb&)
{
    // The wizard is still inside its own call: close once it has returned.
    QTimer::singleShot(0, this, &QWidget::close);
}
