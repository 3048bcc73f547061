#include "records/ui/AddDocumentOpener.h"

#include "records/ui/qevFrmAddDocument.h"

#include <QApplication>
#include <QLineEdit>

void AddDocumentOpener::addDocument(qint32 stockNumber, const QString& vin, qint32 user)
{
    qevFrmAddDocument window(m_client, QApplication::activeWindow());
    window.txtStockNum()->setText(QString::number(stockNumber));
    window.txtVin()->setText(vin);
    window.numUser = user;
    window.exec();
}
