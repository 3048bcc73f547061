#include "app/StartSwitches.h"

namespace {

struct SwitchWithValue {
    const char* name;
    const char* value;
};

bool switchValueMissing(const QStringList& arguments, const QString& name)
{
    const QString withEquals = name + QLatin1Char('=');
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == name) {
            if (i + 1 >= arguments.size())
                return true;
            const QString& next = arguments.at(i + 1);
            if (next.trimmed().isEmpty() || next.startsWith(QStringLiteral("--")))
                return true;
        } else if (argument.startsWith(withEquals) &&
                   argument.mid(withEquals.size()).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

bool StartSwitches::check(const QStringList& arguments, QString* reason)
{
    const SwitchWithValue switches[] = {{"--data-dir", "FOLDER"}, {"--database", "URL"}};
    for (const SwitchWithValue& entry : switches) {
        const QString name = QString::fromLatin1(entry.name);
        if (switchValueMissing(arguments, name)) {
            if (reason)
                *reason = QStringLiteral("The switch %1 needs a value: %1 %2")
                              .arg(name, QString::fromLatin1(entry.value));
            return false;
        }
    }
    return true;
}
