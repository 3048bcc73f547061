#pragma once

#include "common/fuvClsDataPairList.h"

#include <QSharedPointer>

// The reference lists behind the trade-in page's boxes, read from the
// vehicle tables: makes, the models of one make, bodies, colours and features
// (without the "None" rows) and title types (the common ones first).
class fuvClsTradeInReference {
public:
    static QSharedPointer<fuvClsDataPairList> makes();
    static QSharedPointer<fuvClsDataPairList> models(const QString& makeName);
    static QSharedPointer<fuvClsDataPairList> bodies();
    static QSharedPointer<fuvClsDataPairList> colors();
    static QSharedPointer<fuvClsDataPairList> features();
    static QSharedPointer<fuvClsDataPairList> titles();
};
