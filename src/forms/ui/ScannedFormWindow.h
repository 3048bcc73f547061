#pragma once

#include "forms/ScannedFormFrame.h"

#include <QDialog>
#include <QImage>
#include <QPoint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class ScannedFormBlank;
class ScannedFormScroller;

// The window a scanned form is shown and printed from: the page (form image
// and data) in a preview picture that zooms in steps of 0.1 and is dragged
// with the mouse (or scrolled with the frame's bars and the mouse wheel when
// it is larger than the frame) inside a frame that follows the window's
// size, and a Print button that prints the same drawing through the print
// dialog, scaled to the printer page. The forms differ in what they write
// and in their extra controls.
class ScannedFormWindow : public QDialog {
    Q_OBJECT
public:
    ScannedFormWindow(QString documentName, double startZoom, QWidget* parent = nullptr);
    ~ScannedFormWindow() override;

    // Loads the form image from the program folder, or the program's blank
    // when the file is not there; false (and a message) for a file that
    // cannot be read.
    bool loadImage(const QString& fileName, const ScannedFormBlank& blank);
    static QImage readImage(const QString& fileName, const ScannedFormBlank& blank, QString* error);

    double zoom() const { return m_zoom; }
    void zoomIn();
    void zoomOut();
    // Draws the page on the preview picture at the current zoom.
    void drawPreview();
    // The print dialog, then the page printed; false when nothing was
    // printed (cancelled, or the printer failed and the user was told).
    bool print(int pageSide = 0);
    // The print dialog over the owner with the flags and page count, then
    // the front page printed when Front is true, the back one otherwise.
    bool ShowPrinter(QWidget* frmOwner, qint32 PrintFlags, qint16 NumPages, bool Front = true);

    QLabel* picture() const { return m_picture; }
    QWidget* frame() const { return m_frame; }
    ScannedFormScroller* scroller() const { return m_scroller; }
    QPushButton* zoomInButton() const { return m_cmbZoomin; }
    QPushButton* zoomOutButton() const { return m_cmbZoomout; }
    QPushButton* printButton() const { return m_cmbPrint; }
    QTimer* timer() const { return m_timer; }
    // The screen height the preview is drawn for.
    static int screenHeight();

signals:
    void previewDrawn(double zoom);

protected:
    // Writes the fields of the page side (0 front) in image pixels.
    virtual void drawFields(ScannedFormPainter& painter, int pageSide) = 0;
    virtual const QImage& formImage(int pageSide) const;
    // Activation: draws; the forms add their own steps. It runs when the
    // window is shown and when it comes back from one of the program's own
    // forms it opened (announced by activateOnReturn), not when it comes
    // back from its print dialog, its message boxes or another program.
    virtual void activated();
    // The next activation runs the activation steps: the window is about to
    // open one of the program's own forms.
    void activateOnReturn() { m_activationDue = true; }
    // A print dialog the user cancelled: the preview is left as it was.
    virtual void printCancelled() {}
    // Places the controls for an outer size in pixels.
    virtual void layoutControls(int width, int height);
    // The "-" once, half a second from now.
    void startOneShotZoomOut();
    void placeZoomButtonsCentred(int width, int height);
    void placeFrame(int width, int height);
    QProgressBar* progress() const { return m_progress; }
    void setImage(QImage image) { m_image = std::move(image); }

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    static int px(int twips) { return twips / 15; }

private:
    void drag(const QPoint& position);

    QString m_documentName;
    double m_zoom;
    int m_pageSide = 0;
    QImage m_image;
    QPoint m_anchor;
    QPoint m_place;
    QWidget* m_frame = nullptr;
    QLabel* m_picture = nullptr;
    QPushButton* m_cmbZoomin = nullptr;
    QPushButton* m_cmbZoomout = nullptr;
    QPushButton* m_cmbPrint = nullptr;
    QProgressBar* m_progress = nullptr;
    QTimer* m_timer = nullptr;
    bool m_activationDue = false;
    ScannedFormScroller* m_scroller = nullptr;
};
