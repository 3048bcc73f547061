#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QKeyEvent;
class fuvCtlNumberBox;
class qevClsDeal;

// "Down and Price": the window sticker's sell price and down payment, and
// the vehicle it shows, picked in the vehicle search when the user wants
// one. OK prints the sticker through the print preview.
class JZPfrmDownSheet : public QDialog {
    Q_OBJECT
public:
    // Runs the vehicle search and gives the main window's deal after it;
    // nullptr when it holds none.
    using DealPicker = std::function<std::shared_ptr<const qevClsDeal>()>;

    explicit JZPfrmDownSheet(DealPicker picker, QWidget* parent = nullptr);
    ~JZPfrmDownSheet() override;

    // The vehicle question and, unless answered No, the search.
    void load();
    const qevClsDeal* deal() const { return m_deal.get(); }
    fuvCtlNumberBox* sellPrice() const { return m_numSellPrice; }
    fuvCtlNumberBox* down() const { return m_numDown; }
    void ok();

    static QString question();
    static QString questionTitle();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DealPicker m_picker;
    std::shared_ptr<const qevClsDeal> m_deal;
    fuvCtlNumberBox* m_numSellPrice = nullptr;
    fuvCtlNumberBox* m_numDown = nullptr;
};
