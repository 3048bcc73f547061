#pragma once

#include <QString>
#include <QStringList>

struct LetterLayout;

// The standard letter templates the program ships and finds in the letters
// folder. They hold the dealership's heading, the fields each letter needs,
// a plain title and a placeholder body that the dealer completes in the
// letter editor. A template already in the folder is the dealer's and is
// never replaced.
class LetterTemplates {
public:
    // The file names the program prints, one per template.
    static const QStringList& names();
    // The shipped layout of a template name (any case); an empty layout for
    // a name that is not shipped.
    static LetterLayout shipped(const QString& name);
    // Writes every shipped template the folder lacks (in any case). False
    // with the reasons when one could not be written.
    static bool installMissing(const QString& folder, QString* reason = nullptr);
    // The path of the template in the folder, its name matched without
    // regard to case; the folder and the name as given when there is none.
    static QString find(const QString& folder, const QString& name);
};
