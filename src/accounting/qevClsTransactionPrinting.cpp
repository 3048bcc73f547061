#include "accounting/CheckPage.h"
#include "accounting/qevClsTransaction.h"
#include "printing/fuvCtlPainter.h"

#include <QFont>
#include <QImage>

void qevClsTransaction::PrintCheck(std::optional<double> left, std::optional<double> top,
                                   QObject* owner) const
{
    // The preview paints a copy, so the check stays as it was handed in;
    // the copy paints with this check's own picture.
    auto shown = std::make_shared<qevClsTransaction>();
    shown->copy(*this);
    checkPicture();
    shown->m_checkPicture = m_checkPicture;
    CheckPage::printCheck(shown, left, top, owner);
}

void qevClsTransaction::ExternalPaint(fuvCtlPainter& painter) const
{
    paintCheck(painter);
}

void qevClsTransaction::paintCheck(fuvCtlPainter& painter) const
{
    const QFont chosen = painter.Font();
    saveCheckFont(chosen);
    CheckPage(checkPicture()).paint(*this, painter, chosen);
}

const QImage& qevClsTransaction::checkPicture() const
{
    if (!m_checkPicture)
        m_checkPicture = std::make_shared<const QImage>(CheckPage::checkPicture());
    return *m_checkPicture;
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
