#include "parties/qevClsOtherNameList.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/XmlListForm.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/PartyGrid.h"
#include "parties/PartyRules.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

void qevClsOtherNameList::ImportElements(const QDomElement& element)
{
    Clear();
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        qevClsOtherName otherName;
        otherName.ImportElement(node.toElement());
        AddItem(otherName, QString());
    }
}

QDomElement qevClsOtherNameList::ExportElements(const QString& elementName,
                                                const QString& childName) const
{
    return XmlListForm::listElement(elementName, childName, m_items.items());
}

QString qevClsOtherNameList::ToString() const
{
    return fuvModXml::nodeToXml(ExportElements(u"qevClsOtherNameList"_s, u"qevClsOtherName"_s));
}

void qevClsOtherNameList::FromString(const QString& text)
{
    Clear(); // a text that does not parse leaves the list empty
    ImportElements(fuvModXml::requiredElementFromString(text));
}

void qevClsOtherNameList::fillList()
{
    Clear();
    QStringList conditions{u"ID <> 0"_s};
    QVariantList values;
    const std::pair<QString, QString> filters[] = {
        {u"FirstName"_s, FirstName}, {u"LastName"_s, LastName}, {u"companyname"_s, companyName}};
    for (const auto& [column, text] : filters) {
        if (text.isEmpty())
            continue;
        conditions.append(column + u" ILIKE ?"_s + LikePattern::escapeClause());
        values.append(LikePattern::startsWith(text));
    }
    Recordset rows(Module1::getDatabase(),
                   u"SELECT * FROM tblOtherName WHERE "_s + conditions.join(u" AND "_s) +
                       u" ORDER BY lower(COALESCE(LastName, '')), COALESCE(LastName, ''), "
                       u"lower(COALESCE(companyname, '')), COALESCE(companyname, ''), "
                       u"lower(COALESCE(FirstName, '')), COALESCE(FirstName, '')"_s,
                   values);
    for (; !rows.eof(); rows.moveNext()) {
        qevClsOtherName otherName;
        otherName.loadFromRow(rows, true);
        AddItem(otherName, QString());
    }
}

void qevClsOtherNameList::clearProperties()
{
    FirstName.clear();
    LastName.clear();
}

void qevClsOtherNameList::AddItem(const qevClsOtherName& otherName, const QString& key)
{
    Add(otherName.LastName(), otherName.FirstName(), otherName.OtherPhone(), otherName.Phone(),
        otherName.Fax(), otherName.address(), otherName.qbid(),
        ValueText::fromLong(otherName.EditSequence()), otherName.companyName(), otherName.id(),
        key);
}

qevClsOtherNameList::OtherNamePtr qevClsOtherNameList::Add(
    const QString& lastName, const QString& firstName,
    std::shared_ptr<qevClsPhoneNumbers> otherPhone, std::shared_ptr<qevClsPhoneNumbers> phone,
    std::shared_ptr<qevClsPhoneNumbers> fax, std::shared_ptr<qevClsAddress> address,
    const QString& qbid, const QString& editSequence, const QString& company, qint32 id,
    const QString& key)
{
    const qint32 sequence = ValueText::toLong(editSequence);
    if (!key.isEmpty() && m_items.hasKey(key))
        return OtherNamePtr();
    auto otherName = std::make_shared<qevClsOtherName>();
    otherName->setLastName(lastName);
    otherName->setFirstName(firstName);
    otherName->setQbid(qbid);
    otherName->setEditSequence(sequence);
    otherName->setCompanyName(company);
    otherName->setId(id);
    otherName->setOtherPhone(std::move(otherPhone));
    otherName->setAddress(std::move(address));
    otherName->setFax(std::move(fax));
    otherName->setPhone(std::move(phone));
    m_items.append(otherName, key);
    return otherName;
}

void qevClsOtherNameList::addToGrid(GridSink& theGrid, const QList<qint32>* withErrs) const
{
    static const QStringList headings{
        u"Company Name"_s, u"First Name"_s, u"Last Name"_s,   u"Street"_s, u"City"_s,
        u"State"_s,        u"Zip"_s,        u"other phone"_s, u"Phone"_s,  u"Fax"_s};
    PartyGrid::prepare(theGrid, headings, Count(), 1200, 1800);
    int row = 1;
    for (const OtherNamePtr& o : m_items.items()) {
        const QStringList cells{o->companyName(),     o->FirstName(),
                                o->LastName(),        o->address()->Street(),
                                o->address()->City(), o->address()->State(),
                                o->address()->zip(),  o->OtherPhone()->Number(),
                                o->Phone()->Number(), o->Fax()->Number()};
        for (int column = 0; column < cells.size(); ++column)
            theGrid.setText(row, column, cells.at(column));
        ++row;
    }
    PartyGrid::markErrorRows(withErrs, theGrid);
}

QStringList qevClsOtherNameList::qbidList() const
{
    QStringList ids;
    for (const OtherNamePtr& otherName : m_items.items())
        ids.append(otherName->qbid());
    return ids;
}

void qevClsOtherNameList::removePositions(const QList<qint32>& positions)
{
    for (qsizetype i = positions.size() - 1; i >= 0; --i)
        m_items.remove(positions.at(i));
}

bool qevClsOtherNameList::addToDB(qevClsErrorMsgs& errmsgs)
{
    QList<qint32> failed;
    qint32 position = 0;
    for (const OtherNamePtr& otherName : m_items.items()) {
        ++position;
        otherName->setFirstName(PartyRules::trimBlanks(otherName->FirstName()));
        otherName->setLastName(PartyRules::trimBlanks(otherName->LastName()));
        otherName->address()->setState(PartyRules::trimBlanks(otherName->address()->State()));
        otherName->address()->setStreet(PartyRules::trimBlanks(otherName->address()->Street()));
        otherName->address()->setCity(PartyRules::trimBlanks(otherName->address()->City()));
        if (!otherName->addToDB(errmsgs))
            failed.append(position);
    }
    removePositions(failed);
    return failed.isEmpty();
}

bool qevClsOtherNameList::verifyClass(qevClsErrorMsgs& errmsgs, QList<qint32>& withErrs,
                                      ProgressSink* prgProgress)
{
    if (Count() == 0)
        return true;
    if (prgProgress) {
        prgProgress->setVisible(true);
        prgProgress->setMaximum(Count());
        prgProgress->setValue(0);
    }
    bool valid = true;
    qint32 position = 0;
    for (const OtherNamePtr& otherName : m_items.items()) {
        ++position;
        if (prgProgress)
            prgProgress->setValue(prgProgress->value() + 1);
        if (!otherName->verifyClass(errmsgs)) {
            withErrs.append(position);
            valid = false;
        }
    }
    if (prgProgress) {
        prgProgress->setValue(0);
        prgProgress->setVisible(false);
    }
    return valid;
}

void qevClsOtherNameList::removeUnassigned()
{
    QList<qint32> unassigned;
    qint32 position = 0;
    for (const OtherNamePtr& otherName : m_items.items()) {
        ++position;
        if (otherName->companyName().isEmpty() && otherName->LastName().isEmpty() &&
            otherName->FirstName().isEmpty())
            unassigned.append(position);
    }
    removePositions(unassigned);
}

void qevClsOtherNameList::fillCombo(ComboSink& combobox) const
{
    combobox.clear();
    for (const OtherNamePtr& otherName : m_items.items())
        combobox.addItem(otherName->FullName(true));
}
