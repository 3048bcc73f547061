#include "reports/QXVclsWhereCol.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"

WhereRec& QXVclsWhereCol::Add(const QString& key, const QString& WField, const QString& WComparison,
                              const QString& WDelim, const QString& WData, const QString& sKey)
{
    if (!sKey.isEmpty())
        for (const Term& term : m_terms)
            if (term.collectionKey.compare(sKey, Qt::CaseInsensitive) == 0)
                throw RaisedError(RaisedError::DuplicateKey,
                                  QStringLiteral("This key is already associated with an "
                                                 "element of this collection"));
    auto rec = std::make_unique<WhereRec>();
    rec->key = key;
    rec->setWField(WField);
    rec->setWComparison(WComparison);
    rec->setWDelim(WDelim);
    rec->setWData(WData);
    m_terms.push_back({sKey, std::move(rec)});
    return *m_terms.back().rec;
}

QList<WhereRec*> QXVclsWhereCol::NewEnum() const
{
    QList<WhereRec*> terms;
    terms.reserve(qsizetype(m_terms.size()));
    for (const Term& term : m_terms)
        terms.append(term.rec.get());
    return terms;
}

std::size_t QXVclsWhereCol::indexOf(const QVariant& indexOrKey) const
{
    if (indexOrKey.typeId() == QMetaType::QString) {
        const QString key = indexOrKey.toString();
        for (std::size_t i = 0; i < m_terms.size(); ++i)
            if (!key.isEmpty() && m_terms[i].collectionKey.compare(key, Qt::CaseInsensitive) == 0)
                return i;
    } else {
        const qint64 position = indexOrKey.toLongLong();
        if (position >= 1 && position <= qint64(m_terms.size()))
            return std::size_t(position - 1);
    }
    throw RaisedError(RaisedError::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"));
}

WhereRec& QXVclsWhereCol::item(const QVariant& indexOrKey) const
{
    return *m_terms.at(indexOf(indexOrKey)).rec;
}

void QXVclsWhereCol::Remove(const QVariant& indexOrKey)
{
    m_terms.erase(m_terms.begin() + qsizetype(indexOf(indexOrKey)));
}

QString QXVclsWhereCol::ToString() const
{
    const QString separator = TextForm::separator(kSeparatorCode);
    QString text;
    for (const Term& term : m_terms) {
        const WhereRec& rec = *term.rec;
        text += separator + rec.key + separator + rec.WComparison() + separator + rec.WData() +
                separator + rec.WField() + separator + rec.WDelim();
    }
    return text + separator + Combination;
}

void QXVclsWhereCol::FromString(const QString& text)
{
    const QString separator = TextForm::separator(kSeparatorCode);
    // A text from an older writer may lack the leading separator; its
    // pieces are read the same way.
    const QString body = text.startsWith(separator) ? text.mid(separator.size()) : text;
    const QStringList pieces = body.split(separator);
    QXVclsWhereCol read;
    qsizetype i = 0;
    for (; i + 1 < pieces.size(); i += 5) {
        if (i + 5 >= pieces.size())
            throw RaisedError(RaisedError::TypeMismatch, QStringLiteral("Type mismatch"));
        read.Add(pieces.at(i), pieces.at(i + 3), pieces.at(i + 1), pieces.at(i + 4),
                 pieces.at(i + 2), pieces.at(i));
    }
    read.Combination = pieces.value(i);
    m_terms = std::move(read.m_terms);
    Combination = read.Combination;
}
