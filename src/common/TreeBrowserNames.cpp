#include "common/TreeBrowserNames.h"

#include "common/fuvModString.h"

namespace TreeBrowserNames {

QString childKey(const QString& parentKey, int position)
{
    return (parentKey.isEmpty() ? rootKey : parentKey) + QLatin1Char(':') +
           QString::number(position);
}

fuvClsTree::Node nodeFromKey(const fuvClsTree::Node& root, const QString& key)
{
    if (key == rootKey)
        return root;
    QString chain = key;
    chain.remove(rootKey + QLatin1Char(':'));
    fuvClsTree::Node current = root;
    while (current && current->Children() > 0) {
        QString position = fuvModString::cutAtDelimiter(chain, QStringLiteral(":"));
        if (position.endsWith(QLatin1Char(':')))
            position.chop(1);
        current = current->Child(qint16(position.toInt()));
        if (chain.isEmpty())
            return current;
    }
    return {};
}

QString cleanName(QString typed)
{
    fuvModString::normalizeBlanks(typed);
    fuvModString::keepAlphaNumeric(typed, true);
    return typed;
}

QString findSibling(const QString& text, const fuvClsTree& node)
{
    const fuvClsTree* parent = node.Parent();
    if (!parent)
        return {};
    for (const fuvClsTree::Node& sibling : parent->NewEnum())
        if (sibling.get() != &node && sibling->Label().toUpper() == text.toUpper())
            return sibling->Label();
    return {};
}

QString duplicateOf(const QString& name, const fuvClsTree& node)
{
    const QString asTyped = findSibling(name, node);
    QString bare = name;
    fuvModString::keepAlphaNumeric(bare, false);
    const QString withoutBlanks = findSibling(bare, node);
    return withoutBlanks.isEmpty() ? asTyped : withoutBlanks;
}

QString renameErrorText(const QString& oldLabel, const QString& foundLabel)
{
    const QString quote = QStringLiteral("\"");
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Unable to rename ") + quote + oldLabel + quote + QStringLiteral(":   ") +
           crlf + QStringLiteral("An item named ") + quote + foundLabel + quote +
           QStringLiteral(" already exists.   ") + crlf + crlf +
           QStringLiteral("Please specify a unique name.   ");
}

QString baseLabel(const QString& label)
{
    const qsizetype at = label.indexOf(QStringLiteral(" ("));
    return at > 0 ? label.left(at) : label;
}

QString appendedLabel(const fuvClsTree& parent, const QString& label)
{
    int namesakes = 0;
    for (const fuvClsTree::Node& child : parent.NewEnum())
        namesakes += baseLabel(child->Label()) == label ? 1 : 0;
    if (namesakes == 0)
        return label;
    return label + QStringLiteral(" (") + QString::number(namesakes + 1) + QLatin1Char(')');
}

} // namespace TreeBrowserNames
