#include "letters/LetterFile.h"

#include "common/Windows1252.h"
#include "common/fuvModMath.h"
#include "common/fuvModString.h"
#include "letters/LetterLayout.h"
#include "letters/LetterUnits.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <limits>
#include <optional>

namespace LetterFileParts {

// Larger files are no letter: a page holds a few hundred items.
constexpr qint64 largestFile = 16 * 1024 * 1024;

// A failure other than a short file: the classic number, description and
// path in one text.
struct Failure {
    QString message;
};

QString generic(int number, const QString& description, const QString& path)
{
    return QString::number(number) + QLatin1Char(' ') + description + QStringLiteral(" : ") + path;
}

// The decimal number at the start of a line: blanks around it ignored, 0
// when the line does not begin with a number.
double leadingNumber(const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    const QString text = line.mid(start);
    qsizetype end = 0;
    const auto isDigitAt = [&text](qsizetype i) {
        return i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    };
    if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    qsizetype digits = 0;
    for (; isDigitAt(end); ++end)
        ++digits;
    if (end < text.size() && text.at(end) == QLatin1Char('.'))
        for (++end; isDigitAt(end); ++end)
            ++digits;
    if (digits == 0)
        return 0;
    qsizetype mantissaEnd = end;
    if (end < text.size() &&
        (text.at(end) == QLatin1Char('e') || text.at(end) == QLatin1Char('E'))) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() &&
            (text.at(exponent) == QLatin1Char('-') || text.at(exponent) == QLatin1Char('+')))
            ++exponent;
        if (isDigitAt(exponent)) {
            while (isDigitAt(exponent))
                ++exponent;
            mantissaEnd = exponent;
        }
    }
    bool ok = false;
    const double value = text.left(mantissaEnd).toDouble(&ok);
    return ok ? value : 0;
}

// The lines of the file, read front to back; running out is a short file.
class LineReader {
public:
    LineReader(QStringList lines, QString path) : m_lines(std::move(lines)), m_path(std::move(path))
    {}

    std::optional<QString> text()
    {
        if (m_next >= m_lines.size())
            return std::nullopt;
        return m_lines.at(m_next++);
    }
    std::optional<double> number()
    {
        const std::optional<QString> line = text();
        if (!line)
            return std::nullopt;
        return leadingNumber(*line);
    }
    // A count that must fit its field; the elements' own reads find the
    // end of a file that holds fewer. A negative count reads no element and
    // the reading goes on.
    std::optional<qint64> count(qint64 largest)
    {
        const std::optional<double> value = number();
        if (!value)
            return std::nullopt;
        const double whole = fuvModMath::roundTo(*value, 0);
        if (whole > double(largest) || whole < -double(largest) - 1)
            throw Failure{generic(6, QStringLiteral("Overflow"), m_path)};
        return qint64(whole);
    }

private:
    QStringList m_lines;
    QString m_path;
    qsizetype m_next = 0;
};

QStringList splitLines(const QString& text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normal.split(QLatin1Char('\n'));
    // The line end of the last line starts no further line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

constexpr qint64 largest32 = std::numeric_limits<qint32>::max();
constexpr qint64 largest16 = std::numeric_limits<qint16>::max();

float placedX(double fileX)
{
    return float(fileX - LetterUnits::fileOffsetX);
}

float placedY(double fileY)
{
    return float(fileY - LetterUnits::fileOffsetY);
}

// Each part returns false when the file ends too soon.
bool readTexts(LineReader& in, LetterLayout& layout)
{
    const std::optional<qint64> n = in.count(largest32);
    if (!n)
        return false;
    // A negative number of texts marks the template as not there, as a
    // failed reading does, though nothing failed and nothing is told.
    if (*n < 0)
        layout.valid = false;
    for (qint64 i = 0; i < *n; ++i) {
        const std::optional<QString> text = in.text();
        const std::optional<double> x = in.number();
        const std::optional<double> y = in.number();
        if (!y)
            return false;
        LetterText item;
        item.text = fuvModString::trimBlanks(LetterFile::expandTabs(*text, 9));
        item.x = placedX(*x);
        item.y = placedY(*y);
        layout.staticTexts.append(item);
    }
    return true;
}

bool readLines(LineReader& in, LetterLayout& layout)
{
    const std::optional<qint64> n = in.count(largest32);
    if (!n)
        return false;
    for (qint64 i = 0; i < *n; ++i) {
        const std::optional<double> kind = in.number();
        if (!kind)
            return false;
        LetterLine line;
        const double isBox = fuvModMath::roundTo(*kind, 0);
        line.isBox = qint16(qBound(-double(largest16) - 1, isBox, double(largest16)));
        if (line.isBox != isBox)
            throw Failure{};
        const std::optional<double> x1 = in.number();
        const std::optional<double> y1 = in.number();
        const std::optional<double> x2 = in.number();
        const std::optional<double> y2 = in.number();
        if (!y2)
            return false;
        line.x1 = float(*x1);
        line.y1 = float(*y1);
        line.x2 = float(*x2);
        line.y2 = float(*y2);
        layout.lines.append(line);
    }
    return true;
}

bool readFields(LineReader& in, LetterLayout& layout)
{
    const std::optional<qint64> n = in.count(largest16);
    if (!n)
        return false;
    for (qint64 i = 0; i < *n; ++i) {
        const std::optional<QString> code = in.text();
        const std::optional<double> x = in.number();
        const std::optional<double> y = in.number();
        if (!y)
            return false;
        LetterField field;
        field.code = *code;
        field.x = placedX(*x);
        field.y = placedY(*y);
        layout.fields.append(field);
    }
    return true;
}

bool readOptionLists(LineReader& in, LetterLayout& layout, const QString& path)
{
    // A third list fails as a third list even where the file ends before it.
    const std::optional<qint64> lists = in.count(largest16);
    if (!lists)
        return false;
    layout.optionListCount = qint32(*lists);
    for (qint64 k = 0; k < *lists; ++k) {
        if (k >= qint64(layout.optionLists.size()))
            throw Failure{generic(9, QStringLiteral("Subscript out of range"), path)};
        LetterOptionList& list = layout.optionLists.at(std::size_t(k));
        const std::optional<QString> title = in.text();
        if (!title)
            return false;
        list.title = *title;
        const std::optional<qint64> choices = in.count(largest16);
        if (!choices)
            return false;
        for (qint64 c = 0; c < *choices; ++c) {
            const std::optional<QString> choice = in.text();
            if (!choice)
                return false;
            list.choices.append(*choice);
        }
    }
    return true;
}

QString readAll(const QString& path, LetterLayout& layout)
{
    if (!QFileInfo(path).isFile())
        return LetterFile::fileNotFound();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return generic(75, QStringLiteral("Path/File access error"), path);
    if (file.size() > largestFile)
        return generic(7, QStringLiteral("Out of memory"), path);
    LineReader in(splitLines(Windows1252::toUnicode(file.readAll())), path);
    try {
        if (!readTexts(in, layout) || !readLines(in, layout) || !readFields(in, layout) ||
            !readOptionLists(in, layout, path))
            return LetterFile::notALetterFile();
    } catch (const Failure& failure) {
        return failure.message.isEmpty() ? generic(6, QStringLiteral("Overflow"), path)
                                         : failure.message;
    }
    return QString();
}

// Numbers are written with a blank before those that are not negative.
QString signSpace(const QString& number)
{
    return number.startsWith(QLatin1Char('-')) ? number : QLatin1Char(' ') + number;
}

QString whole(qint64 value)
{
    return signSpace(QString::number(value));
}

QString single(float value)
{
    return signSpace(QString::number(double(value), 'g', 7).toUpper());
}

QString sum(float value, double offset)
{
    return signSpace(QString::number(double(value) + offset, 'g', 15).toUpper());
}

} // namespace LetterFileParts

using namespace LetterFileParts;

QString LetterFile::read(const QString& path, LetterLayout& layout)
{
    layout.clear();
    const QString failure = readAll(path, layout);
    if (!failure.isEmpty())
        layout.valid = false;
    return failure;
}

void LetterFile::load(const QString& path, LetterLayout& layout)
{
    const QString failure = read(path, layout);
    if (!failure.isEmpty())
        MessageBox::error(failure);
}

QByteArray LetterFile::toBytes(const LetterLayout& layout)
{
    QStringList out;
    QList<const LetterText*> texts;
    for (const LetterText& text : layout.staticTexts)
        if (!text.text.isEmpty())
            texts.append(&text);
    out << whole(texts.size());
    for (const LetterText* text : texts)
        out << text->text << sum(text->x, LetterUnits::fileOffsetX)
            << sum(text->y, LetterUnits::fileOffsetY);
    out << whole(layout.lines.size());
    for (const LetterLine& line : layout.lines)
        out << whole(line.isBox) << single(line.x1) << single(line.y1) << single(line.x2)
            << single(line.y2);
    QList<const LetterField*> fields;
    for (const LetterField& field : layout.fields)
        if (!field.code.isEmpty())
            fields.append(&field);
    out << whole(fields.size());
    for (const LetterField* field : fields)
        out << field->code << sum(field->x, LetterUnits::fileOffsetX)
            << sum(field->y, LetterUnits::fileOffsetY);
    out << whole(qint64(layout.optionLists.size()));
    for (const LetterOptionList& list : layout.optionLists) {
        out << list.title << whole(list.choices.size());
        out << list.choices;
    }
    return Windows1252::fromUnicode(out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

bool LetterFile::save(const QString& path, const LetterLayout& layout, QString* reason)
{
    QSaveFile file(path);
    const QByteArray bytes = toBytes(layout);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (reason)
            *reason = QStringLiteral("The letter '%1' could not be saved: %2")
                          .arg(path, file.errorString());
        return false;
    }
    return true;
}

QString LetterFile::expandTabs(const QString& text, int width)
{
    QString expanded = text;
    expanded.replace(QLatin1Char('\t'), QString(width, QLatin1Char(' ')));
    return expanded;
}
