// The make, model and body pick lists and their add operations.

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "inventory/VehicleReferenceTable.h"
#include "inventory/qevClsCar.h"
#include "platform/ComboSink.h"
#include "platform/DbConnection.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const VehicleReferenceTable& makes()
{
    static const VehicleReferenceTable table(u"tblMakes"_s, u"Make_ID"_s, u"Make_Type"_s);
    return table;
}

const VehicleReferenceTable& models()
{
    static const VehicleReferenceTable table(u"tblModels"_s, u"ID"_s, u"Model"_s);
    return table;
}

const VehicleReferenceTable& bodies()
{
    static const VehicleReferenceTable table(u"tblBodys"_s, u"ID"_s, u"Body_Type"_s);
    return table;
}

} // namespace

bool qevClsCar::addMaketodb(qevClsErrorMsgs& errors)
{
    return makes().add(m_make, m_makeid, u"The make "_s + m_make + u" already exists."_s, errors);
}

bool qevClsCar::addModeltodb(qevClsErrorMsgs& errors)
{
    return models().add(m_model, m_modelid, u"The Model "_s + m_model + u" already exists."_s,
                        errors);
}

bool qevClsCar::addbodytoDB(qevClsErrorMsgs& errors)
{
    return bodies().add(m_body, m_bodyid, u"The body "_s + m_body + u" already exists."_s, errors);
}

bool qevClsCar::addMakeModelCombo(qevClsErrorMsgs& errors)
{
    const QString refusal =
        u"The make/Model combo "_s + m_make + u", "_s + m_model + u" already exists."_s;
    // Failures of the database itself are not caught: they are the caller's
    // to report.
    TransactionScope tx;
    qint64 pairId = -1;
    {
        Recordset matches(tx.connection(),
                          u"SELECT ID FROM tblMakeModel "
                          u"WHERE (Model_ID = ? AND Make_ID = ?) OR ID = ?"_s,
                          {m_modelid, m_makeid, m_makemodelid});
        if (matches.eof()) {
            pairId = NextId::of(*tx.connection(), u"tblMakeModel"_s, u"ID"_s);
        } else {
            pairId = matches.toLong(u"ID"_s);
            matches.moveNext();
            if (!matches.eof()) {
                errors.Add(refusal);
                return false;
            }
        }
    }
    Recordset row(tx.connection(), u"SELECT ID, Make_ID, Model_ID FROM tblMakeModel WHERE ID = ?"_s,
                  {pairId});
    if (row.eof()) {
        row.addNew();
        row.setValue(u"ID"_s, pairId);
    } else {
        row.edit();
    }
    row.setValue(u"Make_ID"_s, m_makeid);
    row.setValue(u"Model_ID"_s, m_modelid);
    row.update();
    tx.commit();
    m_makemodelid = pairId;
    return true;
}

void qevClsCar::fillBodyCombo(ComboSink& combo)
{
    bodies().fill(combo, true);
}

void qevClsCar::fillModelCombo(ComboSink& combo)
{
    models().fill(combo, true);
}

void qevClsCar::fillMakeCombo(ComboSink& combo)
{
    makes().fill(combo, true);
}

void qevClsCar::fillModelComboFromMake(ComboSink& combo) const
{
    combo.clear();
    Recordset rows(Module1::getDatabase(),
                   u"SELECT mo.Model, mm.Model_ID FROM tblMakeModel mm "
                   u"JOIN tblMakes mk ON mk.Make_ID = mm.Make_ID "
                   u"JOIN tblModels mo ON mo.ID = mm.Model_ID "
                   u"WHERE mk.Make_Type ILIKE ?"_s +
                       LikePattern::escapeClause() + u" ORDER BY lower(mo.Model), mo.Model"_s,
                   {LikePattern::fromWildcards(m_make)});
    for (; !rows.eof(); rows.moveNext())
        combo.addItem(rows.text(u"Model"_s), rows.toLong(u"Model_ID"_s));
}
