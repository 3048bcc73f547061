#include "contract/ui/fuvFrmSalesperson.h"

#include "common/fuvClsDataPair.h"
#include "contract/fuvClsContract.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

fuvFrmSalesperson::fuvFrmSalesperson(QWidget* parent)
    : fuvFrmWizardPageWindow<fuvClsContractWizPage>(parent)
{
    setWindowTitle(QStringLiteral("Salesperson"));
    auto* layout = new QVBoxLayout(this);
    m_lblBuyerDetails =
        fuvModWizardPageLook::addInstructionBand(layout, this, QStringLiteral("lblBuyerDetails"),
                                                 QStringLiteral("Enter your salesperson ID."));
    m_lblBuyer1 = fuvModWizardPageLook::sectionHeader(this, QStringLiteral("lblBuyer1"),
                                                      QStringLiteral(" Salesperson"));
    layout->addWidget(m_lblBuyer1);
    auto* grid = new QGridLayout;
    m_lblSalespersonID = new QLabel(QStringLiteral(" Salesperson ID"), this);
    m_lblSalespersonID->setObjectName(QStringLiteral("lblSalespersonID"));
    m_cboSalespersonId = new QComboBox(this);
    m_cboSalespersonId->setObjectName(QStringLiteral("cboSalespersonId"));
    m_cboSalespersonId->setEditable(true);
    m_cboSalespersonId->setInsertPolicy(QComboBox::NoInsert);
    fuvModControls::installComboTypeAhead(m_cboSalespersonId);
    // Installed after the type-ahead, so a key opens the list before the
    // type-ahead completes it.
    m_cboSalespersonId->installEventFilter(this);
    if (QLineEdit* edit = m_cboSalespersonId->lineEdit())
        edit->installEventFilter(this);
    auto* nameFrame = new QFrame(this);
    nameFrame->setObjectName(QStringLiteral("fraSalespersonName"));
    nameFrame->setEnabled(false);
    auto* nameLayout = new QVBoxLayout(nameFrame);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    m_txtSalespersonName = new QLineEdit(nameFrame);
    m_txtSalespersonName->setObjectName(QStringLiteral("txtSalespersonName"));
    nameLayout->addWidget(m_txtSalespersonName);
    grid->addWidget(m_lblSalespersonID, 0, 0);
    grid->addWidget(m_cboSalespersonId, 0, 1);
    grid->addWidget(nameFrame, 0, 2);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    m_nav = fuvModWizardPageLook::addNavigationRow(layout, this, QStringLiteral("&Cancel"));
    m_nav.cmdBack->setEnabled(false);
    setBackButton(m_nav.cmdBack);
    resize(600, 420);

    connect(m_cboSalespersonId, &QComboBox::currentIndexChanged, this,
            &fuvFrmSalesperson::salespersonSelected);
    connect(m_nav.cmdNext, &QPushButton::clicked, this, &fuvFrmSalesperson::next);
    connect(m_nav.cmdCancel, &QPushButton::clicked, this, [this] { cancelOrFinish(nullptr); });
    connect(m_nav.cmdEditContract, &QPushButton::clicked, this, [this] {
        if (contractWizard())
            contractWizard()->setReadOnly(false);
    });

    if (fuvModVersion::isSpanish())
        SetSpanish();
    setReadOnly(false);
    setContract(QSharedPointer<fuvClsContract>::create());
    fillSalespersonList();
}

bool fuvFrmSalesperson::eventFilter(QObject* watched, QEvent* event)
{
    const bool list = watched == m_cboSalespersonId || watched == m_cboSalespersonId->lineEdit();
    if (list && event->type() == QEvent::FocusIn)
        unsetCursor();
    if (list && event->type() == QEvent::KeyPress &&
        fuvModControls::vbKeyAscii(static_cast<QKeyEvent*>(event)) != 0)
        fuvModControls::dropDownCombo(m_cboSalespersonId);
    return fuvFrmWizardPageWindow<fuvClsContractWizPage>::eventFilter(watched, event);
}

void fuvFrmSalesperson::SetSpanish()
{
    m_lblBuyerDetails->setText(QStringLiteral("Entre su clave Vendedor"));
    m_lblBuyer1->setText(QStringLiteral("Vendedor"));
    m_lblSalespersonID->setText(QStringLiteral("Vendedor"));
    m_nav.cmdBack->setText(QStringLiteral("Regresar"));
    m_nav.cmdNext->setText(QStringLiteral("Siguiente"));
    m_nav.cmdCancel->setText(QStringLiteral("Cancelar"));
    m_nav.cmdEditContract->setText(QStringLiteral("Editar Contrato"));
}

void fuvFrmSalesperson::fillSalespersonList()
{
    m_list.load();
    const QSignalBlocker blocker(m_cboSalespersonId);
    m_cboSalespersonId->clear();
    m_cboSalespersonId->addItem(QString());
    m_idList.Clear();
    m_nameList.Clear();
    for (const auto& entry : m_list.entries()) {
        m_cboSalespersonId->addItem(entry.idPair->value().toString());
        m_idList.Append(entry.idPair);
        auto name = QSharedPointer<fuvClsDataPair>::create();
        name->setValue(entry.name);
        name->setKey(entry.idPair->key());
        m_nameList.Append(name);
    }
    m_cboSalespersonId->setCurrentIndex(0);
    // Choosing the blank entry, as any selection does: the contract has no
    // salesperson and the name box is empty.
    salespersonSelected(0);
}

QSharedPointer<fuvClsDataPair> fuvFrmSalesperson::SalesPerson() const
{
    return contract() ? contract()->SalesPerson() : QSharedPointer<fuvClsDataPair>();
}

void fuvFrmSalesperson::setSalesPerson(QSharedPointer<fuvClsDataPair> salesPerson)
{
    if (contract())
        contract()->setSalesPerson(std::move(salesPerson));
}

void fuvFrmSalesperson::salespersonSelected(int index)
{
    if (contract().isNull() || m_updating)
        return;
    m_updating = true;
    if (index <= 0) {
        contract()->setSalesPerson(QSharedPointer<fuvClsDataPair>::create());
        m_txtSalespersonName->clear();
    } else {
        const auto& entry = m_list.entries()[static_cast<size_t>(index - 1)];
        contract()->setSalesPerson(entry.idPair);
        m_txtSalespersonName->setText(QLatin1Char(' ') + entry.name);
    }
    m_updating = false;
}

fuvFrmSalesperson::~fuvFrmSalesperson()
{
    // Closing the window moves the focus, and a field left then would write
    // into the contract and redraw a page that is going away.
    QObject::disconnect(m_changeConnection);
}

void fuvFrmSalesperson::contractChanged()
{
    QObject::disconnect(m_changeConnection);
    if (contract().isNull())
        return;
    m_changeConnection = connect(contract().data(), &fuvClsContract::Change, this,
                                 &fuvFrmSalesperson::m_Contract_Change);
    m_Contract_Change();
}

void fuvFrmSalesperson::m_Contract_Change()
{
    if (m_updating || contract().isNull())
        return;
    const int found = m_list.indexOfKey(contract()->SalesPerson()->key());
    // A salesperson no longer listed stays in the contract; the list keeps
    // whatever it shows.
    if (found < 0 || m_cboSalespersonId->currentIndex() == found + 1)
        return;
    m_cboSalespersonId->setCurrentIndex(found + 1);
}

void fuvFrmSalesperson::next()
{
    if (contract()->SalesPerson()->value().toString().isEmpty()) {
        MessageBox::show(QStringLiteral("Please select your Salesperson ID   \r\nfrom the List."),
                         QStringLiteral("No Salesperson Selected"));
        if (m_cboSalespersonId->isEnabled())
            m_cboSalespersonId->setFocus();
        return;
    }
    if (contractWizard())
        contractWizard()->ShowNext();
}

void fuvFrmSalesperson::cancelOrFinish(bool* cancel)
{
    if (!contractWizard())
        return;
    if (m_readOnly)
        contractWizard()->Finish(cancel);
    else
        contractWizard()->Cancel(cancel);
}

void fuvFrmSalesperson::closeRequested(bool* cancel)
{
    cancelOrFinish(cancel);
}

void fuvFrmSalesperson::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_nav.cmdEditContract->setVisible(readOnly);
    m_cboSalespersonId->setEnabled(!readOnly);
    fuvModWizardPageLook::showEditable(m_cboSalespersonId, !readOnly);
}
