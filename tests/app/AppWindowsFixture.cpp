#include "AppWindowsFixture.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/PasswordHash.h"
#include "platform/DbConnection.h"
#include "support/EmployeeRows.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

AppWindowsFixture::AppWindowsFixture()
    : m_spanish(LanguageSwitch::isSpanish()), m_folder(DataFolder::current())
{
    LanguageSwitch::setSpanish(false);
    DataFolder::setCurrent(db.folder());
}

AppWindowsFixture::~AppWindowsFixture()
{
    LanguageSwitch::setSpanish(m_spanish);
    DataFolder::setCurrent(m_folder.path());
}

qint32 AppWindowsFixture::addEmployee(const QString& displayId, const QString& password,
                                      const QStringList& privileges, bool current)
{
    const auto connection = db.connect();
    return EmployeeRows::add(*connection, displayId, password, privileges, current);
}

void AppWindowsFixture::setAdminPassword(const QString& password)
{
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"),
                          {PasswordHash::hash(password)});
}

void AppWindowsFixture::bindAllPostingRoles()
{
    const auto connection = db.connect();
    for (int role = 1; role <= 24; ++role)
        connection->execute(
            QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
            {role, QStringLiteral("Account %1").arg(role), role});
}

LoginOutcome AppWindowsFixture::logIn(qint32 employeeId, const QString& password)
{
    LoginOutcome outcome;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(client.logIn(employeeId, password, outcome, errors))
        << errors.Display().toStdString();
    return outcome;
}

MainFormFeatures AppWindowsFixture::recordingFeatures()
{
    MainFormFeatures features;
    QStringList buttons = qevFrmMainForm::featureButtons();
    buttons << QStringLiteral("cmdPrintCheck") << QStringLiteral("cmdPrintChecks");
    for (const QString& name : buttons) {
        features.add(name, [this, name](qevFrmMainForm& form, qevClsErrorMsgs& errmsgs) {
            EXPECT_TRUE(form.isBusy() || name == QStringLiteral("jzp_projectearnings"));
            opened.append(name);
            openedWithErrors.append(errmsgs.Display());
            return MainFormFeatures::After::ClearBusy;
        });
    }
    features.setContractBackPrinter([this](int copies) { printedCopies.append(copies); });
    return features;
}

QStringList AppWindowsFixture::shownBoxes() const
{
    QStringList texts;
    for (const auto& box : boxes.shown())
        texts.append(box.title + QLatin1Char('|') + box.text);
    return texts;
}

void AppWindowsFixture::whenModal(const char* className, std::function<void(QWidget*)> action)
{
    WindowTesting::whenModal(className, std::move(action));
}

void AppWindowsFixture::saveScreenshot(QWidget& window, const QString& fileName)
{
    EXPECT_TRUE(WindowTesting::saveScreenshot(window, fileName));
}
