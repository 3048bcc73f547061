#pragma once

class QDomElement;
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <optional>

// One telephone number, kept as typed; normally "(###) ###-####".
class fuvClsPhone : public QObject {
    Q_OBJECT
public:
    explicit fuvClsPhone(QObject* parent = nullptr) : QObject(parent) {}

    QSharedPointer<fuvClsPhone> copy() const;
    bool Valid() const { return ValidNumber(); }
    QString Number() const { return m_number; }
    void setNumber(const QString& text);
    bool ValidNumber(const std::optional<QString>& text = std::nullopt) const;

    void ImportElement(const QDomElement& element);
    QDomElement ExportElement(const QString& name) const;

signals:
    void Change();

private:
    QString m_number;
};
