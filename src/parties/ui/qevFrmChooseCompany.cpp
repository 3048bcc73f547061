#include "parties/ui/qevFrmChooseCompany.h"

#include "common/LanguageSwitch.h"
#include "parties/qevClsCompanyList.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

qevFrmChooseCompany::qevFrmChooseCompany(QWidget* parent)
    : QDialog(parent), m_companies(std::make_unique<qevClsCompanyList>())
{
    setObjectName(QStringLiteral("qevFrmChooseCompany"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(this);
    prompt->setObjectName(QStringLiteral("lblPrompt"));
    layout->addWidget(prompt);
    m_lstCompanies = new QListWidget(this);
    m_lstCompanies->setObjectName(QStringLiteral("lstCompanies"));
    layout->addWidget(m_lstCompanies);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &qevFrmChooseCompany::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lstCompanies, &QListWidget::itemDoubleClicked, this, &qevFrmChooseCompany::confirm);
}

qevFrmChooseCompany::~qevFrmChooseCompany() = default;

void qevFrmChooseCompany::loadUpDB(const QString& role)
{
    const bool spanish = LanguageSwitch::isSpanish();
    const bool auction = role == u"Auction";
    setWindowTitle(spanish ? (auction ? QStringLiteral("Seleccionar Subasta")
                                      : QStringLiteral("Seleccionar Comerciante"))
                           : QStringLiteral("Choose ") + role);
    findChild<QLabel*>(QStringLiteral("lblPrompt"))
        ->setText(spanish ? QStringLiteral("Compañías:") : role + QStringLiteral(" companies:"));
    m_companies->isAuction = auction;
    m_companies->isDealer = !auction;
    m_lstCompanies->clear();
    try {
        m_companies->fillcompanyList();
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return;
    }
    QList<std::shared_ptr<qevClsCompany>> companies = m_companies->NewEnum();
    std::sort(companies.begin(), companies.end(), [](const auto& a, const auto& b) {
        return a->companyName.compare(b->companyName, Qt::CaseInsensitive) < 0;
    });
    for (const auto& company : companies) {
        if (company->companyid <= 0)
            continue;
        auto* item = new QListWidgetItem(company->companyName, m_lstCompanies);
        item->setData(Qt::UserRole, QVariant::fromValue(company->companyid));
    }
    if (m_lstCompanies->count() > 0)
        m_lstCompanies->setCurrentRow(0);
}

void qevFrmChooseCompany::confirm()
{
    const QListWidgetItem* item = m_lstCompanies->currentItem();
    if (!item)
        return;
    const qint32 id = item->data(Qt::UserRole).toInt();
    for (const auto& company : m_companies->NewEnum()) {
        if (company->companyid == id) {
            m_chosen = company;
            break;
        }
    }
    accept();
}
