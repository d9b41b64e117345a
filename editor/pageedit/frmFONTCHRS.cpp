/*
 * Shows the characters of one font in a grid and sends the picked one to the active document. Load
 * chooses the font: the saved one, or in a text document the font of its active control. A click
 * stores the character in m_chosen, and btnINSERT_Click passes it to clsPAGEEDIT in the form that
 * the active view takes. The document is looked up at each press and not held, so the character
 * goes to whichever one is active then. Close and a double click both end in reject, which Qt
 * routes through done, where the font is saved for the next Load.
 */
#include "frmFONTCHRS.h"

#include "DialogPlace.h"
#include "FormatDialogRules.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"

#include "glyphs/FontChars.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QShortcut>

namespace {
const char *const kFontSetting = "Text Font Name";

// Load reads and done writes under this one key, so a change here drops the font already saved for
// the user.
QString settingsKey() { return modTEXTLIB::strREGROOT + QStringLiteral("frmFONTCHRS") + modTEXTLIB::strREGDETAILS; }
} // namespace

frmFONTCHRS::frmFONTCHRS(QWidget *parent)
    : DocumentDialog(parent, "frmFONTCHRS", "Font Characters", Placement::None, Placement::Position)
{
    DialogPlace::FixedDialog(this);
    fchFONTS = new FontChars(this);
    fchFONTS->setObjectName("fchFONTS");
    // In pixels, this equals the 8655 by 5910 twips given below at 15 twips to the pixel.
    // setGeometry respects a minimum size, so a coarser scale cannot shrink the grid below it.
    fchFONTS->setMinimumSize(577, 394);
    sepbar1 = new QFrame(this);
    sepbar1->setObjectName("sepbar1");
    sepbar1->setFrameShape(QFrame::HLine);
    sepbar1->setFrameShadow(QFrame::Sunken);
    btnINSERT = new QPushButton("&Insert", this);
    btnINSERT->setObjectName("btnINSERT");
    btnINSERT->setDefault(true);
    btnCLOSE = new QPushButton("&Close", this);
    btnCLOSE->setObjectName("btnCLOSE");
    btnHELP = new QPushButton("&Help", this);
    btnHELP->setObjectName("btnHELP");

    // In twips: the grid at the top as designed, a separator line and the buttons at the right
    // below it.
    setFixedSize(platform::twipsToPixels(8820), platform::twipsToPixels(6720));
    // Takes twips, 1440 to the inch. Downwards the grid ends at 90 + 5910 = 6000, the line covers
    // 6060 to 6120 and the buttons 6225 to 6600, inside the height of 6720.
    auto place = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top), platform::twipsToPixels(width),
                       platform::twipsToPixels(height));
    };
    place(fchFONTS, 90, 90, 8655, 5910);
    place(sepbar1, 0, 6060, 8820, 60);
    place(btnINSERT, 5130, 6225, 1140, 375);
    place(btnCLOSE, 6345, 6225, 1140, 375);
    place(btnHELP, 7560, 6225, 1140, 375);

    // The window's keys come before the grid's.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &frmFONTCHRS::btnHELP_Click);
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refresh, &QShortcut::activated, fchFONTS, &FontChars::REFRESHCHARS);

    connect(fchFONTS, &FontChars::Click, this, &frmFONTCHRS::fchFONTS_Click);
    connect(fchFONTS, &FontChars::DblClick, this, &frmFONTCHRS::fchFONTS_DblClick);
    connect(btnINSERT, &QPushButton::clicked, this, &frmFONTCHRS::btnINSERT_Click);
    connect(btnCLOSE, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHELP, &QPushButton::clicked, this, &frmFONTCHRS::btnHELP_Click);
}

void frmFONTCHRS::Load()
{
    // Override cursors stack, so any return added before the restore at the end would leave the
    // wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    DialogPlace::Restore(this);
    // Read after FormFontsSetup, so the grid gets the font the button has once that call is done.
    fchFONTS->Fontname(btnINSERT->font().family());
    fchFONTS->FontSize(QString::number(btnINSERT->font().pointSize()));
    m_chosen.clear();
    const QString font = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, settingsKey(),
                                                                         QString::fromLatin1(kFontSetting), "Symbol")
                                          : QStringLiteral("Symbol");
    fchFONTS->FontChange(font);
    fchFONTS->Font(font);
    QWidget *form = clsDOCEDIT::ActiveForm();
    if (form && !PageEditSupport::IsPage(form)) {
        // A text document shows its characters in its own font.
        fchFONTS->FontCBODisabled(false);
        // A form without this property, or with a control that is not a widget, gives null here,
        // and the saved font set above stays.
        QObject *box = form->property("ActiveControl").value<QObject *>();
        if (auto *w = qobject_cast<QWidget *>(box)) {
            fchFONTS->FontChange(w->font().family());
            fchFONTS->Font(w->font().family());
        }
    }
    QApplication::restoreOverrideCursor();
}

void frmFONTCHRS::fchFONTS_Click() { m_chosen = fchFONTS->strFontChar(); }

void frmFONTCHRS::fchFONTS_DblClick()
{
    // Taken again from the grid, so the insert does not depend on a Click having come first.
    m_chosen = fchFONTS->strFontChar();
    btnINSERT_Click();
    reject();
}

void frmFONTCHRS::btnINSERT_Click()
{
    // Leaves before the flag is raised, so no path out of this method keeps blnFONTCOMBOSET true.
    if (!svc::clsPAGEEDIT)
        return;
    blnFONTCOMBOSET = true;
    // Fetched before the insert, so the form marked at the end is the one that was active when the
    // button was pressed.
    QWidget *form = clsDOCEDIT::ActiveForm();
    const QString font = fchFONTS->strFontName();
    // Nothing chosen yet: there is nothing to insert, not even an empty FONT element.
    if (!m_chosen.isEmpty()) {
        switch (clsDOCEDIT::ActiveView()) {
        case clsDOCEDIT::View::PageEditor:
            svc::clsPAGEEDIT->HTMLInsert(FormatDialogRules::FontCharPage(font, m_chosen));
            break;
        case clsDOCEDIT::View::SourceView:
            svc::clsPAGEEDIT->TextString(FormatDialogRules::FontCharSource(font, m_chosen));
            break;
        case clsDOCEDIT::View::TextWindow:
            svc::clsPAGEEDIT->TextString(m_chosen);
            break;
        default:
            // The preview shows no caret to insert at.
            break;
        }
    }
    blnFONTCOMBOSET = false;
    // Every Insert marks the active document.
    PageEditSupport::MarkModified(form);
}

void frmFONTCHRS::done(int r)
{
    // With a text document active the grid may show that document's own font. Saving it would
    // replace the user's choice for pages.
    if (PageEditSupport::IsPage(clsDOCEDIT::ActiveForm()) && svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, settingsKey(), QString::fromLatin1(kFontSetting),
                                     fchFONTS->strFontName());
    // The next opening loads a new dialog, while this one is deleted.
    FormForget(this);
    DocumentDialog::done(r);
}

void frmFONTCHRS::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinsertfontcharacters.html"));
}
