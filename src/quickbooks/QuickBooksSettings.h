#pragma once

#include <QString>
#include <memory>

class QSettings;

// The link's per-user settings, application "Trevalin DXM", section
// "CommunicationPreferences": the company file of every session and the
// values written at the first connection.
class QuickBooksSettings {
public:
    // The program's own settings.
    QuickBooksSettings();
    // A settings file of its own (tests use a temporary one).
    explicit QuickBooksSettings(const QString& iniPath);
    ~QuickBooksSettings();
    QuickBooksSettings(const QuickBooksSettings&) = delete;
    QuickBooksSettings& operator=(const QuickBooksSettings&) = delete;

    QString read(const QString& appName, const QString& key, const QString& fallback) const;
    void write(const QString& appName, const QString& key, const QString& value);

    QString getCompanyFile(const QString& appName) const;
    QString getConnTicket(const QString& appName) const;
    QString getAppID(const QString& appName) const;
    QString getAppLogin(const QString& appName) const;
    QString getLanguage(const QString& appName) const;
    QString getAppVer(const QString& appName) const;
    void saveAppID(const QString& appName, const QString& value);
    void saveAppLogin(const QString& appName, const QString& value);
    void saveLanguage(const QString& appName, const QString& value);
    void saveAppVer(const QString& appName, const QString& value);

private:
    std::unique_ptr<QSettings> m_settings;
};
