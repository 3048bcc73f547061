#include "CreditBook.h"

#include "platform/DbConnection.h"

using namespace Qt::Literals::StringLiterals;

void CreditBook::SetUp()
{
    FiguresTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void CreditBook::TearDown()
{
    QLocale::setDefault(m_locale);
}

void CreditBook::addAccount(const Account& account)
{
    Deal deal;
    deal.stock = account.stock;
    deal.sold = account.sold;
    deal.location = account.location;
    deal.vin = u"VIN%1"_s.arg(account.stock);
    deal.closed = account.closed;
    addDeal(deal);
    const auto c = connection();
    const auto text = [](const QString& value) {
        return value.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(value);
    };
    c->execute(u"INSERT INTO tblPerson (ID, Last_Name, First_Name, Social_Security_Number, "
               "Street_Address, City, State, Zip_Code) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {1000 + account.stock, text(account.last), text(account.first), text(account.ssn),
                u"1 Main St"_s, u"Austin"_s, u"TX"_s, u"78701"_s});
    c->execute(u"UPDATE tblDeal SET Buyer_1 = ? WHERE Stock_Number = ?"_s,
               {1000 + account.stock, account.stock});
    if (!account.last2.isEmpty()) {
        c->execute(
            u"INSERT INTO tblPerson (ID, Last_Name, First_Name, Social_Security_Number) "
            "VALUES (?, ?, ?, ?)"_s,
            {2000 + account.stock, text(account.last2), text(account.first2), text(account.ssn2)});
        c->execute(u"UPDATE tblDeal SET Buyer_2 = ? WHERE Stock_Number = ?"_s,
                   {2000 + account.stock, account.stock});
    }
    // Every term a sale stores: an untaxed note without interest, its
    // installment the same with and without tax, due a month after the sale.
    c->execute(u"INSERT INTO tblNote (Stock_Number, Frequency_ID, Contracted_Number_of_Payments, "
               "Car_Payment_Plus_Tax_Payment, Car_Payment_Due_Amount, First_Payment_Date, "
               "Initial_Principal, Annual_Percentage_Rate_of_Interest, "
               "Annual_Percentage_Rate_of_Interest_Plus_Tax, Add_On_Interest_Percentage_Rate) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {account.stock, account.frequencyId, account.contracted, account.payment,
                account.payment, account.sold.addMonths(1), account.payment * account.contracted,
                0.0, 0.0, 0.0});
    c->execute(u"INSERT INTO tblStatusChange (Status_ID, Stock_Number, Date_of_Status_Change, "
               "New_Status_Type) VALUES (?, ?, ?, ?)"_s,
               {int(account.stock), account.stock,
                account.statusDate.isValid() ? account.statusDate : account.sold, account.status});
}

void CreditBook::addSchedule(const Account& account, const QList<QDate>& paid, int installments)
{
    const double total = account.payment * installments;
    addNoteRow(account.stock, {.number = 0,
                               .due = account.sold,
                               .paid = account.sold,
                               .pmtAmt = account.payment,
                               .principal = total * 0.8,
                               .totalTax = total * 0.05,
                               .intTaxCar = total});
    double balance = total;
    for (int i = 0; i < installments; ++i) {
        const bool isPaid = i < paid.size() && paid.at(i).isValid();
        if (isPaid)
            balance -= account.payment;
        addNoteRow(account.stock, {.number = double(i + 1),
                                   .due = account.sold.addMonths(i + 1),
                                   .paid = isPaid ? paid.at(i) : QDate(),
                                   .pmtAmt = isPaid ? QVariant(account.payment) : QVariant(),
                                   .intTaxCar = isPaid ? QVariant(balance) : QVariant()});
    }
}
