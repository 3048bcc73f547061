#pragma once

#include "common/fuvClsDataPair.h"
#include "common/fuvClsDataPairList.h"

#include <QDate>
class QDomElement;
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <optional>

// A vehicle named on a contract: the car sold or a trade-in. A model year
// outside 1900 to next year and a plate with other characters than A-Z, 0-9
// and blanks are refused; the VIN is kept upper-cased whatever it holds.
class fuvClsVehicle : public QObject {
    Q_OBJECT
public:
    explicit fuvClsVehicle(QObject* parent = nullptr);
    ~fuvClsVehicle() override;

    QSharedPointer<fuvClsVehicle> copy() const;
    bool Valid() const;

    QString StockId() const { return m_stockId; }
    void setStockId(const QString& id);
    qint32 StockNumber() const { return m_stockNumber; }
    void setStockNumber(qint32 number);
    qint16 Year() const { return m_year; }
    void setYear(int year);
    QSharedPointer<fuvClsDataPair> Make() const { return m_make; }
    void setMake(QSharedPointer<fuvClsDataPair> pair);
    QSharedPointer<fuvClsDataPair> Model() const { return m_model; }
    void setModel(QSharedPointer<fuvClsDataPair> pair);
    QSharedPointer<fuvClsDataPair> body() const { return m_body; }
    void setBody(QSharedPointer<fuvClsDataPair> pair);
    QSharedPointer<fuvClsDataPairList> Colors() const { return m_colors; }
    void setColors(QSharedPointer<fuvClsDataPairList> list);
    QSharedPointer<fuvClsDataPairList> Features() const { return m_features; }
    void setFeatures(QSharedPointer<fuvClsDataPairList> list);
    QString Plates() const { return m_plates; }
    void setPlates(const QString& text);
    QString Vin6() const;
    QString Vin() const { return m_vin; }
    void setVin(const QString& text);
    QSharedPointer<fuvClsDataPair> Title() const { return m_title; }
    void setTitle(QSharedPointer<fuvClsDataPair> pair);
    QString TitleRemarks() const { return m_titleRemarks; }
    void setTitleRemarks(const QString& text);
    QDate Registration() const { return m_registration; }
    void setRegistration(const QDate& date);
    QDate Inspection() const { return m_inspection; }
    void setInspection(const QDate& date);
    double Mileage() const { return m_mileage; }
    void setMileage(double mileage);
    bool SubsequentDeal() const { return m_subsequentDeal; }
    void setSubsequentDeal(bool subsequent);

    bool ValidYear(const std::optional<int>& year = std::nullopt) const;
    bool ValidMake(const std::optional<QString>& text = std::nullopt) const;
    bool ValidModel(const std::optional<QString>& text = std::nullopt) const;
    bool ValidBody(const std::optional<QString>& text = std::nullopt) const;
    bool ValidColors(const fuvClsDataPairList* list = nullptr) const;
    bool ValidPlates(const std::optional<QString>& text = std::nullopt) const;
    bool ValidVin(const std::optional<QString>& text = std::nullopt) const;
    bool ValidTitle(const std::optional<QString>& text = std::nullopt) const;

    // False when a pair or list element is missing or a date or number does
    // not read; what was read before stays.
    bool ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    QString m_stockId;
    qint32 m_stockNumber = -1;
    qint16 m_year;
    QSharedPointer<fuvClsDataPair> m_make;
    QSharedPointer<fuvClsDataPair> m_model;
    QSharedPointer<fuvClsDataPair> m_body;
    QSharedPointer<fuvClsDataPairList> m_colors;
    QSharedPointer<fuvClsDataPairList> m_features;
    QString m_plates;
    QString m_vin;
    QSharedPointer<fuvClsDataPair> m_title;
    QString m_titleRemarks;
    QDate m_registration;
    QDate m_inspection;
    double m_mileage = 0;
    bool m_subsequentDeal = false;
};
