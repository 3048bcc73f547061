#pragma once

#include <QString>
#include <optional>

// The texts and the answer rule of "Print Contract Backs": how many sheets
// of blank contract paper to print on, 1 to 20.
class ContractBackPrompt {
public:
    static constexpr int mostCopies = 20;
    static QString defaultAnswer() { return QStringLiteral("5"); }

    // The whole part (rounded down) of a numeric answer; nothing for an empty
    // answer, a text that is no number or one too large to count copies by.
    static std::optional<int> copiesFromAnswer(const QString& answer);
    static bool isValidCopies(int copies) { return copies >= 1 && copies <= mostCopies; }

    static QString question();
    static QString questionTitle();
    static QString insertPaper(int copies);
    static QString insertPaperTitle();
    static QString invalidCopies()
    {
        return QStringLiteral("The number of copies you requested is not valid.   ");
    }
    static QString invalidCopiesTitle() { return QStringLiteral("Invalid Number Of Copies"); }
};
