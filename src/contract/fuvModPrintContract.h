#pragma once

#include "contract/fuvClsContractPrinters.h"

#include <QString>

class fuvClsContract;
class fuvClsContractFormPainter;
class fuvClsPrintSurface;

// The retail installment contract on legal paper: the front with the data
// over the drawn form, and the back. Data-only printing (printer type other
// than 0) leaves the form out for pre-printed paper.
namespace fuvModPrintContract {

// Offsets in inches move the form and every field together. printerName
// names the printer for the once-per-printer "Printer Error" message; paper
// is what the printer answered when given legal paper: a refusal is told
// like any failing step and the form is left out.
void printContractPage(fuvClsPrintSurface* surface, const fuvClsContract* contract, bool sample,
                       int printerType, double xOffsetInches, double yOffsetInches,
                       fuvClsContractFormPainter& form, const QString& printerName,
                       const fuvClsContractPrinters::Answer& paper = {});
void printContractBack(fuvClsPrintSurface* surface, int printerType,
                       fuvClsContractFormPainter& form, const QString& printerName,
                       const fuvClsContractPrinters::Answer& paper = {});

// The fields of the front page, offsets in twips.
void printContractData(fuvClsPrintSurface& surface, const fuvClsContract& contract, double left,
                       double top, bool sample);
void printItemization(fuvClsPrintSurface& surface, const fuvClsContract& contract);

// The texts the front page builds from the contract.
QString buyerNameLine(const fuvClsContract& contract);
QString paymentDatesText(const fuvClsContract& contract);
QString payoffRecipients(double payoff, double cashToBuyer);

// Forgets the printer of the last reported error (a new session, tests).
void resetLastErrorPrinter();

} // namespace fuvModPrintContract
