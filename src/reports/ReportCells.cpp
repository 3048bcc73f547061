#include "reports/ReportCells.h"

#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "platform/GridSink.h"

#include <QLocale>

void ReportCells::appendRow(QStringList row)
{
    row.resize(m_perRow);
    m_cells.append(row);
}

void ReportCells::fillGrid(GridSink& grid) const
{
    for (int row = 0; row < rows(); ++row)
        grid.appendRow(m_cells.mid(row * m_perRow, m_perRow));
}

QString ReportText::shown() const
{
    return QString::fromUtf16(LanguageSwitch::isSpanish() ? spanish : english);
}

void ReportCells::writeHeadings(GridSink& grid, const ReportText* headings, int count)
{
    grid.setRowCount(0);
    grid.setColumnCount(count);
    grid.setRowCount(1);
    for (int column = 0; column < count; ++column)
        grid.setText(0, column, headings[column].shown());
}

QString ReportCells::separator()
{
    return TextForm::separator(128);
}

QString ReportCells::standard(double value)
{
    return QLocale().toString(value, 'f', 2);
}

QString ReportCells::toString(const QString& className, const QStringList& parameters) const
{
    QString text = className + separator();
    for (const QString& parameter : parameters)
        text += parameter + separator();
    text += ValueText::fromLong(count()) + separator();
    if (count() != 0)
        for (const QString& cell : m_cells)
            text += cell + separator();
    return text;
}

QStringList ReportCells::fromString(const QString& text, int parameterCount)
{
    const QStringList fields = TextForm::split(text, separator());
    QStringList parameters;
    for (int index = 1; index <= parameterCount; ++index)
        parameters.append(TextForm::field(fields, index));
    const qint32 count = ValueText::toLong(TextForm::field(fields, parameterCount + 1));
    QStringList cells;
    if (count > 0) {
        const int first = parameterCount + 2;
        if (fields.size() < first + count + 1)
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("The text holds fewer cells than its count"));
        cells = fields.mid(first, count + 1);
        if (cells.size() % m_perRow != 0)
            throw RaisedError(RaisedError::InvalidArgument,
                              QStringLiteral("The text holds a part of a row"));
    }
    m_cells = cells;
    return parameters;
}
