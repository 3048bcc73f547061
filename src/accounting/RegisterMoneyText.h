#pragma once

#include <QString>

// An amount as the register's lists show it: "$#,##0.00", "-$5.00".
namespace RegisterMoneyText {
QString of(double amount);
}
