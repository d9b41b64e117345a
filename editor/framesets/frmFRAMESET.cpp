/*
 * Runs the dialog that designs a frameset and writes it to disk. Choosing a template goes through
 * templateApply, which sets m_sample, the tabs and the panes; dragging a bar goes through
 * relayout, and both end in sampleShow. SampleState joins the positions in m_sample with the texts
 * in the size boxes before a new layout is worked out. btnCREATE_Click checks the settings, asks
 * for the index file, writes it, makes the frame pages that do not exist yet and opens the lot.
 * Load fills the template list, without which no template is selected and nothing can be created.
 */
#include "frmFRAMESET.h"

#include "FramesetIcons.h"
#include "controls/buttons/Separators.h"
#include "documents/DocumentText.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

#include <cmath>

namespace {

constexpr long kMessageSaveFailed = clsDOCUMENTS::kMessageSaveFailed;
// Open dialog: hide the read-only box, Explorer style, long names; the save dialog also asks
// before it overwrites a file.
constexpr long kBrowseFlags = 0x280004;
constexpr long kSaveFlags = 0x280006;

void placeTwips(QWidget *w, double left, double top, double width, double height)
{
    // Each edge is rounded on its own, so frames that meet in twips meet in pixels.
    const double tpp = platform::twipsPerPixel();
    const int x = int(std::lround(left / tpp));
    const int y = int(std::lround(top / tpp));
    // The width is the rounded right edge less the rounded left one. At 15 twips to a pixel, a box
    // at 22 that is 22 wide runs from pixel 1 to 3, and its neighbour at 44 starts at 3; rounding
    // the width alone would give 1 and leave a gap.
    w->setGeometry(x, y, int(std::lround((left + width) / tpp)) - x, int(std::lround((top + height) / tpp)) - y);
}

// Returns the label so that the caller can set its buddy, which makes the "&" letter in the text
// move the focus to that control.
QLabel *label(const QString &name, const QString &text, QWidget *parent, double left, double top)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
    l->adjustSize();
    return l;
}

void fill(QWidget *w, qint32 systemColour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, modSYSCOLORS::ToQColor(systemColour));
    w->setPalette(pal);
    // A plain child widget does not paint its Window colour by itself; without this the new
    // palette colour would not show.
    w->setAutoFillBackground(true);
}

// These values have the top bit set and do not fit a positive qint32, hence the casts.
constexpr qint32 kWindowColour = qint32(0x80000005);
constexpr qint32 kWindowFrameColour = qint32(0x80000006);
constexpr qint32 kHighlightColour = qint32(0x8000000D);
constexpr qint32 kButtonFaceColour = qint32(0x8000000F);

// Without the registry service the fallback is returned, so callers need no check of their own.
QString settingLoad(const QString &item, const QString &fallback)
{
    return svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                                           item, fallback)
                            : fallback;
}

// Without the registry service the value is dropped silently, and the next settingLoad gives its
// fallback again.
void settingSave(const QString &item, const QString &value)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, item, value);
}

// A stored start folder that is gone gives the program folder instead.
QString startFolder(const QString &item)
{
    const QString stored = settingLoad(item, ProgramFolder::path());
    return QFileInfo(stored).isDir() ? stored : ProgramFolder::path();
}

// FramePath appends a file name straight to this result, so it has to end in a separator; the
// branch without the service adds one for that reason.
QString folderOf(const QString &path)
{
    return svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FolderPathFromFilename(path) : QFileInfo(path).absolutePath() + '/';
}

// The reason is what the system said to the write.
void failed(const QString &path, const QString &reason)
{
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(kMessageSaveFailed, path, reason);
}

// The program's common dialog on web pages, opening in the folder of the last choice: the
// save dialog for the index page, the open dialog for a frame's file. The folder of the file
// chosen is kept for the next dialog; false when the dialog was cancelled.
bool webFileChoose(platform::CommonDialog *dlg, bool save, QWidget *owner)
{
    // The save and open dialogs remember their folders under separate settings, so choosing a
    // frame's file does not move the place where the index page is saved.
    const QString &folderSetting = save ? modTEXTLIB::strCMDSAVEFOLDER : modTEXTLIB::strCMDOPENFOLDER;
    dlg->DialogTitle = save ? modTEXTLIB::strSAVEAS : modTEXTLIB::strOPEN;
    dlg->FileName = save ? modTEXTLIB::strFRAMESINDEX : QString();
    dlg->FileNames.clear();
    dlg->InitDir = startFolder(folderSetting);
    dlg->Flags = save ? kSaveFlags : kBrowseFlags;
    dlg->FilterIndex = 1;
    // The filter and the hook have to be set before the dialog is shown. The hook is closed right
    // after it, ahead of the test for a cancel, so that both ways out undo it.
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->CMDialogFilterOpenWebOnly();
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = save ? dlg->ShowSave(owner) : dlg->ShowOpen(owner);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    if (!chosen)
        return false;
    // The folder goes into the dialog object as well as the setting, because that object belongs
    // to the main window and outlives this call.
    dlg->InitDir = folderOf(dlg->FileName);
    settingSave(folderSetting, dlg->InitDir);
    return true;
}

// Null while no main window is loaded; callers must test for it, since the dialog object is a
// member of that window.
platform::CommonDialog *commonDialog()
{
    MainWindow *main = MainWindowIfLoaded();
    return main ? &main->cdlDIALOG : nullptr;
}

} // namespace

frmFRAMESET::frmFRAMESET(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmFRAMESET"), QStringLiteral("New Frameset"), Placement::Position,
                     Placement::Position)
{
    // A fixed dialog with a title and a close box: no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(7650), platform::twipsToPixels(5400));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    // Left column
    txtTITLE = new QLineEdit(QStringLiteral("New frameset"), this);
    txtTITLE->setObjectName(QStringLiteral("txtTITLE"));
    placeTwips(txtTITLE, 135, 360, 2715, 330);
    label(QStringLiteral("lblMainTitle"), QStringLiteral("Page &title:"), this, 135, 90)->setBuddy(txtTITLE);
    chkBORDERS = new QCheckBox(QStringLiteral("Show frameset &borders"), this);
    chkBORDERS->setObjectName(QStringLiteral("chkBORDERS"));
    chkBORDERS->setChecked(true);
    placeTwips(chkBORDERS, 135, 810, 3210, 285);
    lsvTEMPLATES = new QListWidget(this);
    lsvTEMPLATES->setObjectName(QStringLiteral("lsvTEMPLATES"));
    lsvTEMPLATES->setViewMode(QListView::IconMode);
    lsvTEMPLATES->setIconSize(QSize(FramesetIcons::kWidth, FramesetIcons::kHeight));
    lsvTEMPLATES->setMovement(QListView::Static);
    lsvTEMPLATES->setResizeMode(QListView::Adjust);
    lsvTEMPLATES->setWordWrap(true);
    lsvTEMPLATES->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsvTEMPLATES->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeTwips(lsvTEMPLATES, 135, 1485, 2715, 3075);
    label(QStringLiteral("lblTemplates"), QStringLiteral("Te&mplates:"), this, 135, 1215)->setBuddy(lsvTEMPLATES);

    // Sample
    framSELECTED = new QWidget(this);
    framSELECTED->setObjectName(QStringLiteral("framSELECTED"));
    placeTwips(framSELECTED, 3780, 360, 3435, 2085);
    auto *lblBORDER = new QFrame(framSELECTED);
    lblBORDER->setObjectName(QStringLiteral("lblBORDER"));
    lblBORDER->setFrameShape(QFrame::Box);
    fill(lblBORDER, kWindowColour);
    placeTwips(lblBORDER, 0, 0, 3195, 2070);
    framBOX = new QWidget(framSELECTED);
    framBOX->setObjectName(QStringLiteral("framBOX"));
    fill(framBOX, kWindowColour);
    placeTwips(framBOX, 45, 30, 3135, 1980);
    framSAMPLEWINDOW = new QWidget(framBOX);
    framSAMPLEWINDOW->setObjectName(QStringLiteral("framSAMPLEWINDOW"));
    fill(framSAMPLEWINDOW, kWindowColour);
    placeTwips(framSAMPLEWINDOW, 0, 0, FramesetLayout::kSampleWidth, FramesetLayout::kSampleHeight);
    // The array counts from 0, while the object names, the tooltips and the frame numbers passed
    // to the click methods count from 1.
    for (int k = 0; k < 4; ++k) {
        framPAGE[k] = new QFrame(framSAMPLEWINDOW);
        framPAGE[k]->setObjectName(QStringLiteral("framPAGE%1").arg(k + 1));
        framPAGE[k]->setToolTip(QStringLiteral("Frame %1").arg(k + 1));
        fill(framPAGE[k], kWindowColour);
        framPAGE[k]->installEventFilter(this);
    }
    for (int b = 0; b < 3; ++b) {
        framBAR[b] = new QFrame(framSAMPLEWINDOW);
        framBAR[b]->setObjectName(QStringLiteral("framBAR%1").arg(b + 1));
        // Index 1 is bar 2, the one that moves left and right; bars 1 and 3 move up and down.
        // framBAR_MouseMove makes the same distinction.
        framBAR[b]->setCursor(b == 1 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        fill(framBAR[b], kWindowFrameColour);
        framBAR[b]->installEventFilter(this);
    }

    tabFRAMES = new QTabBar(this);
    tabFRAMES->setObjectName(QStringLiteral("tabFRAMES"));
    // The bar stays hidden, but its current tab still decides which panel is shown, and
    // framPAGE_Click steers it from the sample.
    tabFRAMES->hide();

    // Frame panels
    picINDEX = new QWidget(this);
    picINDEX->setObjectName(QStringLiteral("picINDEX"));
    // This panel and the four frame panels lie on the same spot, so just one may be visible at a
    // time; tabFRAMES_Click sees to that.
    placeTwips(picINDEX, 3060, 2700, 4740, 1950);
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k + 1);
        QWidget *panel = picFRAMEFRAMES[k] = new QWidget(this);
        panel->setObjectName(QStringLiteral("picFRAMEFRAMES") + n);
        placeTwips(panel, 3060, 2700, 4740, 1950);
        txtFILENAME[k] = new QLineEdit(QStringLiteral("Frame%1.html").arg(n), panel);
        txtFILENAME[k]->setObjectName(QStringLiteral("txtFILENAME") + n);
        placeTwips(txtFILENAME[k], 2070, 30, 2070, 315);
        label(QStringLiteral("lblFILE") + n, QStringLiteral("&File name:"), panel, 720, 75)->setBuddy(txtFILENAME[k]);
        optFRAME[k] = new QPushButton(QStringLiteral("..."), panel);
        optFRAME[k]->setObjectName(QStringLiteral("optFRAME") + n);
        optFRAME[k]->setToolTip(QStringLiteral("Browse"));
        optFRAME[k]->setAutoDefault(false);
        placeTwips(optFRAME[k], 4185, 30, 375, 315);
        txtNAME[k] = new QLineEdit(QStringLiteral("Frame%1.html").arg(n), panel);
        txtNAME[k]->setObjectName(QStringLiteral("txtNAME") + n);
        placeTwips(txtNAME[k], 2070, 450, 2490, 315);
        label(QStringLiteral("lblNAME") + n, QStringLiteral("Frame &name:"), panel, 720, 495)->setBuddy(txtNAME[k]);
        label(QStringLiteral("lblSIZE") + n, QStringLiteral("Frame size:"), panel, 720, 915);
        label(QStringLiteral("lblH") + n, QStringLiteral("H:"), panel, 2070, 915);
        label(QStringLiteral("lblW") + n, QStringLiteral("W:"), panel, 3030, 915);
        // Pointers to the member fields let one loop make both boxes of a frame: i = 0 is the
        // height, i = 1 the width.
        QLineEdit **boxes[] = {&txtHSIZE[k], &txtWSIZE[k]};
        const char *names[] = {"txtHSIZE", "txtWSIZE"};
        for (int i = 0; i < 2; ++i) {
            auto *box = *boxes[i] = new QLineEdit(panel);
            box->setObjectName(QLatin1String(names[i]) + n);
            // The user cannot type here. The texts come from the layout and are read back by
            // SampleState and Settings, so whatever is written into these boxes becomes part of
            // the next layout and of the page.
            box->setReadOnly(true);
            box->setFrame(false);
            box->setFocusPolicy(Qt::NoFocus);
            QPalette pal = box->palette();
            pal.setColor(QPalette::Base, modSYSCOLORS::ToQColor(kButtonFaceColour));
            box->setPalette(pal);
            box->setText(i == 0 ? m_sample.H[k] : m_sample.W[k]);
            placeTwips(box, i == 0 ? 2310 : 3270, 900, 555, 285);
        }
        chkSCROLL[k] = new QCheckBox(QStringLiteral("&Use scrollbar"), panel);
        chkSCROLL[k]->setObjectName(QStringLiteral("chkSCROLL") + n);
        chkSCROLL[k]->setChecked(true);
        placeTwips(chkSCROLL[k], 2070, 1260, 2490, 285);
        chkRESIZE[k] = new QCheckBox(QStringLiteral("&Enable to resize frame"), panel);
        chkRESIZE[k]->setObjectName(QStringLiteral("chkRESIZE") + n);
        placeTwips(chkRESIZE[k], 2070, 1575, 2490, 285);
        // k is captured by value, so each button keeps its own frame number after the loop has
        // ended.
        connect(optFRAME[k], &QPushButton::clicked, this, [this, k] { optFRAME_Click(k + 1); });
    }

    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    sepbar1 = bar;
    placeTwips(sepbar1, -135, 4635, 7800, 240);
    btnCREATE = new QPushButton(QStringLiteral("&Create"), this);
    btnCREATE->setObjectName(QStringLiteral("btnCREATE"));
    btnCREATE->setDefault(true);
    placeTwips(btnCREATE, 4050, 4905, 1140, 375);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    btnCANCEL->setAutoDefault(false);
    placeTwips(btnCANCEL, 5265, 4905, 1140, 375);
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    btnHELP->setAutoDefault(false);
    placeTwips(btnHELP, 6480, 4905, 1140, 375);

    // A click on the row that is already current changes nothing for the second connection, so
    // this one is needed to set its template up afresh. The second covers a move made with the
    // arrow keys, which is no click.
    connect(lsvTEMPLATES, &QListWidget::itemClicked, this, &frmFRAMESET::lsvTEMPLATES_ItemClick);
    connect(lsvTEMPLATES, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *item) { lsvTEMPLATES_ItemClick(item); });
    connect(lsvTEMPLATES, &QListWidget::itemDoubleClicked, this, &frmFRAMESET::lsvTEMPLATES_DblClick);
    connect(tabFRAMES, &QTabBar::currentChanged, this, &frmFRAMESET::tabFRAMES_Click);
    connect(btnCREATE, &QPushButton::clicked, this, &frmFRAMESET::btnCREATE_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmFRAMESET::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmFRAMESET::btnHELP_Click);
}

void frmFRAMESET::ShowNew()
{
    frmFRAMESET *d = Form<frmFRAMESET>();
    // The flags are passed along because setParent without them resets them and would turn the
    // dialog into a child drawn inside the main window.
    if (QWidget *owner = MainWindowIfLoaded(); owner && d->parentWidget() != owner)
        d->setParent(owner, d->windowFlags());
    d->exec();
}

void frmFRAMESET::Load()
{
    // Override cursors are stacked, so this call needs the restore at the end of the method; a
    // return added in between would leave the wait cursor on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    // The labels take the size of the font they were given.
    for (QLabel *l : findChildren<QLabel *>())
        l->adjustSize();
    for (int k = 0; k < 4; ++k)
        if (svc::clsOBJECTS)
            svc::clsOBJECTS->ButtonReposition(optFRAME[k], txtFILENAME[k]);
    // The sample is set up here directly, because the signals of the list are blocked while it is
    // filled and selecting the first row below will not do it.
    templateApply(1);

    // One template to a row, its caption under its picture.
    const int row = lsvTEMPLATES->width() - 2 * lsvTEMPLATES->frameWidth() -
                    lsvTEMPLATES->verticalScrollBar()->sizeHint().width() - 2;
    // The row width leaves out the list's frame, its scroll bar, which is always on, and 2 spare
    // pixels, so a second item cannot fit beside the first. The height has room for the picture
    // and two lines of caption.
    lsvTEMPLATES->setGridSize(QSize(row, FramesetIcons::kHeight + 2 * lsvTEMPLATES->fontMetrics().height() + 6));
    // Without the block, selecting the first row would run templateApply from inside this method.
    // It covers the list alone and lasts to the end of the method; the tabs still send their
    // signals.
    const QSignalBlocker quiet(lsvTEMPLATES);
    lsvTEMPLATES->clear();
    for (int n = 1; n <= FramesetLayout::kTemplateCount; ++n) {
        const FramesetLayout::TemplateInfo *t = FramesetLayout::Template(n);
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(FramesetIcons::TemplateIcon(n))),
                                         QString::fromLatin1(t->Caption));
        // The template number travels with the item, so it stays right when sorting moves the
        // rows.
        item->setData(Qt::UserRole, n);
        item->setData(Qt::UserRole + 1, QString::fromLatin1(t->Key));
        lsvTEMPLATES->addItem(item);
    }
    // The numbers are the positions in caption order.
    lsvTEMPLATES->sortItems(Qt::AscendingOrder);
    // Makes the row selected as well as current, which SelectedTemplate requires before it returns
    // a number.
    lsvTEMPLATES->setCurrentRow(0);
    framPAGE_Click(1);
    QGuiApplication::restoreOverrideCursor();
}

// The sample of a template as it starts: its bars placed, its frames and tabs, frame 1 chosen.
void frmFRAMESET::templateApply(int number)
{
    framesColour(0);
    {
        // Removing and adding tabs changes the current tab, which would run tabFRAMES_Click on a
        // half-filled bar. The inner braces end the block before framPAGE_Click, which needs the
        // signal to bring up the panel.
        const QSignalBlocker quiet(tabFRAMES);
        while (tabFRAMES->count())
            tabFRAMES->removeTab(0);
        // Has to be set before FramesResizeAll below, which works out the layout for lngTEMPLATE.
        lngTEMPLATE = number;
        const int frames = FramesetPage::FrameCount(number);
        // The index tab takes position 0, so frame k sits at position k; framPAGE_Click uses the
        // frame number as the tab position and depends on this.
        tabFRAMES->addTab(QStringLiteral("Index"));
        tabFRAMES->setTabData(0, QStringLiteral("INDEX"));
        for (int k = 1; k <= frames; ++k) {
            tabFRAMES->addTab(QStringLiteral("Frame%1").arg(k));
            tabFRAMES->setTabData(k, QStringLiteral("FRAME%1").arg(k));
        }
        for (int k = 0; k < 4; ++k)
            framPAGE[k]->setVisible(k < frames);
    }
    // The new state replaces the old one but is not shown yet; FramesResizeAll works it out from
    // the boxes and positions and then fills the sample.
    m_sample = FramesetLayout::Setup(number, SampleState());
    FramesResizeAll();
    framPAGE_Click(1);
}

FramesetLayout::Sample frmFRAMESET::SampleState() const
{
    // The boxes hold the texts; frames and bars are kept here in twips, finer than pixels.
    FramesetLayout::Sample s = m_sample;
    // Works on a copy, so m_sample keeps its own texts until the layout result is assigned to it.
    for (int k = 0; k < 4; ++k) {
        s.H[k] = txtHSIZE[k]->text();
        s.W[k] = txtWSIZE[k]->text();
    }
    return s;
}

// Puts the whole of m_sample on the screen. Call it after each change to m_sample: SampleState
// takes the sizes from the boxes, so a size not shown here would be lost at the next layout.
void frmFRAMESET::sampleShow()
{
    for (int k = 0; k < 4; ++k) {
        const FramesetLayout::Rect &r = m_sample.Frames[k];
        placeTwips(framPAGE[k], r.Left, r.Top, r.Width, r.Height);
        txtHSIZE[k]->setText(m_sample.H[k]);
        txtWSIZE[k]->setText(m_sample.W[k]);
    }
    for (int b = 0; b < 3; ++b) {
        const FramesetLayout::Bar &bar = m_sample.Bars[b];
        placeTwips(framBAR[b], bar.Place.Left, bar.Place.Top, bar.Place.Width, bar.Place.Height);
        framBAR[b]->setVisible(bar.Visible);
        // Where a bar overlaps a pane it has to lie on top, or the pane would take the mouse and
        // the bar could not be dragged there.
        framBAR[b]->raise();
    }
}

void frmFRAMESET::relayout(int bar)
{
    // The bar's new position must already be in m_sample, since SampleState hands it to the layout
    // from there.
    m_sample = FramesetLayout::ResizeBar(bar, lngTEMPLATE, SampleState());
    sampleShow();
}

void frmFRAMESET::FramesResizeBar1() { relayout(1); }
void frmFRAMESET::FramesResizeBar2() { relayout(2); }
void frmFRAMESET::FramesResizeBar3() { relayout(3); }

void frmFRAMESET::FramesResizeAll()
{
    m_sample = FramesetLayout::ResizeAll(lngTEMPLATE, SampleState());
    sampleShow();
}

// Frame numbers count from 1, so 0 matches no pane and clears the highlight from all four.
void frmFRAMESET::framesColour(int highlighted)
{
    for (int k = 0; k < 4; ++k)
        fill(framPAGE[k], k + 1 == highlighted ? kHighlightColour : kWindowColour);
}

// An item can be current without being selected, and that counts as no choice. The 0 returned then
// fits FrameCount, which gives no frames for it.
int frmFRAMESET::SelectedTemplate() const
{
    const QListWidgetItem *item = lsvTEMPLATES->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

void frmFRAMESET::lsvTEMPLATES_ItemClick(QListWidgetItem *item)
{
    // The list reports a null item when it no longer has a current one; the sample then stays as
    // it is.
    if (item)
        templateApply(item->data(Qt::UserRole).toInt());
}

void frmFRAMESET::lsvTEMPLATES_DblClick() { btnCREATE_Click(); }

void frmFRAMESET::framPAGE_Click(int frame)
{
    framesColour(frame);
    if (frame < tabFRAMES->count()) {
        // setCurrentIndex sends no signal when the tab is already current, so the handler is
        // called by hand. Otherwise a click on frame 2 while its tab is current would leave the
        // panels as they are.
        if (tabFRAMES->currentIndex() == frame)
            tabFRAMES_Click();
        else
            tabFRAMES->setCurrentIndex(frame);
    }
}

void frmFRAMESET::tabFRAMES_Click()
{
    framesColour(0);
    // With no current tab the data is empty and the key matches nothing, so the panels stay as
    // they were and only the highlight is gone.
    const QString key = tabFRAMES->tabData(tabFRAMES->currentIndex()).toString().toUpper();
    if (key == QLatin1String("INDEX")) {
        for (QWidget *panel : picFRAMEFRAMES)
            panel->hide();
        picINDEX->show();
        return;
    }
    for (int k = 0; k < 4; ++k) {
        if (key != QStringLiteral("FRAME%1").arg(k + 1))
            continue;
        framesColour(k + 1);
        picINDEX->hide();
        for (int j = 0; j < 4; ++j)
            picFRAMEFRAMES[j]->setVisible(j == k);
    }
}

bool frmFRAMESET::eventFilter(QObject *watched, QEvent *event)
{
    for (int k = 0; k < 4; ++k)
        if (watched == framPAGE[k] && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            framPAGE_Click(k + 1);
            return true;
        }
    // With mouse tracking off, as it is by default, a bar gets these moves only while a button is
    // held, so no press has to be remembered. The position is in pixels from the bar's own corner
    // and is turned into twips: 4 pixels at 15 twips each give 60.
    for (int b = 0; b < 3; ++b)
        if (watched == framBAR[b] && event->type() == QEvent::MouseMove) {
            auto *e = static_cast<QMouseEvent *>(event);
            const double tpp = platform::twipsPerPixel();
            framBAR_MouseMove(b + 1, e->buttons(), e->position().x() * tpp, e->position().y() * tpp);
            return true;
        }
    return DocumentDialog::eventFilter(watched, event);
}

void frmFRAMESET::framBAR_MouseMove(int bar, Qt::MouseButtons buttons, double x, double y)
{
    // Exactly the left button: a drag with a second button held down as well is ignored.
    if (buttons != Qt::LeftButton || bar < 1 || bar > 3)
        return;
    // place and position are references into m_sample, so the assignment below moves the stored
    // bar itself, which relayout then reads.
    FramesetLayout::Rect &place = m_sample.Bars[bar - 1].Place;
    float &position = bar == 2 ? place.Left : place.Top;
    // The pointer is measured from the bar's corner, so adding it to the bar's position gives the
    // place of the pointer in the sample: a bar at 990 with the pointer 60 below its top is wanted
    // at 1050.
    const float wanted = position + float(bar == 2 ? x : y);
    // Kept where every frame keeps a size and a share of its own, so no page gets a
    // negative or empty frame.
    position = FramesetLayout::BarBounded(lngTEMPLATE, bar, SampleState(), wanted);
    relayout(bar);
}

void frmFRAMESET::optFRAME_Click(int frame)
{
    QString path;
    // A cancelled dialog leaves the file name as it was, since the text is set only after a file
    // has been chosen.
    if (frame >= 1 && frame <= 4 && FrameFileBrowse(&path))
        txtFILENAME[frame - 1]->setText(path);
}

FramesetPage::Frameset frmFRAMESET::Settings() const
{
    FramesetPage::Frameset f;
    // Takes the template from the list and not from lngTEMPLATE, so it is 0 when no row is
    // selected. All four frames are filled in, whatever the template uses; FrameCount tells how
    // many of them count.
    f.Template = SelectedTemplate();
    f.Title = txtTITLE->text();
    f.Borders = chkBORDERS->isChecked();
    for (int k = 0; k < 4; ++k) {
        FramesetPage::Frame &fr = f.Frames[k];
        fr.File = txtFILENAME[k]->text();
        fr.Name = txtNAME[k]->text();
        fr.Height = txtHSIZE[k]->text();
        fr.Width = txtWSIZE[k]->text();
        fr.Scroll = chkSCROLL[k]->isChecked();
        fr.Resize = chkRESIZE[k]->isChecked();
    }
    return f;
}

bool frmFRAMESET::FramesetHTMLBuild()
{
    if (!SelectedTemplate())
        return false;
    // The page is kept in strINDEXHTML for indexWrite, so this has to run before it, and again
    // after a setting has changed.
    strINDEXHTML = FramesetPage::FramesetHTMLBuild(Settings());
    return true;
}

QString frmFRAMESET::FramePath(const QString &fileName) const
{
    // strFOLDER has to be set first and end in a separator: "C:/site/" and "Frame1.html" give
    // "C:/site/Frame1.html". A full path is used as it stands.
    return QDir::isAbsolutePath(fileName) ? fileName : strFOLDER + fileName;
}

void frmFRAMESET::FramePagesCreate()
{
    const int frames = FramesetPage::FrameCount(SelectedTemplate());
    // When two frames name the same file, the first one makes the page and the second finds it
    // there and leaves it alone.
    for (int k = 0; k < frames; ++k)
        FramePageCreate(txtFILENAME[k]->text(), txtNAME[k]->text());
}

void frmFRAMESET::FramePageCreate(const QString &fileName, const QString &frameName)
{
    if (fileName.trimmed().isEmpty() || FramesetPage::IsWebAddress(fileName))
        return;
    const QString path = FramePath(fileName);
    if (QFileInfo::exists(path))
        return;
    // NewOnly: a file that appeared meanwhile is never overwritten either.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        failed(path, file.errorString());
        return;
    }
    const QByteArray bytes = (FramesetPage::FramePageBuild(frameName) + QStringLiteral("\r\n")).toUtf8();
    // A short count or -1 from write means failure. The flush pushes buffered bytes out now, so
    // that a full disk is noticed here and not in close, whose result is not seen.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // Has to be read before close, which clears the error text.
    const QString reason = file.errorString();
    file.close();
    if (!written) {
        file.remove();  // only the file just made
        failed(path, reason);
    }
}

void frmFRAMESET::FramePageOpen(const QString &fileName)
{
    // A frame that shows a web address is never opened as a document.
    if (fileName.trimmed().isEmpty() || FramesetPage::IsWebAddress(fileName))
        return;
    const QString path = FramePath(fileName);
    // A folder, or a page that could not be made, is passed over without a message;
    // FramePageCreate has already reported a failed write.
    if (!QFileInfo(path).isFile())
        return;
    if (platform::CommonDialog *dlg = commonDialog())
        dlg->FileName = path;
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentOpenType(path);
}

bool frmFRAMESET::FrameFileBrowse(QString *path)
{
    platform::CommonDialog *dlg = commonDialog();
    // path is left untouched on a false return and must not be null, as it is written without a
    // test.
    if (!dlg)
        return false;
    if (!webFileChoose(dlg, false, this))
        return false;
    *path = dlg->FileName;
    return true;
}

bool frmFRAMESET::indexWrite(const QString &path)
{
    const QByteArray bytes = (strINDEXHTML + QStringLiteral("\r\n")).toUtf8();
    QString reason;
    // On failure the user gets the system's reason and the false return keeps the dialog open, so
    // another place can be chosen.
    if (DocumentText::WriteFileAtomic(path, bytes, &reason))
        return true;
    failed(path, reason);
    return false;
}

// Each early false leaves the dialog open with its settings; only the full run closes it. The
// settings are checked before the save dialog appears, so nobody picks a file for a frameset that
// cannot be written.
bool frmFRAMESET::btnCREATE_Click()
{
    if (!SelectedTemplate())
        return false;
    const QString problem = FramesetPage::Problem(Settings());
    if (!problem.isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::FramesetSettingsMessage, problem);
        return false;
    }
    FramesetHTMLBuild();

    platform::CommonDialog *dlg = commonDialog();
    if (!dlg)
        return false;
    // A cancelled save dialog returns to the frameset with every setting as it was.
    if (!webFileChoose(dlg, true, this))
        return false;
    // A copy is taken because FramePageOpen later puts the frames' paths into the FileName of this
    // same dialog object.
    const QString index = dlg->FileName;
    if (!indexWrite(index))
        return false;
    // Set only once the index page is on disk. FramePath needs it for the frame pages, so it has
    // to come before FramePagesCreate.
    strFOLDER = folderOf(index);

    // The pages are made before anything is opened, so that FramePageOpen finds the new ones; it
    // skips a file that is not there.
    FramePagesCreate();
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentOpenType(index);
    const int frames = FramesetPage::FrameCount(SelectedTemplate());
    for (int k = 0; k < frames; ++k)
        FramePageOpen(txtFILENAME[k]->text());
    done(QDialog::Accepted);
    return true;
}

void frmFRAMESET::btnCANCEL_Click() { done(QDialog::Rejected); }

void frmFRAMESET::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menufilenewframeset.html"));
}
