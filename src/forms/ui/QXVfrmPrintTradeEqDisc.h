#pragma once

#include "forms/ui/ScannedFormWindow.h"

#include <QDate>
#include <memory>

class QPushButton;
class qevClsDeal;
class qevClsDealer;

// "Trade-in Equity Disclosure": the disclosure of a note deal that takes a
// vehicle in trade, over the scanned form.
class QXVfrmPrintTradeEqDisc : public ScannedFormWindow {
    Q_OBJECT
public:
    explicit QXVfrmPrintTradeEqDisc(QWidget* parent = nullptr);
    ~QXVfrmPrintTradeEqDisc() override;

    bool load();
    void setDeal(std::shared_ptr<const qevClsDeal> deal);
    // The deal of the car taken in trade, as the opener hands it; the
    // disclosure draws from the sale's trade-ins and does not read it.
    void setTradeDeal(std::shared_ptr<const qevClsDeal> deal);
    const std::shared_ptr<const qevClsDeal>& TradeDeal() const { return m_tradeDeal; }
    void loadDealer();
    // The day the window draws; today unless a test fixes it.
    void setToday(const QDate& today) { m_today = today; }

protected:
    void drawFields(ScannedFormPainter& painter, int pageSide) override;
    void activated() override;
    void layoutControls(int width, int height) override;

private:
    // The one page of the disclosure; the painter scales it to its target.
    void DrawTitleApp(ScannedFormPainter& painter, int pageNumber);

    std::shared_ptr<const qevClsDeal> m_deal;
    std::shared_ptr<const qevClsDeal> m_tradeDeal;
    std::unique_ptr<qevClsDealer> m_dealer;
    QDate m_today;
    QPushButton* m_cmdEdit = nullptr;
};
