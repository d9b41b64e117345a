/*
 * Builds the controls the table dialogs have in common and runs the behaviour behind them. Free
 * functions make and place the controls from measurements in twips and run the picture browse. A
 * ColourRow lays a button over a hidden drop-down and lets the drop-down's events paint the
 * swatch, which is where the row's colour is read. A PagesDialog ties each list item to a panel by
 * the item's text, so a change of row shows one panel and hides the others. A derived dialog adds
 * its pages first and calls LoadCommon afterwards, since that selects the first row.
 */
#include "TableDialogParts.h"

#include "controls/colourbutton/cbtnddp.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/shell/Twips.h"
#include "spinner/UpDown.h"
#include "startup/CaptionCheck.h"
#include "startup/DropArrowButton.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

#include <utility>

using platform::twipsToPixels;

namespace TableDialogParts {

namespace {
constexpr qint32 kTitleBarColour = qint32(0x80000002);
constexpr qint32 kButtonFaceColour = qint32(0x8000000F);
// Open dialog: hide the read-only box, Explorer style, long names.
constexpr long kBrowseFlags = 2621444;

MainWindow *mainWindow() { return MainWindowIfLoaded(); }

// Watches a check box and hands the focus on when a key is released there. The check box is its
// parent, so the filter lives as long as the box, and the QPointer turns null if the target is
// deleted first.
class KeyReleaseFocus : public QObject
{
public:
    KeyReleaseFocus(QCheckBox *check, QWidget *target) : QObject(check), m_target(target) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // The release of the Tab that brought the focus here is no key of this box.
        if (e->type() == QEvent::KeyRelease && m_target && m_target->window()->isVisible() && m_target->isEnabled()) {
            // Releasing Shift, Ctrl or Alt is ignored like Tab, or letting go of Shift after
            // Shift+Tab would throw the focus forward again.
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Shift && key != Qt::Key_Control
                && key != Qt::Key_Alt)
                m_target->setFocus();
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QPointer<QWidget> m_target;
};

// A colour an event gives as decimal text, perhaps after a blank; false when it is no number.
bool colourOf(const QString &text, qint32 *colour)
{
    // Parsed in 64 bits because a system colour can arrive unsigned: 2147483663 is too big for a
    // qint32, yet the cast keeps its bits as 0x8000000F. On failure *colour is left untouched.
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (ok)
        *colour = qint32(v);
    return ok;
}
} // namespace

void OwnerSet(DocumentDialog *dialog, QWidget *owner)
{
    if (!owner)
        return;
    // setParent without flags would turn the dialog into a plain child widget, so its own flags
    // are passed along. The call also hides the dialog, and a caller has to show it afterwards.
    if (dialog->parentWidget() != owner)
        dialog->setParent(owner, dialog->windowFlags());
    // Over its owner the first time; a stored place, when there is one, moves it at its load.
    if (!dialog->property("placed").toBool()) {
        // The mark is kept on the dialog itself, so a later call does not pull it back to the
        // centre after the user has moved it.
        dialog->setProperty("placed", true);
        // Centre minus half size gives the top left corner: an owner centred at (500, 400) puts a
        // 300 by 200 dialog at (351, 301), as its rect centre is (149, 99).
        dialog->move(owner->window()->geometry().center() - dialog->rect().center());
    }
}

void ShowOwned(DocumentDialog *dialog)
{
    OwnerSet(dialog, mainWindow());
    dialog->Form_Load();
    dialog->show();
    // A dialog that is already open is not brought forward by show alone, hence raise and
    // activateWindow.
    dialog->raise();
    dialog->activateWindow();
}

// Searches nested children too, so labels inside frames and pages are covered. The title label
// keeps the width of its strip because its text changes with the page; wrapped labels keep their
// given width and blank ones would shrink.
void FitCaptions(QWidget *dialog)
{
    for (QLabel *l : dialog->findChildren<QLabel *>())
        if (l->objectName() != QLatin1String("lblTITLE") && !l->wordWrap() && !l->text().trimmed().isEmpty())
            l->adjustSize();
}

void Place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QLabel *Label(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(twipsToPixels(left), twipsToPixels(top));
    // Measured with the font of this moment, which is why FitCaptions has to measure again once
    // the dialog's fonts are set.
    l->adjustSize();
    return l;
}

UpDown *NumberBox(QWidget *parent, const char *name, const QString &text, int min, int max, int left, int top,
                  int width)
{
    auto *u = new UpDown(parent);
    u->setObjectName(QString::fromLatin1(name));
    u->setMin(min);
    u->setMax(max);
    u->setText(text);
    Place(u, left, top, width, 315);
    return u;
}

QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &text, int left, int top, int width)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    Place(c, left, top, width, 285);
    return c;
}

QGroupBox *Frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    Place(f, left, top, width, height);
    return f;
}

QCheckBox *CaptionCheck(QGroupBox *frame, const char *name, const QString &text, const char *label)
{
    return ::CaptionCheck::OnFrame(frame, name, text, label).check;
}

void FocusOnKeyRelease(QCheckBox *check, QWidget *target)
{
    check->installEventFilter(new KeyReleaseFocus(check, target));
}

void PictureBrowse(QWidget *owner, QLineEdit *box, bool resetFilter)
{
    MainWindow *m = mainWindow();
    if (!m || !box->isEnabled())
        return;
    // A reference to the main window's one dialog object: what is set here stays set for its next
    // use. That is why the title, the folder and the file names are all written before it opens.
    platform::CommonDialog &dlg = m->cdlDIALOG;
    dlg.DialogTitle = modTEXTLIB::strOPEN;
    const QString stored = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
                                                                            modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                                                            modTEXTLIB::strCMDOPENFOLDER, ProgramFolder::path())
                                            : ProgramFolder::path();
    // The stored folder may have been deleted or its drive removed since, so it is used only if it
    // is still a folder.
    dlg.InitDir = QFileInfo(stored).isDir() ? stored : ProgramFolder::path();
    dlg.FileName.clear();
    dlg.FileNames.clear();
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->CMDialogFilterOpenPictures();
    // Without the reset the dialog opens at the filter index left from its last use.
    if (resetFilter)
        dlg.FilterIndex = 1;
    dlg.Flags = kBrowseFlags;
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = dlg.ShowOpen(owner);
    // Closed before the test for a cancelled dialog, so that each setup is matched by a close on
    // both ways out.
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    if (!chosen || dlg.FileName.isEmpty())
        return;
    // absolutePath ends without a slash, so one is added: "/pics/a.png" is remembered as "/pics/".
    dlg.InitDir = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FolderPathFromFilename(dlg.FileName)
                                    : QFileInfo(dlg.FileName).absolutePath() + '/';
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                     modTEXTLIB::strCMDOPENFOLDER, dlg.InitDir);
    // The active form's title tells the locator which document the path is for; with no form open
    // it gets an empty title.
    QWidget *form = clsDOCEDIT::ActiveForm();
    box->setText(clsPAGEEDIT::HTMLFilePathLocator(form ? form->windowTitle() : QString(), dlg.FileName));
}

// --- ColourSwatch ------------------------------------------------------------------------------

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent)
{
    // The swatch lies on the face of its button, and clicks on it have to reach that button to
    // open the palette.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ColourSwatch::setBackColor(int colour)
{
    // The colour is stored as given and turned into a QColor at each paint, so a system colour is
    // looked up again every time.
    m_colour = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), modSYSCOLORS::ToQColor(m_colour));
}

// --- ColourRow ---------------------------------------------------------------------------------

ColourRow::ColourRow(QWidget *parent, const char *button, const char *swatch, const char *dropDown, int left, int top,
                     qint32 startColour)
    : QObject(parent)
{
    btn = new DropArrowButton(QString(10, QLatin1Char(' ')) + QLatin1Char('6'), parent);
    btn->setObjectName(QString::fromLatin1(button));
    Place(btn, left, top, 1230, 375);
    btn->setEnabled(false);
    // A child of the button, so its place counts from the button's corner and it moves with the
    // button. It ends at 90 + 780 = 870 twips, short of the dividing line at 945.
    pic = new ColourSwatch(btn);
    pic->setObjectName(QString::fromLatin1(swatch));
    Place(pic, 90, 90, 780, 195);
    pic->hide();
    auto *line = new EtchedLine(btn);
    Place(line, 945, 90, 30, 195);
    cbtnd = new cbtnddp(parent);
    cbtnd->setObjectName(QString::fromLatin1(dropDown));
    Place(cbtnd, left, top, 1230, 375);
    cbtnd->setPaletteValue(5);
    cbtnd->setButtonTypeValue(1);
    cbtnd->setSelectedColor(startColour);
    cbtnd->setEnabledProperty(false);
    cbtnd->hide();
    // The drop-down was created later at the same place and would otherwise be stacked above the
    // button.
    btn->raise();
    connect(btn, &QPushButton::clicked, this, &ColourRow::btn_Click);
    // Pointing at a colour and picking one both end in fromEvent, so the swatch previews the
    // colour under the pointer.
    connect(cbtnd, &cbtnddp::ChangeActiveCol, this, [this](QString &v) { fromEvent(v); });
    connect(cbtnd, &cbtnddp::ChangeSelectedCol, this, [this](QString &v) { fromEvent(v); });
    connect(cbtnd, &cbtnddp::MoreClick, this, &ColourRow::cbtnd_MoreClick);
    // Alt+M raises MoreClick before it; the colour dialog opens once.
    connect(cbtnd, &cbtnddp::KeyDown, this, [this](short &KeyCode, short &Shift) {
        if (KeyCode == 77 && Shift != 4)
            cbtnd_MoreClick();
    });
}

void ColourRow::Show(bool on)
{
    btn->setEnabled(on);
    pic->setVisible(on);
}

// Read from the swatch, not the drop-down: event colours are written only to the swatch here.
qint32 ColourRow::Colour() const { return modSYSCOLORS::ResolveColor(pic->BackColor()); }

void ColourRow::SetColour(qint32 colour)
{
    // Both are written: cbtnd_MoreClick starts from the drop-down's colour while Colour reads the
    // swatch, and the two would drift apart if one were left out.
    cbtnd->setSelectedColor(colour);
    pic->setBackColor(colour);
}

void ColourRow::PaletteApply()
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->DropDownPaletteSize(cbtnd);
}

void ColourRow::ArrowFont() { btn->setFont(QFont(QStringLiteral("webdings"), 9)); }

void ColourRow::btn_Click() { cbtnd->ShowPopUp(); }

void ColourRow::fromEvent(const QString &colourText)
{
    qint32 c = 0;
    if (colourOf(colourText, &c))
        pic->setBackColor(c);
}

void ColourRow::cbtnd_MoreClick()
{
    if (!mainWindow())
        return;
    // A cancelled dialog answers the colour it was given.
    QColor colour = modSYSCOLORS::ToQColor(cbtnd->SelectedColor());
    // The dialog changes colour in place. After a cancel SetColour still runs, which puts the
    // drop-down's own colour back over one that was merely pointed at.
    PageEditSupport::CustomColour(btn->window(), colour);
    SetColour(modSYSCOLORS::FromQColor(colour));
}

// --- PagesDialog -------------------------------------------------------------------------------

PagesDialog::PagesDialog(QWidget *parent, const char *name, const QString &caption, int widthTwips, int heightTwips,
                         const QString &helpPage, bool ctrlTab)
    : DocumentDialog(parent, QString::fromLatin1(name), caption, Placement::Position, Placement::Position),
      m_help(helpPage)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    lstOPTIONS = new QListWidget(this);
    lstOPTIONS->setObjectName(QStringLiteral("lstOPTIONS"));
    // Starts 120 down and is 840 less than the dialog's height, which leaves 720 twips free below:
    // at a height of 6000 the list ends at 5280.
    Place(lstOPTIONS, 120, 120, 1455, heightTwips - 840);
    picBORDERTITLE = new PictureBox(this);
    picBORDERTITLE->setObjectName(QStringLiteral("picBORDERTITLE"));
    picBORDERTITLE->AutoRedraw = true;
    // Starting at 1695 with a width of widthTwips - 1815, the strip ends 120 twips before the
    // right edge; its label keeps 120 free on both sides in turn.
    Place(picBORDERTITLE, 1695, 120, widthTwips - 1815, 375);
    lblTITLE = new QLabel(picBORDERTITLE);
    lblTITLE->setObjectName(QStringLiteral("lblTITLE"));
    lblTITLE->setAttribute(Qt::WA_TranslucentBackground);
    Place(lblTITLE, 120, 45, widthTwips - 2055, 285);
    // Fires for mouse, keyboard and setCurrentRow alike, so every change of row switches the page
    // in the same way.
    connect(lstOPTIONS, &QListWidget::currentRowChanged, this, &PagesDialog::lstOPTIONS_Click);
    if (ctrlTab) {
        auto next = [this] { pageStep(1); };
        auto previous = [this] { pageStep(-1); };
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this, next);
        new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this, previous);
        // Qt usually reports Shift+Tab as Backtab, so the backward step is bound to both keys.
        new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this, previous);
    }
}

QWidget *PagesDialog::AddPage(const QString &item, const char *panel, const QString &frameCaption)
{
    QWidget *w = frameCaption.isEmpty() ? new QWidget(this) : new QGroupBox(frameCaption, this);
    w->setObjectName(QString::fromLatin1(panel));
    // Reads the dialog's size back into twips, so the fixed size must be set first. The panel ends
    // 720 twips above the bottom edge, level with the list.
    Place(w, 1695, 600, width() * platform::twipsPerPixel() - 1815, height() * platform::twipsPerPixel() - 1320);
    w->hide();
    // The item's text is the key that joins row and panel, so it must differ between pages; two
    // pages of one name would show together.
    m_pages.append({item, w, nullptr});
    lstOPTIONS->addItem(item);
    return w;
}

void PagesDialog::SetPageFocus(QWidget *panel, QWidget *focus)
{
    for (Page &p : m_pages)
        if (p.panel == panel)
            p.focus = focus;
}

void PagesDialog::lstOPTIONS_Click()
{
    QListWidgetItem *item = lstOPTIONS->currentItem();
    if (!item)
        return;
    for (const Page &p : m_pages)
        p.panel->setVisible(p.item == item->text());
    // A second pass, because the control can take the focus only after its own panel is shown.
    // While the dialog is still hidden nothing is focused, and showEvent does it at the first
    // opening.
    for (const Page &p : m_pages)
        if (p.item == item->text() && p.focus && isVisible())
            p.focus->setFocus();
    lblTITLE->setText(item->text());
}

void PagesDialog::showEvent(QShowEvent *e)
{
    DocumentDialog::showEvent(e);
    // Only the first showing sets the focus; after that the user's place in the dialog is kept.
    if (std::exchange(m_opened, true))
        return;
    // The dialog opens on its page's control, with the text selected as the Tab key leaves it:
    // a number typed on at once replaces the start value.
    for (const Page &p : m_pages)
        if (!p.panel->isHidden() && p.focus) {
            p.focus->setFocus(Qt::TabFocusReason);
            // A compound control passes its focus to an inner edit box by proxy, so the proxy is
            // tried first. Controls that are not edit boxes fail the cast and are just focused.
            if (auto *box = qobject_cast<QLineEdit *>(p.focus->focusProxy() ? p.focus->focusProxy() : p.focus))
                box->selectAll();
        }
}

QWidget *PagesDialog::PageShown() const
{
    // isVisible also needs the dialog itself on screen, so the answer is nullptr while the dialog
    // is hidden.
    for (const Page &p : m_pages)
        if (p.panel->isVisible())
            return p.panel;
    return nullptr;
}

void PagesDialog::pageStep(int delta)
{
    // Wraps at both ends. With 3 pages, a step of -1 from row 0 gives (-1 % 3 + 3) % 3 = 2, where
    // the plain remainder would be -1. An empty list is left out, as it would divide by zero.
    const int n = lstOPTIONS->count();
    if (n > 0)
        lstOPTIONS->setCurrentRow(((lstOPTIONS->currentRow() + delta) % n + n) % n);
}

void PagesDialog::LoadCommon(const QList<ColourRow *> &rows)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modPRGMAIN::PictureGradientDraw(picBORDERTITLE, 45, kTitleBarColour, kButtonFaceColour);
    // The order matters: captions are measured in the new fonts, and the arrow buttons get their
    // symbol font back only after the general fonts have been applied.
    modMETRICS::FormFontsSetup(this);
    FitCaptions(this);
    for (ColourRow *r : rows)
        r->ArrowFont();
    for (ColourRow *r : rows)
        r->PaletteApply();
    lstOPTIONS->setCurrentRow(0);
    // setCurrentRow signals nothing when row 0 is already current, so the page is switched by a
    // direct call as well.
    lstOPTIONS_Click();
    QApplication::restoreOverrideCursor();
}

void PagesDialog::HelpPressed()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(m_help);
}

} // namespace TableDialogParts
