#include "app/qevClsPassword.h"

#include "AppWindowsFixture.h"

namespace {

class PasswordCheck : public AppWindowsFixture {};

bool verified(const QString& loginId, const QString& password)
{
    qevClsPassword check;
    check.setLoginID(loginId);
    check.setPassword(password);
    return check.verify();
}

} // namespace

TEST_F(PasswordCheck, TheEmployeesStoredPasswordDecides)
{
    addEmployee(QStringLiteral("maria"), QStringLiteral("s3cret"), {});
    addEmployee(QStringLiteral("open"), QString(), {});
    const struct {
        const char* login;
        const char* password;
        bool result;
    } cases[] = {{"maria", "s3cret", true},      {"maria", "S3CRET", false},
                 {"maria", "", false},           {"open", "", true},
                 {"open", "anything", false},    {"nobody", "", false},
                 {"maria' OR '1'='1", "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(verified(QString::fromLatin1(c.login), QString::fromLatin1(c.password)), c.result)
            << c.login << " / " << c.password;
}
