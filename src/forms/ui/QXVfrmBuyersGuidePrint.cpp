#include "forms/ui/QXVfrmBuyersGuidePrint.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "forms/ui/QXVfrmBGInput.h"
#include "inventory/qevClsCar.h"
#include "platform/MessageBox.h"
#include "forms/ui/FormDealerLoad.h"

#include <QPushButton>
#include <QRadioButton>

QXVfrmBuyersGuidePrint::QXVfrmBuyersGuidePrint(BuyersGuideForm::Warranty& warranty,
                                               CurrentLocation location, QWidget* parent)
    : ScannedFormWindow(QStringLiteral("BuyersGuide"), 1.2, parent), m_warranty(warranty),
      m_location(std::move(location)), m_deal(std::make_shared<qevClsDeal>())
{
    setObjectName(QStringLiteral("QXVfrmBuyersGuidePrint"));
    setWindowTitle(QStringLiteral("Buyers Guide"));
    // Every opening starts as sold as is; the other details are kept.
    m_warranty.AsIs = true;
    m_cmbEditInfo = new QPushButton(QStringLiteral("Edit Info"), this);
    m_cmbEditInfo->setObjectName(QStringLiteral("cmbEditInfo"));
    m_cmbEditInfo->setGeometry(px(360), px(7920), px(1215), px(375));
    m_spanishBuyer = new QRadioButton(QStringLiteral("Spanish "), this);
    m_spanishBuyer->setObjectName(QStringLiteral("SpanishBuyer"));
    m_spanishBuyer->setGeometry(px(1800), px(7920), px(1100), px(375));
    m_englishBuyer = new QRadioButton(QStringLiteral("English"), this);
    m_englishBuyer->setObjectName(QStringLiteral("EnglishBuyer"));
    m_englishBuyer->setGeometry(px(3000), px(7920), px(1100), px(375));
    m_englishBuyer->setChecked(true);
    printButton()->setEnabled(false);
    m_cmbPrintBack = new QPushButton(QStringLiteral("Print Back"), this);
    m_cmbPrintBack->setObjectName(QStringLiteral("cmbPrintBack"));
    m_cmbPrintBack->resize(px(1215), px(375));
    m_cmbPrintBack->setEnabled(false);
    connect(m_cmbEditInfo, &QPushButton::clicked, this, &QXVfrmBuyersGuidePrint::editInfo);
    connect(m_cmbPrintBack, &QPushButton::clicked, this, [this] { print(1); });
    connect(m_englishBuyer, &QRadioButton::clicked, this, [this] {
        if (!chooseLanguage(false))
            m_spanishBuyer->setChecked(true);
    });
    connect(m_spanishBuyer, &QRadioButton::clicked, this, [this] {
        if (!chooseLanguage(true))
            m_englishBuyer->setChecked(true);
    });
}

QXVfrmBuyersGuidePrint::~QXVfrmBuyersGuidePrint() = default;

bool QXVfrmBuyersGuidePrint::load()
{
    if (!chooseLanguage(false))
        return false;
    return true;
}

bool QXVfrmBuyersGuidePrint::chooseLanguage(bool spanish)
{
    QString error;
    QImage front = readImage(BuyersGuideForm::frontImage(spanish),
                             BuyersGuideForm::frontBlank(spanish), &error);
    if (error.isEmpty()) {
        QImage back = readImage(BuyersGuideForm::backImage(spanish),
                                BuyersGuideForm::backBlank(spanish), &error);
        if (error.isEmpty()) {
            m_front = std::move(front);
            m_back = std::move(back);
            m_spanish = spanish;
            drawPreview();
            return true;
        }
    }
    MessageBox::error(error);
    return false;
}

void QXVfrmBuyersGuidePrint::setDeal(std::shared_ptr<const qevClsDeal> deal)
{
    m_deal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
}

const QImage& QXVfrmBuyersGuidePrint::formImage(int pageSide) const
{
    return pageSide == 0 ? m_front : m_back;
}

void QXVfrmBuyersGuidePrint::drawFields(ScannedFormPainter& painter, int pageSide)
{
    // The back names the workstation's current location; one that is not
    // found leaves what was loaded before.
    if (!m_dealer)
        m_dealer = std::make_unique<qevClsDealer>();
    if (m_location)
        FormDealerLoad::reload(*m_dealer, m_location());
    if (pageSide == 0)
        DrawFront(painter, 1);
    else
        DrawBack(painter, 1);
}

void QXVfrmBuyersGuidePrint::DrawFront(ScannedFormPainter& painter, int)
{
    BuyersGuideForm::drawFront(painter, m_deal->car(), m_warranty, m_spanish, m_front.height());
}

void QXVfrmBuyersGuidePrint::DrawBack(ScannedFormPainter& painter, int)
{
    BuyersGuideForm::drawBack(painter, *m_dealer, m_spanish);
}

void QXVfrmBuyersGuidePrint::activated()
{
    m_spanish = !m_englishBuyer->isChecked();
    drawPreview();
    printButton()->setEnabled(true);
    m_cmbPrintBack->setEnabled(true);
}

void QXVfrmBuyersGuidePrint::editInfo()
{
    QXVfrmBGInput input(m_warranty, this);
    activateOnReturn();
    input.exec();
    drawPreview();
}

void QXVfrmBuyersGuidePrint::layoutControls(int width, int height)
{
    placeFrame(width, height);
    placeZoomButtonsCentred(width, height);
    m_cmbPrintBack->move(std::abs(width - px(1725)), std::abs(height - px(1290)));
    printButton()->move(std::abs(width - px(2940)), std::abs(height - px(1290)));
    for (QWidget* control :
         {static_cast<QWidget*>(m_cmbEditInfo), static_cast<QWidget*>(m_spanishBuyer),
          static_cast<QWidget*>(m_englishBuyer)})
        control->move(control->x(), std::abs(height - px(1290)));
}
