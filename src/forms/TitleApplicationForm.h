#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class ScannedFormBlank;
class ScannedFormPainter;
class qevClsDeal;
class qevClsDealer;

// The state's application for title and registration of a sale: the
// answers the deal does not hold (collected by the title information
// window), the selling location, the tax figures, and where each value is
// written on the form image.
class TitleApplicationForm {
public:
    struct Tax {
        double taxable = 0;
        double tax = 0;
        double penalty = 0;
        double due = 0;
    };

    TitleApplicationForm();
    ~TitleApplicationForm();
    TitleApplicationForm(const TitleApplicationForm&) = delete;
    TitleApplicationForm& operator=(const TitleApplicationForm&) = delete;

    static QString imageFile() { return QStringLiteral("u-130form.08.2016.bmp"); }
    static const ScannedFormBlank& blank();
    static constexpr int fontHeight = 30;

    qevClsDealer& dealer() const;
    // The selling location of the deal.
    void loadDealer(const qevClsDeal& deal);
    // A deal that still owes on its bill of sale, or a note, names the
    // selling location as lien holder, dated on the sale; else none is set.
    void setLienHolderFrom(const qevClsDeal& deal);
    // The exemption the deal itself gives; set when the deal is set, so a
    // reason chosen in the information window stays.
    void setExemptionFrom(const qevClsDeal& deal);
    // The odometer reading of a stored car that the deal in hand does not
    // carry (the deal the contract wizard hands over leaves the stored car's
    // mileage where it is): read from the stored car when the form is opened
    // for the deal, and drawn for that car only.
    void readStoredOdometer(const qevClsDeal& deal);

    // Taxable: the price less the trade-in credit and the fair market value
    // deduction, never below 0. No tax for a seller-financed deal that is
    // not retail. The 5% penalty wins over the 10%.
    Tax taxFigures(const qevClsDeal& deal, double rate) const;
    // Writes the fields; stores the amount due in TaxPlusPenalty.
    void draw(ScannedFormPainter& painter, const qevClsDeal& deal, double rate,
              const QStringList& colours);

    // The car sales tax rate of the current location; 0 without one.
    static double currentTaxRate();
    static QStringList coloursOf(const QString& vin);

    QString emptyWeight;
    QString CarryingCap;
    QString Tonnage;
    QString VehicleUnitNo;
    QString ApplicantCounty;
    QString RegistrantName;
    QString RegistrantAddress;
    QString RegistrantCityStZip;
    QString RegistrantCounty;
    QString PhysicalVehicleLocation;
    QString LienHolderName;
    QString LienHolderAddress;
    QString LienHolderCityStZip;
    QDate LienDate = QDate(1899, 12, 30);
    QString MotorVehicleRetailersNo;
    double Rebate = 0;
    double FairMktValDeduction = 0;
    bool LateTaxPEnalty5 = false;
    bool lateTaxPenalty10 = false;
    double TaxAlreadyPAid = 0;
    QString StateTaxPaidTo;
    double TaxPlusPenalty = 0;
    QString NewResPrevState;
    bool ChargeEmissionsFee25 = false;
    bool ChargeEmissionsFee10 = false;
    QString ExemptionReason;
    bool OdoExempt = false;

private:
    void drawVehicle(ScannedFormPainter& painter, const qevClsDeal& deal,
                     const QStringList& colours) const;
    void drawApplicant(ScannedFormPainter& painter, const qevClsDeal& deal) const;
    void drawParties(ScannedFormPainter& painter) const;
    void drawTradeIn(ScannedFormPainter& painter, const qevClsDeal& deal) const;
    void drawMoney(ScannedFormPainter& painter, const qevClsDeal& deal, const Tax& tax) const;
    bool exempt(const qevClsDeal& deal) const;
    qint64 odometerOf(const qevClsDeal& deal) const;

    mutable std::unique_ptr<qevClsDealer> m_dealer;
    qint64 m_storedOdometerStock = -1;
    qint64 m_storedOdometer = 0;
};
