#include "accounting/qevClsPendingCheck.h"

#include "common/ValueText.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <QDomElement>

qevClsPendingCheck::qevClsPendingCheck() : checkPtr(std::make_shared<qevClsTransaction>()) {}

bool qevClsPendingCheck::addToDB(qevClsErrorMsgs& errmsgs)
{
    try {
        const auto db = Module1::getDatabase();
        const qint32 newId =
            qint32(NextId::of(*db, QStringLiteral("tblPendingchecks"), QStringLiteral("id")));
        db->execute(QStringLiteral("INSERT INTO tblPendingchecks (id, \"check\") VALUES (?, ?)"),
                    {newId, check().ToString()});
        m_id = newId;
    } catch (const DbException& error) {
        errmsgs.Add(error.description());
        return false;
    }
    return true;
}

bool qevClsPendingCheck::removeFromDB(qevClsErrorMsgs& errmsgs, qint32 tid)
{
    if (tid != -1)
        m_id = tid;
    try {
        Module1::getDatabase()->execute(QStringLiteral("DELETE FROM tblPendingchecks WHERE id = ?"),
                                        {m_id});
    } catch (const DbException& error) {
        errmsgs.Add(error.description());
        return false;
    }
    return true;
}

QDomElement qevClsPendingCheck::ExportElement(const QString& elementName) const
{
    QDomElement element = fuvModXml::newTextElement(elementName, QString());
    element.appendChild(check().ExportElement(QStringLiteral("qevClsTransaction")));
    element.appendChild(fuvModXml::newTextElement(QStringLiteral("id"), ValueText::fromLong(m_id)));
    return element;
}

void qevClsPendingCheck::ImportElement(const QDomElement& element)
{
    check().ImportElement(element.firstChildElement(QStringLiteral("qevClsTransaction")));
    m_id = ValueText::toLong(fuvModXml::nodeText(element, QStringLiteral("id")));
}

QString qevClsPendingCheck::ToString() const
{
    return fuvModXml::nodeToXml(ExportElement(QStringLiteral("qevClsPendingCheck")));
}

void qevClsPendingCheck::FromString(const QString& text)
{
    ImportElement(fuvModXml::elementFromString(text));
}
