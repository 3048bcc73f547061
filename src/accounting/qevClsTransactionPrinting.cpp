#include "accounting/CheckPage.h"
#include "accounting/qevClsTransaction.h"
#include "printing/fuvCtlPainter.h"

void qevClsTransaction::PrintCheck(std::optional<double> left, std::optional<double> top,
                                   QObject* owner) const
{
    CheckPage::printCheck(*this, left, top, owner);
}

void qevClsTransaction::ExternalPaint(fuvCtlPainter& painter) const
{
    const QFont chosen = painter.Font();
    CheckPage::saveCheckFont(chosen);
    CheckPage(CheckPage::checkPicture()).paint(*this, painter, chosen);
}
