#include "quickbooks/QuickBooksSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace QuickBooksSettingsKeys {

QString path(const QString& appName, const QString& key)
{
    return appName + u"/CommunicationPreferences/"_s + key;
}

} // namespace QuickBooksSettingsKeys

QuickBooksSettings::QuickBooksSettings() : m_settings(std::make_unique<QSettings>()) {}

QuickBooksSettings::QuickBooksSettings(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{}

QuickBooksSettings::~QuickBooksSettings() = default;

QString QuickBooksSettings::read(const QString& appName, const QString& key,
                                 const QString& fallback) const
{
    return m_settings->value(QuickBooksSettingsKeys::path(appName, key), fallback).toString();
}

void QuickBooksSettings::write(const QString& appName, const QString& key, const QString& value)
{
    m_settings->setValue(QuickBooksSettingsKeys::path(appName, key), value);
    m_settings->sync();
}

QString QuickBooksSettings::getCompanyFile(const QString& appName) const
{
    return read(appName, u"CompanyFile"_s, QString());
}

QString QuickBooksSettings::getConnTicket(const QString& appName) const
{
    return read(appName, u"ConnTkt"_s, QString());
}

QString QuickBooksSettings::getAppID(const QString& appName) const
{
    return read(appName, u"AppID"_s, QString());
}

QString QuickBooksSettings::getAppLogin(const QString& appName) const
{
    return read(appName, u"AppLogin"_s, QString());
}

QString QuickBooksSettings::getLanguage(const QString& appName) const
{
    return read(appName, u"Language"_s, u"English"_s);
}

QString QuickBooksSettings::getAppVer(const QString& appName) const
{
    return read(appName, u"AppVer"_s, u"1.0"_s);
}

void QuickBooksSettings::saveAppID(const QString& appName, const QString& value)
{
    write(appName, u"AppID"_s, value);
}

void QuickBooksSettings::saveAppLogin(const QString& appName, const QString& value)
{
    write(appName, u"AppLogin"_s, value);
}

void QuickBooksSettings::saveLanguage(const QString& appName, const QString& value)
{
    write(appName, u"Language"_s, value);
}

void QuickBooksSettings::saveAppVer(const QString& appName, const QString& value)
{
    write(appName, u"AppVer"_s, value);
}
