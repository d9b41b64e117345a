/*
 * Builds and runs the New dialog: a list on the left switches between a page of action buttons and
 * a page of templates. Load fills the subject tree, the template list and the recent list, then
 * picks the first page. A button on the first page closes the dialog and then runs its action. On
 * the template page a click puts the file name in txtSELECTED and the full path in its "Tag"
 * property, and btnOK_Click opens the path found there. The recent list lives in lstPREVIOUS while
 * the dialog is open, and previousSave writes it to the settings store on Cancel and on a
 * successful OK.
 */
#include "frmNEWDOC.h"

#include "DocumentDialogText.h"
#include "TemplateFolderTree.h"
#include "clsDOCUMENTS.h"
#include "controls/buttons/cbtn.h"
#include "framesets/frmFRAMESET.h"
#include "mainwindow/MainWindow.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/clsLIBRARY.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"
#include "platform/webbrowser/SyncWait.h"
#include "status/frmPLSEWAIT.h"
#include "stylesheets/frmCSSNEW.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr long kMessageTemplateMissing = 14;
// The total bounds the numbered values: a total of 2 means that PREVIOUSITEM1 and PREVIOUSITEM2
// are read.
const QString kPreviousTotal = QStringLiteral("PREVIOUSTOTAL");
const QString kPreviousItem = QStringLiteral("PREVIOUSITEM");

// Put together on each call. As a file-level constant it could be built before the modTEXTLIB
// strings it joins, because C++ sets no order of initialisation between source files.
QString detailsKey() { return modTEXTLIB::strREGROOT + QStringLiteral("frmNEWDOC") + modTEXTLIB::strREGDETAILS; }

// A section title with a rule running to the page's edge.
QWidget *sectionBar(const char *name, const QString &caption, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(caption, bar);
    // The name goes on the label and not on the bar around it: Load looks the captions up as
    // QLabel children by this name to make them bold again.
    label->setObjectName(QString::fromLatin1(name));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    auto *rule = new QFrame(bar);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    h->addWidget(label);
    // The stretch factor gives the rule all the width the caption leaves over.
    h->addWidget(rule, 1);
    return bar;
}

// Looks the key up by exact, case-sensitive comparison: "FAX" gives the "printer" theme icon,
// while "fax" matches nothing and gives "text-x-generic". That generic icon also stands in when
// the key is known but the desktop theme has no icon of that name.
QIcon subjectPicture(const QString &key)
{
    static const struct { const char *key, *theme; } pictures[] = {
        {"CARD", "contact-new"},        {"DOCUMENT", "text-x-generic"},      {"ENVELOPE", "mail-message"},
        {"EVENT", "x-office-calendar"}, {"FAX", "printer"},                  {"LABELS", "tag"},
        {"LETTER", "mail-message-new"}, {"PAGES", "text-html"},              {"PLANNER", "x-office-calendar"},
        {"REPORTS", "x-office-document"}, {"RESUME", "avatar-default"},      {"WIZARD", "applications-system"},
    };
    for (const auto &p : pictures)
        if (key == QLatin1String(p.key))
            return QIcon::fromTheme(QString::fromLatin1(p.theme), QIcon::fromTheme(QStringLiteral("text-x-generic")));
    return QIcon::fromTheme(QStringLiteral("text-x-generic"));
}
} // namespace

// Creates the widgets and connects them, but puts no data in them; the lists and the first page
// wait for Load. The connections come last, so nothing done while building the pages runs a slot.
frmNEWDOC::frmNEWDOC(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmNEWDOC"), QStringLiteral("New"),
                     Placement::PositionAndSize, Placement::PositionAndSize)
{
    setSizeGripEnabled(true);
    setMinimumWidth(300);

    lstOPTIONS = new QListWidget(this);
    lstOPTIONS->setObjectName(QStringLiteral("lstOPTIONS"));
    lstOPTIONS->setFixedWidth(80);

    // General page
    picframGEN = new QWidget(this);
    picframGEN->setObjectName(QStringLiteral("picframGEN"));
    auto *gen = new QGridLayout(picframGEN);
    // These arrays run in parallel and are read with the same index, so a button added or moved
    // must change in all four. The entries are addresses of the members, which lets the loop fill
    // in cbtn1 to cbtn6 although they stand on the page in the order 1, 2, 3, 6, 4, 5.
    cbtn **buttons[] = {&cbtn1, &cbtn2, &cbtn3, &cbtn6, &cbtn4, &cbtn5};
    const char *names[] = {"cbtn1", "cbtn2", "cbtn3", "cbtn6", "cbtn4", "cbtn5"};
    const char *captions[] = {"HTML &Document", "Te&xt Document", "&CSS Document...", "&Frameset...",
                              "&New HTML from Text...", "&Open Document..."};
    const char *descriptions[] = {"Create empty HTML document", "Create empty Text document",
                                  "Create a new CSS Document  from the CSS creator", "Create a HTML Frameset from the wizard",
                                  "Create HTML document from an existing document", "Open an existing document"};
    // One section for every two buttons, picked by i / 2: buttons 0 and 1 fall under the first
    // title, 2 and 3 under the second, 4 and 5 under the third.
    const char *sections[] = {"Blank Documents  ", "Wizards  ", "Existing Documents  "};
    const char *sectionNames[] = {"sepbar2", "sepbar3", "sepbar1"};
    int row = 0;
    for (int i = 0; i < 6; ++i) {
        // An even index starts a section, so its title takes a grid row of its own first. The
        // titles land on rows 0, 3 and 6 and the buttons on rows 1, 2, 4, 5, 7 and 8.
        if (i % 2 == 0)
            gen->addWidget(sectionBar(sectionNames[i / 2], QString::fromLatin1(sections[i / 2]), picframGEN), row++, 0, 1, 2);
        auto *b = new cbtn(picframGEN);
        b->setObjectName(QString::fromLatin1(names[i]));
        // A button placed on a form starts from its defaults (enabled, with its access key)
        // before the form's settings; without them it stays disabled and ignores clicks.
        b->InitProperties();
        b->setButtonType(13);
        b->setBackColor(14215660);
        b->setForeColor(0);
        b->setBackColorCUSTOM(true);
        b->setFocusRect(false);
        b->setPictureVisible(false);
        b->setCaption(QString::fromLatin1(captions[i]));
        // The design size, wider where the caption needs it in this font.
        const int captionWidth = b->fontMetrics().horizontalAdvance(b->Caption().remove(QLatin1Char('&')));
        b->setFixedSize(qMax(platform::twipsToPixels(1995), captionWidth + 16), platform::twipsToPixels(420));
        *buttons[i] = b;
        auto *desc = new QLabel(QString::fromLatin1(descriptions[i]), picframGEN);
        desc->setObjectName(QStringLiteral("lblDESC%1").arg(i));
        // Two lines where one does not fit, as designed, rather than a cut sentence.
        desc->setWordWrap(true);
        gen->addWidget(b, row, 0);
        // Both cells of a line share one row number; it moves on only after the description is
        // placed.
        gen->addWidget(desc, row++, 1);
        // Enter presses the button that has the focus, as Space does: Ctrl+N, Enter gives the
        // blank page the dialog opens on.
        connect(b, &cbtn::KeyDown, this, [b](int &KeyCode, int &Shift) {
            if (KeyCode == 13 && Shift == 0)
                b->click();
        });
    }
    // After the loop row is 9, the first row with nothing in it. Giving it the stretch keeps the
    // buttons together at the top when the dialog grows.
    gen->setRowStretch(row, 1);
    gen->setColumnStretch(1, 1);

    // Templates page
    picframTEMPL = new QWidget(this);
    picframTEMPL->setObjectName(QStringLiteral("picframTEMPL"));
    auto *lblSUBJECTS = new QLabel(QStringLiteral("&Subjects:"), picframTEMPL);
    lblSUBJECTS->setObjectName(QStringLiteral("lblSUBJECTS"));
    ftvSUBJECTS = new TemplateFolderTree(picframTEMPL);
    ftvSUBJECTS->setObjectName(QStringLiteral("ftvSUBJECTS"));
    lblSUBJECTS->setBuddy(ftvSUBJECTS);
    auto *lblTEMPLATES = new QLabel(QStringLiteral("Te&mplates:"), picframTEMPL);
    lblTEMPLATES->setObjectName(QStringLiteral("lblTEMPLATES"));
    lsvTEMPLATES = new QListWidget(picframTEMPL);
    lsvTEMPLATES->setObjectName(QStringLiteral("lsvTEMPLATES"));
    lsvTEMPLATES->setViewMode(QListView::IconMode);
    lsvTEMPLATES->setIconSize(QSize(48, 48));
    lsvTEMPLATES->setResizeMode(QListView::Adjust);
    lsvTEMPLATES->setMovement(QListView::Static);
    lsvTEMPLATES->setWordWrap(true);
    lblTEMPLATES->setBuddy(lsvTEMPLATES);
    auto *lblPREVIOUS = new QLabel(QStringLiteral("&Recently opened:"), picframTEMPL);
    lblPREVIOUS->setObjectName(QStringLiteral("lblPREVIOUS"));
    lstPREVIOUS = new QListWidget(picframTEMPL);
    lstPREVIOUS->setObjectName(QStringLiteral("lstPREVIOUS"));
    lstPREVIOUS->setFixedHeight(58);
    lblPREVIOUS->setBuddy(lstPREVIOUS);
    btnCLEAR = new QPushButton(QStringLiteral("Cl&ear"), picframTEMPL);
    btnCLEAR->setObjectName(QStringLiteral("btnCLEAR"));
    btnCLEAR->setEnabled(false);
    btnCLEARALL = new QPushButton(QStringLiteral("Clear &All"), picframTEMPL);
    btnCLEARALL->setObjectName(QStringLiteral("btnCLEARALL"));
    btnCLEARALL->setEnabled(false);
    auto *lblSELCTED = new QLabel(QStringLiteral("&File name:"), picframTEMPL);
    lblSELCTED->setObjectName(QStringLiteral("lblSELCTED"));
    txtSELECTED = new QLineEdit(picframTEMPL);
    txtSELECTED->setObjectName(QStringLiteral("txtSELECTED"));
    txtSELECTED->setDragEnabled(true);
    lblSELCTED->setBuddy(txtSELECTED);
    auto *tg = new QGridLayout(picframTEMPL);
    tg->addWidget(lblSUBJECTS, 0, 0);
    tg->addWidget(lblTEMPLATES, 0, 1, 1, 2);
    tg->addWidget(ftvSUBJECTS, 1, 0);
    tg->addWidget(lsvTEMPLATES, 1, 1, 1, 2);
    tg->addWidget(lblPREVIOUS, 2, 0, 1, 3);
    tg->addWidget(lstPREVIOUS, 3, 0, 2, 2);
    tg->addWidget(btnCLEAR, 3, 2);
    tg->addWidget(btnCLEARALL, 4, 2);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(lblSELCTED);
    nameRow->addWidget(txtSELECTED, 1);
    tg->addLayout(nameRow, 5, 0, 1, 3);
    tg->setRowStretch(1, 1);
    tg->setColumnStretch(1, 2);
    tg->setColumnStretch(0, 1);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // Starts disabled because no template is chosen yet; from here on it follows the text of
    // txtSELECTED.
    btnOK->setEnabled(false);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));

    auto *pages = new QHBoxLayout;
    pages->addWidget(lstOPTIONS);
    pages->addWidget(picframGEN, 1);
    pages->addWidget(picframTEMPL, 1);
    auto *pnlNEW = new QHBoxLayout;
    pnlNEW->addStretch();
    pnlNEW->addWidget(btnOK);
    pnlNEW->addWidget(btnCANCEL);
    pnlNEW->addWidget(btnHELP);
    auto *v = new QVBoxLayout(this);
    v->addLayout(pages, 1);
    v->addLayout(pnlNEW);
    picframGEN->hide();
    picframTEMPL->hide();
    resize(540, 368);

    // Follows the current row and not mouse clicks, so the keyboard and the setCurrentRow call in
    // Load switch pages too.
    connect(lstOPTIONS, &QListWidget::currentRowChanged, this, &frmNEWDOC::lstOPTIONS_Click);
    // generalAction takes a plain function pointer. The inner lambdas convert to one only while
    // they capture nothing, so an action cannot use the dialog's members.
    connect(cbtn1, &cbtn::Click, this, [this] { generalAction([] { svc::clsDOCUMENTS->DocumentCreatehtml(); }); });
    connect(cbtn2, &cbtn::Click, this, [this] { generalAction([] { svc::clsDOCUMENTS->DocumentCreateTXT(); }); });
    connect(cbtn4, &cbtn::Click, this, [this] { generalAction([] { MainWindowForm()->IMPORTTEXTFILE(); }); });
    connect(cbtn5, &cbtn::Click, this, [this] { generalAction([] { svc::clsDOCUMENTS->DocumentOpenShow(); }); });
    connect(cbtn6, &cbtn::Click, this, [this] { generalAction(&frmFRAMESET::ShowNew); });
    connect(cbtn3, &cbtn::Click, this, [this] { generalAction(&frmCSSNEW::ShowNew); });
    connect(ftvSUBJECTS, &TemplateFolderTree::FolderSelected, this, &frmNEWDOC::TemplatesListFill);
    connect(lsvTEMPLATES, &QListWidget::itemClicked, this, &frmNEWDOC::lsvTEMPLATES_ItemClick);
    connect(lsvTEMPLATES, &QListWidget::itemDoubleClicked, this, &frmNEWDOC::lsvTEMPLATES_DblClick);
    connect(lstPREVIOUS, &QListWidget::itemClicked, this, &frmNEWDOC::lstPREVIOUS_Click);
    connect(lstPREVIOUS, &QListWidget::itemDoubleClicked, this, &frmNEWDOC::lstPREVIOUS_DblClick);
    // textChanged also fires for text set by the program, which is how a click in the recent list
    // comes to enable OK.
    connect(txtSELECTED, &QLineEdit::textChanged, this, &frmNEWDOC::txtSELECTED_Change);
    connect(btnOK, &QPushButton::clicked, this, &frmNEWDOC::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmNEWDOC::btnCANCEL_Click);
    connect(btnCLEAR, &QPushButton::clicked, this, &frmNEWDOC::btnCLEAR_Click);
    connect(btnCLEARALL, &QPushButton::clicked, this, &frmNEWDOC::btnCLEARALL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmNEWDOC::btnHELP_Click);
}

// Read afresh on each call, so it follows the present value of the Templates folder setting.
// Recent entries are stored relative to this prefix, and lstPREVIOUS_Click puts it back in front.
QString frmNEWDOC::templatesPrefix() { return modTEXTLIB::strTEMPLATESFOLDER + QLatin1Char('/'); }

QString frmNEWDOC::TemplateSubjectIcon(const QString &path) { return DocumentDialogText::TemplateSubjectIcon(path); }

void frmNEWDOC::Load()
{
    // Qt stacks override cursors, so this needs the matching restore at the end. A return added in
    // between would leave the wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    // The section bars take the program's face and size and keep their bold captions.
    for (const char *name : {"sepbar1", "sepbar2", "sepbar3"})
        if (auto *bar = findChild<QLabel *>(QString::fromLatin1(name))) {
            QFont f = bar->font();
            f.setBold(true);
            bar->setFont(f);
        }
    // Lists the files lying directly in the Templates folder, before the tree has been given its
    // root. Folders the tree reports later replace this list through the same method.
    TemplatesListFill(templatesPrefix());
    ftvSUBJECTS->SetRootFolder(modTEXTLIB::strTEMPLATESFOLDER);

    int count = 0;
    if (svc::clsREGISTRY) {
        bool ok = false;
        // A total that is not a number counts as an empty list.
        count = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, detailsKey(), kPreviousTotal, QStringLiteral("0")).toInt(&ok);
        if (!ok)
            count = 0;
    }
    // Emptied first, so that running Load again does not list the entries twice.
    lstPREVIOUS->clear();
    // The store is used without a check inside the loop: count stays 0 when there is no store, so
    // the body does not run.
    for (int i = 1; i <= count; ++i)
        lstPREVIOUS->addItem(DocumentDialogText::TemplateEntry(
            svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, detailsKey(), kPreviousItem + QString::number(i), QString()),
            templatesPrefix()));

    // A pause between reading the list and choosing the first subject: the pending events run.
    // No pause window: under X it took the keys typed on after File > New from the dialog.
    platform::pendingEventsRun();
    ftvSUBJECTS->SetSelectedFolder(templatesPrefix() + QStringLiteral("Pages/"));
    btnCLEAR->setEnabled(count > 0);
    btnCLEARALL->setEnabled(count > 0);

    lstOPTIONS->clear();
    lstOPTIONS->addItems({QStringLiteral("General"), QStringLiteral("Templates")});
    // This is what brings up a page: the constructor hides both, and the change of row runs
    // lstOPTIONS_Click.
    lstOPTIONS->setCurrentRow(0);
    QGuiApplication::restoreOverrideCursor();
}

void frmNEWDOC::lstOPTIONS_Click()
{
    // Clearing the list can leave no current item. The page name is then empty, matches neither
    // branch, and both pages stay as they are.
    QListWidgetItem *item = lstOPTIONS->currentItem();
    const QString page = item ? item->text() : QString();
    if (page == QLatin1String("General")) {
        picframTEMPL->hide();
        picframGEN->show();
        // The focus moves only when the dialog is already on screen, not while Load picks the
        // first page of a dialog still to be shown.
        if (isVisible())
            cbtn1->setFocus();
    } else if (page == QLatin1String("Templates")) {
        picframTEMPL->show();
        picframGEN->hide();
        if (isVisible())
            ftvSUBJECTS->setFocus();
    }
}

// Closes first and acts second, so that whatever the action opens appears after the dialog has
// gone. The result is Rejected because no template was accepted.
void frmNEWDOC::generalAction(void (*action)())
{
    done(QDialog::Rejected);
    // Without the documents service no action runs, not even the frameset and CSS ones; the dialog
    // has closed by then either way.
    if (action && svc::clsDOCUMENTS)
        action();
}

void frmNEWDOC::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menufilenewtemplates.html"));
}

void frmNEWDOC::TemplatesListFill(const QString &path)
{
    // An empty path has to be caught here, since QDir takes it to mean the current working folder.
    // Only files are listed, sorted by name; subfolders are reached through the tree.
    const QStringList files = path.isEmpty() ? QStringList() : QDir(path).entryList(QDir::Files, QDir::Name);
    btnOK->setEnabled(false);
    lsvTEMPLATES->clear();
    // One picture serves the whole list. It follows the folder selected in the tree, not the path
    // passed in.
    const QIcon picture = subjectPicture(TemplateSubjectIcon(ftvSUBJECTS->SelectedFolder()));
    for (const QString &name : files) {
        const QString text = svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileNameFromPathNOExtension(name) : name;
        auto *item = new QListWidgetItem(picture, text);
        // The full file name is kept as data because the visible text is made without the
        // extension, and lsvTEMPLATES_ItemClick needs the real name to build the path.
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
        lsvTEMPLATES->addItem(item);
    }
    // A choice made in the previous folder must not outlive its list; emptying the name also keeps
    // OK disabled.
    txtSELECTED->clear();
}

void frmNEWDOC::lsvTEMPLATES_ItemClick(QListWidgetItem *item)
{
    if (!item)
        return;
    btnOK->setEnabled(true);
    const QString key = item->data(Qt::UserRole).toString();
    txtSELECTED->setText(key);
    // The whole path goes in the property, as the field shows the bare name: folder "T/Letters"
    // and key "a.html" give "T/Letters/a.html".
    txtSELECTED->setProperty("Tag", ftvSUBJECTS->SelectedFolder() + QLatin1Char('/') + key);
}

void frmNEWDOC::lsvTEMPLATES_DblClick()
{
    // The first click of a double-click has already run lsvTEMPLATES_ItemClick, so the name and
    // the path are set by now.
    if (!txtSELECTED->text().isEmpty())
        btnOK_Click();
}

void frmNEWDOC::lstPREVIOUS_Click()
{
    QListWidgetItem *item = lstPREVIOUS->currentItem();
    // An item can be current without being selected, for example after it was deselected. Such an
    // item does not count as a choice.
    if (!item || !item->isSelected())
        return;
    // The entry may hold a subject folder, as in "Letters/a.html"; the path needs all of it, while
    // the field gets the file name.
    txtSELECTED->setProperty("Tag", templatesPrefix() + item->text());
    txtSELECTED->setText(svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileNameFromPath(item->text(), true) : item->text());
}

void frmNEWDOC::lstPREVIOUS_DblClick()
{
    if (!txtSELECTED->text().isEmpty())
        btnOK_Click();
}

void frmNEWDOC::txtSELECTED_Change() { btnOK->setEnabled(!txtSELECTED->text().isEmpty()); }

// Writes the entries as they stand in the list, numbered from 1 as Load reads them.
void frmNEWDOC::previousSave()
{
    if (!svc::clsREGISTRY)
        return;
    for (int i = 0; i < lstPREVIOUS->count(); ++i)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, detailsKey(), kPreviousItem + QString::number(i + 1),
                                     lstPREVIOUS->item(i)->text());
    // Entries beyond the total are left in the store but not read back: after going from three
    // entries to two, PREVIOUSITEM3 remains and a total of 2 hides it.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, detailsKey(), kPreviousTotal, QString::number(lstPREVIOUS->count()));
}

void frmNEWDOC::btnOK_Click()
{
    const QString path = txtSELECTED->property("Tag").toString();
    // Checked at the last moment, since a recent entry may come from an earlier run and its file
    // may be gone. The dialog then stays open for another choice.
    if (!svc::clsFILEFOLDR || !svc::clsFILEFOLDR->FileExists(path)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageTemplateMissing);
        btnCLEAR_Click();
        return;
    }
    // The list is updated before it is saved, and saved before the dialog closes. Since path is a
    // local copy, opening the document afterwards reads nothing from the dialog.
    const QString entry = DocumentDialogText::TemplateEntry(path, templatesPrefix());
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->ListAddUnique(lstPREVIOUS, entry);
    previousSave();
    done(QDialog::Accepted);
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentOpenTypeAsTemplate(path);
}

void frmNEWDOC::btnCANCEL_Click()
{
    // Cancel gives up the choice of a template, not the clearing of recent entries: the Clear
    // buttons change only the list, and this call makes it last.
    previousSave();
    done(QDialog::Rejected);
}

void frmNEWDOC::clearButtonsUpdate()
{
    const bool any = lstPREVIOUS->count() > 0;
    btnCLEAR->setEnabled(any);
    btnCLEARALL->setEnabled(any);
}

void frmNEWDOC::btnCLEAR_Click()
{
    QListWidgetItem *item = lstPREVIOUS->currentItem();
    // Takes the selected entry, or the last one when none is selected: with three entries that is
    // row 2. An empty list gives -1 and nothing is removed.
    const int row = (item && item->isSelected()) ? lstPREVIOUS->row(item) : lstPREVIOUS->count() - 1;
    // takeItem hands the item over to the caller, so it must be deleted here.
    if (row >= 0)
        delete lstPREVIOUS->takeItem(row);
    clearButtonsUpdate();
}

void frmNEWDOC::btnCLEARALL_Click()
{
    lstPREVIOUS->clear();
    clearButtonsUpdate();
}

