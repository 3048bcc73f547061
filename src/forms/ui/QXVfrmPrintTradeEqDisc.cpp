#include "forms/ui/QXVfrmPrintTradeEqDisc.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "forms/TradeEquityForm.h"
#include "forms/ui/FormDealerLoad.h"

#include <QPushButton>

QXVfrmPrintTradeEqDisc::QXVfrmPrintTradeEqDisc(QWidget* parent)
    : ScannedFormWindow(QStringLiteral("VITaxRep"), 1.1, parent),
      m_deal(std::make_shared<qevClsDeal>()), m_tradeDeal(std::make_shared<qevClsDeal>()),
      m_dealer(std::make_unique<qevClsDealer>())
{
    setObjectName(QStringLiteral("QXVfrmPrintTradeEqDisc"));
    setWindowTitle(QStringLiteral("Trade-in Equity Disclosure"));
    m_cmdEdit = new QPushButton(QStringLiteral("Edit"), this);
    m_cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    m_cmdEdit->resize(px(1335), px(375));
    connect(m_cmdEdit, &QPushButton::clicked, this, &QXVfrmPrintTradeEqDisc::drawPreview);
}

QXVfrmPrintTradeEqDisc::~QXVfrmPrintTradeEqDisc() = default;

bool QXVfrmPrintTradeEqDisc::load()
{
    return loadImage(TradeEquityForm::imageFile(), TradeEquityForm::blank());
}

void QXVfrmPrintTradeEqDisc::setDeal(std::shared_ptr<const qevClsDeal> deal)
{
    m_deal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
}

void QXVfrmPrintTradeEqDisc::setTradeDeal(std::shared_ptr<const qevClsDeal> deal)
{
    m_tradeDeal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
}

void QXVfrmPrintTradeEqDisc::loadDealer()
{
    FormDealerLoad::reload(*m_dealer, m_deal->location());
}

void QXVfrmPrintTradeEqDisc::drawFields(ScannedFormPainter& painter, int pageSide)
{
    DrawTitleApp(painter, pageSide + 1);
}

void QXVfrmPrintTradeEqDisc::DrawTitleApp(ScannedFormPainter& painter, int)
{
    TradeEquityForm::draw(painter, *m_deal, *m_dealer,
                          m_today.isValid() ? m_today : QDate::currentDate());
}

void QXVfrmPrintTradeEqDisc::activated()
{
    loadDealer();
    drawPreview();
    startOneShotZoomOut();
}

void QXVfrmPrintTradeEqDisc::layoutControls(int width, int height)
{
    ScannedFormWindow::layoutControls(width, height);
    m_cmdEdit->move(px(360), height - px(1290));
}
