#pragma once

#include "common/fuvModRegistry.h"

#include <QDate>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <functional>
#include <memory>

class QDomElement;
class fuvClsContract;
class qevClsErrorMsgs;

// The settings of the contract wizard and of contract printing: a template
// contract with the default fees, tax rates, deferred defaults and seller, the
// contract printer with its output type, margins and copies, the default
// contract type and the switches that steer what sales staff may change.
// Always created fresh and loaded from the database first, then from this
// workstation's settings text.
class fuvClsContractWizCfg : public QObject {
    Q_OBJECT
public:
    explicit fuvClsContractWizCfg(QObject* parent = nullptr);
    ~fuvClsContractWizCfg() override;

    QString Password() const { return m_password; }
    void setPassword(const QString& value);
    bool ShowDeferredOptions() const { return m_showDeferredOptions; }
    void setShowDeferredOptions(bool value);
    bool OverRideGlobalSettings() const { return m_overRideGlobalSettings; }
    void setOverRideGlobalSettings(bool value);
    QSharedPointer<fuvClsContract> Contract() const { return m_contract; }
    void setContract(QSharedPointer<fuvClsContract> contract);
    QString ContractFilePath() const { return m_contractFilePath; }
    void setContractFilePath(const QString& value);
    QString ContractPrinter() const { return m_contractPrinter; }
    void setContractPrinter(const QString& value);
    qint32 ContractPrinterType() const { return m_contractPrinterType; }
    void setContractPrinterType(qint32 value);
    double ContractPrinterXOffset() const { return m_xOffset; }
    void setContractPrinterXOffset(double inches);
    double ContractPrinterYOffset() const { return m_yOffset; }
    void setContractPrinterYOffset(double inches);
    qint16 ContractCopies() const { return m_copies; }
    // 0 or less is ignored.
    void setContractCopies(qint16 copies);
    QDate InstallDate() const { return m_installDate; }
    // A date on or before 30 December 1899 is ignored.
    void setInstallDate(const QDate& date);
    qint32 ContractType() const { return m_contractType; }
    void setContractType(qint32 type);
    bool EnableContractType() const { return m_enableContractType; }
    void setEnableContractType(bool value);

    // This workstation's settings text ("Manual Contract Settings File v.1").
    QString settingsText() const;
    // False when the header differs, a line is missing or a value does not
    // read; settings read before the failure keep their new values.
    bool readSettingsText(const QString& text, bool keepGlobal, bool forceLocal);
    // False when this workstation's settings could not be written.
    bool SaveReg(fuvModRegistry::RootKey root, const QString& key, const QString& name,
                 bool packed) const;
    bool LoadReg(fuvModRegistry::RootKey root, const QString& key, const QString& name, bool packed,
                 bool keepGlobal = false, bool forceLocal = false);
    // The settings text in a file of its own: plain text, or packed (the
    // length of the packed text, then the packed text). The file is replaced
    // only once the new one is complete. False when it could not be written.
    bool SaveFile(const QString& path, bool packed) const;
    // Reads such a file as the registry value is read and tells Change once.
    // False when the file cannot be read or its text does not read; the
    // user is then told "Settings file corrupted. Unable to continue." and
    // the program ends (endProgram).
    bool LoadFile(const QString& path, bool packed);
    // How the program is ended after an unreadable settings file: at once,
    // with the code 1, so that nothing goes on with settings the file did
    // not give. Tests put a recorder in its place.
    std::function<void()> endProgram;
    // The settings have no XML content: an empty element of that name, and
    // reading one changes nothing.
    QDomElement ExportElement(const QString& name) const;
    void ImportElement(const QDomElement& element);
    // The separated form sent to a server: 28 fields.
    QString ToString() const;
    bool FromString(const QString& text);

    // The dealership-wide part (database). loadDB shows the "Data Access
    // Error" message unless suppressed; a cash-sale load reads only the fees,
    // the charging flags and the tax rates.
    bool loadDB(bool suppressMessage, bool cashSale);
    bool saveDB(qevClsErrorMsgs& errmsgs) const;

    // The registry value the wizard and the settings window share.
    static QString registryValueName();

signals:
    void Change();

private:
    QString m_password;
    bool m_showDeferredOptions = true;
    bool m_overRideGlobalSettings = false;
    QSharedPointer<fuvClsContract> m_contract;
    QString m_contractFilePath;
    QString m_contractPrinter;
    qint32 m_contractPrinterType = 1;
    double m_xOffset = 0;
    double m_yOffset = 0;
    qint16 m_copies = 2;
    QDate m_installDate;
    qint32 m_contractType = 0;
    bool m_enableContractType = true;
};
