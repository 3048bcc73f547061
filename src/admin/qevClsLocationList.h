#pragma once

#include "common/RecordList.h"

#include <QList>
#include <memory>

class qevClsDealer;

// Every selling location of the dealership with its county, jurisdiction
// and rates, the placeholder location "NA" left out.
class qevClsLocationList : public RecordList<qevClsDealer> {
public:
    void fillList();
};
