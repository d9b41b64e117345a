/*
 * Shows one picture file in a fixed-size window fitted around it. The constructor builds a frame,
 * a label inside it and a Close button; PictureShow loads the file as a movie or a still image,
 * gets a layout in twips from PictureExplorerRules and converts it to pixels for the widgets. It
 * has to run before exec, since the window has no size of its own until then.
 */
#include "frmPICPREVW.h"

#include "PictureExplorerRules.h"
#include "pageprops/clsPAGPROPS.h"
#include "platform/shell/Twips.h"
#include "picinsert/PictureWindows.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"

#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <cmath>

frmPICPREVW::frmPICPREVW(QWidget *parent)
    : DocumentDialog(parent, "frmPICPREVW", "Preview", Placement::Position, Placement::Position)
{
    framBOX = new QFrame(this);
    framBOX->setFrameShape(QFrame::NoFrame);
    imgPICTURE = new QLabel(framBOX);
    imgPICTURE->setObjectName("imgPICTURE");
    btnCLOSE = new QPushButton("&Close", this);
    btnCLOSE->setObjectName("btnCLOSE");
    btnCLOSE->setDefault(true);
    btnCLOSE->resize(platform::twipsToPixels(1140), platform::twipsToPixels(375));
    connect(btnCLOSE, &QPushButton::clicked, this, &frmPICPREVW::btnCLOSE_Click);
}

void frmPICPREVW::Load() { modMETRICS::FormFontsSetup(this); }

void frmPICPREVW::PictureShow(const QString &path)
{
    Form_Load();
    // A file that is gone keeps the facts of the picture read last.
    if (svc::clsPAGPROPS && QFileInfo(path).isFile())
        svc::clsPAGPROPS->PictureFileInformation(path);
    QImageReader reader(path);
    QSize shown;
    // Both tests matter: a GIF with a single frame supports animation but goes through the
    // still-image branch.
    if (reader.supportsAnimation() && reader.imageCount() > 1) {
        // The movie is a child of the window and is freed with it. It has no current image before
        // start, so the size can be read after that call.
        m_movie = new QMovie(path, QByteArray(), this);
        imgPICTURE->setMovie(m_movie);
        m_movie->start();
        shown = m_movie->currentImage().size();
    } else {
        // A file that cannot be read gives a null image: the label stays blank and the size is 0
        // by 0, which counts as empty below.
        const QImage picture = reader.read();
        if (!picture.isNull())
            imgPICTURE->setPixmap(QPixmap::fromImage(picture));
        shown = picture.size();
    }
    using platform::pixelsToTwips;
    using platform::twipsToPixels;
    const int buttonWidth = pixelsToTwips(btnCLOSE->width());
    PictureExplorerRules::PreviewSizes s;
    if (PictureExplorerRules::PreviewInPictureBox(path)) {
        // The picture box takes the picture's own size; an empty one keeps its designed size.
        const QSize box = shown.isEmpty() ? QSize(twipsToPixels(1215), twipsToPixels(495)) : shown;
        // The rules work in twips, while box stays in pixels and sets the label's size directly,
        // without rounding there and back.
        s = PictureExplorerRules::PreviewSizing(pixelsToTwips(box.width()), pixelsToTwips(box.height()), buttonWidth);
        imgPICTURE->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        imgPICTURE->setGeometry(twipsToPixels(s.pictureLeft), twipsToPixels(s.pictureTop), box.width(), box.height());
    } else {
        // Without the service the size of the image just loaded stands in for the recorded
        // attributes.
        const int width = svc::clsPAGPROPS ? svc::clsPAGPROPS->PictureAttribWidth() : shown.width();
        const int height = svc::clsPAGPROPS ? svc::clsPAGPROPS->PictureAttribHeight() : shown.height();
        s = PictureExplorerRules::PreviewViewerSizing(width, height, int(std::lrint(platform::twipsPerPixel())),
                                                      int(lngSYSMETRICS), buttonWidth);
        // The viewer's scroll bars would lie beyond the frame; a label has none, so it fills
        // the frame and centres the picture there.
        imgPICTURE->setAlignment(Qt::AlignCenter);
        imgPICTURE->setGeometry(0, 0, twipsToPixels(s.frameWidth), twipsToPixels(s.frameHeight));
    }
    framBOX->setGeometry(twipsToPixels(s.frameLeft), twipsToPixels(s.frameTop), twipsToPixels(s.frameWidth),
                         twipsToPixels(s.frameHeight));
    // The window's height beyond the frame holds the button; title bars are the desktop's.
    setFixedSize(twipsToPixels(s.windowWidth), twipsToPixels(s.frameHeight + 200) + btnCLOSE->height() + 16);
    // Centring reads the window's new width, so this has to follow setFixedSize.
    btnCLOSE->move(int((width() - btnCLOSE->width()) / 2), twipsToPixels(s.buttonTop));
}

void frmPICPREVW::btnCLOSE_Click() { accept(); }

void frmPICPREVW::HelpPressed() { PictureWindows::HelpIndexOpen(); }
