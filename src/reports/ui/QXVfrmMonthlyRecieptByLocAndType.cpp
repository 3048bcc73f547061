#include "reports/ui/QXVfrmMonthlyRecieptByLocAndType.h"

#include "controls/fuvModControls.h"
#include "reports/ui/QXVfrmMonthlyRecieptByLocAndTypeMain.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

QXVfrmMonthlyRecieptByLocAndType::QXVfrmMonthlyRecieptByLocAndType(qevClsVoreClient& client,
                                                                   qint32 user, QWidget* parent)
    : ReportMonthDialog(client, user,
                        {QStringLiteral("dtpReceiptByLocAndType"), QStringLiteral("cmdOk"),
                         QStringLiteral("cmbCancel")},
                        parent)
{
    setObjectName(QStringLiteral("QXVfrmMonthlyRecieptByLocAndType"));
    setWindowTitle(QStringLiteral("Monthly Reciept Summary By Location And Purpose "));
    cmdOk()->setText(QStringLiteral("Ok"));
    m_label =
        new QLabel(QStringLiteral("Make Reciept Summary by Location and Purpose from :"), this);
    m_label->setObjectName(QStringLiteral("lblMonthlyRecieptSummary"));
    m_label->setWordWrap(true);
    placeAt(m_label, 120, 120, 3135, 495);
    placeAt(dtpReceiptByLocAndType(), 120, 720, 1455, 375);
    placeAt(cmdOk(), 3960, 120, 1095, 375);
    placeAt(cmbCancel(), 3960, 600, 1095, 375);
    setTabOrder(dtpReceiptByLocAndType(), cmdOk());
    setTabOrder(cmdOk(), cmbCancel());
    setFixedSize(fuvModControls::twipsToPixelsX(5280), fuvModControls::twipsToPixelsY(2175));
}

QXVfrmMonthlyRecieptByLocAndType::~QXVfrmMonthlyRecieptByLocAndType() = default;

void QXVfrmMonthlyRecieptByLocAndType::SetSpanish()
{
    setWindowTitle(QStringLiteral("Sumario Mensual de Recibo por Locacion y Proposito"));
    m_label->setText(QStringLiteral("Hacer sumario de recibo por locacion y proposito"));
    cmbCancel()->setText(QStringLiteral("Cancelar"));
}

void QXVfrmMonthlyRecieptByLocAndType::showReport(const QDate& picked)
{
    QXVfrmMonthlyRecieptByLocAndTypeMain report(client(), user(), this);
    report.setReportMonth(QDate(picked.year(), picked.month(), 1));
    report.exec();
}
