#pragma once

#include <QDate>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <memory>

class ComboSink;
class DbConnection;
class GridSink;
class QDomElement;
class Recordset;
class qevClsColorList;
class qevClsCompany;
class qevClsEmployee;
class qevClsErrorMsgs;
class qevClsPerson;
class qevClsTitle;
class qevClsVehicleFeatures;

// One car during one stay in the dealership's inventory: the vehicle's
// tblCar row (one per VIN, kept for good) joined with the stay's tblDeal row
// (one per stock number). The record owns the person and the companies it
// was bought from, the buying employee, its colours, features and current
// title entry.
class qevClsCar : public QObject {
    Q_OBJECT

public:
    explicit qevClsCar(QObject* parent = nullptr);
    ~qevClsCar() override;

    double SurchargeRate = 0;

    // The make and model pair a car is stored under when its make and model
    // name no listed pair.
    static constexpr qint64 unlistedMakeModel = 399;

    // The owned parts are made on first use. A setter hands the car an
    // object to share (a chooser's company, say); an empty one is ignored.
    qevClsPerson& IndividualSource() const;
    void setIndividualSource(std::shared_ptr<qevClsPerson> person);
    qevClsCompany& auctionSource() const;
    void setAuctionSource(std::shared_ptr<qevClsCompany> company);
    qevClsCompany& DealerSource() const;
    void setDealerSource(std::shared_ptr<qevClsCompany> company);
    qevClsColorList& color() const;
    QSharedPointer<qevClsColorList> colorList() const;
    void setColor(const QSharedPointer<qevClsColorList>& colors);
    qevClsTitle& Title() const;
    void setTitle(std::shared_ptr<qevClsTitle> title);
    qevClsVehicleFeatures& Features() const;
    void setFeatures(std::shared_ptr<qevClsVehicleFeatures> features);
    qevClsEmployee& boughtBy() const;
    void setBoughtBy(std::shared_ptr<qevClsEmployee> employee);
    // The parts as made so far, null for one never asked for (it would be
    // made blank): a list showing thousands of cars reads them without
    // making a blank part for each.
    const qevClsPerson* individualSourceIfMade() const { return m_individualSource.get(); }
    const qevClsCompany* auctionSourceIfMade() const { return m_auctionSource.get(); }
    const qevClsCompany* dealerSourceIfMade() const { return m_dealerSource.get(); }
    const qevClsTitle* titleIfMade() const { return m_title.get(); }
    const qevClsEmployee* boughtByIfMade() const { return m_boughtBy.get(); }

    // Short forms of the parties' keys; they read and write the owned objects.
    qint64 individualSourceId() const;
    void setIndividualSourceId(qint64 id);
    const QString& individualSourceSSN() const;
    void setIndividualSourceSSN(const QString& ssn);
    qint64 auctionSourceId() const;
    void setAuctionSourceId(qint64 id);
    qint64 dealerSourceId() const;
    void setDealerSourceId(qint64 id);
    qint64 boughtById() const;
    void setBoughtById(qint64 id);
    const QString& boughtByDisplay() const;
    void setBoughtByDisplay(const QString& loginName);

    double acv() const { return m_acv; }
    void setAcv(double value) { m_acv = value; }
    // False while the record has no stock number, whatever was set.
    bool isSold() const { return m_stocknum != -1 && m_isSold; }
    void setIsSold(bool sold) { m_isSold = sold; }
    const QString& StockId() const { return m_stockId; }
    void setStockId(const QString& id) { m_stockId = id; }
    qint64 modelid() const { return m_modelid; }
    void setModelid(qint64 id) { m_modelid = id; }
    bool chargeInvTax() const { return m_chargeInvTax; }
    // Raises chargeInvTaxChange on every assignment, also of the same value.
    void setChargeInvTax(bool charge);
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    // The owned title follows the flag.
    void setClientInfoOnly(bool value);
    qint64 makeid() const { return m_makeid; }
    void setMakeid(qint64 id) { m_makeid = id; }
    bool LoadColor() const { return m_loadColor; }
    void setLoadColor(bool value) { m_loadColor = value; }
    bool loadDealerSource() const { return m_loadDealerSource; }
    void setLoadDealerSource(bool value) { m_loadDealerSource = value; }
    bool loadIndividualSource() const { return m_loadIndividualSource; }
    void setLoadIndividualSource(bool value) { m_loadIndividualSource = value; }
    bool LoadAuctionSource() const { return m_loadAuctionSource; }
    void setLoadAuctionSource(bool value) { m_loadAuctionSource = value; }
    qint64 bodyid() const { return m_bodyid; }
    void setBodyid(qint64 id) { m_bodyid = id; }
    qint64 makemodelid() const { return m_makemodelid; }
    void setMakemodelid(qint64 id) { m_makemodelid = id; }
    const QString& location() const { return m_location; }
    void setLocation(const QString& id) { m_location = id; }
    const QDate& buyDate() const { return m_buyDate; }
    void setBuyDate(const QDate& date) { m_buyDate = date; }
    const QString& body() const { return m_body; }
    void setBody(const QString& name) { m_body = name; }
    const QString& Model() const { return m_model; }
    void setModel(const QString& name) { m_model = name; }
    const QString& Make() const { return m_make; }
    void setMake(const QString& name) { m_make = name; }
    double BuyAmount() const { return m_buyAmount; }
    void setBuyAmount(double amount) { m_buyAmount = amount; }
    // The purchase cost in the coded form shown on screens.
    QString CodedBuyAmount() const;
    const QDate& InspectionExpirationDate() const { return m_inspectionExpiration; }
    void setInspectionExpirationDate(const QDate& date) { m_inspectionExpiration = date; }
    const QDate& PlateExirationDate() const { return m_plateExpiration; }
    void setPlateExirationDate(const QDate& date) { m_plateExpiration = date; }
    const QString& LicensePlateNumber() const { return m_licensePlateNumber; }
    void setLicensePlateNumber(const QString& plate) { m_licensePlateNumber = plate; }
    qint64 Mileage() const { return m_mileage; }
    void setMileage(qint64 miles) { m_mileage = miles; }
    qint16 Year() const { return m_year; }
    // A two-digit year is completed: 50 to 99 into the 1900s, the rest into the 2000s.
    void setYear(qint16 year);
    qint64 stocknum() const { return m_stocknum; }
    void setStocknum(qint64 stockNumber) { m_stocknum = stockNumber; }
    const QString& Vin() const { return m_vin; }
    void setVin(const QString& vin) { m_vin = vin; }

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    bool verifyClass(bool vinRequired, qevClsErrorMsgs& errors, bool buyerRequired) const;
    // Stock number, VIN, year, make, model and location from the grid's
    // current row.
    void fromGrid(const GridSink& grid);
    void fromStock(qint64 stockNumber);
    QString xlCarInfo() const;
    QString carInfo() const;

    // Takes the car into inventory under a new stock number, or rewrites a
    // stored car when a deal is edited (edit flag). All rows are written in
    // one transaction: a refused or failed save leaves the database as it was.
    bool addToDB(qevClsErrorMsgs& errors, bool edit, const QString& previousVin);
    QString getCarModel(qint64 makeModelId) const;
    bool ChangeLocation(const QString& newLocation, qevClsErrorMsgs& errors);
    // Ends a stay that never became a sale. Refused while the stay holds
    // customer deposits.
    bool removeFromDB(qevClsErrorMsgs& errors);

    bool addMaketodb(qevClsErrorMsgs& errors);
    bool addModeltodb(qevClsErrorMsgs& errors);
    bool addMakeModelCombo(qevClsErrorMsgs& errors);
    bool addbodytoDB(qevClsErrorMsgs& errors);
    static void fillBodyCombo(ComboSink& combo);
    static void fillModelCombo(ComboSink& combo);
    static void fillMakeCombo(ComboSink& combo);
    void fillModelComboFromMake(ComboSink& combo) const;

    qint64 prevStock() const;
    void copy(const qevClsCar& other);

signals:
    void chargeInvTaxChange();

private:
    bool saveOnce(qevClsErrorMsgs& errors, bool edit, const QString& previousVin);
    bool stayRefusals(qevClsErrorMsgs& errors);
    // pair: the make and model's id (makeModelIdOf).
    bool saveCarRow(qevClsErrorMsgs& errors, const QString& previousVin, qint64 pair);
    bool saveDealRow(qevClsErrorMsgs& errors, bool edit);
    void writeDealColumns(Recordset& row, bool edit);
    void loadStay(const Recordset& row);
    // Fills the sources from the columns of the stay's load (prefixed
    // auc_, dlr_ and ind_), each as its load flag says.
    void loadSources(const Recordset& row);

    // Look-ups by VIN, stock number or name; each opens the database itself.
    // The make and model pair of the names (the current pair's make or model
    // for an empty name), or the catch-all pair.
    qint64 makeModelIdOf(const QString& makeName, const QString& modelName) const;
    // By name, or the current pair's for the empty text; -1 when none.
    qint64 makeIdOf(const QString& makeName) const;
    qint64 modelIdOf(const QString& modelName) const;
    // The statements of those two, which the pair's look-up runs inside its
    // own.
    struct IdLookup {
        QString statement;
        QVariantList values;
    };
    IdLookup makeIdLookup(const QString& makeName) const;
    IdLookup modelIdLookup(const QString& modelName) const;
    // By name, or the VIN's for the empty text; -1 when none.
    qint16 bodyIdOf(const QString& bodyName) const;
    // The VIN's (id -1; empty when none) or the given row's ("N/A" or
    // "unknown" when none).
    QString bodyOfVin(qint64 bodyId) const;
    QString makeOfVin(qint64 makeModelId) const;
    qint64 carIdOfVin() const;
    QString yearOfVin() const;
    QString featuresTextOfVin() const;
    bool inventoryRowOfVin() const;
    bool locationRow() const;
    bool makeModelRow() const;
    // The stay's columns by stock number; 0, empty or 1/1/1900 when none.
    qint64 dealerSourceId(qint64 stockNumber) const;
    qint64 auctionSourceId(qint64 stockNumber) const;
    qint64 individualSourceId(qint64 stockNumber) const;
    QDate buyDateOf(qint64 stockNumber) const;
    double buyAmountOf(qint64 stockNumber) const;
    QDate plateExpirationOf(qint64 stockNumber) const;
    QDate inspectionExpirationOf(qint64 stockNumber) const;
    qint32 mileageOf(qint64 stockNumber) const;
    QString plateNumberOf(qint64 stockNumber) const;
    QString vinOfStock(qint64 stockNumber) const;
    QVariant locationOfStock(qint64 stockNumber) const;
    bool carRowOfVin(const QString& vin) const;
    qint64 inventoryStockOfVin() const;
    qint64 maxStockOfVin(const QString& vin) const;
    // What a new stay of the VIN is refused for, asked in one statement: the
    // stay it has in stock (-1 when none), and its VIN when one of its deals
    // is an account not closed (a null text when none).
    struct StayFacts {
        qint64 inStock = -1;
        QString activeVin;
    };
    StayFacts stayFacts() const;

    double m_acv = 0;
    bool m_isSold = false;
    QString m_stockId;
    qint64 m_modelid = -1;
    bool m_chargeInvTax = true;
    bool m_clientInfoOnly = false;
    qint64 m_makeid = -1;
    bool m_loadColor = true;
    bool m_loadDealerSource = true;
    bool m_loadIndividualSource = true;
    bool m_loadAuctionSource = true;
    qint64 m_bodyid = -1;
    qint64 m_makemodelid = 0;
    QString m_location;
    QDate m_buyDate;
    QString m_body;
    QString m_model;
    QString m_make;
    double m_buyAmount = 0;
    QDate m_inspectionExpiration;
    QDate m_plateExpiration;
    QString m_licensePlateNumber;
    qint64 m_mileage = 0;
    qint16 m_year = 0;
    qint64 m_stocknum = -1;
    // The stay in stock that refused the last save, else -1.
    qint64 m_refusedStock = -1;
    QString m_vin;

    mutable std::shared_ptr<qevClsPerson> m_individualSource;
    mutable std::shared_ptr<qevClsCompany> m_auctionSource;
    mutable std::shared_ptr<qevClsCompany> m_dealerSource;
    mutable std::shared_ptr<qevClsEmployee> m_boughtBy;
    mutable QSharedPointer<qevClsColorList> m_color;
    mutable std::shared_ptr<qevClsTitle> m_title;
    mutable std::shared_ptr<qevClsVehicleFeatures> m_features;
};
