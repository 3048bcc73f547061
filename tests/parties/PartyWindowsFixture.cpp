#include "PartyWindowsFixture.h"

#include "platform/DbConnection.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QWidget>

void PartyWindowsFixture::whenModal(const char* className, std::function<void(QWidget*)> action)
{
    WindowTesting::whenModal(className, std::move(action));
}

void PartyWindowsFixture::saveScreenshot(QWidget& window, const QString& fileName)
{
    saveWindowScreenshot(window, fileName);
}

qint32 PartyWindowsFixture::addCompany(qint32 id, const QString& name, const QString& roles,
                                       bool current)
{
    db.connect()->execute(
        QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name, City, isCurrent) "
                       "VALUES (?, ?, ?, ?)"),
        {id, name, QStringLiteral("Austin"), current});
    for (const QString& role : roles.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        db.connect()->execute(QStringLiteral("UPDATE tblCompanies SET ") + role +
                                  QStringLiteral(" = ? WHERE ID = ?"),
                              {true, id});
    return id;
}

qint32 PartyWindowsFixture::addCustomer(const QString& first, const QString& last,
                                        const QString& ssn, const QString& company,
                                        const QString& city)
{
    const qint32 id = db.connect()
                          ->scalar(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM tblPerson"))
                          .toInt();
    auto orNull = [](const QString& text) {
        return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
    };
    db.connect()->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, "
                                         "Social_Security_Number, companyname, City, State) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {id, orNull(first), orNull(last), orNull(ssn), orNull(company),
                           orNull(city), QStringLiteral("TX")});
    return id;
}

qint64 PartyWindowsFixture::count(const QString& table) const
{
    return db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

QStringList PartyWindowsFixture::shownBoxes() const
{
    QStringList texts;
    for (const auto& box : boxes.shown())
        texts.append(box.title + QLatin1Char('|') + box.text);
    return texts;
}
