#include "forms/jzpClsPrintPrivacy.h"

#include "deal/qevClsDeal.h"
#include "deal/qevClsDealer.h"
#include "forms/PreviewPrintout.h"
#include "parties/qevClsAddress.h"
#include "platform/DbException.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvCtlPainter.h"

jzpClsPrintPrivacy::jzpClsPrintPrivacy() = default;
jzpClsPrintPrivacy::~jzpClsPrintPrivacy() = default;

QString jzpClsPrintPrivacy::notice(const QString& company)
{
    const QString br = QStringLiteral("\r\n");
    return company + QStringLiteral(" collects non-public personal information about you as a ") +
           QStringLiteral("consumer, customer or former customer from the following sources: ") +
           br + br + QStringLiteral("*Information ") + company +
           QStringLiteral(" receives from the customer on applications, ") + br +
           QStringLiteral("  loan documents, sales documents, or other forms.") + br +
           QStringLiteral(
               "*Information about the customer's transactions with us, our affiliates, or "
               "others.") +
           br + QStringLiteral("*Information ") + company +
           QStringLiteral(" receives from a consumer reporting agency.") + br + br + company +
           QStringLiteral(
               " does not disclose any non-public personal information about our customers") +
           br +
           QStringLiteral(
               "or former customers to anyone, except to affiliates and as permitted by law.") +
           br + br + company +
           QStringLiteral(" restricts access to non-public personal information about customers") +
           br +
           QStringLiteral("to those employees who need to know that information to provide "
                          "products or services to the customer. ") +
           company +
           QStringLiteral(" maintains safeguards which restrict access to your non-public personal "
                          "information.");
}

void jzpClsPrintPrivacy::printPreview(std::optional<double> left, std::optional<double> top,
                                      QObject* owner)
{
    PreviewPrintout::show(
        m_frmPrintPreview, QStringLiteral("Print Preview - Privacy"), 720,
        [this](fuvCtlPainter& painter) { paint(painter); }, left, top, owner);
}

void jzpClsPrintPrivacy::paint(fuvCtlPainter& painter) const
{
    using PreviewPrintout::put;
    const QString location = m_deal ? m_deal->location() : QString();
    if (location.isEmpty())
        return;
    qevClsDealer seller;
    try {
        if (!seller.fromID(location))
            return;
    } catch (const DbException&) {
        // A location that cannot be read prints as one that is not there.
        return;
    }
    PreviewPrintout::setPageMargins(painter);
    const qevClsAddress& place = seller.address();
    put(painter, QStringLiteral("Tahoma"), 24, false, 2, 2032, 10, 7440, seller.companyName());
    put(painter, QStringLiteral("Arial"), 16, true, 2, 2032, 570, 7440,
        place.Street() + QStringLiteral(", ") + place.City() + QLatin1Char(' ') + place.State() +
            QStringLiteral(", ") + place.zip());
    put(painter, QStringLiteral("Tahoma Bold"), 20, true, 2, 0, 1340, 10440,
        QStringLiteral("Customer Privacy Notice"));
    put(painter, QStringLiteral("Tahoma"), 14, false, 0, 0, 1840, 10440,
        notice(seller.companyName()), 15000);
}
