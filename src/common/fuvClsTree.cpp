#include "common/fuvClsTree.h"

#include "common/ValueText.h"
#include "common/fuvClsDataPair.h"

fuvClsTree::fuvClsTree(QObject* parent) : QObject(parent) {}

QString fuvClsTree::Label() const
{
    if (m_content)
        m_label = ValueText::fromVariant(m_content->value());
    return m_label;
}

void fuvClsTree::setLabel(const QString& label)
{
    m_label = label;
    if (m_content)
        m_content->setValue(label);
}
