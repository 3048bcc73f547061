#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsVehicleValueMemberList;

// The money history of a car (or of every car) across its stays.
class qevClsVehicleValueReport {
public:
    QString Vin;
    bool detailed = false;
    bool inINV = false;

    qevClsVehicleValueMemberList& list();
    void fill();

    QDomElement ExportElement(const QString& name);
    void ImportElement(const QDomElement& element);
    QString ToString();
    void FromString(const QString& text);

private:
    std::shared_ptr<qevClsVehicleValueMemberList> m_list;
};
