#pragma once

#include "reports/ui/QXVfrmVehicleInventoryTax.h"

// The dealer's yearly motor vehicle inventory declaration of one location:
// the statement window's controls over one page, the declaration, computed
// for the calendar year of the picked date.
class QXVfrmVehicleInventoryDec : public QXVfrmVehicleInventoryTax {
    Q_OBJECT
public:
    QXVfrmVehicleInventoryDec(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmVehicleInventoryDec() override;

    void drawPage(QPainter& target, double zoom, int page) const override;
    // The declaration has no Spanish captions.
    void SetSpanish() override {}

protected:
    void setPeriod(QXVclsInventoryTaxReport& report, const QDate& picked) const override;
    int printablePages() const override { return 1; }
    // The print dialog starts from the printer's own orientation.
    bool portraitBeforePrinting() const override { return false; }

private:
    void applyDesign();
    // The one page of the declaration; every page number draws it.
    void drawDeclaration(QPainter& target, double zoom, qint16 pageNumber) const;
};
