#include "contract/fuvClsTradeInReference.h"

#include "common/fuvClsDataPair.h"
#include "common/fuvModString.h"
#include "contract/fuvClsTradeInKeys.h"
#include "db/fuvModDatabase.h"

namespace {

// The list's values in proper case, leaving out those that read "None".
QSharedPointer<fuvClsDataPairList>
tradeInReferenceProper(const QSharedPointer<fuvClsDataPairList>& read, bool dropNone)
{
    auto list = QSharedPointer<fuvClsDataPairList>::create();
    for (const auto& pair : read->NewEnum()) {
        QString text = pair->value().toString();
        const QString proper = fuvModString::properCase(text);
        if (dropNone && proper == QStringLiteral("None"))
            continue;
        list->Add(proper, qint16(pair->key()));
    }
    return list;
}

} // namespace

QSharedPointer<fuvClsDataPairList> fuvClsTradeInReference::makes()
{
    return tradeInReferenceProper(fuvModDatabase::getMakeList(), false);
}

QSharedPointer<fuvClsDataPairList> fuvClsTradeInReference::models(const QString& makeName)
{
    if (makeName.isEmpty())
        return QSharedPointer<fuvClsDataPairList>::create();
    return tradeInReferenceProper(fuvModDatabase::getModelList(makeName), false);
}

QSharedPointer<fuvClsDataPairList> fuvClsTradeInReference::bodies()
{
    return tradeInReferenceProper(fuvModDatabase::getBodyList(), false);
}

QSharedPointer<fuvClsDataPairList> fuvClsTradeInReference::colors()
{
    return tradeInReferenceProper(fuvModDatabase::getColorList(), true);
}

QSharedPointer<fuvClsDataPairList> fuvClsTradeInReference::features()
{
    return tradeInReferenceProper(fuvModDatabase::getFeatureList(), true);
}

QSharedPointer<fuvClsDataPairList> fuvClsTradeInReference::titles()
{
    const auto read = fuvModDatabase::loadPairList(
        QStringLiteral("SELECT Title_ID, Description FROM tblTitleTypes ORDER BY Title_ID"),
        QStringLiteral("Title_ID"), QStringLiteral("Description"));
    QList<fuvClsDataPairList::Item> pairs = read->NewEnum();
    fuvClsTradeInKeys::orderTitles(pairs);
    auto list = QSharedPointer<fuvClsDataPairList>::create();
    for (const auto& pair : pairs)
        list->Add(fuvClsTradeInKeys::titleText(pair->value().toString()), qint16(pair->key()));
    return list;
}
