#include "forms/ui/QXVfrmTitleAppPrint.h"

#include "deal/qevClsDeal.h"
#include "forms/ui/qevFrmTitleInfo.h"
#include "inventory/qevClsCar.h"

#include <QPushButton>

QXVfrmTitleAppPrint::QXVfrmTitleAppPrint(qevFrmTitleInfo& info, QWidget* parent)
    : ScannedFormWindow(QStringLiteral("VITaxRep"), 1.1, parent), m_info(info),
      m_deal(std::make_shared<qevClsDeal>())
{
    setObjectName(QStringLiteral("QXVfrmTitleAppPrint"));
    setWindowTitle(QStringLiteral("Title Application"));
    m_cmdEdit = new QPushButton(QStringLiteral("Edit"), this);
    m_cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    m_cmdEdit->resize(px(1335), px(375));
    connect(m_cmdEdit, &QPushButton::clicked, this, &QXVfrmTitleAppPrint::edit);
    // A vehicle changed in the information window replaces the deal only:
    // the selling location and the lien holder stay as the opener set them.
    m_info.attach(&m_form,
                  [this](std::shared_ptr<const qevClsDeal> deal) { setDeal(std::move(deal)); });
}

QXVfrmTitleAppPrint::~QXVfrmTitleAppPrint()
{
    m_info.attach(nullptr, {});
}

bool QXVfrmTitleAppPrint::load()
{
    return loadImage(TitleApplicationForm::imageFile(), TitleApplicationForm::blank());
}

void QXVfrmTitleAppPrint::setDeal(std::shared_ptr<const qevClsDeal> deal)
{
    m_deal = deal ? std::move(deal) : std::make_shared<qevClsDeal>();
    m_form.setExemptionFrom(*m_deal);
}

void QXVfrmTitleAppPrint::openFor(std::shared_ptr<const qevClsDeal> deal)
{
    setDeal(std::move(deal));
    m_form.loadDealer(*m_deal);
    m_form.readStoredOdometer(*m_deal);
    m_form.LienHolderName.clear();
    m_form.LienHolderAddress.clear();
    m_form.LienHolderCityStZip.clear();
    m_form.LienDate = QDate(1899, 12, 30);
    m_form.setLienHolderFrom(*m_deal);
}

void QXVfrmTitleAppPrint::drawFields(ScannedFormPainter& painter, int pageSide)
{
    DrawTitleApp(painter, pageSide + 1);
}

void QXVfrmTitleAppPrint::DrawTitleApp(ScannedFormPainter& painter, int)
{
    m_form.draw(painter, *m_deal, TitleApplicationForm::currentTaxRate(),
                TitleApplicationForm::coloursOf(m_deal->car().Vin()));
}

void QXVfrmTitleAppPrint::activated()
{
    drawPreview();
    startOneShotZoomOut();
}

void QXVfrmTitleAppPrint::edit()
{
    m_info.fillLienHolder(m_form);
    activateOnReturn();
    m_info.exec();
    drawPreview();
}

void QXVfrmTitleAppPrint::layoutControls(int width, int height)
{
    ScannedFormWindow::layoutControls(width, height);
    m_cmdEdit->move(px(360), height - px(1290));
}

void QXVfrmTitleAppPrint::done(int result)
{
    m_info.okToQuit = true;
    ScannedFormWindow::done(result);
}
