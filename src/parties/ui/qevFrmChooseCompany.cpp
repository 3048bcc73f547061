#include "parties/ui/qevFrmChooseCompany.h"

#include "common/LanguageSwitch.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/CompanyReceiver.h"
#include "parties/SharedParties.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/ui/qevFrmAddCompany.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>
#include <limits>

qevFrmChooseCompany::qevFrmChooseCompany(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : QDialog(parent), m_client(client), m_company(std::make_shared<qevClsCompany>())
{
    setObjectName(QStringLiteral("qevFrmChooseCompany"));
    build();
    buildHidden();
    m_numUser->setValue(user);
    m_options.at(CompanyChooserMode::optTransaction)->setChecked(true);
    modMainForm::installBusyCloseGuard(this);
    if (LanguageSwitch::isSpanish())
        SetSpanish();
}

void qevFrmChooseCompany::SetSpanish()
{
    setWindowTitle(QStringLiteral("Seleccionar Comerciante"));
    m_lblNameLike->setText(QStringLiteral("Buscar comerciante por nombre"));
    m_lblChooseCompany->setText(
        QStringLiteral("Por favor seleccione un comerciante o haga click en nuevo comerciante"));
    m_cmdReset->setText(QStringLiteral("Borrar"));
}

qevFrmChooseCompany::~qevFrmChooseCompany() = default;

void qevFrmChooseCompany::keyPressEvent(QKeyEvent* event)
{
    // The chooser has no cancel key: a stray Escape keeps the search typed.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void qevFrmChooseCompany::build()
{
    setWindowTitle(QStringLiteral("Choose Company"));
    m_lblNameLike = new QLabel(QStringLiteral("Search for Company With Name Like:"), this);
    m_lblNameLike->setObjectName(QStringLiteral("lblNameLike"));
    m_txtNameLike = new QLineEdit(this);
    m_txtNameLike->setObjectName(QStringLiteral("txtNameLike"));
    m_lblChooseCompany =
        new QLabel(QStringLiteral("Please Choose a Company, or click Choose a New Company."), this);
    m_lblChooseCompany->setObjectName(QStringLiteral("lblChooseCompany"));
    m_DBGrid1 = new QTableWidget(0, CompanyChoiceQuery::headings().size(), this);
    m_DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_DBGrid1->setHorizontalHeaderLabels(CompanyChoiceQuery::headings());
    m_DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_DBGrid1->verticalHeader()->hide();
    m_DBGrid1->setWordWrap(false);
    m_DBGrid1->setColumnWidth(0, 50);
    m_DBGrid1->setColumnWidth(1, 180);
    // Wide enough for the street heading and a whole phone or fax number.
    m_DBGrid1->setColumnWidth(2, 150);
    m_DBGrid1->setColumnWidth(4, 60);
    m_DBGrid1->setColumnWidth(5, 70);
    m_DBGrid1->setColumnWidth(6, 120);
    m_DBGrid1->setColumnWidth(7, 120);
    m_cmdReset = new QPushButton(QStringLiteral("Reset"), this);
    m_cmdReset->setObjectName(QStringLiteral("cmdReset"));
    m_cmdAddNewCompany = new QPushButton(QStringLiteral("Add/Edit Company"), this);
    m_cmdAddNewCompany->setObjectName(QStringLiteral("cmdAddNewCompany"));
    m_cmdDone = new QPushButton(QStringLiteral("OK"), this);
    m_cmdDone->setObjectName(QStringLiteral("cmdDone"));
    m_cmdDone->setDefault(true);
    for (QPushButton* button : {m_cmdReset, m_cmdAddNewCompany})
        button->setAutoDefault(false);

    connect(m_txtNameLike, &QLineEdit::textChanged, this, &qevFrmChooseCompany::typeAhead);
    connect(m_cmdReset, &QPushButton::clicked, this, &qevFrmChooseCompany::resetClicked);
    connect(m_cmdAddNewCompany, &QPushButton::clicked, this, &qevFrmChooseCompany::addClicked);
    connect(m_cmdDone, &QPushButton::clicked, this, &qevFrmChooseCompany::okClicked);
    connect(m_DBGrid1, &QTableWidget::cellDoubleClicked, this, &qevFrmChooseCompany::okClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdReset);
    buttons->addWidget(m_cmdAddNewCompany);
    buttons->addStretch();
    buttons->addWidget(m_cmdDone);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblNameLike);
    layout->addWidget(m_txtNameLike);
    layout->addWidget(m_lblChooseCompany);
    layout->addWidget(m_DBGrid1);
    layout->addLayout(buttons);
    setTabOrder(m_txtNameLike, m_DBGrid1);
    setTabOrder(m_DBGrid1, m_cmdReset);
    setTabOrder(m_cmdReset, m_cmdAddNewCompany);
    setTabOrder(m_cmdAddNewCompany, m_cmdDone);
    resize(760, 420);
}

void qevFrmChooseCompany::buildHidden()
{
    m_numUser = new fuvCtlNumberBox(this);
    m_numUser->setObjectName(QStringLiteral("numUser"));
    // Any employee id fits, and the -1 of nobody.
    m_numUser->setMin(std::numeric_limits<qint32>::min());
    m_numUser->setMax(std::numeric_limits<qint32>::max());
    m_numUser->hide();
    m_txtRenameCompany = new QLineEdit(this);
    m_txtRenameCompany->setObjectName(QStringLiteral("txtRenameCompany"));
    m_txtRenameCompany->hide();
    m_txtSavedName = new QLineEdit(this);
    m_txtSavedName->setObjectName(QStringLiteral("txtSavedName"));
    m_txtSavedName->hide();
    m_fmeOptions = new QGroupBox(QStringLiteral("Options"), this);
    m_fmeOptions->setObjectName(QStringLiteral("fmeOptions"));
    m_fmeOptions->hide();
    // One group: checking a mode clears the others. The modes in use come
    // first, in their order; the frame's other buttons are never set.
    static const char* const names[] = {
        "optNewAuction",      "optNewDealer",        "optBosAuction",  "optEditAuctionSource",
        "optEditAuctionBuyer", "optEditDealerSource", "optRepair",      "optAddInvestment",
        "optEditInvestment",  "optEditTransaction",  "optJE",          "optTransaction",
        "optFindCheck",       "optBankDeposit",      "optBostrade",    "optPayee",
        "optEditAuction",     "optBank",             "optTransferCompany", "optExcelAS",
        "optExcelDS",         "optSearchForCheck",   "optSearchRec"};
    static_assert(std::size(names) == CompanyChooserMode::modeCount + 9);
    for (const char* name : names) {
        auto* option = new QRadioButton(QString::fromLatin1(name), m_fmeOptions);
        option->setObjectName(QString::fromLatin1(name));
        m_options.append(option);
    }
}

qint32 qevFrmChooseCompany::user() const
{
    return qint32(std::lround(m_numUser->value()));
}

void qevFrmChooseCompany::setMode(CompanyChooserMode::Mode mode)
{
    m_options.at(mode)->setChecked(true);
    m_cmdAddNewCompany->setEnabled(CompanyChooserMode::rules(mode).addAllowed);
}

CompanyChooserMode::Mode qevFrmChooseCompany::mode() const
{
    for (int mode = 0; mode < CompanyChooserMode::modeCount; ++mode)
        if (m_options.at(mode)->isChecked())
            return CompanyChooserMode::Mode(mode);
    return CompanyChooserMode::optTransaction;
}

void qevFrmChooseCompany::setRoleCode(const QString& roleCode)
{
    m_txtRenameCompany->setText(roleCode);
}

void qevFrmChooseCompany::renameCompany(const QString& roleCode)
{
    if (LanguageSwitch::isSpanish()) {
        QString w1, w2;
        if (roleCode == QStringLiteral("Dealer")) {
            w1 = QStringLiteral("Comerciante");
            w2 = QStringLiteral("comerciante");
        } else if (roleCode == QStringLiteral("Auction")) {
            w1 = w2 = QStringLiteral("Subasta");
        } else {
            return;
        }
        m_cmdAddNewCompany->setText(QStringLiteral("Seleccionar ") + w1);
        m_lblChooseCompany->setText(QStringLiteral("Por Favor seleccione un ") + w2 +
                                    QStringLiteral(", o haga click en nuevo ") + w1 +
                                    QLatin1Char('.'));
        setWindowTitle(QStringLiteral("Seleccionar ") + w2);
        m_lblNameLike->setText(QStringLiteral("Buscar ") + w2 + QStringLiteral(" por nombre :"));
        return;
    }
    if (roleCode.isEmpty())
        return;
    m_cmdAddNewCompany->setText(QStringLiteral("Add New ") + roleCode);
    m_lblChooseCompany->setText(QStringLiteral("Please Choose a ") + roleCode +
                                QStringLiteral(", or click choose a new ") + roleCode +
                                QLatin1Char('.'));
    setWindowTitle(QStringLiteral("Choose ") + roleCode);
    m_lblNameLike->setText(QStringLiteral("Search for ") + roleCode +
                           QStringLiteral(" With Name Like:"));
}

void qevFrmChooseCompany::showRows(QList<CompanyChoiceRow> rows)
{
    m_rows = std::move(rows);
    m_DBGrid1->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const CompanyChoiceRow& row = m_rows.at(r);
        const QStringList cells{QString::number(row.id),
                                row.name,
                                row.street,
                                row.city,
                                row.state,
                                row.zip,
                                row.phone,
                                row.fax};
        for (int c = 0; c < cells.size(); ++c)
            m_DBGrid1->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    if (!m_rows.isEmpty())
        m_DBGrid1->setCurrentCell(0, 0);
}

void qevFrmChooseCompany::loadUpDB()
{
    showRows(CompanyChoiceQuery::rows(CompanyChooserMode::rules(mode()).listed));
}

void qevFrmChooseCompany::setSearchText(const QString& text)
{
    m_txtNameLike->setText(text);
    m_txtNameLike->selectAll();
}

void qevFrmChooseCompany::typeAhead(const QString& text)
{
    showRows(CompanyChoiceQuery::rows(CompanyChooserMode::rules(mode()).listed, text));
}

void qevFrmChooseCompany::resetClicked()
{
    if (modMainForm::isBusy(this))
        return;
    showRows(CompanyChoiceQuery::rows(CompanyRole::None));
}

void qevFrmChooseCompany::handTo(CompanyChooserMode::Target target)
{
    switch (target) {
    case CompanyChooserMode::Target::Opener:
        if (m_receiver)
            m_receiver->receiveCompany(mode(), m_company);
        break;
    case CompanyChooserMode::Target::SharedCompany:
        SharedParties::program().sharedCompany = m_company;
        break;
    case CompanyChooserMode::Target::Nobody:
        break;
    }
}

void qevFrmChooseCompany::okClicked()
{
    if (modMainForm::isBusy(this))
        return;
    if (m_rows.isEmpty()) {
        if (m_txtNameLike->text().isEmpty())
            reject();
        else
            addClicked();
        return;
    }
    const int current = m_DBGrid1->currentRow() < 0 ? 0 : m_DBGrid1->currentRow();
    const CompanyChoiceRow& row = m_rows.at(current);
    m_company->companyid = row.id;
    m_company->companyName = row.name;
    m_company->address()->setState(row.state);
    m_company->address()->setCity(row.city);
    m_company->address()->setStreet(row.street);
    m_company->address()->setZip(row.zip);
    handTo(CompanyChooserMode::rules(mode()).okTarget);
    modMainForm::endBusy(this);
    accept();
}

void qevFrmChooseCompany::addClicked()
{
    // Add/Edit stays off in the payee-transaction mode, also when OK on an
    // empty list would press it.
    if (modMainForm::isBusy(this) || !m_cmdAddNewCompany->isEnabled())
        return;
    modMainForm::beginBusy(this);
    m_company = std::make_shared<qevClsCompany>();
    m_txtSavedName->clear();
    qevFrmAddCompany companyWindow(m_client, this);
    companyWindow.numUser()->setValue(user());
    const QString roleCode = m_txtRenameCompany->text();
    companyWindow.renameCompany(roleCode);
    companyWindow.txtNAmeToUSe()->setText(roleCode);
    companyWindow.txtCompanyName()->setText(m_txtNameLike->text());
    if (QCheckBox* role = companyWindow.roleBox(CompanyChooserMode::rules(mode()).preset))
        role->setChecked(true);
    companyWindow.exec();
    if (companyWindow.savedCompany())
        m_txtSavedName->setText(companyWindow.savedCompany()->companyName);
    if (m_txtSavedName->text().isEmpty() || !companyWindow.savedCompany()) {
        modMainForm::endBusy(this);
        return;
    }
    m_company = companyWindow.savedCompany();
    handTo(CompanyChooserMode::rules(mode()).addTarget);
    modMainForm::endBusy(this);
    accept();
}
