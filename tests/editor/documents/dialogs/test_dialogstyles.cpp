// What the document dialogs share as windows: the program's font on their controls, the
// window buttons they ask for, and where they open.
#include "DialogFakes.h"
#include "common/TestEnv.h"
#include "documents/TemplateFolderTree.h"
#include "documents/frmFILELANG.h"
#include "documents/frmFILETMPSV.h"
#include "documents/frmNEWDOC.h"
#include "documents/frmOPENWD.h"
#include "documents/frmTITLE.h"
#include "startup/PictureBox.h"
#include "startup/modGLOBALS.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QTimer>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {
// One dialog under test: how to make it and what to expect of it. The tests walk the whole table
// or pick a row from it.
struct Kind {
    const char *name;
    std::function<DocumentDialog *()> make;
    // A control the fonts set-up reaches by its name.
    const char *control;
    bool fixedSize;
};

// Some tests pick rows by position: 0 is frmNEWDOC, 3 frmOPENWD and 4 frmTITLE. Add new rows at
// the end, or change those indexes too.
const Kind kinds[] = {
    {"frmNEWDOC", [] { return new frmNEWDOC; }, "lblSUBJECTS", false},
    {"frmFILETMPSV", [] { return new frmFILETMPSV; }, "lblFILENAME", false},
    {"frmFILELANG", [] { return new frmFILELANG; }, "lblCHARSET", true},
    {"frmOPENWD", [] { return new frmOPENWD; }, "lblADDRESS", true},
    {"frmTITLE", [] { return new frmTITLE; }, "lblMETATITLE", true},
};

// The program's interface font for one test.
struct ProgramFont {
    // The initialisers save the current globals in the members. In the body, face and size mean
    // the parameters, which hide the members, so the globals take the new values.
    ProgramFont(const QString &face, long size) : face(strUIFONTNAME), size(lngUIFONTSIZE)
    {
        strUIFONTNAME = face;
        lngUIFONTSIZE = size;
    }
    // Here face and size are the members, so the saved font comes back even when a failed
    // assertion leaves the test early.
    ~ProgramFont()
    {
        strUIFONTNAME = face;
        lngUIFONTSIZE = size;
    }
    QString face;
    long size;
};

// Makes a dialog and runs its load step directly. The caller owns the result.
std::unique_ptr<DocumentDialog> loaded(const Kind &k)
{
    std::unique_ptr<DocumentDialog> d(k.make());
    // The unique_ptr deletes the dialog; if closing deleted it as well, it would be freed twice.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    d->Form_Load();
    return d;
}
} // namespace

TEST(DocumentDialogStyles, TheControlsTakeTheProgramsFont)
{
    DialogServices services;
    // The table includes frmFILELANG, which reads the active page when it loads, so a page window
    // has to exist first.
    services.NewPage();
    // Set before any dialog is made, so that each one is built and loaded under this font.
    ProgramFont font("Courier New", 11);
    for (const Kind &k : kinds) {
        auto d = loaded(k);
        auto *w = d->findChild<QWidget *>(k.control);
        ASSERT_TRUE(w) << k.name;
        EXPECT_EQ(w->font().family(), "Courier New") << k.name;
        EXPECT_EQ(w->font().pointSize(), 11) << k.name;
        auto *ok = d->findChild<QWidget *>("btnOK");
        ASSERT_TRUE(ok) << k.name;
        EXPECT_EQ(ok->font().family(), "Courier New") << k.name;
    }
}

TEST(DocumentDialogStyles, TheNewDialogsSectionBarsKeepTheirBoldCaptions)
{
    DialogServices services;
    ProgramFont font("Courier New", 11);
    auto d = loaded(kinds[0]);
    // Applying the program's font must change the family and keep the weight. The two plain labels
    // below show that bold is not simply given to all labels.
    for (const char *name : {"sepbar1", "sepbar2", "sepbar3"}) {
        auto *bar = d->findChild<QLabel *>(name);
        ASSERT_TRUE(bar) << name;
        EXPECT_TRUE(bar->font().bold()) << name;
        EXPECT_EQ(bar->font().family(), "Courier New") << name;
    }
    for (const char *name : {"lblDESC0", "lblSUBJECTS"})
        EXPECT_FALSE(d->findChild<QLabel *>(name)->font().bold()) << name;
}

TEST(DocumentDialogStyles, NoMinimiseOrMaximiseButtonAndTheFixedOnesKeepTheirSize)
{
    DialogServices services;
    services.NewPage();
    for (const Kind &k : kinds) {
        auto d = loaded(k);
        const Qt::WindowFlags f = d->windowFlags();
        EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint) << k.name;
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint) << k.name;
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint) << k.name;
        // Equal minimum and maximum sizes mean the user cannot resize the window. The comparison
        // works both ways: a dialog marked as not fixed fails if its size is locked.
        EXPECT_EQ(d->minimumSize() == d->maximumSize(), k.fixedSize) << k.name;
    }
}

TEST(DocumentDialogStyles, OpenFromWebAndPageTitleOpenCentredOnTheScreen)
{
    DialogServices services;
    services.NewPage();
    QWidget owner;
    // The owner sits in the corner with its centre near (109, 84), so a dialog centred over its
    // owner would miss the middle of the screen by far more than the tolerance.
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Neither stores a place, so each opens where it starts.
    for (const Kind &k : {kinds[3], kinds[4]}) {
        std::unique_ptr<DocumentDialog> d(k.make());
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        // The flags are passed along because setParent without them would turn the dialog into a
        // child widget inside the owner.
        d->setParent(&owner, d->windowFlags());
        d->show();
        const QPoint centre = d->frameGeometry().center();
        // The limit is on the horizontal and vertical offsets added together, so 2 and 2 pass but
        // 3 and 2 do not. It leaves room for rounding and the window frame.
        EXPECT_LE((centre - screen.center()).manhattanLength(), 4)
            << k.name << " at " << centre.x() << "," << centre.y() << ", not over its owner";
        d->reject();
    }
}

TEST(DocumentDialogStyles, PageTitleShowsTheSystemsPageIcon)
{
    DialogServices services;
    services.NewPage();
    auto d = loaded(kinds[4]);
    // The cast holds because row 4 makes a frmTITLE; d still owns the dialog.
    auto *title = static_cast<frmTITLE *>(d.get());
    const QImage &icon = title->picICON->Image();
    bool drawn = false;
    // The corner pixel is taken as the background, and one pixel of another colour is enough to
    // show that something was drawn.
    const QRgb back = icon.pixel(0, 0);
    for (int y = 0; y < icon.height() && !drawn; ++y)
        for (int x = 0; x < icon.width() && !drawn; ++x)
            drawn = icon.pixel(x, y) != back;
    EXPECT_TRUE(drawn) << "icon 72 drawn into the picture box";
}

TEST(DocumentDialogStyles, TheNewDialogPausesBetweenReadingTheListAndChoosingTheSubject)
{
    DialogServices services;
    // The Templates folder starts out empty, so the subject folder of the stored item has to be
    // made before the dialog looks for it.
    QDir().mkpath(services.templates + "/Pages");
    const QString key = modTEXTLIB::strREGROOT + "frmNEWDOC" + modTEXTLIB::strREGDETAILS;
    // The list is stored as a total and numbered items; both must be in place before Form_Load
    // reads them.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "PREVIOUSTOTAL", "1");
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, "PREVIOUSITEM1", "Pages/Home.html");

    auto d = std::make_unique<frmNEWDOC>();
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    // An event pending when the dialog loads runs in the pause, and sees what was done by then.
    int pauses = 0, listed = -1;
    QString subject = "not seen";
    QTimer::singleShot(0, [&] {
        ++pauses;
        listed = d->lstPREVIOUS->count();
        subject = d->ftvSUBJECTS->SelectedFolder();
    });
    d->Form_Load();
    // The timer can fire only while events are processed, so a count of 1 straight after Form_Load
    // shows that the pause happened inside it.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(listed, 1) << "the recently opened list is read first";
    EXPECT_EQ(subject, "") << "the subject is chosen after the pause";
    // The stored item "Pages/Home.html" leads to its folder, Pages, being the chosen subject once
    // loading is done.
    EXPECT_EQ(d->ftvSUBJECTS->SelectedFolder(), services.templates + "/Pages");
}
