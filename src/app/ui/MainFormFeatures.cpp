#include "app/ui/MainFormFeatures.h"

bool MainFormFeatures::has(const QString& button) const
{
    if (button == QStringLiteral("cmdPreprintContracts"))
        return static_cast<bool>(m_printBacks);
    return m_openers.contains(button);
}

const MainFormFeatures::Opener* MainFormFeatures::opener(const QString& button) const
{
    const auto found = m_openers.constFind(button);
    return found == m_openers.constEnd() ? nullptr : &found.value();
}
