#pragma once

#include "reports/NoteMonthFigures.h"

// The month figures of a report as its properties, each read and written
// as it stands (setting one changes nothing else). A report that holds its
// figures as a NoteMonthFigures and gives them through figures() takes them
// by deriving from this with itself as Report.
template <typename Report>
class NoteMonthFigureProperties {
public:
    double CarPrincBalClosed() const { return self().figures().CarPrincBalClosed; }
    void setCarPrincBalClosed(double value) { self().figures().CarPrincBalClosed = value; }
    double IntBalClosed() const { return self().figures().IntBalClosed; }
    void setIntBalClosed(double value) { self().figures().IntBalClosed = value; }
    double MiscBalClosed() const { return self().figures().MiscBalClosed; }
    void setMiscBalClosed(double value) { self().figures().MiscBalClosed = value; }
    double LateFeeClosed() const { return self().figures().LateFeeClosed; }
    void setLateFeeClosed(double value) { self().figures().LateFeeClosed = value; }
    double ItemPrincBalClosed() const { return self().figures().ItemPrincBalClosed; }
    void setItemPrincBalClosed(double value) { self().figures().ItemPrincBalClosed = value; }
    double TaxClosed() const { return self().figures().TaxClosed; }
    void setTaxClosed(double value) { self().figures().TaxClosed = value; }
    double NoteClosed() const { return self().figures().NoteClosed; }
    void setNoteClosed(double value) { self().figures().NoteClosed = value; }
    double ShortIntClosed() const { return self().figures().ShortIntClosed; }
    void setShortIntClosed(double value) { self().figures().ShortIntClosed = value; }
    double ShortIntBalA() const { return self().figures().ShortIntBalA; }
    void setShortIntBalA(double value) { self().figures().ShortIntBalA = value; }
    double ShortIntBalS() const { return self().figures().ShortIntBalS; }
    void setShortIntBalS(double value) { self().figures().ShortIntBalS = value; }
    double ShortIntBalZ() const { return self().figures().ShortIntBalZ; }
    void setShortIntBalZ(double value) { self().figures().ShortIntBalZ = value; }
    double ShortIntPmt() const { return self().figures().ShortIntPmt; }
    void setShortIntPmt(double value) { self().figures().ShortIntPmt = value; }
    double IntBalA() const { return self().figures().IntBalA; }
    void setIntBalA(double value) { self().figures().IntBalA = value; }
    double IntBalS() const { return self().figures().IntBalS; }
    void setIntBalS(double value) { self().figures().IntBalS = value; }
    double IntBalZ() const { return self().figures().IntBalZ; }
    void setIntBalZ(double value) { self().figures().IntBalZ = value; }
    double IntPmt() const { return self().figures().IntPmt; }
    void setIntPmt(double value) { self().figures().IntPmt = value; }
    double CarPrincBalA() const { return self().figures().CarPrincBalA; }
    void setCarPrincBalA(double value) { self().figures().CarPrincBalA = value; }
    double CarPrincBalS() const { return self().figures().CarPrincBalS; }
    void setCarPrincBalS(double value) { self().figures().CarPrincBalS = value; }
    double CarPrincBalZ() const { return self().figures().CarPrincBalZ; }
    void setCarPrincBalZ(double value) { self().figures().CarPrincBalZ = value; }
    double CarPrincPmt() const { return self().figures().CarPrincPmt; }
    void setCarPrincPmt(double value) { self().figures().CarPrincPmt = value; }
    double ItemPrincBalA() const { return self().figures().ItemPrincBalA; }
    void setItemPrincBalA(double value) { self().figures().ItemPrincBalA = value; }
    double ItemPrincBalS() const { return self().figures().ItemPrincBalS; }
    void setItemPrincBalS(double value) { self().figures().ItemPrincBalS = value; }
    double ItemPrincBalZ() const { return self().figures().ItemPrincBalZ; }
    void setItemPrincBalZ(double value) { self().figures().ItemPrincBalZ = value; }
    double ItemPrincPmt() const { return self().figures().ItemPrincPmt; }
    void setItemPrincPmt(double value) { self().figures().ItemPrincPmt = value; }
    double TaxBalA() const { return self().figures().TaxBalA; }
    void setTaxBalA(double value) { self().figures().TaxBalA = value; }
    double TaxBalS() const { return self().figures().TaxBalS; }
    void setTaxBalS(double value) { self().figures().TaxBalS = value; }
    double TaxBalZ() const { return self().figures().TaxBalZ; }
    void setTaxBalZ(double value) { self().figures().TaxBalZ = value; }
    double TaxPmt() const { return self().figures().TaxPmt; }
    void setTaxPmt(double value) { self().figures().TaxPmt = value; }
    double MiscBalA() const { return self().figures().MiscBalA; }
    void setMiscBalA(double value) { self().figures().MiscBalA = value; }
    double MiscBalS() const { return self().figures().MiscBalS; }
    void setMiscBalS(double value) { self().figures().MiscBalS = value; }
    double MiscBalZ() const { return self().figures().MiscBalZ; }
    void setMiscBalZ(double value) { self().figures().MiscBalZ = value; }
    double MiscPmt() const { return self().figures().MiscPmt; }
    void setMiscPmt(double value) { self().figures().MiscPmt = value; }
    double NoteBalA() const { return self().figures().NoteBalA; }
    void setNoteBalA(double value) { self().figures().NoteBalA = value; }
    double NoteBalS() const { return self().figures().NoteBalS; }
    void setNoteBalS(double value) { self().figures().NoteBalS = value; }
    double NoteBalZ() const { return self().figures().NoteBalZ; }
    void setNoteBalZ(double value) { self().figures().NoteBalZ = value; }
    double NotePmt() const { return self().figures().NotePmt; }
    void setNotePmt(double value) { self().figures().NotePmt = value; }
    double LateFeeBalA() const { return self().figures().LateFeeBalA; }
    void setLateFeeBalA(double value) { self().figures().LateFeeBalA = value; }
    double LateFeeBalS() const { return self().figures().LateFeeBalS; }
    void setLateFeeBalS(double value) { self().figures().LateFeeBalS = value; }
    double LateFeeBalZ() const { return self().figures().LateFeeBalZ; }
    void setLateFeeBalZ(double value) { self().figures().LateFeeBalZ = value; }
    double LateFeePmt() const { return self().figures().LateFeePmt; }
    void setLateFeePmt(double value) { self().figures().LateFeePmt = value; }
    double RTvsIdealBalA() const { return self().figures().RTvsIdealBalA; }
    void setRTvsIdealBalA(double value) { self().figures().RTvsIdealBalA = value; }
    double RTvsIdealBalS() const { return self().figures().RTvsIdealBalS; }
    void setRTvsIdealBalS(double value) { self().figures().RTvsIdealBalS = value; }
    double RTvsIdealBalZ() const { return self().figures().RTvsIdealBalZ; }
    void setRTvsIdealBalZ(double value) { self().figures().RTvsIdealBalZ = value; }
    double CarPrincDown() const { return self().figures().CarPrincDown; }
    void setCarPrincDown(double value) { self().figures().CarPrincDown = value; }
    double ItemPrincDown() const { return self().figures().ItemPrincDown; }
    void setItemPrincDown(double value) { self().figures().ItemPrincDown = value; }
    double TaxDown() const { return self().figures().TaxDown; }
    void setTaxDown(double value) { self().figures().TaxDown = value; }
    double CarPrincDDP() const { return self().figures().CarPrincDDP; }
    void setCarPrincDDP(double value) { self().figures().CarPrincDDP = value; }
    double ItemPrincDDP() const { return self().figures().ItemPrincDDP; }
    void setItemPrincDDP(double value) { self().figures().ItemPrincDDP = value; }
    double TaxDDP() const { return self().figures().TaxDDP; }
    void setTaxDDP(double value) { self().figures().TaxDDP = value; }

private:
    const Report& self() const { return static_cast<const Report&>(*this); }
    Report& self() { return static_cast<Report&>(*this); }
};
