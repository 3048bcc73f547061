#include "QueryRows.h"

#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

void QueryRows::addCar(const Car& car)
{
    addSale({.stock = car.stock, .sold = car.sold, .vin = car.vin, .buyer = car.buyer});
    const auto c = connection();
    c->execute(u"UPDATE tblDeal SET Old_System_ID = ? WHERE Stock_Number = ?"_s,
               {car.oldId.isEmpty() ? QString::number(car.stock) : car.oldId, car.stock});
    c->execute(u"DELETE FROM tblCar WHERE Vehicle_Identification_Number = ?"_s, {car.vin});
    c->execute(u"INSERT INTO tblCar (Vehicle_Identification_Number, Year_of_Vehicle) "
               "VALUES (?, ?)"_s,
               {car.vin, car.year});
}

void QueryRows::addStatus(qint64 stock, int code, const QDate& changed)
{
    connection()->execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, "
                          "Date_of_Status_Change, New_Status_Type) VALUES (?, ?, ?, ?)"_s,
                          {m_nextHistory++, stock, changed, code});
}

void QueryRows::addTitle(qint64 stock, int type, int transaction, const QDate& due)
{
    connection()->execute(u"INSERT INTO tblTitleProgress (ID, Stock_Number, Title_Type_ID, "
                          "Title_Transaction_ID, Date_to_be_Completed) VALUES (?, ?, ?, ?, ?)"_s,
                          {m_nextHistory++, stock, type, transaction, due});
}
