#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class GridSink;
class QWidget;
class qevClsCompany;
class qevClsPerson;

// The windows the funds windows open to pick a party, a vehicle or one of
// several records. Each fills what was chosen and returns true, or returns
// false and leaves it as it was when the user closed it without a choice.
class FundsChoosers {
public:
    using GridFill = std::function<void(GridSink&)>;
    enum class CompanyKind { NewInvestor, Investor, Payee };

    virtual ~FundsChoosers() = default;
    // The customer window in select mode; allowNew lets a new customer be added.
    virtual bool choosePerson(QWidget* parent, bool allowNew, qevClsPerson& person) = 0;
    virtual bool chooseCompany(QWidget* parent, CompanyKind kind, qevClsCompany& company) = 0;
    // A vehicle found by its description: its stock number and the one-line
    // description of its car.
    virtual bool chooseVehicle(QWidget* parent, qint32& stockNumber, QString& description) = 0;
    // One of several records listed by the fill (headings in row 0, record n
    // in row n), the first row picked to begin with: its 1-based position,
    // 0 when none was chosen.
    virtual int chooseRow(QWidget* parent, const QString& caption, const GridFill& fill) = 0;
};
