#pragma once

#include <QString>

class Recordset;

// Texts of a sale row read from Main, shared by the sales reports.
namespace SaleRowText {

// The columns of Main that buyerName reads, aliased for it.
QString buyerColumns();
// A company (no SSN) by its name, anyone else as "Last, First".
QString buyerName(const Recordset& row);
// The sell day as the program's short date; empty when missing.
QString date(const Recordset& row, const QString& column);

} // namespace SaleRowText
