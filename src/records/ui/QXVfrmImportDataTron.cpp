#include "records/ui/QXVfrmImportDataTron.h"

#include "common/qevClsErrorMsgs.h"
#include "platform/MessageBox.h"
#include "records/QXVclsDatatron.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

QXVfrmImportDataTron::QXVfrmImportDataTron(QWidget* parent)
    : QDialog(parent),
      m_label1(new QLabel(QStringLiteral("Path to Datatron Cars backup files :"), this)),
      m_text1(new QLineEdit(QStringLiteral("c:\\data"), this)),
      m_cmdImport(new QPushButton(QStringLiteral("Import"), this)), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("QXVfrmImportDataTron"));
    setWindowTitle(QStringLiteral("Datatron Import"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_cmdImport->setObjectName(QStringLiteral("cmdImport"));
    m_cmdImport->setAutoDefault(false);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label1, 0, 0);
    layout->addWidget(m_text1, 0, 1);
    layout->addWidget(m_cmdImport, 0, 2);
    layout->addWidget(m_grid, 1, 0, 1, 3);
    resize(640, 360);
    connect(m_cmdImport, &QPushButton::clicked, this, &QXVfrmImportDataTron::importClicked);
}

QXVfrmImportDataTron::~QXVfrmImportDataTron() = default;

void QXVfrmImportDataTron::importClicked()
{
    if (!m_importer)
        m_importer = std::make_unique<QXVclsDatatron>();
    m_importer->PathToBax = m_text1->text();
    qevClsErrorMsgs errmsgs;
    m_importer->CalculateAll(errmsgs);
    // A file that is not there or cannot be read is said, not passed over.
    if (errmsgs.Count() > 0)
        MessageBox::show(errmsgs.Display(), QStringLiteral("Error."));
}
