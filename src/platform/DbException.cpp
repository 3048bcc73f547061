#include "platform/DbException.h"

DbException::DbException(int number, const QString& description, const QString& statement)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description),
      m_statement(statement)
{}

QString DbException::message() const
{
    if (m_statement.isEmpty())
        return m_description;
    return m_description + QStringLiteral(" [") + m_statement + QStringLiteral("]");
}

QString DbException::databaseBusyText()
{
    return QStringLiteral("The database is in use by another workstation; try again.");
}

QString DbException::fieldTooSmallText()
{
    return QStringLiteral("The field is too small to accept the amount of data you attempted to "
                          "add. Try inserting or pasting less data.");
}
