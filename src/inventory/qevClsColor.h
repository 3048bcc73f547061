#pragma once

#include <QString>

class ComboSink;
class QDomElement;
class qevClsErrorMsgs;

// One colour of the colour pick list (tblCarColors).
class qevClsColor {
public:
    qevClsColor() = default;
    qevClsColor(const QString& color, qint64 id) : m_color(color), m_id(id) {}

    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }
    const QString& color() const { return m_color; }
    void setColor(const QString& color) { m_color = color; }

    bool verifyClass(qevClsErrorMsgs& errors) const;
    static void fillColorCombo(ComboSink& combo);
    static void fillColorList(ComboSink& names, ComboSink& ids);
    // Adds the colour, renames the row of id, or takes over the id of the row
    // that holds the name already.
    bool addToDB(qevClsErrorMsgs& errors);

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    QString m_color;
    qint64 m_id = -1;
};
