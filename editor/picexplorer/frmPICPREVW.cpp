#include "frmPICPREVW.h"

#include "PictureExplorerRules.h"
#include "platform/shell/Twips.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/modMETRICS.h"

#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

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
    QSize size;
    QImageReader reader(path);
    if (reader.supportsAnimation() && reader.imageCount() > 1) {
        m_movie = new QMovie(path, QByteArray(), this);
        imgPICTURE->setMovie(m_movie);
        m_movie->start();
        size = m_movie->currentImage().size();
    } else {
        const QImage picture = reader.read();
        if (!picture.isNull())
            imgPICTURE->setPixmap(QPixmap::fromImage(picture));
        size = picture.size();
    }
    if (size.isEmpty())
        size = QSize(platform::twipsToPixels(1215), platform::twipsToPixels(495)); // an empty box
    imgPICTURE->resize(size);
    const auto s = PictureExplorerRules::PreviewSizing(platform::pixelsToTwips(size.width()),
                                                       platform::pixelsToTwips(size.height()),
                                                       platform::pixelsToTwips(btnCLOSE->width()));
    using platform::twipsToPixels;
    framBOX->setGeometry(twipsToPixels(s.frameLeft), twipsToPixels(s.frameTop), twipsToPixels(s.frameWidth),
                         twipsToPixels(s.frameHeight));
    imgPICTURE->move(twipsToPixels(s.pictureLeft), twipsToPixels(s.pictureTop));
    // The window's height beyond the frame holds the button; title bars are the desktop's.
    setFixedSize(twipsToPixels(s.windowWidth), twipsToPixels(s.frameHeight + 200) + btnCLOSE->height() + 16);
    btnCLOSE->move(int((width() - btnCLOSE->width()) / 2), twipsToPixels(s.buttonTop));
}

void frmPICPREVW::btnCLOSE_Click() { accept(); }

void frmPICPREVW::HelpPressed()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(PictureExplorerRules::HelpPage);
}
