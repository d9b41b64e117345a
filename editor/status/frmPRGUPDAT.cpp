/*
 * Builds a small yes/no window and rewrites its texts once the server's reply is known. The
 * constructor lays out the controls with the wording for a newer version; UpdateResultSet then
 * asks UpdateOutcome what the reply is worth and adapts labels and buttons. UpdateOutcome leaves
 * the reading of numbers to DecimalLead and their order to DecimalCompare; these three are static
 * and touch no window state. UpdateResultSet expects a freshly built window, because the
 * newer-version case leaves the headline and help line as the constructor set them.
 */
#include "frmPRGUPDAT.h"

#include "startup/MakerAddresses.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/StatusDialogs.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using statusdlg::label;
using statusdlg::px;
using statusdlg::setPointSize;
using statusdlg::tw;

frmPRGUPDAT::frmPRGUPDAT(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmPRGUPDAT");
    setWindowTitle("Check for Updates");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(7245), px(2490));
    setFont(statusdlg::designFont("Tahoma", 8.25));

    picWINDOW = new QWidget(this);
    picWINDOW->setObjectName("picWINDOW");
    // In twips the panel ends at -45 + 1890 = 1845, just where lneSHADOW begins, and it reaches
    // past both sides of the 7245 wide window, so the white area has no visible side edge.
    picWINDOW->setGeometry(tw(-30, -45, 7665, 1890));
    picWINDOW->setAutoFillBackground(true);
    statusdlg::colour(picWINDOW, QPalette::Window, Qt::white);
    picDESCRIPTION = new PictureBox(picWINDOW);
    picDESCRIPTION->setObjectName("picDESCRIPTION");
    picDESCRIPTION->setGeometry(tw(0, 0, 960, 2400));
    statusdlg::colour(picDESCRIPTION, QPalette::Window, Qt::white);
    lblDESCRIPTION = label(picWINDOW, "lblDESCRIPTION", tw(1035, 255, 6075, 570), QColor(0, 0, 192));
    lblDESCRIPTION->setText("There is a newer version available.");
    lblCURRENT = label(picWINDOW, "lblCURRENT", tw(1395, 630, 5500, 270), QColor(128, 128, 128), false);
    lblCURRENT->setText("Current Version:");
    lblPROGNO = label(picWINDOW, "lblPROGNO", tw(1395, 900, 5500, 270), QColor(128, 128, 128), false);
    lblPROGNO->setText("New Version:");
    statusdlg::line(picWINDOW, "lneSEP", tw(945, 1185, 7020 - 945, 15), qint32(0x8000000F));
    imgWARNING = new QLabel(picWINDOW);
    imgWARNING->setObjectName("imgWARNING");
    imgWARNING->setGeometry(tw(1080, 1305, 375, 375));
    imgWARNING->setPixmap(statusdlg::warningPicture());
    lblHELPTEXT = label(picWINDOW, "lblHELPTEXT", tw(1530, 1440, 5730, 465), QColor(128, 128, 128));
    lblHELPTEXT->setText("Press Yes to Download new version or press No to return to the document.");
    statusdlg::line(this, "lneSHADOW", tw(15, 1845, 7290 - 15, 15), qint32(0x80000010));
    statusdlg::line(this, "lneHIGHLIGHT", tw(0, 1860, 7290, 15), qint32(0x80000014));

    btnYES = new QPushButton("&Yes", this);
    btnYES->setObjectName("btnYES");
    btnYES->setGeometry(tw(4770, 2025, 1140, 375));
    btnYES->setDefault(true);
    btnNO = new QPushButton("&No", this);
    btnNO->setObjectName("btnNO");
    btnNO->setGeometry(tw(5985, 2025, 1140, 375));
    connect(btnYES, &QPushButton::clicked, this, &frmPRGUPDAT::btnYES_Click);
    connect(btnNO, &QPushButton::clicked, this, &frmPRGUPDAT::close); // Esc too: the dialog's cancel

    // Load
    IconDraw();
    modMETRICS::FormFontsSetup(this);
    lblCURRENT->setText("Current Version: " + modTEXTLIB::strVERSION);
    // These two sizes come after the form-wide font setup so that they have the last word for
    // their labels.
    setPointSize(lblDESCRIPTION, 11);
    setPointSize(lblHELPTEXT, 8);
    statusdlg::helpOnF1(this);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

void frmPRGUPDAT::IconDraw()
{
    // Both services have to exist before the icon can be fetched; without either one the call does
    // nothing.
    if (svc::clsLIBRARY && svc::clsREGISTRY)
        svc::clsLIBRARY->IconfromWindows(svc::clsREGISTRY->SpecialFLDRSystem() + "\\shell32.dll", picDESCRIPTION,
                                         16, 16, 14);
}

void frmPRGUPDAT::paintEvent(QPaintEvent *e)
{
    IconDraw();
    QDialog::paintEvent(e);
}

bool frmPRGUPDAT::DecimalLead(const QString &text, QString *whole, QString *fraction)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // Takes the run of digits at i and moves i past it, so the second call goes on after the
    // point. Only 0 to 9 count, not the other digits Unicode has.
    auto digits = [&] {
        const int from = i;
        while (i < text.size() && text.at(i) >= '0' && text.at(i) <= '9')
            ++i;
        return text.mid(from, i - from);
    };
    const QString w = digits();
    QString f;
    if (i < text.size() && text.at(i) == '.') {
        ++i;
        f = digits();
    }
    if (whole)
        *whole = w;
    if (fraction)
        *fraction = f;
    // "5." and ".5" are numbers, a lone "." is not. The outputs are written in either case, both
    // empty when the result is false.
    return !w.isEmpty() || !f.isEmpty();
}

int frmPRGUPDAT::DecimalCompare(const QString &a, const QString &b)
{
    QString aw, af, bw, bf;
    DecimalLead(a, &aw, &af);
    DecimalLead(b, &bw, &bf);
    // Leading zeros carry no value but would spoil the length test below: "007" becomes "7", and
    // "0" becomes "", the same as a missing whole part.
    auto trimmedWhole = [](QString w) {
        while (w.startsWith('0'))
            w.remove(0, 1);
        return w;
    };
    aw = trimmedWhole(aw);
    bw = trimmedWhole(bw);
    // Without leading zeros the longer whole part is the larger number. A plain text comparison
    // would put "10" below "9".
    if (aw.size() != bw.size())
        return aw.size() < bw.size() ? -1 : 1;
    if (const int c = aw.compare(bw))
        return c < 0 ? -1 : 1;
    // Fractions are padded with zeros to equal length, so text order is number order: "1.002006"
    // against "1.1" compares "002006" with "100000" and gives -1.
    const int n = qMax(af.size(), bf.size());
    const int c = af.leftJustified(n, '0').compare(bf.leftJustified(n, '0'));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

frmPRGUPDAT::Outcome frmPRGUPDAT::UpdateOutcome(const QString &reply, const QString &running)
{
    // Tested before the number, so a reply such as "1.2 Error" counts as no reply. The case
    // matters: "error" alone passes on and ends as NotAVersion.
    if (reply.isEmpty() || reply.contains("Error", Qt::CaseSensitive))
        return Outcome::NoReply;
    if (!DecimalLead(reply))
        return Outcome::NotAVersion;
    return DecimalCompare(running, reply) >= 0 ? Outcome::Latest : Outcome::Newer;
}

void frmPRGUPDAT::UpdateResultSet(const QString &reply)
{
    switch (UpdateOutcome(reply, modTEXTLIB::strVERSION)) {
    case Outcome::Newer:
        // The whole reply is shown, including any text after the number that the comparison
        // ignored.
        lblPROGNO->setText("New Version: " + reply);
        btnYES->setVisible(true);
        btnNO->setText("&No");
        break;
    case Outcome::Latest:
        lblDESCRIPTION->setText("You have the latest version.");
        lblHELPTEXT->setText("If you need updates then please contact support.");
        lblPROGNO->setText("New Version: " + reply);
        // With nothing to download only one button remains; btnNO closes the window under either
        // caption.
        btnYES->setVisible(false);
        btnNO->setText("&Close");
        break;
    case Outcome::NoReply:
        lblDESCRIPTION->setText("There is an error accessing, please try later.");
        lblHELPTEXT->setText("If this persists please check your connection.");
        lblPROGNO->setText("New Version: ");
        btnYES->setVisible(false);
        btnNO->setText("&Close");
        break;
    case Outcome::NotAVersion:
        // An error page or anything else the server gave: said so, never read as a version.
        lblDESCRIPTION->setText("The update server did not answer with a version.");
        lblHELPTEXT->setText("Please try later. If this persists please contact support.");
        lblPROGNO->setText("New Version: ");
        btnYES->setVisible(false);
        btnNO->setText("&Close");
        break;
    }
}

void frmPRGUPDAT::btnYES_Click()
{
    MakerAddresses::Open(MakerAddresses::DownloadPage, this);
    close();
}
