#pragma once

#include "contract/fuvClsPrintContractPage.h"
#include "contract/ui/fuvFrmPlaceholderPage.h"

// Stands in for the print page until it is part of the program; it keeps the
// printer settings it is given so that closing the wizard changes nothing.
class fuvFrmPrintContractPlaceholder : public fuvFrmPlaceholderPage<fuvClsPrintContractPage> {
public:
    fuvFrmPrintContractPlaceholder() : fuvFrmPlaceholderPage(QStringLiteral("Print Contract")) {}
    QString contractPrinter() const override { return m_printer; }
    void setContractPrinter(const QString& name) override { m_printer = name; }
    qint32 contractPrinterType() const override { return m_type; }
    void setContractPrinterType(qint32 type) override { m_type = type; }
    double contractPrinterXOffset() const override { return m_x; }
    void setContractPrinterXOffset(double inches) override { m_x = inches; }
    double contractPrinterYOffset() const override { return m_y; }
    void setContractPrinterYOffset(double inches) override { m_y = inches; }
    void setShowPrintSettings(bool) override {}
    void setContractCopies(qint32) override {}

private:
    QString m_printer;
    qint32 m_type = 1;
    double m_x = 0;
    double m_y = 0;
};
