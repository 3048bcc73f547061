#include "common/RaisedError.h"

RaisedError::RaisedError(qint32 number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()), m_number(number), m_source(source),
      m_description(description)
{}
