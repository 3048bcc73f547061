#pragma once

#include "common/fuvClsTree.h"

#include <QString>

// The keys and naming rules of the tree browser, apart from its windows:
// keys spell a node's path of positions from the root ("Root", "Root:2:3"),
// names are cleaned to letters, digits and blanks and must differ from the
// siblings' names, and a node added beside namesakes gets a " (n)" suffix.
namespace TreeBrowserNames {

inline const QString rootKey = QStringLiteral("Root");

QString childKey(const QString& parentKey, int position);
// The node the key stands for; null when the key goes deeper than the tree.
fuvClsTree::Node nodeFromKey(const fuvClsTree::Node& root, const QString& key);
// Blanks collapsed and trimmed, then everything but letters, digits and
// blanks removed.
QString cleanName(QString typed);
// The label of the first sibling of the node (not the node itself) whose
// label equals the text ignoring case; empty when none has it.
QString findSibling(const QString& text, const fuvClsTree& node);
// The sibling label that makes the name taken (also compared with only its
// letters and digits); empty when the name is free.
QString duplicateOf(const QString& name, const fuvClsTree& node);
// The four lines of "Error Renaming Item".
QString renameErrorText(const QString& oldLabel, const QString& foundLabel);
// The label before its first " (" when that does not start it.
QString baseLabel(const QString& label);
// The label a node gets when appended under the parent: with " (n)" when
// children of the same base label are there already.
QString appendedLabel(const fuvClsTree& parent, const QString& label);

} // namespace TreeBrowserNames
