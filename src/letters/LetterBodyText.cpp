#include "letters/LetterBodyText.h"

#include "letters/LetterLayout.h"

#include <QStringList>

namespace LetterBodyTextParts {

class Lines {
public:
    Lines(LetterLayout& layout, const LetterBodyText::Place& place)
        : m_layout(layout), m_place(place)
    {}
    void add(const QString& line)
    {
        const QString text = line.isEmpty() ? QStringLiteral("  ") : line;
        m_layout.staticTexts.append({text, m_place.left, m_place.startLine + float(m_emitted)});
        ++m_emitted;
    }

private:
    LetterLayout& m_layout;
    const LetterBodyText::Place& m_place;
    int m_emitted = 0;
};

// The word after the blank at i: up to the next blank, carriage return or
// the end; at least one character unless the word may be empty.
qsizetype wordEnd(const QString& paragraph, qsizetype blank, bool mayBeEmpty)
{
    qsizetype end = blank + 1;
    while (end < paragraph.size() && paragraph.at(end) != QLatin1Char(' ') &&
           paragraph.at(end) != QLatin1Char('\r'))
        ++end;
    if (!mayBeEmpty && end == blank + 1 && end < paragraph.size())
        ++end;
    return end;
}

void layOutParagraph(const QString& paragraph, const LetterBodyText::Place& place,
                     const LetterBodyText::Measure& measure, Lines& out)
{
    const double width = place.width;
    QString line;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        const QChar c = paragraph.at(i);
        if (c == QLatin1Char('\r')) {
            out.add(line);
            line.clear();
            i += 2;
            continue;
        }
        if (c != QLatin1Char(' ')) {
            line += c;
            ++i;
            continue;
        }
        const qsizetype end = wordEnd(paragraph, i, place.wordMayBeEmpty);
        const QString word = paragraph.mid(i + 1, end - i - 1);
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (measure(candidate) <= width) {
            line = candidate;
            i = end;
        } else if (line.isEmpty()) {
            // A word wider than the page on its own stays alone on its line.
            if (place.overlongWordEmittedAtOnce)
                out.add(candidate);
            else
                line = candidate;
            i = end;
        } else {
            // The word starts the next line; the scan resumes at its blank.
            out.add(line);
            line.clear();
        }
    }
    out.add(line);
}

} // namespace LetterBodyTextParts

using namespace LetterBodyTextParts;

void LetterBodyText::layOut(LetterLayout& layout, const QString& text, const Place& place,
                            const Measure& measure)
{
    if (!layout.valid)
        layout.clear();
    Lines out(layout, place);
    if (!text.isEmpty())
        for (const QString& paragraph : text.split(QStringLiteral("\r\n")))
            layOutParagraph(paragraph, place, measure, out);
    out.add(QString());
}
