#include "service/qevClsReplyReader.h"

#include "deal/qevClsDealList.h"

#include <QSet>
#include <QStringList>

namespace {

// The outline of a text form: the names of its outermost elements in
// order, and the characters that stand outside every element.
struct Outline {
    QStringList outerElements;
    QSet<QChar> outside;
    bool hasElements = false;
    bool balanced = true;
};

// Where the markup that starts at i ends (just past it); -1 when it never does.
qsizetype markupEnd(const QString& text, qsizetype i, const QString& closing)
{
    const qsizetype at = text.indexOf(closing, i);
    return at < 0 ? -1 : at + closing.size();
}

// The end of a tag that starts at i, past any quoted attribute values.
qsizetype tagEnd(const QString& text, qsizetype i)
{
    QChar quote;
    for (qsizetype j = i + 1; j < text.size(); ++j) {
        const QChar c = text.at(j);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return j + 1;
        }
    }
    return -1;
}

QString tagName(const QString& text, qsizetype from, qsizetype end)
{
    qsizetype j = from;
    while (j < end && !text.at(j).isSpace() && text.at(j) != u'/' && text.at(j) != u'>')
        ++j;
    return text.mid(from, j - from);
}

Outline outline(const QString& text)
{
    Outline shape;
    int depth = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'<') {
            if (depth == 0 && !c.isSpace())
                shape.outside.insert(c);
            ++i;
            continue;
        }
        qsizetype end = -1;
        if (text.mid(i, 2) == u"<?")
            end = markupEnd(text, i, QStringLiteral("?>"));
        else if (text.mid(i, 4) == u"<!--")
            end = markupEnd(text, i, QStringLiteral("-->"));
        else if (text.mid(i, 9) == u"<![CDATA[")
            end = markupEnd(text, i, QStringLiteral("]]>"));
        else if (text.mid(i, 2) == u"<!")
            end = tagEnd(text, i);
        else if (text.mid(i, 2) == u"</") {
            end = tagEnd(text, i);
            --depth;
        } else {
            end = tagEnd(text, i);
            if (end > 0) {
                shape.hasElements = true;
                if (depth == 0)
                    shape.outerElements << tagName(text, i + 1, end);
                if (text.at(end - 2) != u'/')
                    ++depth;
            }
        }
        if (end < 0 || depth < 0) {
            shape.balanced = false;
            return shape;
        }
        i = end;
    }
    shape.balanced = depth == 0;
    return shape;
}

} // namespace

void qevClsReplyReader::tellReasons(const Reply& reply, qevClsErrorMsgs& errmsgs)
{
    for (qint32 i = 1; i <= reply.errmsgs.Count(); ++i) {
        const QString reason = reply.errmsgs.item(i)->ErrorMsg();
        bool told = false;
        for (qint32 j = 1; j <= errmsgs.Count() && !told; ++j)
            told = errmsgs.item(j)->ErrorMsg() == reason;
        if (!told)
            errmsgs.Add(reason);
    }
}

bool qevClsReplyReader::readWhole(const QString& text, const QString& canonical)
{
    const Outline given = outline(text);
    const Outline read = outline(canonical);
    // Forms of plain text with separators are judged by their own readers.
    if (!given.hasElements && !read.hasElements)
        return true;
    if (!given.balanced || given.outerElements != read.outerElements)
        return false;
    for (const QChar c : given.outside) {
        if (!read.outside.contains(c))
            return false;
    }
    return true;
}

QString qevClsReplyReader::canonical(qevClsDealList& list)
{
    return list.ToString(true, true);
}
