/*
 * Lays the panel out from m_left and ties the folder tree to the file list. Drags, the collapse
 * button and resizes change or reuse m_left and then call SplitterBar, which clamps it, places the
 * children and writes the settings. A new current folder in the tree goes to FilesPathSet, which
 * refills the list and keeps the path in m_path; a double click joins that path with the file
 * name. The constructor creates all children and connects them before it restores the width and
 * selects the first folder.
 */
#include "ContactsPanel.h"

#include "controls/buttons/cbtn.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QTreeView>

#include <cmath>

namespace {
using platform::twipsToPixels;
const char *const kSettings = "mdiPRGIDX";

// The scale comes from the pixels in 1440 twips, which is one inch: at 96 pixels, 13 px give 195
// twips.
double twipsFromPixels(int px) { return px * 1440.0 / (twipsToPixels(1440)); }
} // namespace

// The folder model reads and watches the file system only once the panel is seen: a hidden
// panel would otherwise keep the program busy with every change under the root.
void ContactsPanel::showEvent(QShowEvent *event)
{
    if (m_folders->rootPath().isEmpty())
        m_folders->setRootPath(QDir::rootPath());
    QWidget::showEvent(event);
}

ContactsPanel::ContactsPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContactsPanel");
    picFRAMECONTACTS = new QWidget(this);
    picFRAMECONTACTS->setObjectName("picFRAMECONTACTS");
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ftvFOLDERS = new QTreeView(this);
    ftvFOLDERS->setObjectName("ftvFOLDERS");
    ftvFOLDERS->setModel(m_folders);
    // Column 0 holds the folder name; the model's other columns are hidden, and with one column
    // left the header is not needed.
    for (int c = 1; c < m_folders->columnCount(); ++c)
        ftvFOLDERS->hideColumn(c);
    ftvFOLDERS->header()->hide();
    flbFILES = new QListWidget(picFRAMECONTACTS);
    flbFILES->setObjectName("flbFILES");
    flbFILES->setFont(QFont("Tahoma", 9));
    picHSPLITBARMDI = new QWidget(picFRAMECONTACTS);
    picHSPLITBARMDI->setObjectName("picHSPLITBARMDI");
    picHSPLITBARMDI->setCursor(Qt::SizeHorCursor);
    // A plain QWidget has no mouse signals, so the splitter's moves and releases are caught in
    // eventFilter.
    picHSPLITBARMDI->installEventFilter(this);
    // A child of the splitter, so the button travels with it. It sets its own cursor because it
    // would otherwise inherit the splitter's.
    picBARCONTROL = new QWidget(picHSPLITBARMDI);
    picBARCONTROL->setObjectName("picBARCONTROL");
    picBARCONTROL->setCursor(Qt::ArrowCursor);
    picBARCONTROL->setGeometry(0, twipsToPixels(3030), twipsToPixels(135), twipsToPixels(2280));
    btnCLOSE = new cbtn(picBARCONTROL);
    btnCLOSE->setObjectName("btnCLOSE");
    btnCLOSE->setGeometry(0, 0, twipsToPixels(135), twipsToPixels(2280));
    btnCLOSE->setProperty("ButtonType", 13);
    btnCLOSE->setProperty("ToolTip", "Bar button");
    btnCLOSE->setProperty("Caption", "<");
    QFont barFont("Verdana");
    barFont.setPointSizeF(9.75); // QFont's constructor takes whole points only
    btnCLOSE->setProperty("Font", barFont);
    btnCLOSE->setProperty("FocusRect", false);
    connect(btnCLOSE, &cbtn::Click, this, &ContactsPanel::btnCLOSE_Click);
    connect(ftvFOLDERS->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { FilesPathSet(m_folders->filePath(current)); });
    connect(flbFILES, &QListWidget::itemDoubleClicked, this, &ContactsPanel::flbFILES_DblClick);

    // Creation: the splitter where it was left, collapsed when it was.
    bool ok = false;
    // "MINIMIZED" decides first: 0, a negative number or a text that is no number opens the panel
    // collapsed. Above 0 the separate width setting gives the edge, and if that is no number the
    // designed 3585 stays.
    const double minimized = Load("MINIMIZED", "3585").toDouble(&ok);
    const long whole = ok ? std::lround(minimized) : 0;
    if (whole <= 0) {
        m_left = whole;
    } else {
        const double width = Load(modTEXTLIB::strCONTACTSPANELWIDTH, "3585").toDouble(&ok);
        if (ok)
            m_left = width;
    }
    SplitterBar();
    const QString documents = svc::clsREGISTRY ? svc::clsREGISTRY->SpecialFLDRMyDocuments() : QDir::homePath();
    FolderSelect(documents);
    // Fills the list even if the selection sent no change. When the folder was not found,
    // FolderSelected gives the empty m_path and the call does nothing.
    FilesPathSet(FolderSelected());
    btnCLOSE->setProperty("Caption", m_left > 0 ? "<" : ">");
    ButtonRedraw();
}

QString ContactsPanel::Load(const QString &name, const QString &def) const
{
    if (!svc::clsREGISTRY)
        return def;
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + kSettings + modTEXTLIB::strREGDETAILS,
                                        name, def);
}

void ContactsPanel::Save(const QString &name, double value) const
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + kSettings + modTEXTLIB::strREGDETAILS,
                                     name, clsREGISTRY::NumberText(value));
}

// With m_left 3585 the panel is 3780 twips wide; with 50 it is 245 wide and shows only the
// splitter. The clamp comes first because a drag to the left can leave m_left negative.
void ContactsPanel::SplitterBar()
{
    if (m_left < 0)
        m_left = 0;
    const bool open = m_left >= 100;
    ftvFOLDERS->setVisible(open);
    flbFILES->setVisible(open);
    const int width = twipsToPixels(int(std::lround(m_left + kSplitterWidth)));
    const int left = twipsToPixels(int(std::lround(m_left)));
    // A width that does not change raises no resize, which ends the layout's round with it.
    setFixedWidth(width);
    picFRAMECONTACTS->setGeometry(0, 0, width, height());
    picHSPLITBARMDI->setGeometry(left, 0, twipsToPixels(int(kSplitterWidth)), height());
    ftvFOLDERS->setGeometry(0, twipsToPixels(45), left, qMin(twipsToPixels(3180), height()));
    flbFILES->setGeometry(0, twipsToPixels(3375), left, qMax(0, height() - twipsToPixels(3375)));
    // Skipped at 0, so that collapsing does not overwrite the width the button goes back to.
    if (m_left > 0)
        Save(modTEXTLIB::strCONTACTSPANELWIDTH, m_left);
    Save("MINIMIZED", m_left);
    blnNORESIZE = false;
    // The method is invoked by name, so the active form's class need not be known here.
    if (mdiPRGMAIN *main = FormIfLoaded<mdiPRGMAIN>())
        if (QWidget *form = main->ActiveForm())
            QMetaObject::invokeMethod(form, "Resize");
}

// Toggles between collapsed and open. From 3585 a click saves that width and sets 0, and the next
// click reads 3585 back. From 50 it saves and reads 50, which is then raised to 3300, so reopening
// never gives a sliver.
void ContactsPanel::btnCLOSE_Click()
{
    if (m_left > 0)
        Save(modTEXTLIB::strCONTACTSPANELWIDTH, m_left);
    if (m_left < 91) {
        bool ok = false;
        const double stored = Load(modTEXTLIB::strCONTACTSPANELWIDTH, "3300").toDouble(&ok);
        if (ok)
            m_left = stored;
        if (m_left < kReopenMinimum)
            m_left = kReopenMinimum;
    } else {
        m_left = 0;
    }
    SplitterBar();
    btnCLOSE->setProperty("Caption", m_left > 0 ? "<" : ">");
    ButtonRedraw();
}

// Growing by one pixel and shrinking again leaves the size as it was but makes the button go
// through a resize before it is refreshed and recoloured.
void ContactsPanel::ButtonRedraw()
{
    btnCLOSE->resize(btnCLOSE->width() + 1, btnCLOSE->height());
    btnCLOSE->resize(btnCLOSE->width() - 1, btnCLOSE->height());
    btnCLOSE->RefreshItem();
    btnCLOSE->SetColors();
}

void ContactsPanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    btnCLOSE->setProperty("Caption", m_left > 90 ? "<" : ">");
    ButtonRedraw();
    if (height() > 0)
        picBARCONTROL->move(0, (height() - picBARCONTROL->height()) / 2);
    // The children's heights derive from the panel's height, so they are placed anew. This call
    // can resize the panel and come back here once more.
    SplitterBar();
}

void ContactsPanel::picHSPLITBARMDI_MouseMove(Qt::MouseButtons buttons, double x)
{
    if (buttons != Qt::LeftButton)
        return;
    // x counts from the splitter's own edge, which has followed the earlier moves, so each move
    // adds to m_left. A quarter of the splitter, 48.75 twips, is taken off: from 3585 an x of 300
    // gives 3836.25.
    m_left = m_left + x - 0.25 * kSplitterWidth;
    // A pointer left of the splitter moves only the splitter; the panel's width, the tree and the
    // list wait for the release. Only the position is kept from going below 0 here, not m_left.
    if (x > -1)
        SplitterBar();
    else
        picHSPLITBARMDI->move(twipsToPixels(int(std::lround(qMax(0.0, m_left)))), 0);
}

// Completes a drag to the left, which has laid out and saved nothing so far.
void ContactsPanel::picHSPLITBARMDI_MouseUp() { SplitterBar(); }

bool ContactsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picHSPLITBARMDI) {
        if (event->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(event);
            picHSPLITBARMDI_MouseMove(m->buttons(), twipsFromPixels(int(m->position().x())));
            // Returning true consumes the event; other events go on to the splitter.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            picHSPLITBARMDI_MouseUp();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Without a current tree item the folder of the file list stands in.
QString ContactsPanel::FolderSelected() const
{
    const QModelIndex i = ftvFOLDERS->currentIndex();
    return i.isValid() ? m_folders->filePath(i) : m_path;
}

// A path the model cannot find leaves the selection alone. Otherwise a changed current index
// refills the file list through the connection made in the constructor.
void ContactsPanel::FolderSelect(const QString &folder)
{
    const QModelIndex i = m_folders->index(folder);
    if (!i.isValid())
        return;
    ftvFOLDERS->setCurrentIndex(i);
    ftvFOLDERS->scrollTo(i);
}

void ContactsPanel::FilesPathSet(const QString &folder)
{
    // An empty path or one that is no folder keeps the former list. Path and list change together
    // because opening a file combines the two.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    m_path = folder;
    flbFILES->clear();
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &f : files)
        flbFILES->addItem(f.fileName());
}

void ContactsPanel::flbFILES_DblClick()
{
    // Nothing is chosen: nothing to open.
    if (flbFILES->currentRow() < 0 || !svc::clsDOCUMENTS)
        return;
    // An open file's window comes to the front; it never opens twice.
    svc::clsDOCUMENTS->DocumentOpenType(ProgramFolder::Join(m_path, flbFILES->currentItem()->text()));
}
