#include "reports/ui/QXVfrmSFTRDialog.h"

#include "controls/fuvModControls.h"
#include "reports/ui/QXVfrmSFTR.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

QXVfrmSFTRDialog::QXVfrmSFTRDialog(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : ReportMonthDialog(
          client, user,
          {QStringLiteral("dtpSFTR"), QStringLiteral("cmdOk"), QStringLiteral("cmbCancel")}, parent)
{
    setObjectName(QStringLiteral("QXVfrmSFTRDialog"));
    // Coming back to the dialog proposes last month again.
    proposeOnEveryActivation();
    setWindowTitle(QStringLiteral("Seller Financed Sales Tax Report"));
    m_title = new QLabel(QStringLiteral("Seller Finance Tax Report for :"), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    cmdOk()->setText(QStringLiteral("Ok"));
    placeAt(m_title, 120, 120, 3300, 255);
    placeAt(dtpSFTR(), 120, 480, 1695, 375);
    placeAt(cmdOk(), 2040, 480, 1095, 375);
    placeAt(cmbCancel(), 2040, 960, 1095, 375);
    setTabOrder(dtpSFTR(), cmdOk());
    setTabOrder(cmdOk(), cmbCancel());
    setFixedSize(fuvModControls::twipsToPixelsX(3600), fuvModControls::twipsToPixelsY(1500));
}

QXVfrmSFTRDialog::~QXVfrmSFTRDialog() = default;

QDate QXVfrmSFTRDialog::proposedDate(const QDate& today) const
{
    return today.addMonths(-1);
}

void QXVfrmSFTRDialog::SetSpanish()
{
    setWindowTitle(QStringLiteral("Reporte de Impuesto por Financiamiento"));
    m_title->setText(QStringLiteral("Reporte de Impuesto por Financiamiento"));
    cmbCancel()->setText(QStringLiteral("Cancelar"));
}

void QXVfrmSFTRDialog::showReport(const QDate& picked)
{
    QXVfrmSFTR report(client(), user(), this);
    report.setStartDate(QDate(picked.year(), picked.month(), 1));
    report.exec();
}
