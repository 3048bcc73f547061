#include "accounting/CheckPage.h"
#include "accounting/qevClsTransaction.h"
#include "printing/fuvCtlPainter.h"

#include <QFont>

void qevClsTransaction::PrintCheck(std::optional<double> left, std::optional<double> top,
                                   QObject* owner) const
{
    CheckPage::printCheck(*this, left, top, owner);
}

void qevClsTransaction::ExternalPaint(fuvCtlPainter& painter) const
{
    paintCheck(painter);
}

void qevClsTransaction::paintCheck(fuvCtlPainter& painter) const
{
    const QFont chosen = painter.Font();
    saveCheckFont(chosen);
    CheckPage(CheckPage::checkPicture()).paint(*this, painter, chosen);
}

void qevClsTransaction::drawFieldLine(fuvCtlPainter& painter, double widthLimit) const
{
    CheckPage::drawFieldLine(*this, painter, widthLimit);
}

QFont qevClsTransaction::loadCheckFont()
{
    return CheckPage::loadCheckFont();
}

void qevClsTransaction::saveCheckFont(const QFont& font)
{
    CheckPage::saveCheckFont(font);
}
