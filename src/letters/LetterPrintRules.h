#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The small decisions of printing a letter, kept out of the window.
class LetterPrintRules {
public:
    // The blank letterhead takes a body text (the name in this exact case).
    static bool takesBodyText(const QString& letterFile);
    // Two copies of the ten-day repossession notice, one of every other.
    static int suggestedCopies(const QString& letterFile);
    // The copies answer as a whole number (halves to even); none for an
    // answer that is no number or out of range.
    static std::optional<int> copiesFromAnswer(const QString& answer);
    // "<template name> sent on <date>": the file name without folder and
    // extension.
    static QString commentText(const QString& letterFile, const QDate& day);

    static QString copiesQuestion()
    {
        return QStringLiteral("How many copies would you like to print?");
    }
    static QString copiesTitle() { return QStringLiteral("Number of copies"); }
    static QString errorPrefix() { return QStringLiteral("An Error Has Occured: "); }
};
