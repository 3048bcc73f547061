// The local part of the contract settings: the eleven-line settings text, its
// packed registry value and the 28-field separated form.
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/fuvModFile.h"
#include "common/fuvModHuffman.h"
#include "common/fuvModXml.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsDeferredDownpayment.h"
#include "platform/MessageBox.h"

#include <QDataStream>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace fuvClsContractWizCfgText {

const QString kHeader = QStringLiteral("Manual Contract Settings File v.1");
const QString kLineEnd = QStringLiteral("\r\n");
const QChar kSeparator(0x20AC);   // the character of code 128 in Windows-1252
const QChar kBlankMarker(0x00FE); // code 254

// The text up to the next CR LF, taken off the text with it; nothing when no
// CR LF follows.
std::optional<QString> takeLine(QString& text)
{
    const qsizetype end = text.indexOf(kLineEnd);
    if (end < 0)
        return std::nullopt;
    const QString line = text.left(end);
    text.remove(0, end + kLineEnd.size());
    return line;
}

// What follows the first "="; a line without one has the empty value. Lines
// are read by position, so the key is never compared.
QString valueOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1);
}

// The deferred down-payment items in the order of the separated form.
constexpr std::array<fuvClsDeferredDownpayment::Item, 14> kDeferredFieldOrder{
    fuvClsDeferredDownpayment::CreditInsuranceItem,
    fuvClsDeferredDownpayment::DealersInventoryTaxItem,
    fuvClsDeferredDownpayment::DeputyServiceFeeItem,
    fuvClsDeferredDownpayment::DocumentaryFeeItem,
    fuvClsDeferredDownpayment::GapInsuranceItem,
    fuvClsDeferredDownpayment::LicenseFeeItem,
    fuvClsDeferredDownpayment::SalesTaxAfterCashDownpaymentItem,
    fuvClsDeferredDownpayment::SalesTaxOnCashDownpaymentItem,
    fuvClsDeferredDownpayment::ServiceWarranteeContractItem,
    fuvClsDeferredDownpayment::StateInspectionItem,
    fuvClsDeferredDownpayment::TheftProtectionPlanItem,
    fuvClsDeferredDownpayment::TitleFeeItem,
    fuvClsDeferredDownpayment::UnemploymentInsuranceItem,
    fuvClsDeferredDownpayment::VehicleInsuranceItem};

} // namespace fuvClsContractWizCfgText

QString fuvClsContractWizCfg::settingsText() const
{
    // The password is never written: the line stays so that older readers
    // find every other setting where they expect it.
    const QStringList lines{
        fuvClsContractWizCfgText::kHeader,
        QStringLiteral("Password="),
        QStringLiteral("OverRideGlobalSettings=") + ValueText::fromBool(m_overRideGlobalSettings),
        QStringLiteral("ContractFilePath=") + m_contractFilePath,
        QStringLiteral("ContractPrinter=") + m_contractPrinter,
        QStringLiteral("ContractPrinterType=") + ValueText::fromLong(m_contractPrinterType),
        QStringLiteral("ContractPrinterXOffset=") + ValueText::fromDouble(m_xOffset),
        QStringLiteral("ContractPrinterYOffset=") + ValueText::fromDouble(m_yOffset),
        QStringLiteral("ContractCopies=") + ValueText::fromLong(m_copies),
        QStringLiteral("InstallDate=") + ValueText::fromDate(m_installDate),
        QStringLiteral("ContractType=") + ValueText::fromLong(m_contractType)};
    QString text;
    for (const QString& line : lines)
        text += line + fuvClsContractWizCfgText::kLineEnd;
    return text;
}

bool fuvClsContractWizCfg::readSettingsText(const QString& source, bool keepGlobal, bool forceLocal)
{
    using fuvClsContractWizCfgText::takeLine;
    using fuvClsContractWizCfgText::valueOf;
    QString text = source;
    const auto header = takeLine(text);
    if (!header || *header != fuvClsContractWizCfgText::kHeader)
        return header.has_value();
    try {
        // A password line from an older installation is read past and
        // ignored: a password has no place in a settings text.
        if (!takeLine(text))
            return false;
        const auto overRide = takeLine(text);
        if (!overRide)
            return false;
        setOverRideGlobalSettings(ValueText::toBool(valueOf(*overRide)));
        if (keepGlobal || (!m_overRideGlobalSettings && !forceLocal))
            return true;
        // Each setting is taken as soon as its line is read: a text that
        // ends early keeps what it had given up to there.
        const std::array<std::function<void(const QString&)>, 7> setters{
            [this](const QString& value) { setContractFilePath(value); },
            [this](const QString& value) { setContractPrinter(value); },
            [this](const QString& value) { setContractPrinterType(ValueText::toLong(value)); },
            [this](const QString& value) { setContractPrinterXOffset(ValueText::toDouble(value)); },
            [this](const QString& value) { setContractPrinterYOffset(ValueText::toDouble(value)); },
            [this](const QString& value) { setContractCopies(ValueText::toInteger(value)); },
            [this](const QString& value) {
                setInstallDate(ValueText::toDate(value));
            }};
        for (const auto& set : setters) {
            const auto line = takeLine(text);
            if (!line)
                return false;
            set(valueOf(*line));
        }
        if (const auto type = takeLine(text)) {
            try {
                setContractType(ValueText::toLong(valueOf(*type)));
            } catch (const RaisedError&) {
                // An unreadable contract type keeps the one loaded before.
            }
        }
    } catch (const RaisedError&) {
        return false;
    }
    if (m_installDate == QDate(1900, 1, 1))
        setInstallDate(QDate::currentDate());
    return true;
}

bool fuvClsContractWizCfg::SaveReg(fuvModRegistry::RootKey root, const QString& key,
                                   const QString& name, bool packed) const
{
    const QString text = settingsText();
    if (packed)
        return fuvModRegistry::writeValue(root, key, fuvModHuffman::encode(name),
                                          fuvModHuffman::encode(text));
    return fuvModRegistry::writeValue(root, key, name, text);
}

bool fuvClsContractWizCfg::LoadReg(fuvModRegistry::RootKey root, const QString& key,
                                   const QString& name, bool packed, bool keepGlobal,
                                   bool forceLocal)
{
    try {
        const QString text = packed ? fuvModHuffman::decode(fuvModRegistry::readValue(
                                          root, key, fuvModHuffman::encode(name)))
                                    : fuvModRegistry::readValue(root, key, name);
        return readSettingsText(text, keepGlobal, forceLocal);
    } catch (const RaisedError&) {
        // No stored settings on this workstation, or a damaged value: the
        // database's settings stay.
        return false;
    }
}

bool fuvClsContractWizCfg::SaveFile(const QString& path, bool packed) const
{
    if (!packed) {
        try {
            fuvModFile::writeTextFile(path, settingsText());
            return true;
        } catch (const RaisedError&) {
            return false;
        }
    }
    // One byte a packed character, as the registry value keeps them.
    const QByteArray bytes = fuvModHuffman::encodeBytes(Windows1252::fromUnicode(settingsText()));
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(bytes.size());
    content.append(bytes);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

namespace fuvClsContractWizCfgText {

// The file's settings text read into the settings; Change is told once
// whenever the text was read, whether or not it read through.
bool readFile(fuvClsContractWizCfg& cfg, const QString& path, bool packed)
{
    QString text;
    if (!packed) {
        if (!QFile::exists(path))
            return false;
        try {
            text = fuvModFile::readTextFile(path);
        } catch (const RaisedError&) {
            return false;
        }
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QDataStream in(&file);
        in.setByteOrder(QDataStream::LittleEndian);
        qint32 length = 0;
        in >> length;
        const QByteArray packedText = file.read(qMax(0, length));
        if (in.status() != QDataStream::Ok || length < 0 || packedText.size() != length)
            return false;
        try {
            text = Windows1252::toUnicode(fuvModHuffman::decodeBytes(packedText));
        } catch (const RaisedError&) {
            return false;
        }
    }
    const bool read = cfg.readSettingsText(text, false, false);
    emit cfg.Change();
    return read;
}

} // namespace fuvClsContractWizCfgText

bool fuvClsContractWizCfg::LoadFile(const QString& path, bool packed)
{
    const bool read = fuvClsContractWizCfgText::readFile(*this, path, packed);
    if (!read) {
        MessageBox::show(QStringLiteral("Settings file corrupted. Unable to continue."),
                         QStringLiteral("Error Loading Settings"));
        if (endProgram)
            endProgram();
    }
    return read;
}

QDomElement fuvClsContractWizCfg::ExportElement(const QString& name) const
{
    return fuvModXml::newTextElement(name, QString());
}

void fuvClsContractWizCfg::ImportElement(const QDomElement& element)
{
    Q_UNUSED(element)
}

QString fuvClsContractWizCfg::ToString() const
{
    const QSharedPointer<fuvClsAmountFinanced> amount = m_contract->AmountFinanced();
    const QSharedPointer<fuvClsDeferredDownpayment> deferred = amount->DeferredDownpayment();
    QString printer = m_contractPrinter;
    printer.replace(QLatin1Char(' '), fuvClsContractWizCfgText::kBlankMarker);
    QStringList fields{ValueText::fromLong(m_copies),
                       printer,
                       ValueText::fromLong(m_contractPrinterType),
                       ValueText::fromDouble(m_xOffset),
                       ValueText::fromDouble(m_yOffset),
                       ValueText::fromLong(m_contractType),
                       ValueText::fromBool(m_enableContractType),
                       ValueText::fromBool(m_overRideGlobalSettings),
                       ValueText::fromBool(m_showDeferredOptions)};
    for (const auto item : fuvClsContractWizCfgText::kDeferredFieldOrder)
        fields << ValueText::fromBool(deferred->isDeferred(item));
    fields << ValueText::fromDouble(amount->LicenseFee())
           << ValueText::fromDouble(amount->TitleFee())
           << ValueText::fromDouble(amount->DocumentaryFee())
           << ValueText::fromBool(amount->invTaxChargedToCustomer())
           << ValueText::fromBool(amount->invTaxChargedToCustomerCash());
    return fields.join(fuvClsContractWizCfgText::kSeparator);
}

bool fuvClsContractWizCfg::FromString(const QString& text)
{
    const QStringList parts = text.split(fuvClsContractWizCfgText::kSeparator);
    // The fields are taken in order: a text cut short fails at the first
    // field it lacks, with the ones before it already taken.
    const auto fields = [&parts](qsizetype index) {
        if (index >= parts.size())
            throw RaisedError(9, QStringLiteral("Subscript out of range"));
        return parts.at(index);
    };
    const QSharedPointer<fuvClsAmountFinanced> amount = m_contract->AmountFinanced();
    const QSharedPointer<fuvClsDeferredDownpayment> deferred = amount->DeferredDownpayment();
    try {
        setContractCopies(ValueText::toInteger(fields(0)));
        QString printer = fields(1);
        setContractPrinter(
            printer.replace(fuvClsContractWizCfgText::kBlankMarker, QLatin1Char(' ')));
        setContractPrinterType(ValueText::toLong(fields(2)));
        setContractPrinterXOffset(ValueText::toDouble(fields(3)));
        setContractPrinterYOffset(ValueText::toDouble(fields(4)));
        setContractType(ValueText::toLong(fields(5)));
        setEnableContractType(ValueText::toBool(fields(6)));
        setOverRideGlobalSettings(ValueText::toBool(fields(7)));
        setShowDeferredOptions(ValueText::toBool(fields(8)));
        qsizetype field = 9;
        for (const auto item : fuvClsContractWizCfgText::kDeferredFieldOrder)
            deferred->setDeferred(item, ValueText::toBool(fields(field++)));
        amount->setLicenseFee(ValueText::toDouble(fields(23)));
        amount->setTitleFee(ValueText::toDouble(fields(24)));
        amount->setDocumentaryFee(ValueText::toDouble(fields(25)));
        amount->setInvTaxChargedToCustomer(ValueText::toBool(fields(26)));
        amount->setInvTaxChargedToCustomerCash(ValueText::toBool(fields(27)));
    } catch (const RaisedError&) {
        return false;
    }
    return true;
}
