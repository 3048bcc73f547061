#include "quickbooks/QbDefaultHost.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>

void QbDefaultHost::endProgram(const QString& reason)
{
    qCritical("%s", qPrintable(reason));
    QCoreApplication::exit(1);
}

bool QbDefaultHost::administratorConfirms(const QString& question)
{
    return m_administrator && MessageBox::confirm(question);
}
