#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class QObject;
class fuvClsPreviewWindow;
class fuvCtlPainter;

// The County of Title Issuance form: the dealer's image of the form printed
// whole on one Letter page through the print preview. The form carries no
// data of the sale; without its image there is nothing to print, and the
// user is told which file is missing.
class fuvClsCountyOfTitleIssuance {
public:
    fuvClsCountyOfTitleIssuance();
    ~fuvClsCountyOfTitleIssuance();
    fuvClsCountyOfTitleIssuance(const fuvClsCountyOfTitleIssuance&) = delete;
    fuvClsCountyOfTitleIssuance& operator=(const fuvClsCountyOfTitleIssuance&) = delete;

    static QString imageFile() { return QStringLiteral("County of Title Issuance.jpg"); }
    static QString missingMessage();

    // Reads the image again from the program folder.
    void setPic();
    // The same; the path is not used: the language's form is always found
    // under the one file name.
    void Setpic(const QString& Spanpath);
    bool hasImage() const { return !m_image.isNull(); }
    // Opens the modal preview; with no readable image it tells why and
    // opens none. A second call while it is open brings it forward.
    void printPreview(std::optional<double> left = std::nullopt,
                      std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    void paint(fuvCtlPainter& painter) const;

private:
    QImage m_image;
    QString m_error;
    std::unique_ptr<fuvClsPreviewWindow> m_frmPrintPreview;
};
