#pragma once

#include <QString>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;

// One feature of the feature pick list (tblCarFeatures).
class qevClsVehicleFeature {
public:
    qevClsVehicleFeature() = default;
    qevClsVehicleFeature(const QString& feature, qint64 id) : m_feature(feature), m_id(id) {}

    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    const QString& Feature() const { return m_feature; }
    void setFeature(const QString& feature) { m_feature = feature; }

    bool verifyClass(qevClsErrorMsgs& errors) const;
    static void fillList(ComboSink& names, ComboSink& ids);
    static void fillFeatureCombo(ComboSink& combo);

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    bool addToDB(qevClsErrorMsgs& errors);

private:
    QString m_feature;
    qint64 m_id = -1;
};
