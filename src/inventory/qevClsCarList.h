#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class GridSink;
class QDomElement;
class qevClsCar;
class qevClsColorList;

// The cars a car search finds: set the search properties, call fillList and
// read the found cars (VIN, year, make, model, body and colours only).
class qevClsCarList {
public:
    using Item = QSharedPointer<qevClsCar>;

    qevClsCarList();
    ~qevClsCarList();

    const QString& StockId() const { return m_stockId; }
    void setStockId(const QString& id) { m_stockId = id; }
    bool inINV() const { return m_inINV; }
    void setInINV(bool value) { m_inINV = value; }
    const QString& body() const { return m_body; }
    void setBody(const QString& name) { m_body = name; }
    const QString& color() const { return m_color; }
    void setColor(const QString& name) { m_color = name; }
    const QString& Model() const { return m_model; }
    void setModel(const QString& name) { m_model = name; }
    const QString& Make() const { return m_make; }
    void setMake(const QString& name) { m_make = name; }
    qint16 Year() const { return m_year; }
    void setYear(qint16 year) { m_year = year; }
    const QString& Vin() const { return m_vin; }
    void setVin(const QString& ending) { m_vin = ending; }

    void Clear();
    void addCar(const qevClsCar& car);
    Item Add(const QString& vin, qint16 year, const QString& make, const QString& model,
             const QString& body, const QSharedPointer<qevClsColorList>& colors);
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }

    // Runs the search and replaces the items.
    void fillList();
    // Shows the list in a six-column grid, the columns shares of the
    // grid's own width.
    void addToGrid(GridSink& grid) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<Item> m_items;
    QString m_vin;
    qint16 m_year = -1;
    QString m_make;
    QString m_model;
    QString m_color;
    QString m_body;
    bool m_inINV = false;
    QString m_stockId;
};
