#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class QObject;
class fuvClsPreviewWindow;
class fuvCtlPainter;

class ScannedFormBlank;

// The County of Title Issuance form: the dealer's image of the form printed
// whole on one Letter page through the print preview. The form carries no
// data of the sale; without the dealer's image the program's own blank of
// the form is printed, as for every other form.
class fuvClsCountyOfTitleIssuance {
public:
    fuvClsCountyOfTitleIssuance();
    ~fuvClsCountyOfTitleIssuance();
    fuvClsCountyOfTitleIssuance(const fuvClsCountyOfTitleIssuance&) = delete;
    fuvClsCountyOfTitleIssuance& operator=(const fuvClsCountyOfTitleIssuance&) = delete;

    static QString imageFile() { return QStringLiteral("County of Title Issuance.jpg"); }
    static const ScannedFormBlank& blank();

    // Reads the image again from the program folder.
    void setPic();
    // The same; the path is not used: the language's form is always found
    // under the one file name.
    void Setpic(const QString& Spanpath);
    bool hasImage() const { return !m_image.isNull(); }
    // Opens the modal preview; with an image file that cannot be read it
    // tells why and opens none. A second call while it is open brings it
    // forward.
    void printPreview(std::optional<double> left = std::nullopt,
                      std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    void paint(fuvCtlPainter& painter) const;

private:
    QImage m_image;
    QString m_error;
    std::unique_ptr<fuvClsPreviewWindow> m_frmPrintPreview;
};
