#pragma once

#include <QString>

class qevClsDealer;

// The selling location a form names, read again each time the form is
// drawn. The drawing comes back with every activation and print, so a
// location the database cannot give is not put to the user each time:
// the dealer keeps what was read before (the empty texts of a new one),
// and the form is drawn with it.
namespace FormDealerLoad {

void reload(qevClsDealer& dealer, const QString& locationId);

} // namespace FormDealerLoad
