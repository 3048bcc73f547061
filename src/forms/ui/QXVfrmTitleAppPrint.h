#pragma once

#include "forms/TitleApplicationForm.h"
#include "forms/ui/ScannedFormWindow.h"

#include <memory>

class QPushButton;
class qevClsDeal;
class qevFrmTitleInfo;

// "Title Application": the state's title application of a deal over the
// scanned form; Edit opens the title information window for the answers
// the deal does not hold.
class QXVfrmTitleAppPrint : public ScannedFormWindow {
    Q_OBJECT
public:
    explicit QXVfrmTitleAppPrint(qevFrmTitleInfo& info, QWidget* parent = nullptr);
    ~QXVfrmTitleAppPrint() override;

    bool load();
    TitleApplicationForm& form() { return m_form; }
    const std::shared_ptr<const qevClsDeal>& deal() const { return m_deal; }
    // Sets the deal and the exemption it gives.
    void setDeal(std::shared_ptr<const qevClsDeal> deal);
    // The deal with its selling location and lien holder, as the opener
    // gives it (and Change Vehicle again).
    void openFor(std::shared_ptr<const qevClsDeal> deal);
    void edit();
    QPushButton* editButton() const { return m_cmdEdit; }

protected:
    void drawFields(ScannedFormPainter& painter, int pageSide) override;
    void activated() override;
    void layoutControls(int width, int height) override;
    void done(int result) override;

private:
    // The one page of the application; the painter scales it to its target.
    void DrawTitleApp(ScannedFormPainter& painter, int pageNumber);

    qevFrmTitleInfo& m_info;
    TitleApplicationForm m_form;
    std::shared_ptr<const qevClsDeal> m_deal;
    QPushButton* m_cmdEdit = nullptr;
};
