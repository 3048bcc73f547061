#include "forms/ui/QXVfrmRepoAffidavit.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "forms/ui/FormDealerLoad.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace QXVfrmRepoAffidavitParts {

// Ticks after the last edit before the page is drawn again.
constexpr int redrawTicks = 11;
constexpr int dateTick = 80;
constexpr int textTick = 50;

} // namespace QXVfrmRepoAffidavitParts

QXVfrmRepoAffidavit::QXVfrmRepoAffidavit(CurrentLocation location, QWidget* parent)
    : ScannedFormWindow(QStringLiteral("VITaxRep"), 1.2, parent), m_location(std::move(location)),
      m_deal(std::make_shared<qevClsDeal>()), m_dealer(std::make_unique<qevClsDealer>())
{
    using QXVfrmRepoAffidavitParts::dateTick;
    using QXVfrmRepoAffidavitParts::textTick;
    setObjectName(QStringLiteral("QXVfrmRepoAffidavit"));
    setWindowTitle(QStringLiteral("Repo Affidavit"));
    auto* liens = new QButtonGroup(this);
    const auto option = [this, liens](const char* name, const QString& text, int left, int width) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(px(left), px(6840), px(width), px(255));
        liens->addButton(button);
        connect(button, &QRadioButton::clicked, this, &QXVfrmRepoAffidavit::lienChosen);
        return button;
    };
    m_optTermsOfLien = option("optTermsOfLien", QStringLiteral("Terms of Lien "), 2520, 1575);
    m_optSequestration = option("optSequestration", QStringLiteral("Sequestration"), 4080, 1575);
    m_optFloorPlanLien = option("optFloorPlanLien", QStringLiteral("Floor Plan Lien"), 5760, 1815);
    m_optTermsOfLien->setChecked(true);
    const auto label = [this](const QString& text, int left, int top, int width, int height) {
        auto* caption = new QLabel(text, this);
        caption->setGeometry(px(left), px(top), px(width), px(height));
        caption->setWordWrap(true);
        return caption;
    };
    m_label3 = label(QStringLiteral("Texas Certificate of Title Number"), 360, 6840, 1695, 495);
    m_label2 = label(QStringLiteral("Dealer's Name"), 2520, 7200, 1455, 255);
    m_label1 = label(QStringLiteral("Date of Reposession"), 5040, 7200, 2175, 255);
    m_txtTitleNumber = new QLineEdit(this);
    m_txtTitleNumber->setObjectName(QStringLiteral("txtTitleNumber"));
    m_txtTitleNumber->setGeometry(px(360), px(7560), px(2055), px(330));
    m_txtDealersName = new QLineEdit(this);
    m_txtDealersName->setObjectName(QStringLiteral("txtDealersName"));
    m_txtDealersName->setGeometry(px(2520), px(7560), px(2415), px(315));
    m_txtDealersName->setEnabled(false);
    m_dtPicker1 = new QDateEdit(QDate::currentDate(), this);
    m_dtPicker1->setObjectName(QStringLiteral("DTPicker1"));
    m_dtPicker1->setCalendarPopup(true);
    m_dtPicker1->setGeometry(px(5040), px(7560), px(2175), px(315));
    zoomOutButton()->move(px(8280), px(7320));
    zoomInButton()->move(px(8640), px(7320));
    connect(m_dtPicker1, &QDateEdit::dateChanged, this, [this] { edited(dateTick); });
    for (QLineEdit* box : {m_txtDealersName, m_txtTitleNumber})
        connect(box, &QLineEdit::textChanged, this, [this] { edited(textTick); });
    connect(timer(), &QTimer::timeout, this, &QXVfrmRepoAffidavit::tick);
}

QXVfrmRepoAffidavit::~QXVfrmRepoAffidavit() = default;

bool QXVfrmRepoAffidavit::load()
{
    return loadImage(RepoAffidavitForm::imageFile(), RepoAffidavitForm::blank());
}

void QXVfrmRepoAffidavit::setDeal(std::shared_ptr<const qevClsDeal> deal)
{
    m_deal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
}

RepoAffidavitForm::Entries QXVfrmRepoAffidavit::entries() const
{
    RepoAffidavitForm::Entries entries;
    if (m_optSequestration->isChecked())
        entries.lien = RepoAffidavitForm::Lien::Sequestration;
    else if (m_optFloorPlanLien->isChecked())
        entries.lien = RepoAffidavitForm::Lien::FloorPlan;
    entries.repossessed = m_dtPicker1->date();
    entries.dealersName = m_txtDealersName->text();
    entries.titleNumber = m_txtTitleNumber->text();
    return entries;
}

void QXVfrmRepoAffidavit::drawFields(ScannedFormPainter& painter, int pageSide)
{
    DrawRepoAffidavit(painter, pageSide + 1);
}

void QXVfrmRepoAffidavit::DrawRepoAffidavit(ScannedFormPainter& painter, int)
{
    if (m_location)
        FormDealerLoad::reload(*m_dealer, m_location());
    RepoAffidavitForm::draw(painter, *m_deal, *m_dealer, entries());
}

void QXVfrmRepoAffidavit::activated()
{
    drawPreview();
    zoomOut();
}

void QXVfrmRepoAffidavit::lienChosen()
{
    drawPreview();
    const bool floorPlan = m_optFloorPlanLien->isChecked();
    m_txtDealersName->setEnabled(floorPlan);
}

void QXVfrmRepoAffidavit::edited(int interval)
{
    m_countdown = QXVfrmRepoAffidavitParts::redrawTicks;
    timer()->setSingleShot(false);
    timer()->start(interval);
}

void QXVfrmRepoAffidavit::tick()
{
    if (--m_countdown > 0)
        return;
    timer()->stop();
    drawPreview();
}

void QXVfrmRepoAffidavit::layoutControls(int width, int height)
{
    placeFrame(width, height);
    printButton()->move(std::abs(width - px(1725)), std::abs(height - px(1290)));
    zoomInButton()->move(width - px(2775), height - px(1260));
    zoomOutButton()->move(width - px(2415), height - px(1260));
    for (QWidget* control :
         {static_cast<QWidget*>(m_optTermsOfLien), static_cast<QWidget*>(m_optSequestration),
          static_cast<QWidget*>(m_optFloorPlanLien), static_cast<QWidget*>(m_label3)})
        control->move(control->x(), height - px(1980));
    for (QWidget* control : {static_cast<QWidget*>(m_label1), static_cast<QWidget*>(m_label2)})
        control->move(control->x(), height - px(1620));
    for (QWidget* control :
         {static_cast<QWidget*>(m_dtPicker1), static_cast<QWidget*>(m_txtDealersName),
          static_cast<QWidget*>(m_txtTitleNumber)})
        control->move(control->x(), height - px(1260));
}
