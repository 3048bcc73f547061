#pragma once

class fuvClsDataPairList;
class qevClsErrorMsgs;

// Stores a list of edited makes back into tblMakes: new makes get the next
// ids, names already used by another make are refused.
class qevClsDBUpdater {
public:
    // True when at least one make was stored. Every stored make is appended
    // to the stored list; new pairs of the list receive their ids.
    bool addMakes(fuvClsDataPairList& makes, qevClsErrorMsgs& errors,
                  fuvClsDataPairList& stored) const;
};
