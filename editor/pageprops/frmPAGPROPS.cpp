/*
 * Shows a page's title, META values, keywords, colours, background picture and margins on five
 * panels, one visible at a time, and writes the edited values back into the page's source text.
 * Load reads the active document through PagePropsText::Read, keeps the result in m_read and fills
 * the controls; OK collects them again with Values and passes both to Write, which compares the
 * two. Each colour lives in two places: the hidden drop-down holds the chosen colour that OK
 * writes, the swatch holds the colour on show, which the preview reads. Enabled states, keyword
 * counts and the preview are derived from the controls by separate methods that have to be called
 * after a change made in code.
 */
#include "frmPAGPROPS.h"

#include "KeywordListFile.h"
#include "controls/colourbutton/cbtnddp.h"
#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "docwindows/WorkingCopy.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/shell/Twips.h"
#include "spinner/UpDown.h"
#include "startup/CaptionCheck.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

using namespace PagePropsText;

namespace {

// System colour numbers: the set top bit marks an index into the system colours instead of a
// 0x00BBGGRR value, so 0x80000005 is index 5, the window background. They are negative as qint32,
// the type the colour routines here take.
constexpr qint32 kWindowColour = qint32(0x80000005);
constexpr qint32 kButtonFaceColour = qint32(0x8000000F);
constexpr qint32 kActiveTitleColour = qint32(0x80000002);
// Open dialog: hide the read-only box, Explorer style, long names; the save dialog also asks
// before it overwrites a file.
constexpr long kOpenFlags = 0x280004;
// kOpenFlags plus the bit 0x2, the overwrite question: 0x280004 + 0x2 = 0x280006.
constexpr long kSaveFlags = 0x280006;
const QString kHelpPage = QStringLiteral("menufilepageproperties.html");
// The name offered by both the import and the export dialog.
const QString kKeywordFile = QStringLiteral("My Keywords.kwl");
// The rows of the option list. lstOPTIONS_Click finds the panel by comparing the row's text with
// these strings and takes the entry at the same index from its arrays frames and first, so an
// entry added, removed or moved here needs the same change there and in the loop count 5.
const char *const kPages[] = {"Colors", "Details", "Keywords", "Background", "Margins"};

// Positions and sizes in this dialog are given in twips (1/1440 inch) and turned into pixels here.
void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top), platform::twipsToPixels(width),
                   platform::twipsToPixels(height));
}

// Gives back the same pointer with its own type, so that a control can be created, named and
// stored in one expression.
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The label belongs to parent, which deletes it; left and top count from the parent's corner, not
// the dialog's.
QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width = 2160, int height = 255)
{
    auto *l = named(new QLabel(text, parent), name);
    place(l, left, top, width, height);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int left, int top, int width = 1095,
                    int height = 345)
{
    auto *b = named(new QPushButton(text, parent), name);
    // In a dialog a push button is an auto-default button unless told otherwise, and would take
    // Return away from OK as soon as it has the focus.
    b->setAutoDefault(false);
    place(b, left, top, width, height);
    return b;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *f = named(new QGroupBox(caption, parent), name);
    place(f, left, top, width, height);
    return f;
}

// Sets one colour role of a widget's palette; colour may be a plain colour or one of the system
// colour numbers above.
void backColourSet(QWidget *w, QPalette::ColorRole role, qint32 colour)
{
    const QColor c = modSYSCOLORS::ToQColor(colour);
    // Equal colours alone are not enough to skip the work: a colour merely inherited from the
    // parent would change with the parent's palette, so the role must also have been set on this
    // widget itself.
    if (w->palette().color(role) == c && w->palette().isBrushSet(QPalette::Active, role))
        return;
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Keywords dragged out of the list arrive as their text.
class KeywordList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    // Adds the plain text to the data the list supplies for its own kind of drag, one keyword per
    // line; the caller owns the returned object. The base class can return null, for instance for
    // no items, hence the test.
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        QMimeData *data = QListWidget::mimeData(items);
        QStringList texts;
        for (const QListWidgetItem *i : items)
            texts << i->text();
        if (data)
            data->setText(texts.join(u'\n'));
        return data;
    }
};

// Reads from the same registry key settingSave writes to. The fallback also serves when the
// registry service does not exist.
QString settingLoad(const QString &item, const QString &fallback)
{
    return svc::clsREGISTRY
               ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, item, fallback)
               : fallback;
}

void settingSave(const QString &item, const QString &value)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, item, value);
}

// Null while the main window is not loaded; the callers then return as if the user had cancelled.
platform::CommonDialog *commonDialog()
{
    MainWindow *main = MainWindowIfLoaded();
    return main ? &main->cdlDIALOG : nullptr;
}

// The program's common dialog on a file, opening in the folder of the last choice of its
// kind, which is kept for the next dialog; false when it was cancelled.
bool fileChoose(bool save, const QString &fileName, void (clsDOCUMENTS::*filter)(), QWidget *owner, QString *path)
{
    // The dialog object belongs to the main window and keeps its fields from one use to the next,
    // so title, folder, names, filter index and flags are set anew before it opens.
    platform::CommonDialog *dlg = commonDialog();
    if (!dlg)
        return false;
    const QString &folderSetting = save ? modTEXTLIB::strCMDSAVEFOLDER : modTEXTLIB::strCMDOPENFOLDER;
    dlg->DialogTitle = save ? modTEXTLIB::strSAVEAS : modTEXTLIB::strOPEN;
    // A remembered folder that is gone gives the program folder.
    const QString stored = settingLoad(folderSetting, ProgramFolder::path());
    dlg->InitDir = QFileInfo(stored).isDir() ? stored : ProgramFolder::path();
    dlg->FileName = fileName;
    // Names left from an earlier choice must not pass for part of this one.
    dlg->FileNames.clear();
    dlg->FilterIndex = 1;
    dlg->Flags = save ? kSaveFlags : kOpenFlags;
    // The caller selects the file types by naming a clsDOCUMENTS method. Without that service the
    // dialog opens with the filter it still holds.
    if (svc::clsDOCUMENTS)
        (svc::clsDOCUMENTS->*filter)();
    // Setup and close of the hook form a pair around the modal dialog; no return may be placed
    // between them.
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = save ? dlg->ShowSave(owner) : dlg->ShowOpen(owner);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    // An accepted dialog without a file name counts as cancelled, so path is written only when the
    // result is true.
    if (!chosen || dlg->FileName.isEmpty())
        return false;
    *path = dlg->FileName;
    // The folder of the chosen file is stored under the setting read above, one for opening and
    // one for saving, so the two kinds of dialog remember their folders separately.
    dlg->InitDir = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FolderPathFromFilename(*path) : QFileInfo(*path).absolutePath();
    settingSave(folderSetting, dlg->InitDir);
    return true;
}

// Without the status service this does nothing, so a caller has to signal its failure by its own
// result or by leaving its data unchanged.
void message(long number, const QString &detail, const QString &reason = QString())
{
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(number, detail, reason);
}

} // namespace

// Builds the controls, connects them and installs the event filter, but reads nothing of the page;
// that is the work of Load. The order matters at the end: the filter reaches only controls that
// exist by then, so a new control has to be created before that loop.
frmPAGPROPS::frmPAGPROPS(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmPAGPROPS"), QStringLiteral("Page Properties"), Placement::Position,
                     Placement::Position)
{
    // A fixed dialog with a title and a close box: no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(6480), platform::twipsToPixels(5190));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    lstOPTIONS = named(new QListWidget(this), "lstOPTIONS");
    place(lstOPTIONS, 120, 120, 1335, 4350);
    picBORDERTITLE = named(new PictureBox(this), "picBORDERTITLE");
    place(picBORDERTITLE, 1575, 120, 4785, 375);
    lblTITLE = label(picBORDERTITLE, "lblTITLE", QString(), 90, 60, 4500, 270);

    // Pointers to the members themselves, so that the loop both creates the panels and stores
    // them. They all start hidden; lstOPTIONS_Click shows the one for the current row.
    QWidget **pages[] = {&picframCOLORS, &picframDETAILS, &picframKEYWORDS, &picframBACKGROUND, &picframMARGINS};
    const char *pageNames[] = {"picframCOLORS", "picframDETAILS", "picframKEYWORDS", "picframBACKGROUND", "picframMARGINS"};
    for (int i = 0; i < 5; ++i) {
        *pages[i] = named(new QWidget(this), pageNames[i]);
        // The panels share one rectangle below the title strip, which ends at 120 + 375 = 495.
        // Their lower edge, 600 + 3870 = 4470, is also that of the option list, 120 + 4350.
        place(*pages[i], 1575, 600, 4785, 3870);
        (*pages[i])->hide();
    }

    // The colour rows: a label, an arrow button with the swatch on its face, and the hidden
    // drop-down at the button's place, so that its palette opens under the button.
    const struct {
        // One entry for each ColourRow in the order of the enum, because the same index r also
        // selects from kColourNames, kInitialColours and the m_arrow, m_glyph, m_swatch and m_drop
        // arrays.
        const char *drop, *swatch, *arrow, *label, *caption;
    } rows[ColourRows] = {
        {"cbtndBACKGROUNDCOLOR", "picBACK", "btnBACKCOL", "lblBACKCOLOR", "&Page background color:"},
        {"btndTEXTCOLORprop", "picTEXT", "btnTEXTCOL", "lblCOLORTEXT", "Page &text color:"},
        {"btndLINKCOLOR", "picLINK", "btnLINKCOL", "lblLINKCOLOR", "Normal hyp&erlink color:"},
        {"btndVLINKCOLOR", "picVLINK", "btnVLINKCOL", "lblVLINKCOLOR", "&Visted hyperlink color:"},
        {"btndACTIVELINKCOLOR", "picALINKCOL", "btnALINKCOL", "lblACTIVELINKCOLOR", "&Active hyperlink color:"},
    };
    auto *framCOLORS = frame(picframCOLORS, "framCOLORS", QStringLiteral(" Colors "), 0, 0, 4695, 1815);
    auto *framCOLOR = frame(picframBACKGROUND, "framCOLOR", QStringLiteral(" Color "), 0, 0, 4695, 1365);
    for (int r = 0; r < ColourRows; ++r) {
        // The background colour has its own frame on the Background page; the other four rows are
        // stacked on the Colors page, 360 twips apart. TextColour (1) stands at 300 and ActiveLink
        // (4) at 300 + 360 * 3 = 1380, so its button ends at 1710, inside the frame's 1815.
        QWidget *host = r == Background ? static_cast<QWidget *>(framCOLOR) : framCOLORS;
        const int top = r == Background ? 300 : 300 + 360 * (r - 1);
        QLabel *caption = label(host, rows[r].label, QString::fromUtf8(rows[r].caption), 120, top + 45, 2295);
        // The BODY attribute the row stands for, in small letters.
        caption->setProperty("Tag", QString::fromLatin1(kColourNames[r]).toLower());
        // The swatch on the left of the button's face, the arrow ("6" in Webdings) on its right.
        m_arrow[r] = button(host, rows[r].arrow, QString(), 2520, top, 1455, 330);
        // The button has no text of its own, so a screen reader gets the caption without its
        // access key mark. text() returns a copy; the label keeps its "&".
        m_arrow[r]->setAccessibleName(caption->text().remove(u'&'));
        caption->setBuddy(m_arrow[r]);
        m_glyph[r] = new QLabel(QStringLiteral("6"), m_arrow[r]);
        m_glyph[r]->setAlignment(Qt::AlignCenter);
        // Clicks on the glyph, and on the swatch below, have to reach the button they lie on.
        m_glyph[r]->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(m_glyph[r], 1035, 30, 330, 270);
        m_swatch[r] = named(new QFrame(m_arrow[r]), rows[r].swatch);
        m_swatch[r]->setFrameShape(QFrame::Box);
        // Without the automatic fill the palette colour that swatchSet gives the frame would not
        // be painted.
        m_swatch[r]->setAutoFillBackground(true);
        // On a button a child would take the button's face as its background.
        m_swatch[r]->setBackgroundRole(QPalette::Window);
        m_swatch[r]->setAttribute(Qt::WA_TransparentForMouseEvents);
        place(m_swatch[r], 75, 60, 855, 210);
        m_drop[r] = named(new cbtnddp(host), rows[r].drop);
        // Shares the button's parent, so the button's geometry can be taken over unchanged.
        m_drop[r]->setGeometry(m_arrow[r]->geometry());
        m_drop[r]->hide();
        // Set before the signals are connected, so no handler runs; pageShow replaces it with the
        // page's own colour.
        m_drop[r]->setSelectedColor(kInitialColours[r]);
    }
    // The named members point to the same widgets as the arrays: the names serve code that means
    // one particular row, the arrays serve the loops.
    cbtndBACKGROUNDCOLOR = m_drop[Background];
    btndTEXTCOLORprop = m_drop[TextColour];
    btndLINKCOLOR = m_drop[Link];
    btndVLINKCOLOR = m_drop[VisitedLink];
    btndACTIVELINKCOLOR = m_drop[ActiveLink];
    picBACK = m_swatch[Background];
    picTEXT = m_swatch[TextColour];
    picLINK = m_swatch[Link];
    picVLINK = m_swatch[VisitedLink];
    picALINKCOL = m_swatch[ActiveLink];
    btnBACKCOL = m_arrow[Background];
    btnTEXTCOL = m_arrow[TextColour];
    btnLINKCOL = m_arrow[Link];
    btnVLINKCOL = m_arrow[VisitedLink];
    btnALINKCOL = m_arrow[ActiveLink];

    // Colors page: the preview
    auto *framPREVIEW = frame(picframCOLORS, "framPREVIEW", QStringLiteral(" Preview "), 0, 1905, 3360, 1515);
    picCOLORWINDOW = named(new QWidget(framPREVIEW), "picCOLORWINDOW");
    // Needed for the page background colour to be painted behind the samples.
    picCOLORWINDOW->setAutoFillBackground(true);
    place(picCOLORWINDOW, 120, 255, 3120, 1140);
    lblTEXTCOL = label(picCOLORWINDOW, "lblTEXTCOL", QStringLiteral("Page Text"), 120, 60, 2880);
    lblHLINKCOL = label(picCOLORWINDOW, "lblHLINKCOL", QStringLiteral("Normal Hyperlink"), 120, 330, 2880);
    lblVHLINKCOL = label(picCOLORWINDOW, "lblVHLINKCOL", QStringLiteral("Visited Hyperlink"), 120, 600, 2880);
    lblALINKCOL = label(picCOLORWINDOW, "lblALINKCOL", QStringLiteral("Active Hyperlink"), 120, 870, 2880);
    for (QLabel *l : {lblHLINKCOL, lblVHLINKCOL, lblALINKCOL}) {
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
    }
    btnRESET = button(picframCOLORS, "btnRESET", QStringLiteral("&Defaults"), 3480, 3045, 1215, 375);

    // Details page
    auto *lblMETATITLE = label(picframDETAILS, "lblMETATITLE", QStringLiteral("&Title:"), 0, 0, 2400);
    txtBORDERMETATITLE = named(new QPlainTextEdit(picframDETAILS), "txtBORDERMETATITLE");
    // Tab is to move on to the next control instead of entering a tab character in the title.
    txtBORDERMETATITLE->setTabChangesFocus(true);
    place(txtBORDERMETATITLE, 0, 255, 4695, 735);
    lblMETATITLE->setBuddy(txtBORDERMETATITLE);
    lblTTLCNT = label(picframDETAILS, "lblTTLCNT", QStringLiteral("0"), 2535, 0, 2160);
    auto *lblMETADESC = label(picframDETAILS, "lblMETADESC", QStringLiteral("&Description:"), 0, 1095, 2400);
    txtBORDERMETADESC = named(new QPlainTextEdit(picframDETAILS), "txtBORDERMETADESC");
    txtBORDERMETADESC->setTabChangesFocus(true);
    place(txtBORDERMETADESC, 0, 1350, 4695, 1245);
    lblMETADESC->setBuddy(txtBORDERMETADESC);
    lblDSCCNT = label(picframDETAILS, "lblDSCCNT", QStringLiteral("0"), 2535, 1095, 2160);
    for (QLabel *count : {lblTTLCNT, lblDSCCNT})
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *lblMETAAUTHOR = label(picframDETAILS, "lblMETAAUTHOR", QStringLiteral("&Author:"), 0, 2700, 2400);
    txtMETAAUTHOR = named(new QLineEdit(picframDETAILS), "txtMETAAUTHOR");
    place(txtMETAAUTHOR, 0, 2955, 4695, 315);
    lblMETAAUTHOR->setBuddy(txtMETAAUTHOR);
    const QString titleTip = QStringLiteral("Titles should not exeed 60 -110 characters");
    for (QWidget *w : std::initializer_list<QWidget *>{txtBORDERMETATITLE, lblMETATITLE, lblTTLCNT})
        w->setToolTip(titleTip);
    txtBORDERMETADESC->setToolTip(QStringLiteral("descriptions should not exceed 200-250 characters"));
    for (QWidget *w : std::initializer_list<QWidget *>{lblMETADESC, lblDSCCNT})
        w->setToolTip(QStringLiteral("Descriptions should not exceed 200-250 characters"));

    // Keywords page
    auto *lblKEYADD = label(picframKEYWORDS, "lblKEYADD", QStringLiteral("&New:"), 0, 0, 2400);
    txtKEYADD = named(new QLineEdit(picframKEYWORDS), "txtKEYADD");
    place(txtKEYADD, 0, 255, 3360, 315);
    lblKEYADD->setBuddy(txtKEYADD);
    btnAdd = button(picframKEYWORDS, "btnAdd", QStringLiteral("&Add"), 3480, 240, 1215);
    // Disabled until txtKEYADD_Change sees text in the New box.
    btnAdd->setEnabled(false);
    lblKEYWORDSLIST = label(picframKEYWORDS, "lblKEYWORDSLIST", QStringLiteral("&List:"), 0, 675, 3360);
    lstKEYWORDS = named(new KeywordList(picframKEYWORDS), "lstKEYWORDS");
    lstKEYWORDS->setToolTip(QStringLiteral("Characters should not exeed 400-450"));
    // keywordSelected relies on there being at most one selected row.
    lstKEYWORDS->setSelectionMode(QAbstractItemView::SingleSelection);
    lstKEYWORDS->setDragEnabled(true);
    // A keyword can be dragged out as text, but nothing can be dropped into the list.
    lstKEYWORDS->setDragDropMode(QAbstractItemView::DragOnly);
    place(lstKEYWORDS, 0, 930, 3360, 1575);
    lblKEYWORDSLIST->setBuddy(lstKEYWORDS);
    btnDEletepropkey = button(picframKEYWORDS, "btnDEletepropkey", QStringLiteral("&Delete"), 3480, 930, 1215);
    btnDEleteAllpropkey = button(picframKEYWORDS, "btnDEleteAllpropkey", QStringLiteral("D&elete All"), 3480, 1335, 1215);
    btnMOVEUP = button(picframKEYWORDS, "btnMOVEUP", QStringLiteral("Move &Up"), 3480, 1740, 1215);
    btnMOVEUP->setToolTip(QStringLiteral("Move Up"));
    btnMOVEDOWN = button(picframKEYWORDS, "btnMOVEDOWN", QStringLiteral("Move Do&wn"), 3480, 2145, 1215);
    btnMOVEDOWN->setToolTip(QStringLiteral("Move Down"));
    auto *framMANAGE = frame(picframKEYWORDS, "framMANAGE", QStringLiteral(" Manage Keywords list "), 0, 2610, 4695, 810);
    btnIMPORT = button(framMANAGE, "btnIMPORT", QStringLiteral("I&mport..."), 120, 330, 1215);
    btnEXPORT = button(framMANAGE, "btnEXPORT", QStringLiteral("E&xport..."), 1455, 330, 1215);

    // Background page
    auto *lblBACKCOLNOTE = label(framCOLOR, "lblBACKCOLNOTE",
                                 QStringLiteral("Note: It is always safe to set a background color even if you choose to use a background picture."),
                                 120, 765, 4455, 495);
    // The note is longer than one line of the label and would be cut off without wrapping.
    lblBACKCOLNOTE->setWordWrap(true);
    auto *framPICTURE = frame(picframBACKGROUND, "framPICTURE", QStringLiteral("       &Background picture"), 0, 1470, 4695, 1410);
    const CaptionCheck::Controls pictureCheck = CaptionCheck::OnFrame(framPICTURE, "chkBACKPIC", QStringLiteral("&Background picture"), "lblPIC", QStringLiteral("   "));
    chkBACKPIC = pictureCheck.check;
    chkBACKPIC->setProperty("Tag", QStringLiteral("background"));
    lblPIC = pictureCheck.label;
    lblBACKPICTURE = label(framPICTURE, "lblBACKPICTURE", QStringLiteral("&File name:"), 240, 360, 2400);
    txtBACKPIC = named(new QLineEdit(framPICTURE), "txtBACKPIC");
    place(txtBACKPIC, 240, 630, 3000, 315);
    lblBACKPICTURE->setBuddy(txtBACKPIC);
    btnBROWSE = button(framPICTURE, "btnBROWSE", QStringLiteral("Bro&wse..."), 3360, 615, 1215);

    // Margins page
    auto *framMARGINS = frame(picframMARGINS, "framMARGINS", QStringLiteral("       Page &margins"), 0, 90, 4695, 1650);
    const CaptionCheck::Controls marginCheck = CaptionCheck::OnFrame(framMARGINS, "chkMARGINS", QStringLiteral("Page &margins"), "lblMARGINS", QStringLiteral("    "));
    chkMARGINS = marginCheck.check;
    lblMARGINS = marginCheck.label;
    const struct {
        const char *box, *label, *caption;
        int left, top;
    } margins[MarginRows] = {
        {"udnTOPMARGIN", "lblTOPMARGIN", "&Top:", 240, 405},
        {"udnLEFTMARGIN", "lblLeftMargin", "&Left:", 2400, 405},
        {"udnMARGINWIDTH", "lblMARGINWIDTH", "&Width:", 240, 960},
        {"udnMARGINHEIGHT", "lblMARGINHEIGHT", "H&eight:", 2400, 960},
    };
    // Collected here by row and copied to the named members below, which BackgroundMarginsEnable
    // uses.
    QLabel *marginLabels[MarginRows] = {};
    for (int m = 0; m < MarginRows; ++m) {
        // The label is 840 wide and its box starts 840 further right, so the two stand side by
        // side: Left has its label at 2400 and its box from 3240 to 4335, within the frame's 4695.
        marginLabels[m] = label(framMARGINS, margins[m].label, QString::fromUtf8(margins[m].caption), margins[m].left,
                                margins[m].top + 45, 840);
        marginLabels[m]->setProperty("Tag", QString::fromLatin1(kMarginNames[m]));
        m_margin[m] = named(new UpDown(framMARGINS), margins[m].box);
        // A margin runs from 0 to 100 in steps of 1, and starts at "1" like the default of
        // Page::margin.
        m_margin[m]->setMax(100);
        m_margin[m]->setMin(0);
        m_margin[m]->setInterval(1);
        m_margin[m]->setText(QStringLiteral("1"));
        place(m_margin[m], margins[m].left + 840, margins[m].top, 1095, 315);
        marginLabels[m]->setBuddy(m_margin[m]);
    }
    udnTOPMARGIN = m_margin[TopMargin];
    udnLEFTMARGIN = m_margin[LeftMargin];
    udnMARGINWIDTH = m_margin[MarginWidth];
    udnMARGINHEIGHT = m_margin[MarginHeight];
    lblTOPMARGIN = marginLabels[TopMargin];
    lblLeftMargin = marginLabels[LeftMargin];
    lblMARGINWIDTH = marginLabels[MarginWidth];
    lblMARGINHEIGHT = marginLabels[MarginHeight];

    // Created without the helper button(), which would switch off its auto-default property.
    btnOKfrmFILPRP = named(new QPushButton(QStringLiteral("OK"), this), "btnOKfrmFILPRP");
    btnOKfrmFILPRP->setDefault(true);
    // A plain text edit takes Return as a line break, so both multi-line boxes are tied to OK
    // explicitly; the button has to exist by now.
    EnterRunsDefault(txtBORDERMETATITLE, btnOKfrmFILPRP);
    EnterRunsDefault(txtBORDERMETADESC, btnOKfrmFILPRP);
    place(btnOKfrmFILPRP, 2745, 4650, 1095, 375);
    btnCANCEL = button(this, "btnCANCEL", QStringLiteral("Cancel"), 3960, 4650, 1095, 375);
    btnHELP = button(this, "btnHELP", QStringLiteral("&Help"), 5175, 4650, 1095, 375);

    // Connected before Load fills the list, because Load relies on its setCurrentRow(0) to bring
    // up the first panel.
    connect(lstOPTIONS, &QListWidget::currentRowChanged, this, &frmPAGPROPS::lstOPTIONS_Click);
    connect(txtBORDERMETATITLE, &QPlainTextEdit::textChanged, this, [this] {
        // size() counts UTF-16 units: a line break counts as one, a character outside the basic
        // plane, such as most emoji, as two.
        lblTTLCNT->setText(QStringLiteral("%1 Chars").arg(txtBORDERMETATITLE->toPlainText().size()));
    });
    connect(txtBORDERMETADESC, &QPlainTextEdit::textChanged, this, [this] {
        lblDSCCNT->setText(QStringLiteral("%1 Chars").arg(txtBORDERMETADESC->toPlainText().size()));
    });
    connect(txtKEYADD, &QLineEdit::textChanged, this, &frmPAGPROPS::txtKEYADD_Change);
    connect(lstKEYWORDS, &QListWidget::itemSelectionChanged, this, &frmPAGPROPS::lstKEYWORDS_Click);
    connect(btnAdd, &QPushButton::clicked, this, &frmPAGPROPS::btnAdd_Click);
    connect(btnDEletepropkey, &QPushButton::clicked, this, &frmPAGPROPS::btnDEletepropkey_Click);
    connect(btnDEleteAllpropkey, &QPushButton::clicked, this, &frmPAGPROPS::btnDEleteAllpropkey_Click);
    connect(btnMOVEUP, &QPushButton::clicked, this, &frmPAGPROPS::btnMOVEUP_Click);
    connect(btnMOVEDOWN, &QPushButton::clicked, this, &frmPAGPROPS::btnMOVEDOWN_Click);
    connect(btnIMPORT, &QPushButton::clicked, this, &frmPAGPROPS::btnIMPORT_Click);
    connect(btnEXPORT, &QPushButton::clicked, this, &frmPAGPROPS::btnEXPORT_Click);
    for (int r = 0; r < ColourRows; ++r) {
        connect(m_arrow[r], &QPushButton::clicked, m_drop[r], &cbtnddp::ShowPopUp);
        // While the palette is open the swatch shows the colour under the pointer; the chosen
        // colour, which OK writes, is the drop-down's.
        connect(m_drop[r], &cbtnddp::ChangeActiveCol, this, [this, r](QString &v) {
            // The colour arrives as a decimal number in text. Anything else leaves the swatch as
            // it is.
            bool ok = false;
            const qint32 c = v.trimmed().toInt(&ok);
            if (ok)
                swatchSet(r, c);
            ColorPreviewUpdate();
        });
        // The new colour is taken from the drop-down and not from the text passed along, so swatch
        // and drop-down agree after a choice.
        connect(m_drop[r], &cbtnddp::ChangeSelectedCol, this, [this, r](QString &) {
            swatchSet(r, m_drop[r]->SelectedColor());
            ColorPreviewUpdate();
        });
        // The row is captured by value, as the loop variable is gone by the time the handler runs.
        connect(m_drop[r], &cbtnddp::MoreClick, this, [this, r] { ColourMoreClick(r); });
    }
    connect(btnRESET, &QPushButton::clicked, this, &frmPAGPROPS::btnRESET_Click);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmPAGPROPS::btnBROWSE_Click);
    // clicked comes from the user only, not from the setChecked calls in pageShow, which is why
    // Load calls BackgroundMarginsEnable itself.
    connect(chkBACKPIC, &QCheckBox::clicked, this, &frmPAGPROPS::chkBACKPIC_Click);
    connect(chkMARGINS, &QCheckBox::clicked, this, &frmPAGPROPS::chkMARGINS_Click);
    connect(btnOKfrmFILPRP, &QPushButton::clicked, this, &frmPAGPROPS::btnOKfrmFILPRP_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPAGPROPS::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmPAGPROPS::btnHELP_Click);

    // The dialog sees the keys before its controls; the blank labels beside the check boxes
    // toggle them; a palette that closes without a pick, however it closes, puts the chosen
    // colour back on the swatch.
    for (QWidget *w : findChildren<QWidget *>())
        if (w->window() == this)
            w->installEventFilter(this);
    // The loop above passes over widgets whose window is not the dialog, so the palettes are added
    // here. eventFilter needs their Hide event.
    for (cbtnddp *d : m_drop)
        if (QWidget *palette = d->paletteWindow())
            palette->installEventFilter(this);
}

// --- Opening -----------------------------------------------------------------------------------

void frmPAGPROPS::Load()
{
    // Stacked until restoreOverrideCursor at the end; an early return in between would leave the
    // wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Emptied first, so that loading again does not list the pages twice.
    lstOPTIONS->clear();
    for (const char *p : kPages)
        lstOPTIONS->addItem(QString::fromLatin1(p));
    modMETRICS::FormFontsSetup(this);
    // Set after FormFontsSetup, so that whatever it does to the fonts does not last here: in an
    // ordinary font the arrow would appear as the digit 6.
    for (QLabel *glyph : m_glyph)
        glyph->setFont(QFont(QStringLiteral("Webdings"), 9));
    modPRGMAIN::PictureGradientDraw(picBORDERTITLE, 45, kActiveTitleColour, kButtonFaceColour);
    for (cbtnddp *d : m_drop) {
        if (svc::clsCOLRSTYLE)
            svc::clsCOLRSTYLE->DropDownPaletteSize(d);
        d->RefreshItem();
    }
    // The size is changed on a copy of each label's font, which keeps the underline of the three
    // link samples.
    for (QLabel *l : {lblTEXTCOL, lblHLINKCOL, lblVHLINKCOL, lblALINKCOL}) {
        QFont f = l->font();
        f.setPointSize(8);
        l->setFont(f);
    }

    // The document that is active when the dialog opens. OK and Browse keep working on this one.
    m_form = ActiveDocument::Form();
    QString source;
    // A form of another kind, or none at all, leaves source empty, and the controls then get what
    // Read makes of an empty text.
    if (m_form && m_form->property("Tag").toString() == QLatin1String("HTML"))
        ActiveDocument::SourceText(m_form, &source);
    // Kept beyond filling the controls: Write needs it to tell the changed values from the
    // unchanged ones.
    m_read = Read(source);
    pageShow(m_read.page);

    // Runs lstOPTIONS_Click, which shows the Colors panel and sets the title strip.
    lstOPTIONS->setCurrentRow(0);
    txtBACKPIC->show();
    // Filling the controls in code does not send the clicks that normally update these states, so
    // the buttons, the enabled fields and the preview are brought up to date here.
    KeywordButtonsEnable();
    BackgroundMarginsEnable();
    ColorPreviewUpdate();
    QGuiApplication::restoreOverrideCursor();
}

// Copies a Page into the controls, the reverse of Values. It does not update button states,
// enabled fields or the preview; the caller does that afterwards.
void frmPAGPROPS::pageShow(const Page &p)
{
    // A box the page leaves empty keeps its counter at "0".
    if (!p.title.isEmpty())
        txtBORDERMETATITLE->setPlainText(p.title);
    if (!p.description.isEmpty())
        txtBORDERMETADESC->setPlainText(p.description);
    txtMETAAUTHOR->setText(p.author);
    // Hidden while it is refilled, so that it is redrawn once and not for each step.
    lstKEYWORDS->hide();
    lstKEYWORDS->clear();
    lstKEYWORDS->addItems(p.keywords);
    lstKEYWORDS->show();
    for (int r = 0; r < ColourRows; ++r) {
        // Both are set because OK reads the drop-down while the preview reads the swatch.
        m_drop[r]->setSelectedColor(p.colours[r]);
        swatchSet(r, p.colours[r]);
    }
    chkBACKPIC->setChecked(p.backgroundPicture);
    txtBACKPIC->setText(p.backgroundFile);
    chkMARGINS->setChecked(p.margins);
    for (int m = 0; m < MarginRows; ++m)
        m_margin[m]->setText(p.margin[m]);
}

// Collects the controls into a Page for OK and Export. The colours come from the drop-downs, so a
// colour merely pointed at in an open palette is never taken. The picture name and the margins are
// filled in even when their check boxes are off; the two flags carry that.
Page frmPAGPROPS::Values() const
{
    Page p;
    p.title = txtBORDERMETATITLE->toPlainText();
    p.description = txtBORDERMETADESC->toPlainText();
    p.author = txtMETAAUTHOR->text();
    p.keywords.clear();
    for (int i = 0; i < lstKEYWORDS->count(); ++i)
        p.keywords << lstKEYWORDS->item(i)->text();
    for (int r = 0; r < ColourRows; ++r)
        p.colours[r] = m_drop[r]->SelectedColor();
    p.backgroundPicture = chkBACKPIC->isChecked();
    p.backgroundFile = txtBACKPIC->text();
    p.margins = chkMARGINS->isChecked();
    for (int m = 0; m < MarginRows; ++m)
        p.margin[m] = m_margin[m]->Text();
    return p;
}

// --- Pages and keys ----------------------------------------------------------------------------

void frmPAGPROPS::lstOPTIONS_Click()
{
    // Without a current row, as while the list is being cleared, page is empty: no panel matches,
    // the visible one stays and the title strip becomes blank.
    QListWidgetItem *item = lstOPTIONS->currentItem();
    const QString page = item ? item->text() : QString();
    QWidget *const frames[] = {picframCOLORS, picframDETAILS, picframKEYWORDS, picframBACKGROUND, picframMARGINS};
    // The control that gets the focus on each panel, in the order of kPages like frames above.
    QWidget *const first[] = {btnTEXTCOL, txtBORDERMETATITLE, txtKEYADD, chkBACKPIC, udnTOPMARGIN};
    for (int i = 0; i < 5; ++i) {
        if (page != QLatin1String(kPages[i]))
            continue;
        for (QWidget *f : frames)
            f->setVisible(f == frames[i]);
        // While Load runs before the dialog is shown, the focus is left alone.
        if (isVisible())
            first[i]->setFocus();
    }
    lblTITLE->setText(page);
}

// Moves by one row and wraps round at both ends; adding n keeps the left side of % from going
// negative. With 5 rows, back from row 0 gives (0 - 1 + 5) % 5 = 4 and on from row 4 gives 10 % 5
// = 0. Without a current row it starts at the first row going forward and at the last going back.
// The new row brings up its panel through lstOPTIONS_Click.
void frmPAGPROPS::pageStep(int by)
{
    const int n = lstOPTIONS->count();
    if (n == 0)
        return;
    const int row = lstOPTIONS->currentRow();
    lstOPTIONS->setCurrentRow(row < 0 ? (by > 0 ? 0 : n - 1) : (row + by + n) % n);
}

// Sees the events of the dialog's controls and of the palettes before they do. True swallows an
// event, so the control never gets the key; false lets it through.
bool frmPAGPROPS::eventFilter(QObject *watched, QEvent *event)
{
    // A palette was closed. After a pick SelectedColor is already the new colour, after anything
    // else still the old one, so setting the swatch from it is right in both cases.
    if (event->type() == QEvent::Hide)
        for (int r = 0; r < ColourRows; ++r)
            if (watched == m_drop[r]->paletteWindow()) {
                swatchSet(r, m_drop[r]->SelectedColor());
                ColorPreviewUpdate();
                return false;
            }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        // Shift+Tab usually arrives as Backtab and not as Tab with Shift, so going back is
        // recognised in both forms.
        if (ctrl && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
            pageStep(k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier) ? -1 : 1);
            return true;
        }
        if (k->key() == Qt::Key_F1) {
            btnHELP_Click();
            return true;
        }
        // Return in the New box adds the keyword, as Add does, rather than pressing OK.
        if (watched == txtKEYADD && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            btnAdd_Click();
            return true;
        }
    }
    // Whatever is not handled here goes on to the base class, which may have keys of its own to
    // handle.
    return DocumentDialog::eventFilter(watched, event);
}

void frmPAGPROPS::btnCANCEL_Click() { reject(); }

void frmPAGPROPS::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(kHelpPage);
}

// --- OK ----------------------------------------------------------------------------------------

bool frmPAGPROPS::btnOKfrmFILPRP_Click()
{
    // True means there is nothing left to do or the values were written, false that the write
    // failed and the dialog stays open.
    QWidget *form = m_form;
    QString source;
    // With no document, or none whose text can be read, there is nothing to write into, so the
    // dialog just closes.
    if (!form || !ActiveDocument::SourceText(form, &source)) {
        accept();
        return true;
    }
    // The values go into the text as it is now, not as Load saw it, so edits made to the page in
    // the meantime are kept. m_read only says which values the controls started from.
    const QString written = Write(source, m_read, Values());
    MainWindow *main = MainWindowIfLoaded();
    const QAction *pageView = main ? main->Item(QStringLiteral("mnuVIEWPAGEEDITOR")) : nullptr;
    // Without a main window or its menu item the source view is assumed as well.
    if (!pageView || !pageView->isChecked()) {
        // The source view keeps the dialog open: the next OK works on what this one wrote.
        if (written != source)
            ActiveDocument::SetSourceText(form, written);
        // Read again, so that the next OK compares with the text just written. With the old
        // reading, a title changed from A to B by one OK and back to A by the next would look
        // unchanged, and B would stay in the page.
        m_read = Read(written);
        return true;
    }
    // In the page editor OK always shows the page again and marks it modified, also when
    // nothing in its text changed.
    const QString copy = ActiveDocument::WorkingCopyPath(form);
    QString error;
    // Written before the document's text is replaced, so a failure leaves that text untouched. An
    // empty path stands for failure, also when the documents service does not exist.
    m_workingCopy = svc::clsDOCUMENTS ? WorkingCopy::Write(copy, written, &error) : QString();
    // The page editor could not show the change: the page stays as it was.
    if (m_workingCopy.isEmpty()) {
        message(clsDOCUMENTS::kMessageSaveFailed, copy, error);
        return false;
    }
    // The document gets the new text first, then the page editor is pointed at the copy with the
    // same content.
    ActiveDocument::SetSourceText(form, written);
    ActiveDocument::PageEditorShowChange(form, m_workingCopy);
    accept();
    return true;
}

// --- Keywords ----------------------------------------------------------------------------------

int frmPAGPROPS::keywordSelected() const
{
    // Goes by the selection and not by the current row, which can exist without being selected; -1
    // means none.
    const QList<QListWidgetItem *> sel = lstKEYWORDS->selectedItems();
    return sel.isEmpty() ? -1 : lstKEYWORDS->row(sel.first());
}

// Derives the button states and the long form of the list label from the list. With nothing
// selected s is -1: Delete stays available because it then takes the last keyword, and both move
// buttons because keywordMove then takes the first. With 3 keywords and the last selected (s = 2),
// Move Up is on and Move Down is off.
void frmPAGPROPS::KeywordButtonsEnable()
{
    const int n = lstKEYWORDS->count();
    const int s = keywordSelected();
    btnDEleteAllpropkey->setEnabled(n > 0);
    btnDEletepropkey->setEnabled(n > 0);
    btnMOVEUP->setEnabled(n >= 2 && s != 0);
    btnMOVEDOWN->setEnabled(n >= 2 && s != n - 1);
    // The lengths of the keywords alone, without the commas that join them in the page: "a" and
    // "bc" count as 3.
    qsizetype characters = 0;
    for (int i = 0; i < n; ++i)
        characters += lstKEYWORDS->item(i)->text().size();
    lblKEYWORDSLIST->setText(QStringLiteral("&List: (%1 words)  %2 characters").arg(n).arg(characters));
}

// Replaces the long label text that KeywordButtonsEnable sets, so it has to be called after it;
// the next change of selection brings the long form back.
void frmPAGPROPS::keywordsLabelShort()
{
    lblKEYWORDSLIST->setText(QStringLiteral("&List: (%1 words)").arg(lstKEYWORDS->count()));
}

void frmPAGPROPS::txtKEYADD_Change() { btnAdd->setEnabled(!txtKEYADD->text().isEmpty()); }

// Runs on any change of selection, also one made in code, and copies the selected keyword into the
// New box. When nothing is selected the box keeps its text.
void frmPAGPROPS::lstKEYWORDS_Click()
{
    const int s = keywordSelected();
    if (s >= 0) {
        txtKEYADD->setText(lstKEYWORDS->item(s)->text());
        // The next keyword typed replaces it.
        txtKEYADD->selectAll();
    }
    KeywordButtonsEnable();
}

void frmPAGPROPS::btnAdd_Click()
{
    const QString text = txtKEYADD->text();
    if (text.isEmpty())
        return;
    // The page keeps its keywords comma-separated, so "x, y" is the two keywords x and y.
    QStringList words;
    // Pieces are trimmed and empty ones dropped, so "x, , y," gives x and y. Text without a comma
    // is taken exactly as typed, and text of commas alone adds nothing and stays in the box.
    if (text.contains(u',')) {
        for (const QString &w : KeywordsSplit(text))
            if (!w.isEmpty())
                words << w;
    } else {
        words << text;
    }
    if (words.isEmpty())
        return;
    lstKEYWORDS->hide();
    bool added = false;
    QListWidgetItem *last = nullptr;
    for (const QString &w : words) {
        // Letter case counts, so "Html" and "html" can stand side by side. Each word is looked up
        // after the one before it was added, so "a, a" adds a single a.
        const QList<QListWidgetItem *> same = lstKEYWORDS->findItems(w, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!same.isEmpty()) {
            // A keyword already in the list is not added again, but is selected below to show
            // where it stands.
            last = same.first();
            continue;
        }
        lstKEYWORDS->addItem(w);
        last = lstKEYWORDS->item(lstKEYWORDS->count() - 1);
        added = true;
    }
    // words is not empty here, so last is set. The new selection can run lstKEYWORDS_Click, which
    // copies the keyword into the New box; that is why the box is cleared only further down.
    lstKEYWORDS->setCurrentItem(last);
    if (added) {
        KeywordButtonsEnable();
        keywordsLabelShort();
    }
    lstKEYWORDS->show();
    // The next keyword is typed straight away: the box is emptied and keeps the keyboard, also
    // when Add was clicked or reached by its shortcut.
    txtKEYADD->clear();
    txtKEYADD->setFocus();
}

// Deletes the selected keyword, or the last one when none is selected, so repeated clicks empty
// the list from its end.
void frmPAGPROPS::btnDEletepropkey_Click()
{
    const int n = lstKEYWORDS->count();
    if (n > 0) {
        lstKEYWORDS->hide();
        const int s = keywordSelected();
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete lstKEYWORDS->takeItem(s >= 0 ? s : n - 1);
        // Removing a row can make a neighbour current and selected. Both are undone, so that the
        // next Delete does not hit a keyword the user never picked.
        lstKEYWORDS->clearSelection();
        lstKEYWORDS->setCurrentRow(-1);
    }
    KeywordButtonsEnable();
    keywordsLabelShort();
    lstKEYWORDS->show();
}

void frmPAGPROPS::btnDEleteAllpropkey_Click()
{
    lstKEYWORDS->clear();
    KeywordButtonsEnable();
    keywordsLabelShort();
}

// Moves the selected keyword, or the first when none is selected, by one place. For a step beyond
// either end the clamp puts it back where it was.
void frmPAGPROPS::keywordMove(int by)
{
    const int n = lstKEYWORDS->count();
    if (n == 0)
        return;
    int s = keywordSelected();
    if (s < 0)
        s = 0;
    QListWidgetItem *item = lstKEYWORDS->takeItem(s);
    // n is the count before the item was taken out, so n - 1 is the position after the last
    // remaining row. With 4 keywords, row 1 moved down goes to 2; row 3 moved down is clamped from
    // 4 to 3.
    const int to = std::clamp(s + by, 0, n - 1);
    lstKEYWORDS->insertItem(to, item);
    // Keeps the moved keyword selected, so that further clicks carry the same one along.
    lstKEYWORDS->setCurrentRow(to);
    KeywordButtonsEnable();
}

void frmPAGPROPS::btnMOVEUP_Click() { keywordMove(-1); }

void frmPAGPROPS::btnMOVEDOWN_Click() { keywordMove(1); }

// Saves the list as it stands in the dialog, whether or not OK has written it to the page yet. The
// page and the list are not changed.
void frmPAGPROPS::btnEXPORT_Click()
{
    QString path;
    if (!fileChoose(true, kKeywordFile, &clsDOCUMENTS::CMDialogFilterOpenMETAKeywordList, this, &path))
        return;
    QString error;
    if (!KeywordListFile::Save(path, Values().keywords, &error))
        message(MessageCatalogue::KeywordListUnwritableMessage, path + QStringLiteral(": ") + error);
}

// Replaces the whole list with the file's items. They are taken as Load returns them, without the
// comma splitting and duplicate test of btnAdd_Click.
void frmPAGPROPS::btnIMPORT_Click()
{
    QString path;
    if (!fileChoose(false, kKeywordFile, &clsDOCUMENTS::CMDialogFilterSaveMETAKeywordList, this, &path))
        return;
    QStringList items;
    QString error;
    // Read whole before the list changes: a file that cannot be read leaves it as it was.
    if (!KeywordListFile::Load(path, &items, &error)) {
        message(MessageCatalogue::KeywordListUnreadableMessage, path + QStringLiteral(": ") + error);
        return;
    }
    txtKEYADD->clear();
    lstKEYWORDS->hide();
    lstKEYWORDS->clear();
    lstKEYWORDS->addItems(items);
    lstKEYWORDS->show();
    // addItems selects nothing and so sends no selection change; the buttons and the counts have
    // to be updated here.
    KeywordButtonsEnable();
}

// --- Colours, background and margins -------------------------------------------------------------

qint32 frmPAGPROPS::SwatchColour(const QWidget *swatch) { return swatch ? swatch->property("BackColor").toInt() : 0; }

// Keeps the colour number in the "BackColor" property and paints it through the palette. The
// number is stored because the palette holds only the resolved colour. The isValid test matters
// for black: a missing property reads as 0, so without it a first colour of 0 would count as
// already set.
void frmPAGPROPS::swatchSet(int row, qint32 colour)
{
    QFrame *s = m_swatch[row];
    // The drop-downs report their colour often; only a change repaints.
    if (s->property("BackColor").isValid() && SwatchColour(s) == colour)
        return;
    s->setProperty("BackColor", colour);
    backColourSet(s, QPalette::Window, colour);
}

// Sets the chosen and the shown colour together, for colours that do not come from the palette.
// The preview is left to the caller, which can then set several rows and update it once.
void frmPAGPROPS::colourChosen(int row, qint32 colour)
{
    m_drop[row]->setSelectedColor(colour);
    swatchSet(row, colour);
}

// Reads the swatches and not the drop-downs, so the preview also follows the colour under the
// pointer while a palette is open.
void frmPAGPROPS::ColorPreviewUpdate()
{
    backColourSet(picCOLORWINDOW, QPalette::Window, SwatchColour(picBACK));
    const std::pair<QLabel *, QFrame *> samples[] = {
        {lblTEXTCOL, picTEXT}, {lblHLINKCOL, picLINK}, {lblVHLINKCOL, picVLINK}, {lblALINKCOL, picALINKCOL}};
    for (const auto &[sample, swatch] : samples)
        backColourSet(sample, QPalette::WindowText, SwatchColour(swatch));
}

// Sets the enabled state and field colour of the picture and margin controls from the two check
// boxes; it has to be called after either is changed in code. The contents of disabled fields are
// kept, so ticking a box again brings back what was there.
void frmPAGPROPS::BackgroundMarginsEnable()
{
    const bool picture = chkBACKPIC->isChecked();
    txtBACKPIC->setEnabled(picture);
    // A line edit paints its field with the Base role, so that is the one that turns to the button
    // face colour when it is disabled.
    backColourSet(txtBACKPIC, QPalette::Base, picture ? kWindowColour : kButtonFaceColour);
    btnBROWSE->setEnabled(picture);
    const bool margins = chkMARGINS->isChecked();
    for (UpDown *box : m_margin) {
        box->setEnabled(margins);
        box->setBackColor(uint(margins ? kWindowColour : kButtonFaceColour));
    }
    // The loop above gives the four margin boxes the same state, so one of them can speak for all.
    for (QLabel *l : {lblTOPMARGIN, lblLeftMargin, lblMARGINWIDTH, lblMARGINHEIGHT})
        l->setEnabled(udnMARGINHEIGHT->Enabled());
    lblBACKPICTURE->setEnabled(btnBROWSE->isEnabled());
}

void frmPAGPROPS::chkBACKPIC_Click() { BackgroundMarginsEnable(); }

void frmPAGPROPS::chkMARGINS_Click() { BackgroundMarginsEnable(); }

// Resets the text colour and the three link colours; the page background keeps its colour. The
// page itself does not change until OK.
void frmPAGPROPS::btnRESET_Click()
{
    for (int r : {ActiveLink, VisitedLink, Link, TextColour})
        colourChosen(r, kDefaultColours[r]);
    ColorPreviewUpdate();
}

void frmPAGPROPS::ColourMoreClick(int row)
{
    platform::CommonDialog *dlg = commonDialog();
    if (!dlg || row < 0 || row >= ColourRows)
        return;
    // The dialog has its own colour type, so the row's number is converted on the way in and
    // converted back after the choice.
    dlg->Color = MainWindow::ColourFromNumber(m_drop[row]->SelectedColor());
    dlg->DialogTitle = QStringLiteral("Custom Color");
    dlg->Flags = 3;
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = dlg->ShowColor(this);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    // After a cancel the drop-down and its swatch keep their colours.
    if (chosen)
        colourChosen(row, qint32(MainWindow::ColourToNumber(dlg->Color)));
    ColorPreviewUpdate();
}

void frmPAGPROPS::btnBROWSE_Click()
{
    QString file;
    if (!fileChoose(false, QString(), &clsDOCUMENTS::CMDialogFilterOpenPictures, this, &file))
        return;
    // The document taken by Load, whichever window is active now; if it is not a document window,
    // an empty caption is passed on.
    const DocumentWindow *doc = AsDocumentWindow(m_form);
    // The box gets the form of the path that HTMLFilePathLocator makes from the document's caption
    // and the chosen file, not the path as the dialog returned it.
    txtBACKPIC->setText(clsPAGEEDIT::HTMLFilePathLocator(doc ? doc->Caption() : QString(), file));
}
