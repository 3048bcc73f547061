#include "parties/qevClsCompanyList.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/PartyGrid.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/ComboSink.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/ProgressSink.h"
#include "platform/Recordset.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString separator = u";;"_s;

// A company's text that holds ";;" itself (in its name, say) would split
// apart: its plain semicolons are then written as character references,
// which read back as semicolons. Other texts keep their form.
QString protectSeparator(const QString& text)
{
    if (!text.contains(separator))
        return text;
    static const QRegularExpression semicolons(u"(&#?[A-Za-z0-9]+;)|;"_s);
    QString result;
    qsizetype last = 0;
    for (auto it = semicolons.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        result += match.captured(1).isEmpty() ? u"&#59;"_s : match.captured(1);
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

} // namespace

void qevClsCompanyList::setClientInfoOnly(bool value)
{
    m_clientInfoOnly = value;
    for (const CompanyPtr& company : m_items.items())
        company->clientInfoOnly = value;
}

QString qevClsCompanyList::ToString() const
{
    QStringList texts;
    for (const CompanyPtr& company : m_items.items())
        texts.append(protectSeparator(company->ToString()));
    return texts.join(separator);
}

void qevClsCompanyList::FromString(const QString& dlist)
{
    if (dlist.isEmpty())
        return;
    for (const QString& text : dlist.split(separator)) {
        qevClsCompany company;
        company.FromString(text);
        addcompany(company);
    }
}

void qevClsCompanyList::fillcompanyList()
{
    Clear();
    QStringList conditions{u"isCurrent = ?"_s};
    QVariantList values{true};
    if (!companyName.isEmpty()) {
        if (useExactName) {
            conditions.append(u"lower(Company_Name) = lower(?)"_s);
            values.append(companyName);
        } else {
            conditions.append(u"Company_Name ILIKE ?"_s + LikePattern::escapeClause());
            values.append(LikePattern::startsWith(companyName));
        }
    }
    const std::pair<const char16_t*, bool> roles[] = {{u"isDealership", isDealership},
                                                      {u"isInvestor", isInvestor},
                                                      {u"isRepairman", isRepairMan},
                                                      {u"isBank", isBank},
                                                      {u"isTransferCompany", isTransferCompany},
                                                      {u"isPayee", isPayee},
                                                      {u"isInsuranceCompany", isInsurance},
                                                      {u"isDealer", isDealer},
                                                      {u"isAuction", isAuction}};
    QStringList chosen;
    for (const auto& [column, set] : roles) {
        if (set) {
            chosen.append(QString::fromUtf16(column) + u" = ?"_s);
            values.append(true);
        }
    }
    if (!chosen.isEmpty())
        conditions.append(u"("_s + chosen.join(u" OR "_s) + u")"_s);
    if (noInternal)
        conditions.append(u"ID > 1"_s);
    Recordset rows(Module1::getDatabase(),
                   u"SELECT * FROM tblCompanies WHERE "_s + conditions.join(u" AND "_s) +
                       u" ORDER BY lower(Company_Name), Company_Name"_s,
                   values);
    for (; !rows.eof(); rows.moveNext()) {
        qevClsCompany company;
        auto text = [&rows](const QString& column) {
            return rows.hasField(column) && !rows.isNull(column) ? rows.text(column) : QString();
        };
        company.companyName = text(u"Company_Name"_s);
        company.address()->setCity(text(u"City"_s));
        company.address()->setState(text(u"State"_s));
        company.address()->setZip(text(u"Zip"_s));
        company.address()->setStreet(text(u"Street_Address"_s));
        company.PhoneNumber()->setNumber(text(u"Phone"_s));
        company.Fax()->setNumber(text(u"Fax"_s));
        company.companyid = rows.isNull(u"ID"_s) ? -1 : rows.toInt(u"ID"_s);
        company.qbid = text(u"qbid"_s);
        if (rows.hasField(u"editSequence"_s) && !rows.isNull(u"editSequence"_s))
            company.EditSequence = rows.toInt(u"editSequence"_s);
        addcompany(company);
    }
}

void qevClsCompanyList::addcompany(const qevClsCompany& company)
{
    Add(company.companyid, company.companyName, company.PhoneNumber(), company.Fax(),
        company.address(), company.qbid, company.EditSequence);
}

qevClsCompanyList::CompanyPtr qevClsCompanyList::Add(
    qint32 companyid, const QString& name, std::shared_ptr<qevClsPhoneNumbers> PhoneNumber,
    std::shared_ptr<qevClsPhoneNumbers> Fax, std::shared_ptr<qevClsAddress> address,
    const QString& qbid, qint32 EditSequence)
{
    if (m_items.hasKey(name))
        return CompanyPtr();
    auto company = std::make_shared<qevClsCompany>();
    company->companyid = companyid;
    company->companyName = name;
    company->qbid = qbid;
    company->EditSequence = EditSequence;
    company->setPhoneNumber(std::move(PhoneNumber));
    company->setFax(std::move(Fax));
    company->setAddress(std::move(address));
    company->clientInfoOnly = m_clientInfoOnly;
    m_items.append(company, name);
    return company;
}

void qevClsCompanyList::addToGrid(GridSink& theGrid, const QList<qint32>* withErrs) const
{
    static const QStringList headings{u"Company Name"_s, u"Street"_s,       u"City"_s, u"State"_s,
                                      u"Zip"_s,          u"Phone Number"_s, u"fax"_s};
    PartyGrid::prepare(theGrid, headings, Count(), 2000, 3000);
    int row = 1;
    for (const CompanyPtr& c : m_items.items()) {
        const QStringList cells{c->companyName,       c->address()->Street(),
                                c->address()->City(), c->address()->State(),
                                c->address()->zip(),  c->PhoneNumber()->Number(),
                                c->Fax()->Number()};
        for (int column = 0; column < cells.size(); ++column)
            theGrid.setText(row, column, cells.at(column));
        ++row;
    }
    PartyGrid::markErrorRows(withErrs, theGrid, PartyGrid::MarkedCell::MadeCurrent);
}

void qevClsCompanyList::fillCombo(ComboSink& combobox) const
{
    combobox.clear();
    for (const CompanyPtr& company : m_items.items())
        combobox.addItem(company->companyName);
}

QStringList qevClsCompanyList::qbidList() const
{
    QStringList ids;
    for (const CompanyPtr& company : m_items.items())
        ids.append(company->qbid);
    return ids;
}

bool qevClsCompanyList::verifyClass(qevClsErrorMsgs& errmsgs, QList<qint32>& withErrs,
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
    for (const CompanyPtr& company : m_items.items()) {
        ++position;
        if (prgProgress)
            prgProgress->setValue(prgProgress->value() + 1);
        if (company->companyid == 3) {
            // The fund-transfer company ends the validation with a warning
            // alone, which the caller puts to the user as a question.
            withErrs.clear();
            errmsgs.Clear();
            errmsgs.Add(u"Company: "_s + company->companyName +
                        u" should not be modified, it is used for fund transfers between this "
                        u"companies account."_s);
            errmsgs.Add(u"   Do you wish to Continue?"_s);
            withErrs.append(position);
            return valid;
        }
        if (!company->verifyClass(errmsgs, u"Company"_s, true)) {
            valid = false;
            withErrs.append(position);
        }
    }
    if (prgProgress) {
        prgProgress->setValue(0);
        prgProgress->setVisible(false);
    }
    return valid;
}

bool qevClsCompanyList::addToDB(qevClsErrorMsgs& errmsgs, bool allowCompUpdate)
{
    QList<qint32> failed;
    qint32 position = 0;
    for (const CompanyPtr& company : m_items.items()) {
        ++position;
        if (!company->addToDB(errmsgs, allowCompUpdate))
            failed.append(position);
    }
    for (qsizetype i = failed.size() - 1; i >= 0; --i)
        m_items.remove(failed.at(i));
    return failed.isEmpty();
}
