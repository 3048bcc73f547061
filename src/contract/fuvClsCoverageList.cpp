#include "contract/fuvClsCoverageList.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvModString.h"
#include "db/Module1.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"

QString fuvClsCoverageList::nameOf(QString description)
{
    // The word is taken out before the capitalisation, so only the exact
    // " Coverage" goes.
    description.remove(QStringLiteral(" Coverage"));
    return fuvModString::properCase(description);
}

bool fuvClsCoverageList::load(QString* reason)
{
    m_entries.Clear();
    std::vector<std::pair<qint32, QString>> codes;
    try {
        Recordset rows(Module1::getDatabase(),
                       QStringLiteral("SELECT ID, Description FROM tblInsuranceCodes "
                                      "ORDER BY Description"),
                       {}, Recordset::Access::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            codes.emplace_back(rows.toInt(QStringLiteral("ID")),
                               nameOf(rows.text(QStringLiteral("Description"))));
    } catch (const DbException& failure) {
        if (reason)
            *reason = QStringLiteral("The insurance coverages could not be read: ") +
                      failure.description();
        return false;
    }
    for (const QString& word :
         {QStringLiteral("None"), QStringLiteral("Liab"), QStringLiteral("Full")})
        for (const auto& [id, name] : codes)
            if (name.contains(word)) {
                auto pair = QSharedPointer<fuvClsDataPair>::create();
                pair->setKey(id);
                pair->setValue(name);
                m_entries.Append(pair);
            }
    return true;
}
