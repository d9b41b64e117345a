/*
 * Checks the picture explorer in two layers: first its rules, as plain functions against tables of
 * sizes, names and files, then the window itself working on real pictures in fresh folders. One
 * status object, installed once for the process, records message numbers and answers questions, so
 * that neither stops a test. The fixture clears that record before each window test and closes the
 * window afterwards. A window test opens a folder, waits for its thumbnails, selects a caption and
 * triggers a command. Where the command opens a modal dialog, a ModalAnswerer must be set up
 * beforehand, because the trigger does not return until the dialog has closed.
 */
#include "common/TestEnv.h"
#include "common/FileTraps.h"
#include "common/ModalAnswerer.h"
#include "../picinsert/DialogChecks.h"
#include "picexplorer/EditPicture.h"
#include "picexplorer/FolderTree.h"
#include "picexplorer/PictureExplorerRules.h"
#include "picexplorer/PicturePageInsert.h"
#include "picexplorer/frmPICCMDLG.h"
#include "picexplorer/frmPICPREVW.h"
#include "picexplorer/frmPICRENAME.h"
#include "picexplorer/frmPICXPLOR.h"
#include "picinsert/clsPICTURES.h"
#include "platform/shell/Twips.h"
#include "profile/frmFLDRCNEW.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"
#include "startup/clsREGISTRY.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSplitter>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace PictureExplorerRules;

namespace {

// Messages are recorded; questions take the scripted answer, after an optional action run
// while the question stands (the user doing something else first).
class ScriptedStatus : public clsSTATUS
{
public:
    // Numbers in the order they were raised since the last SetUp, so a comparison with a whole
    // list also proves that no further message appeared.
    QList<long> messages;
    QList<long> questions;
    // What the next question returns; SetUp puts it back to Yes.
    int answer = vbYes;
    std::function<void()> whileAsking;
    void MessageBoxOpen(long Number, const QString &, const QString &) override { messages << Number; }
    int MessageBoxQuestionOpen(long Number, const QString &) override
    {
        // Recorded before the callback runs, so the number is there even while the question still
        // stands.
        questions << Number;
        if (whileAsking)
            whileAsking();
        // Read after the callback, which may therefore still change the answer.
        return answer;
    }
};

// Builds the services on the first call and returns the same object from then on. It is never
// deleted, as svc::clsSTATUS points to it until the process ends.
ScriptedStatus &status()
{
    static ScriptedStatus *s = [] {
        auto *st = new ScriptedStatus;
        // Put in place before the other services are created, so anything reported during their
        // creation already reaches the script and not a real message box.
        svc::clsSTATUS = st;
        svc::CreateAll();
        modTEXTLIB::TextLibraryLoad();
        // Tests close the last window again and again. With Qt's default that would ask the
        // application to quit, which could end a later test's wait for events.
        QApplication::setQuitOnLastWindowClosed(false);
        return st;
    }();
    return *s;
}

// Qt writes no GIF files: a one-pixel GIF made by hand.
void writeGif(const QString &path)
{
    // The bytes are written as one literal with zero bytes inside, so its length must come from
    // the array and not from a search for the terminator.
    static const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\xff\xff\xff\xff!\xf9\x04\x01\x00\x00\x00"
                              "\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";
    // One less than the array size, to leave out the terminator that the compiler adds to the
    // literal.
    ASSERT_TRUE(testenv::writeFile(path, QByteArray(gif, sizeof gif - 1)));
}

// Saves a plain picture of one colour. Without a format Qt goes by the file's extension. The
// assertion leaves only this helper, so a caller carries on after a failed save.
void writePicture(const QString &path, QSize size, QColor colour, const char *format = nullptr)
{
    // For GIF the size and the colour are ignored: the file is one pixel by one, whatever was
    // asked for.
    if (format && QByteArray(format) == "GIF")
        return writeGif(path);
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, format)) << path.toStdString();
}

// A 5 x 3 BMP of 16 colours, which Qt decodes to 8 bits a pixel.
QByteArray fourBitBmp()
{
    QByteArray b("BM");
    // Appends a number with its lowest byte first, as the BMP format stores it: put(5, 4) gives 05
    // 00 00 00.
    auto put = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    // Five pixels of 4 bits are 20 bits, or 3 bytes, and BMP rows are padded to a multiple of 4.
    // The pixels start behind the 14-byte file header, the 40-byte info header and 16 palette
    // entries of 4 bytes, at 118.
    const int rowBytes = 4, pixels = 14 + 40 + 16 * 4;
    // File size, reserved field and pixel offset: 118 plus 3 rows of 4 bytes makes 130 bytes in
    // all.
    put(pixels + 3 * rowBytes, 4), put(0, 4), put(pixels, 4);
    // The info header: its own size, width 5, height 3, one plane, 4 bits a pixel, no compression,
    // and 12 bytes of pixels. The 4 is what the explorer must report.
    put(40, 4), put(5, 4), put(3, 4), put(1, 2), put(4, 2), put(0, 4), put(3 * rowBytes, 4);
    put(2835, 4), put(2835, 4), put(16, 4), put(0, 4);
    // A grey ramp from black to white; entry 15 is 0xFFFFFF. The fourth byte of each entry stays
    // zero.
    for (int i = 0; i < 16; ++i)
        put(quint32(i * 0x111111), 4);
    b.append(QByteArray(3 * rowBytes, char(0x12)));
    return b;
}

// A GIF header of 40 x 30 pixels, 2 colours, without image data: nothing to decode.
QByteArray headerOnlyGif() { return QByteArray("GIF89a\x28\x00\x1e\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff;", 20); }

// The first bytes of a file tell its real format whatever its extension says; a bitmap begins with
// BM.
QByteArray head(const QString &path, int n) { return testenv::readFile(path).left(n); }

// Gives each window test a clean record and no window left from the test before, plus helpers to
// open a folder, select by caption and read the list.
class Explorer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This call must come first. On the first test it creates the services, and the lines
        // below already use svc::clsPICTURES.
        status().messages.clear();
        status().questions.clear();
        status().answer = clsSTATUS::vbYes;
        status().whileAsking = nullptr;
        // Closing an explorer leaves this flag set, and a window opened while it is set closes
        // itself again, so it must be cleared for each test.
        svc::clsPICTURES->blnFORMUNLOAD = false;
        svc::clsPICTURES->strPICTOPTION.clear();
    }
    void TearDown() override
    {
        // Several tests close the window themselves or never open it, so it is closed here only if
        // one is still loaded.
        if (FormLoaded<frmPICXPLOR>())
            FormIfLoaded<frmPICXPLOR>()->close();
        // Lets whatever the close has queued run now, and not in the middle of the next test.
        QApplication::processEvents();
    }
    // An explorer showing folder, its load finished.
    frmPICXPLOR *open(const QString &folder)
    {
        svc::clsPICTURES->blnFORMUNLOAD = false; // as the command that opens it does
        frmPICXPLOR *x = Form<frmPICXPLOR>();
        x->show();
        x->cboFILETYPE->setCurrentIndex(DefaultFileTypeIndex); // an earlier test may have kept another
        // The spy starts before the folder is chosen, so that a load which finishes inside the
        // call below is counted as well.
        QSignalSpy loaded(x, &frmPICXPLOR::ThumbnailsLoaded);
        x->ftvFOLDERS->SetSelectedFolder(folder);
        // Waiting is needed only if the load is still running or has not reported yet; a wait
        // after the signal had already come would run into its 20 seconds. EXPECT is used because
        // ASSERT cannot leave a function that returns a value.
        if (x->ThumbnailsLoading() || loaded.isEmpty())
            EXPECT_TRUE(loaded.wait(20000));
        return x;
    }
    // Makes the one item with exactly this caption the current one. A failure leaves this helper
    // only, and the test goes on with the old selection.
    void select(frmPICXPLOR *x, const QString &name)
    {
        const auto found = x->lsvTHUMBNAILS->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        x->lsvTHUMBNAILS->setCurrentItem(found.first());
    }
    // The captions in the order of the list, so comparisons check the sorting and the place of an
    // item as well as its name.
    QStringList captions(frmPICXPLOR *x)
    {
        QStringList out;
        for (int i = 0; i < x->lsvTHUMBNAILS->count(); ++i)
            out << x->lsvTHUMBNAILS->item(i)->text();
        return out;
    }
};

} // namespace

// ---- the rules ----------------------------------------------------------------------------

TEST(PictureExplorerRules, ThumbnailFitting)
{
    // The picture may fill the square's edge less 9 pixels: 106 leaves 97, so 200 x 100 becomes 97
    // x 48. A smaller picture such as 50 x 40 is not enlarged. The position is half the free space
    // plus one half: (106 - 48) / 2 + 0.5 = 29.5.
    struct Case {
        int w, h, edge, fw, fh;
        double x, y;
    } cases[] = {
        {200, 100, 106, 97, 48, 5, 29.5}, // 48.5 goes to the even 48
        {50, 40, 106, 50, 40, 28.5, 33.5},
        {300, 300, 32, 23, 23, 5, 5},
        {100, 400, 64, 14, 55, 25.5, 5},
    };
    for (const auto &c : cases) {
        const Fit f = ThumbnailFit(c.w, c.h, c.edge);
        EXPECT_EQ(f.w, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(f.h, c.fh) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.x, c.x) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.y, c.y) << c.w << "x" << c.h;
    }
}

TEST(PictureExplorerRules, FileTypesIgnoreLetterCase)
{
    // The type is an index into the file type box. Type 1 takes jpg in any case but not jpeg, type
    // 3 takes every picture kind tried here, and a name without an extension is not listed even
    // there.
    struct Case {
        int type;
        const char *name;
        bool listed;
    } cases[] = {{1, "a.JPG", true}, {1, "a.jpeg", false}, {1, "a.gif", false}, {3, "b.Gif", true},
                 {3, "c.BMP", true}, {0, "c.bmp", true},   {2, "d.png", false}, {3, "noext", false},
                 {3, "e.PNG", true}, {4, "e.png", true},   {4, "e.jpg", false}};
    for (const auto &c : cases)
        EXPECT_EQ(FileTypeMatches(c.type, c.name), c.listed) << c.type << " " << c.name;
    // The defaults are stored as positions, so an entry added in front of them would silently
    // select another one; checking the text and the edge catches that.
    EXPECT_EQ(FileTypes().at(DefaultFileTypeIndex).item, "All Pictures");
    EXPECT_EQ(ThumbnailSizes().at(DefaultThumbnailIndex).edge, 106);
    // The caption ends with a slash, but the root folder, which already is one, does not get a
    // second.
    EXPECT_EQ(BrowseCaption("/home/pat/Photos"), "Picture Explorer /home/pat/Photos/");
    EXPECT_EQ(BrowseCaption("/"), "Picture Explorer /");
}

TEST(PictureExplorerRules, ModeSwitchStates)
{
    CommandState start; // as designed: Save As and the edit commands off
    struct Case {
        Mode mode;
        bool pictures;
        CommandState before, after;
    };
    // The state expected in either edit mode: saving and the edit commands are on, the list
    // preview and the type boxes are off, and insert keeps its initial value.
    CommandState edit;
    edit.saveAs = true, edit.listPreview = false, edit.editCommands = true, edit.typeBoxes = false;
    // Browsing a folder without pictures leaves nothing to insert or preview, so both go off while
    // the rest is as at the start.
    CommandState browseEmpty = start;
    browseEmpty.insert = false, browseEmpty.listPreview = false;
    // A starting point with insert switched off, from which entering edit mode must switch it on
    // even when the folder lists no pictures.
    CommandState offInsert = start;
    offInsert.insert = false;
    const Case cases[] = {
        {Mode::Browse, true, edit, start},
        {Mode::Browse, false, [&] { auto s = edit; s.insert = false; return s; }(), browseEmpty},
        {Mode::Browse, false, offInsert, browseEmpty},
        {Mode::Edit, false, offInsert, edit},
        {Mode::PictureEdit, true, start, edit},
    };
    // The states are compared as a whole and printed as true or false only, so the running number
    // tells which row failed.
    int i = 0;
    for (const auto &c : cases)
        EXPECT_TRUE(ModeSwitch(c.mode, c.pictures, c.before) == c.after) << "case " << i++;
}

TEST(PictureExplorerRules, PreviewSizing)
{
    // The frame is 50 larger than the picture, which sits 25 inside it. The window is at least
    // 2500 wide with the frame centred: (2500 - 1050) / 2 = 725. The button lies 200 below the
    // frame's height, 750, and is centred by its own width: (2500 - 1140) / 2 = 680.
    const PreviewSizes s = PreviewSizing(1000, 500, 1140);
    EXPECT_EQ(s.frameWidth, 1050);
    EXPECT_EQ(s.frameHeight, 550);
    EXPECT_EQ(s.pictureLeft, 25);
    EXPECT_EQ(s.pictureTop, 25);
    EXPECT_EQ(s.windowWidth, 2500);
    EXPECT_EQ(s.frameLeft, 725);
    EXPECT_EQ(s.windowHeight, 1750);
    EXPECT_EQ(s.buttonTop, 750);
    EXPECT_DOUBLE_EQ(s.buttonLeft, 680);
    // A frame of 3050 is wider than the minimum, so the window takes its width and the frame
    // starts at 0.
    const PreviewSizes wide = PreviewSizing(3000, 200, 1140);
    EXPECT_EQ(wide.windowWidth, 3050);
    EXPECT_EQ(wide.frameLeft, 0);
    // the viewer of other kinds: 40 x 30 pixels at 15 twips, 25 pixels beyond the frame
    const PreviewSizes viewer = PreviewViewerSizing(40, 30, 15, 25, 1140);
    // The frame is 40 * 15 + 400 = 1000 by 30 * 15 + 400 = 850. The viewer adds 25 * 15 = 375 to
    // each side length, giving 1375 by 1225, and starts at -30 so that its own border falls
    // outside the frame.
    EXPECT_EQ(QRect(viewer.viewerLeft, viewer.viewerTop, viewer.viewerWidth, viewer.viewerHeight),
              QRect(-30, -30, 1375, 1225));
    EXPECT_EQ(QSize(viewer.frameWidth, viewer.frameHeight), QSize(1000, 850));
    EXPECT_EQ(viewer.frameLeft, 750);
    EXPECT_EQ(viewer.windowHeight, 2050);
    EXPECT_EQ(viewer.buttonTop, 1050);
    // 200 * 15 + 400 = 3400 is above the minimum width of 2500, so here the picture decides.
    EXPECT_EQ(PreviewViewerSizing(200, 10, 15, 25, 1140).windowWidth, 3400);
    // The choice goes by the extension alone, in any letter case; bmp as the name in front of
    // another extension does not count.
    for (const char *bmp : {"a.bmp", "a.BMP", "/x/a.Bmp"})
        EXPECT_TRUE(PreviewInPictureBox(bmp)) << bmp;
    for (const char *other : {"a.jpg", "a.gif", "a.jpeg", "bmp.png"})
        EXPECT_FALSE(PreviewInPictureBox(other)) << other;
}

TEST(PictureExplorerRules, EditSizes)
{
    // One step is a factor of 1.1 and the step down divides by it, so growing and then shrinking
    // leads back to the starting size.
    EXPECT_EQ(ResizedDisplay({100, 50}, true), QSize(110, 55));
    EXPECT_EQ(ResizedDisplay({110, 55}, false), QSize(100, 50));
    // The whole step is refused, not just the side that is too long. The height stays 100 too,
    // which keeps the proportions.
    EXPECT_EQ(ResizedDisplay({15000, 100}, true), QSize(15000, 100)) << "capped";
    // 8000 x 8000 is exactly 64 million pixels; one step more would be 8800 x 8800, over 77
    // million.
    EXPECT_EQ(ResizedDisplay({8000, 8000}, true), QSize(8000, 8000)) << "64 megapixels at most";
    // Neither side falls below one pixel, however often the picture is reduced.
    EXPECT_EQ(ResizedDisplay({1, 1}, false), QSize(1, 1));
}

TEST(PictureExplorerRules, RenameDecisions)
{
    const QString dir = testenv::freshDir("rename");
    testenv::writeFile(dir + "/a.jpg", "A");
    testenv::writeFile(dir + "/b.jpg", "B");
    // Each name is checked against a.jpg in a folder that also holds b.jpg. A name with a folder
    // in it, or one that is itself a folder step, is refused before the disk is touched. A.JPG
    // differs in letter case only and is allowed as a real change.
    struct Case {
        const char *newName;
        NameCheck check;
    } cases[] = {{"", NameCheck::Empty},          {"a.jpg", NameCheck::Unchanged}, {"b.jpg", NameCheck::Exists},
                 {"x/y.jpg", NameCheck::Refused}, {"../up.jpg", NameCheck::Refused}, {"..", NameCheck::Refused},
                 {".", NameCheck::Refused},       {"A.JPG", NameCheck::Ok},       {"c d.jpg", NameCheck::Ok}};
    for (const auto &c : cases)
        EXPECT_EQ(RenameCheck(dir, "a.jpg", c.newName), c.check) << c.newName;
    // The rename itself also refuses a name that is taken, even without the check before it, and
    // the next line shows that the other file kept its content.
    EXPECT_FALSE(PictureRename(dir, "a.jpg", "b.jpg"));
    EXPECT_EQ(testenv::readFile(dir + "/b.jpg"), "B");
    EXPECT_TRUE(PictureRename(dir, "a.jpg", "c.jpg"));
    EXPECT_EQ(testenv::readFile(dir + "/c.jpg"), "A");
    EXPECT_FALSE(QFileInfo::exists(dir + "/a.jpg"));
    EXPECT_FALSE(PictureRename(dir, "gone.jpg", "new.jpg")) << "the file system refuses: reported as failure";
}

TEST(PictureExplorerRules, CopyAndMoveDecisions)
{
    // The last two arguments of PictureTransfer are move and replace, in this order.
    const QString from = testenv::freshDir("from"), to = testenv::freshDir("to");
    testenv::writeFile(from + "/a.gif", "new");
    // the target folder is given without its final "/": the file still lands inside it
    EXPECT_EQ(PictureTransfer(from, "a.gif", to, false, false), Transfer::Done);
    EXPECT_EQ(testenv::readFile(to + "/a.gif"), "new");
    EXPECT_TRUE(QFileInfo::exists(from + "/a.gif"));
    // over an existing file: ask first; replacing keeps no half-written file behind
    testenv::writeFile(to + "/a.gif", "old");
    EXPECT_EQ(PictureTransfer(from, "a.gif", to, false, false), Transfer::NeedsReplace);
    EXPECT_EQ(testenv::readFile(to + "/a.gif"), "old");
    EXPECT_EQ(PictureTransfer(from, "a.gif", to, false, true), Transfer::Done);
    EXPECT_EQ(testenv::readFile(to + "/a.gif"), "new");
    // Hidden files are counted too, so a temporary copy left beside the finished one would be
    // noticed.
    EXPECT_EQ(QDir(to).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // a move takes the source away; refused moves change nothing
    testenv::writeFile(from + "/b.gif", "bee");
    EXPECT_EQ(PictureTransfer(from, "b.gif", to + "/missing", true, false), Transfer::Failed);
    // The replace flag is set, but it must not help here: replacing a file by itself could destroy
    // the only copy.
    EXPECT_EQ(PictureTransfer(from, "b.gif", from, true, true), Transfer::Failed) << "onto itself";
    EXPECT_EQ(PictureTransfer(from, "nothere.gif", to, true, false), Transfer::Failed);
    // Checked after all three refusals, as a failed move must leave its source complete.
    EXPECT_EQ(testenv::readFile(from + "/b.gif"), "bee");
    EXPECT_EQ(PictureTransfer(from, "b.gif", to + "/", true, false), Transfer::Done);
    EXPECT_FALSE(QFileInfo::exists(from + "/b.gif"));
    EXPECT_EQ(testenv::readFile(to + "/b.gif"), "bee");
    // A move asks before it replaces, just like a copy, and while the question is open the source
    // stays where it is.
    EXPECT_EQ(PictureTransfer(from, "a.gif", to, true, false), Transfer::NeedsReplace);
    EXPECT_TRUE(QFileInfo::exists(from + "/a.gif"));
}

TEST(PictureExplorerRules, ThumbnailsDecodeAtTheirOwnSize)
{
    // A 4000 x 3000 JPEG under an 8 MB decoding limit: only a reduced decode fits in it.
    const QString dir = testenv::freshDir("big");
    // At four bytes a pixel a full decode needs about 46 MB, far above the limit set below.
    writePicture(dir + "/big.jpg", {4000, 3000}, QColor(10, 200, 30), "JPEG");
    // The limit holds for the whole process, so the old one is kept and put back before the first
    // assertion that could leave the test.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(8);
    // Proves that the limit really bites; without this the next call might pass through a full
    // decode.
    EXPECT_TRUE(QImage(dir + "/big.jpg").isNull()) << "a whole decode is beyond the limit";
    const QImage square = ThumbnailRender(dir + "/big.jpg", 64, Qt::white);
    QImageReader::setAllocationLimit(limit);
    ASSERT_EQ(square.size(), QSize(64, 64));
    const QColor mid = square.pixelColor(32, 32);
    // JPEG changes colours slightly, so the green is compared with a tolerance.
    EXPECT_LT(std::abs(mid.green() - 200), 8);
    // In a square of 64 the picture may take 55 x 41 and starts about 12 rows down, so row 2 lies
    // above it.
    EXPECT_EQ(square.pixelColor(32, 2), QColor(Qt::white)) << "above the picture: the background";
    // an unreadable file gives an empty square
    testenv::writeFile(dir + "/broken.jpg", "not a picture");
    EXPECT_EQ(ThumbnailRender(dir + "/broken.jpg", 32, Qt::white).pixelColor(16, 16), QColor(Qt::white));
}

TEST(PictureExplorerRules, ImageTagsAndTemporaryPictures)
{
    // This test does not use the fixture, so it creates the services itself.
    status();
    const QString dir = testenv::freshDir("site");
    testenv::writeFile(dir + "/page.html", "<html></html>");
    testenv::writeFile(dir + "/img/a \"b\".gif", "x");
    // The source is written relative to the page's folder, and the quotes in the file name are
    // escaped so that they cannot end the attribute.
    EXPECT_EQ(PicturePageInsert::ImageTag(dir + "/img/a \"b\".gif", dir + "/page.html"), "<IMG src=\"img/a &quot;b&quot;.gif\">");
    // A document that has never been saved has no folder to be relative to, so the picture's full
    // path is kept.
    EXPECT_EQ(PicturePageInsert::ImageTag("/pics/x.bmp", "HTML Document 1"), "<IMG src=\"/pics/x.bmp\">");

    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString kept = TempPictureSave(img), other = TempPictureSave(img);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_NE(kept, other) << "a free name each time";
    EXPECT_TRUE(kept.startsWith(ProgramFolder::path())) << "in the user's data folder";
    EXPECT_EQ(head(kept, 2), "BM");
    // Both sides are made absolute first, since the same folder could be spelled in two ways.
    EXPECT_EQ(QFileInfo(kept).absolutePath(), QFileInfo(TempPictureFolder()).absoluteFilePath());
}

// ---- the window ---------------------------------------------------------------------------

TEST_F(Explorer, FillsTwoHundredThumbnailsAndKeepsItsSettings)
{
    status();
    const QString dir = testenv::freshDir("two hundred");
    // The kinds alternate by i modulo 3: 67 files JPG, 67 gif and 66 bmp, with the JPG extension
    // in capitals to test the filter on the way.
    for (int i = 0; i < 200; ++i)
        writePicture(dir + QString("/p%1.%2").arg(i, 3, 10, QChar('0')).arg(i % 3 == 0 ? "JPG" : (i % 3 == 1 ? "gif" : "bmp")),
                     {40 + i % 7, 30}, QColor(i, 100, 200 - i / 2), i % 3 == 0 ? "JPEG" : (i % 3 == 1 ? "GIF" : "BMP"));
    testenv::writeFile(dir + "/notes.txt", "not listed");
    frmPICXPLOR *x = open(dir);
    EXPECT_EQ(x->lsvTHUMBNAILS->count(), 200);
    EXPECT_EQ(x->stbPICTURES[0]->text(), "200 pictures found");
    EXPECT_EQ(x->lsvTHUMBNAILS->iconSize(), QSize(106, 106));
    EXPECT_TRUE(x->MenuItem("mnuINSERT")->isEnabled());
    EXPECT_EQ(x->windowTitle(), "Picture Explorer " + dir + "/");
    // the facts of a selected picture
    select(x, "p002.bmp");
    // File 2 is a bmp, as 2 modulo 3 is 2, and its width is 40 + 2 = 42.
    EXPECT_EQ(x->stbPICTURES[2]->text(), "Dimensions: Width: 42 Height: 30");
    EXPECT_TRUE(x->stbPICTURES[1]->text().startsWith("Size: "));
    // JPG pictures only, at the small size
    QSignalSpy loaded(x, &frmPICXPLOR::ThumbnailsLoaded);
    x->cboFILETYPE->setCurrentIndex(1);
    // The wait counts only signals that arrive while it runs, so it relies on the load finishing
    // from the event loop and not inside the change of the box.
    ASSERT_TRUE(loaded.wait(20000));
    // The files 0, 3, 6 up to 198 are the JPG ones, which makes 67.
    EXPECT_EQ(x->lsvTHUMBNAILS->count(), 67);
    x->cboTHUMBNAIL->setCurrentIndex(1);
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(x->lsvTHUMBNAILS->iconSize(), QSize(64, 64));
    x->close();
    QApplication::processEvents();
    EXPECT_FALSE(FormLoaded<frmPICXPLOR>());
    // the next opening takes the folder, the type and the size back
    svc::clsPICTURES->blnFORMUNLOAD = false;
    // The window is made directly, since the helper would set the folder and the type itself and
    // hide whether they were restored.
    frmPICXPLOR *again = Form<frmPICXPLOR>();
    again->show();
    EXPECT_EQ(again->SelectedFolder(), dir);
    EXPECT_EQ(again->cboFILETYPE->currentIndex(), 1);
    EXPECT_EQ(again->cboTHUMBNAIL->currentIndex(), 1);
}

// Sizable down to its lock, with a title and a close box: no minimise or maximise box.
TEST_F(Explorer, HasATitleAndACloseBoxOnly)
{
    status();
    frmPICXPLOR *x = open(testenv::freshDir("no pictures"));
    const Qt::WindowFlags f = x->windowFlags();
    // Both flags are tested in one go: the result is zero only if neither box is present.
    EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_EQ(x->minimumSize(), QSize(300, 200));
    // Different limits mean that the window can still be sized; a fixed one would have both equal.
    EXPECT_NE(x->minimumSize(), x->maximumSize());
}

TEST_F(Explorer, AFolderOfPngPicturesIsListedWithTheirFacts)
{
    status();
    const QString dir = testenv::freshDir("png pictures");
    writePicture(dir + "/logo.png", {24, 12}, Qt::red, "PNG");
    writePicture(dir + "/Banner.PNG", {60, 15}, Qt::blue, "PNG");
    writePicture(dir + "/photo.jpg", {10, 10}, Qt::green, "JPEG");
    frmPICXPLOR *x = open(dir);
    EXPECT_EQ(captions(x), (QStringList{"Banner.PNG", "logo.png", "photo.jpg"}));
    EXPECT_EQ(x->stbPICTURES[0]->text(), "3 pictures found");
    select(x, "logo.png");
    EXPECT_EQ(x->stbPICTURES[2]->text(), "Dimensions: Width: 24 Height: 12");
    // the type of its own
    QSignalSpy loaded(x, &frmPICXPLOR::ThumbnailsLoaded);
    // Found by its text, so the test does not depend on the position of the entry in the box.
    x->cboFILETYPE->setCurrentIndex(x->cboFILETYPE->findText("PNG Pictures"));
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(captions(x), (QStringList{"Banner.PNG", "logo.png"}));
}

TEST_F(Explorer, FactsAndPreviewSizeComeFromTheFileHeader)
{
    status();
    const QString dir = testenv::freshDir("headers");
    ASSERT_TRUE(testenv::writeFile(dir + "/four.bmp", fourBitBmp()));
    ASSERT_TRUE(testenv::writeFile(dir + "/empty.gif", headerOnlyGif()));
    writeGif(dir + "/one.gif");
    // what Qt's decoder makes of them differs from their headers
    ASSERT_EQ(QImage::toPixelFormat(QImageReader(dir + "/four.bmp").imageFormat()).bitsPerPixel(), 8);
    // The file has no image data, so reading it gives a null picture; whatever the explorer shows
    // for it must come from the header.
    ASSERT_TRUE(QImageReader(dir + "/empty.gif").read().isNull());
    frmPICXPLOR *x = open(dir);
    // The file that cannot be decoded is listed like the others.
    ASSERT_EQ(x->lsvTHUMBNAILS->count(), 3);
    // The expected depth is the one in the header: four.bmp says 4 bits, where the decoder has
    // just reported 8.
    const struct {
        const char *name, *dimensions, *format;
    } cases[] = {
        {"four.bmp", "Dimensions: Width: 5 Height: 3", "Format: 16 colors (4 bit)"},
        {"one.gif", "Dimensions: Width: 1 Height: 1", "Format: 2 colors (1 bit)"},
        {"empty.gif", "Dimensions: Width: 40 Height: 30", "Format: 2 colors (1 bit)"},
    };
    for (const auto &c : cases) {
        select(x, c.name);
        EXPECT_EQ(x->stbPICTURES[2]->text(), c.dimensions) << c.name;
        EXPECT_EQ(x->stbPICTURES[3]->text(), c.format) << c.name;
    }

    // The preview: a BMP in the picture box at its decoded size, other kinds in a frame sized
    // from the header, even when nothing can be decoded.
    using platform::pixelsToTwips;
    using platform::twipsToPixels;
    const int tpp = int(std::lrint(platform::twipsPerPixel()));
    // The two kinds are sized differently: the bitmap's frame is its size in twips plus 50, the
    // other's is the header's size in twips plus 400. At 15 twips a pixel the second gives 1000 x
    // 850, the numbers of the sizing test above.
    const struct {
        const char *name;
        QSize frame;
    } previews[] = {
        {"four.bmp", QSize(twipsToPixels(pixelsToTwips(5) + 50), twipsToPixels(pixelsToTwips(3) + 50))},
        {"empty.gif", QSize(twipsToPixels(tpp * 40 + 400), twipsToPixels(tpp * 30 + 400))},
    };
    for (const auto &c : previews) {
        select(x, c.name);
        QSize frame;
        ModalAnswerer viewer({[&](QWidget *w) {
            auto *preview = qobject_cast<frmPICPREVW *>(w);
            ASSERT_TRUE(preview);
            // Taken while the dialog is still open; after the click below it may be gone.
            frame = preview->framBOX->size();
            preview->btnCLOSE->click();
        }});
        x->MenuItem("mnuRCANIMGIFPREVIEW")->trigger();
        // Without this count a preview that never opened would show up only as a wrong frame size.
        EXPECT_EQ(viewer.answered(), 1) << c.name;
        EXPECT_EQ(frame, c.frame) << c.name;
    }
}

TEST_F(Explorer, CopyDialogMakesItsNewFolderInTheNewFolderDialog)
{
    status();
    const QString dir = testenv::freshDir("new folders"), target = testenv::freshDir("new folder parent");
    writePicture(dir + "/n.gif", {1, 1}, Qt::red, "GIF");
    frmPICXPLOR *x = open(dir);
    select(x, "n.gif");
    // The New Folder dialog stands over the copy dialog: its own answerer, whose timer runs
    // while the copy dialog's action waits.
    auto newFolder = [](std::function<void(frmFLDRCNEW *)> act) {
        // The answerer is handed to the caller, whose block decides how long it waits. The action
        // is captured by value, since it runs after this function has returned.
        return std::make_unique<ModalAnswerer>(std::vector<std::function<void(QWidget *)>>{[act](QWidget *w) {
            auto *made = qobject_cast<frmFLDRCNEW *>(w);
            ASSERT_TRUE(made);
            act(made);
        }});
    };
    int newFolders = 0;
    ModalAnswerer answers({[&](QWidget *w) {
        auto *dialog = qobject_cast<frmPICCMDLG *>(w);
        ASSERT_TRUE(dialog);
        dialog->ftvFOLDERS->SetSelectedFolder(target);
        {
            // a name with a folder in it that is not there is refused and the dialog stays;
            // then Cancel
            auto refused = newFolder([&](frmFLDRCNEW *made) {
                // The dialog shows the folder selected in the tree behind it as the parent of the
                // new one.
                EXPECT_EQ(made->txtPREVIOUSFILENAME->text(), target);
                made->txtFILENAME->setText("sub/deeper");
                made->btnCREATE->click();
                EXPECT_EQ(status().messages, QList<long>{37});
                EXPECT_TRUE(made->isVisible()) << "stays open for another name";
                made->btnCANCEL->click();
            });
            dialog->btnNEW->click();
            // Each answerer ends with its block, so the first cannot take the second New Folder
            // dialog.
            newFolders += refused->answered();
        }
        // A refused name followed by Cancel leaves both the chosen folder and the disk as they
        // were; not even the first part of "sub/deeper" may exist.
        EXPECT_EQ(dialog->ftvFOLDERS->SelectedFolder(), target);
        EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        {
            auto made = newFolder([](frmFLDRCNEW *dlg) {
                dlg->txtFILENAME->setText("made");
                dlg->btnCREATE->click();
            });
            dialog->btnNEW->click();
            newFolders += made->answered();
        }
        // the new folder is the chosen one
        EXPECT_EQ(dialog->ftvFOLDERS->SelectedFolder(), target + "/made");
        // The text box shows the folder with a final slash, while the tree returns it without one.
        EXPECT_EQ(dialog->txtSELECTED->text(), target + "/made/");
        ASSERT_TRUE(dialog->btnOK->isEnabled());
        dialog->btnOK->click();
    }});
    x->MenuItem("mnuRCCOPYTOFOLDER")->trigger();
    EXPECT_EQ(answers.answered(), 1);
    // Counts both New Folder dialogs; a button that did nothing would otherwise skip the checks
    // inside them unnoticed.
    EXPECT_EQ(newFolders, 2);
    // The target outlives the dialog in this shared variable, without a final slash.
    EXPECT_EQ(strNEWFOLDERPATH, target + "/made");
    EXPECT_TRUE(QFileInfo::exists(target + "/made/n.gif"));
    EXPECT_TRUE(QFileInfo::exists(dir + "/n.gif"));
}

TEST_F(Explorer, ClosingWhileThumbnailsLoadIsSafe)
{
    status();
    const QString dir = testenv::freshDir("closing");
    for (int i = 0; i < 200; ++i)
        writePicture(dir + QString("/c%1.jpg").arg(i, 3, 10, QChar('0')), {600, 400}, QColor(i, 50, 50), "JPEG");
    // A guarded pointer, which becomes null when the window is deleted. That is what the test
    // waits for, and a plain pointer could not show it.
    QPointer<frmPICXPLOR> x = Form<frmPICXPLOR>();
    x->show();
    // The user's close arrives between two turns of the load, once twenty pictures are in.
    bool closeQueued = false, loadingAtClose = false;
    int loadedAtClose = 0;
    // The window is the context of the connection, so the callback cannot run once the window has
    // gone.
    QObject::connect(x, &frmPICXPLOR::ThumbnailsProgress, x, [&](int loaded, int) {
        // Progress goes on being reported after the twentieth picture, but only one close may be
        // queued.
        if (closeQueued || loaded < 20)
            return;
        closeQueued = true;
        // Queued and not called here, because the window is still in the middle of reporting
        // progress; the close comes from the event loop, as a user's would.
        QTimer::singleShot(0, x, [&] {
            // Both values must be read before the close, as afterwards there may be no window to
            // ask.
            loadingAtClose = x->ThumbnailsLoading();
            loadedAtClose = x->lsvTHUMBNAILS->count();
            x->close();
        });
    });
    x->ftvFOLDERS->SetSelectedFolder(dir);
    QTRY_VERIFY_WITH_TIMEOUT(x.isNull(), 60000);
    // If the load had finished first, the test would have proved nothing about closing in between.
    EXPECT_TRUE(loadingAtClose) << "closed half-way through";
    EXPECT_LT(loadedAtClose, 200);
    // The closed window leaves this flag set, and the last check below depends on it: a window
    // created now must not stay open.
    EXPECT_TRUE(svc::clsPICTURES->blnFORMUNLOAD);
    // a window touched after the close (without the opening command) closes itself again
    QPointer<frmPICXPLOR> late = Form<frmPICXPLOR>();
    QTRY_VERIFY_WITH_TIMEOUT(late.isNull(), 5000);
}

TEST_F(Explorer, RenameMoveAndDeleteKeepToTheirPicture)
{
    status();
    const QString dir = testenv::freshDir("commands"), target = testenv::freshDir("elsewhere");
    for (const char *name : {"a.gif", "b.gif", "c.gif", "d.gif"})
        writePicture(dir + "/" + name, {20, 20}, Qt::blue, "GIF");
    frmPICXPLOR *x = open(dir);
    ASSERT_EQ(x->lsvTHUMBNAILS->count(), 4);

    // Rename a.gif; the selection moves to d.gif before the dialog's Rename is pressed.
    select(x, "a.gif");
    // Set up before the trigger further down, which returns only when the dialog has closed.
    ModalAnswerer renamer({[&](QWidget *w) {
        auto *dialog = qobject_cast<frmPICRENAME *>(w);
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->btnRENAME->isEnabled()) << "unchanged name";
        dialog->txtRENAME->setText("renamed.gif");
        // The dialog belongs to the picture it was opened for. If the command looked at the
        // selection again after the dialog, it would rename d.gif.
        select(x, "d.gif");
        dialog->btnRENAME->click();
    }});
    x->MenuItem("mnuRCRENAME")->trigger();
    EXPECT_EQ(renamer.answered(), 1);
    // The item gets its new caption in place; the list is not sorted again.
    EXPECT_EQ(captions(x), (QStringList{"renamed.gif", "b.gif", "c.gif", "d.gif"}));
    EXPECT_TRUE(QFileInfo::exists(dir + "/renamed.gif"));

    // a typed name with a folder in it is refused and the caption stays
    select(x, "b.gif");
    ModalAnswerer refused({[&](QWidget *w) {
        auto *dialog = qobject_cast<frmPICRENAME *>(w);
        dialog->txtRENAME->setText("../b.gif");
        dialog->btnRENAME->click();
        EXPECT_TRUE(dialog->isVisible()) << "stays open for another name";
        dialog->btnCANCEL->click();
    }});
    x->MenuItem("mnuRCRENAME")->trigger();
    // value(0) gives 0 for an empty list, so a missing message fails the comparison and does not
    // end the program.
    EXPECT_EQ(status().messages.value(0), 42);
    EXPECT_TRUE(QFileInfo::exists(dir + "/b.gif"));
    EXPECT_FALSE(QFileInfo::exists(target + "/../b.gif"));

    // Move b.gif; the selection moves to c.gif meanwhile: b.gif leaves the list, c.gif stays.
    ModalAnswerer mover({[&](QWidget *w) {
        auto *dialog = qobject_cast<frmPICCMDLG *>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Move \"b.gif\" to...");
        // The tree opens on the source folder, where a move makes no sense; OK becomes available
        // once another folder is chosen.
        EXPECT_FALSE(dialog->btnOK->isEnabled()) << "the source folder";
        dialog->ftvFOLDERS->SetSelectedFolder(target);
        EXPECT_TRUE(dialog->btnOK->isEnabled());
        select(x, "c.gif");
        dialog->btnOK->click();
    }});
    select(x, "b.gif");
    x->MenuItem("mnuRCMOVETOFOLDER")->trigger();
    EXPECT_EQ(captions(x), (QStringList{"renamed.gif", "c.gif", "d.gif"}));
    EXPECT_TRUE(QFileInfo::exists(target + "/b.gif"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/b.gif"));

    // Delete c.gif; while the question stands the selection moves on: c.gif alone goes.
    select(x, "c.gif");
    // Runs inside the question, between the choice of the picture and the deletion, which is the
    // moment when a late look at the selection would hit the wrong file.
    status().whileAsking = [&] { select(x, "d.gif"); };
    x->MenuItem("mnuRCDELETE")->trigger();
    EXPECT_EQ(status().questions, QList<long>{2});
    EXPECT_EQ(captions(x), (QStringList{"renamed.gif", "d.gif"}));
    EXPECT_FALSE(QFileInfo::exists(dir + "/c.gif"));
    EXPECT_TRUE(QFileInfo::exists(dir + "/d.gif"));
    // No keeps everything
    status().whileAsking = nullptr;
    status().answer = clsSTATUS::vbNo;
    x->MenuItem("mnuRCDELETE")->trigger();
    EXPECT_TRUE(QFileInfo::exists(dir + "/d.gif"));
    EXPECT_EQ(x->lsvTHUMBNAILS->count(), 2);
}

// The original of a move cannot be removed (its folder is locked): both files stay, the user
// hears where the copy went, and the list keeps the picture.
TEST_F(Explorer, AMoveWhoseOriginalStaysKeepsThePictureListedAndSaysSo)
{
    status();
    const QString dir = testenv::freshDir("locked pictures"), target = testenv::freshDir("move target");
    writePicture(dir + "/a.gif", {20, 20}, Qt::blue, "GIF");
    frmPICXPLOR *x = open(dir);
    select(x, "a.gif");
    // Declared outside the block because the answerer, and its count with it, ends there.
    int moves = 0;
    {
        // The folder is locked only for this block, so it can be written to again before the next
        // tests need it.
        testenv::ReadOnlyFolder locked(dir);
        // Where the lock does not take effect the move would simply succeed, so the test is
        // skipped rather than failed.
        if (!locked.ok())
            GTEST_SKIP() << "no way to make a folder read-only here";
        // The same case for the rule alone: the copy is made but the original cannot be removed.
        // It goes to another folder, so that the dialog's move below does not find its file
        // already there and ask about replacing it.
        EXPECT_EQ(PictureTransfer(dir, "a.gif", testenv::freshDir("rules target"), true, false), Transfer::CopiedOnly);
        ModalAnswerer mover({[&](QWidget *w) {
            auto *dialog = qobject_cast<frmPICCMDLG *>(w);
            ASSERT_TRUE(dialog);
            dialog->ftvFOLDERS->SetSelectedFolder(target);
            dialog->btnOK->click();
        }});
        x->MenuItem("mnuRCMOVETOFOLDER")->trigger();
        moves = mover.answered();
    }
    EXPECT_EQ(moves, 1);
    // Compared as a whole list, so this is also the only message the move raised.
    EXPECT_EQ(status().messages, QList<long>{MessageCatalogue::PictureCopiedNotMovedMessage});
    EXPECT_TRUE(QFileInfo::exists(dir + "/a.gif"));
    EXPECT_TRUE(QFileInfo::exists(target + "/a.gif"));
    EXPECT_EQ(captions(x), QStringList{"a.gif"});
}

// File > Rename with no picture selected renames nothing, not even the file last copied.
TEST_F(Explorer, RenameWithoutASelectedPictureDoesNothing)
{
    status();
    const QString dir = testenv::freshDir("rename none"), target = testenv::freshDir("copy target");
    for (const char *name : {"a.gif", "b.gif"})
        writePicture(dir + "/" + name, {20, 20}, Qt::blue, "GIF");
    frmPICXPLOR *x = open(dir);
    select(x, "b.gif");
    // The copy makes b.gif the picture that a command last worked on. A rename that fell back on
    // that name would show up at the end.
    ModalAnswerer copier({[&](QWidget *w) {
        auto *dialog = qobject_cast<frmPICCMDLG *>(w);
        ASSERT_TRUE(dialog);
        dialog->ftvFOLDERS->SetSelectedFolder(target);
        dialog->btnOK->click();
    }});
    x->MenuItem("mnuRCCOPYTOFOLDER")->trigger();
    ASSERT_EQ(copier.answered(), 1);
    ASSERT_TRUE(QFileInfo::exists(target + "/b.gif"));
    x->lsvTHUMBNAILS->setCurrentItem(nullptr);
    ASSERT_EQ(x->SelectedPath(), "");
    // Stands ready in case the dialog does open: it would carry out the rename and close it, so a
    // mistake ends in a failed check and not in a test that hangs.
    ModalAnswerer renamer({[&](QWidget *w) {
        if (auto *dialog = qobject_cast<frmPICRENAME *>(w)) {
            dialog->txtRENAME->setText("renamed.gif");
            dialog->btnRENAME->click();
        }
        w->close();
    }});
    // Called directly, so the check in the command itself is reached even if the menu item is
    // disabled.
    x->mnuRCRENAME_Click();
    EXPECT_EQ(renamer.answered(), 0);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"a.gif", "b.gif"}));
    EXPECT_EQ(captions(x), (QStringList{"a.gif", "b.gif"}));
}

// A cancelled Save As keeps the folder the next save dialog starts in; a save stores its own.
// The dialog offers bitmaps only and stands centred on the screen, away from the explorer.
TEST_F(Explorer, SaveAsRemembersTheFolderOfASaveOnly)
{
    status();
    const QString dir = testenv::freshDir("save as"), saves = testenv::freshDir("saved pictures");
    writePicture(dir + "/e.bmp", {12, 10}, Qt::red, "BMP");
    frmPICXPLOR *x = open(dir);
    select(x, "e.bmp");
    // Save As belongs to edit mode, so the selected picture is opened there first.
    x->tlbWEBPREVIEW_ButtonClick("EDIT");
    // With the explorer in the corner, a dialog centred on its window and one centred on the
    // screen stand in different places.
    x->move(0, 0);
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    // Reads the stored folder anew at each call. The default shows up as a visible mark if nothing
    // is stored.
    auto stored = [&] { return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDSAVEFOLDER, "<none>"); };
    // A known starting value, so that a cancelled dialog which stored anything else would be
    // noticed.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDSAVEFOLDER, dir);
    {
        // The slot is called by name, so the dialog need not be converted to its own type just to
        // be cancelled.
        ModalAnswerer cancel({[](QWidget *w) { QMetaObject::invokeMethod(w, "reject"); }});
        x->PictureSaveAs();
        EXPECT_EQ(cancel.answered(), 1);
    }
    EXPECT_EQ(stored(), dir);
    {
        ModalAnswerer save({[&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->nameFilters(), QStringList{"BMP Pictures (*.bmp)"});
            EXPECT_TRUE(CentredOnScreen(d)) << d->pos().x() << "," << d->pos().y();
            // This is the name of the edit box in Qt's own file dialog; a dialog of the platform
            // would have no such child.
            auto *name = d->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_TRUE(name);
            name->setText(saves + "/copy.png");
            // accept is protected in QFileDialog and can be reached from here only by its name.
            QMetaObject::invokeMethod(d, "accept");
        }});
        x->PictureSaveAs();
        EXPECT_EQ(save.answered(), 1);
    }
    EXPECT_EQ(head(saves + "/copy.png", 2), "BM") << "a bitmap whatever the extension";
    EXPECT_EQ(stored(), saves);
}

TEST_F(Explorer, EditModeFiltersSavesAndInserts)
{
    status();
    const QString dir = testenv::freshDir("edit");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    // One pixel of another colour in the corner shows in which direction the picture is mirrored.
    picture.setPixelColor(0, 0, QColor(200, 100, 50));
    ASSERT_TRUE(picture.save(dir + "/e.bmp", "BMP"));
    frmPICXPLOR *x = open(dir);
    select(x, "e.bmp");
    x->tlbWEBPREVIEW_ButtonClick("EDIT");
    EXPECT_TRUE(x->EditMode());
    EXPECT_TRUE(x->framEDIT->isVisible());
    EXPECT_FALSE(x->picFRAMEFOLDERS->isVisible());
    EXPECT_TRUE(x->MenuItem("mnuEFFECTSSHARPEN")->isEnabled());
    EXPECT_TRUE(x->MenuItem("mnuFILESAVE")->isEnabled());
    EXPECT_FALSE(x->cboFILETYPE->isEnabled());
    EXPECT_EQ(x->windowTitle(), "Picture Explorer " + dir + "/e.bmp");

    x->MenuItem("mnuADJUSTNEGATIVE")->trigger();
    // Each channel is taken from 255: 10, 20, 30 become 245, 235, 225.
    EXPECT_EQ(x->imgEDITMAIN->Bitmap().pixelColor(5, 5), QColor(245, 235, 225));
    x->MenuItem("mnuADJUSTMIRROR")->trigger();
    // The marked pixel moves from column 0 to the last one, 29, and it carries the negative of
    // 200, 100, 50, so the effects build on each other.
    EXPECT_EQ(x->imgEDITMAIN->Bitmap().pixelColor(29, 0), QColor(55, 155, 205));
    x->MenuItem("mnuADJUSTRESIZEIN")->trigger();
    // One step enlarges by a tenth: 30 x 20 becomes 33 x 22. This is the size of the display,
    // which the saves below must use.
    EXPECT_EQ(x->imgEDITMAIN->size(), QSize(33, 22));

    // Save As writes a bitmap whatever the name's extension, no extension added
    for (const char *name : {"out.png", "out", "out.jpg", "out.bmp"}) {
        EXPECT_TRUE(x->PictureSaveTo(dir + "/" + name)) << name;
        EXPECT_EQ(head(dir + "/" + name, 2), "BM") << name;
        // The format is named explicitly, so the reader does not depend on an extension that may
        // be wrong or absent.
        EXPECT_EQ(QImage(dir + "/" + name, "BMP").size(), QSize(33, 22)) << "at the displayed size";
    }

    // with no document open an insert writes the temporary picture all the same
    const QStringList before = QDir(TempPictureFolder()).entryList(QDir::Files);
    x->MenuItem("mnuINSERT")->trigger();
    QStringList written = QDir(TempPictureFolder()).entryList(QDir::Files);
    // The folder may already hold pictures from earlier tests, so only the names that were not
    // there before are counted.
    for (const QString &name : before)
        written.removeOne(name);
    ASSERT_EQ(written.size(), 1);
    const QString temp = ProgramFolder::Join(TempPictureFolder(), written.first());
    EXPECT_EQ(head(temp, 2), "BM");

    // back to browsing: the edit commands go off, the list is as it was
    x->tlbWEBPREVIEW_ButtonClick("BROWSE");
    EXPECT_FALSE(x->MenuItem("mnuEFFECTSSHARPEN")->isEnabled());
    EXPECT_FALSE(x->MenuItem("mnuFILESAVE")->isEnabled());
    EXPECT_TRUE(x->picFRAMEFOLDERS->isVisible());
    EXPECT_EQ(x->lsvTHUMBNAILS->count(), 1);
    // The window is closed to show that the temporary picture outlives it.
    x->close();
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(temp)) << "a page saved and closed meanwhile may name it";

    // Picture Edit on a file gone since the list was filled reports it and stays browsing
    x = open(dir);
    select(x, "e.bmp");
    // Removed behind the explorer's back: the list still shows the item, and only the attempt to
    // open it finds the file missing.
    QFile::remove(dir + "/e.bmp");
    x->MenuItem("mnuRCEDIT")->trigger();
    // The only message of the whole test, so none of the saves or inserts before it reported
    // anything.
    EXPECT_EQ(status().messages, QList<long>{20});
    EXPECT_FALSE(x->EditMode());
}

TEST_F(Explorer, CaptionEditsRenameOrKeepTheName)
{
    status();
    const QString dir = testenv::freshDir("captions");
    for (const char *name : {"one.bmp", "two.bmp"})
        writePicture(dir + "/" + name, {12, 12}, Qt::green, "BMP");
    frmPICXPLOR *x = open(dir);
    // Edits a caption as a user does: opens the editor in the list, types and presses Return. What
    // the window then does with the name is checked by the caller.
    auto edit = [&](const QString &from, const QString &to) {
        select(x, from);
        QListWidgetItem *item = x->lsvTHUMBNAILS->currentItem();
        x->lsvTHUMBNAILS->editItem(item);
        // The editor is a child of the list's viewport and exists only while a caption is being
        // edited.
        auto *editor = x->lsvTHUMBNAILS->viewport()->findChild<QLineEdit *>();
        ASSERT_TRUE(editor);
        editor->setText(to);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // A closed editor is only marked for deletion. Left alive, it could be the one that the
        // next call finds and types into.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor goes
    };
    edit("one.bmp", "three.bmp");
    EXPECT_EQ(captions(x), (QStringList{"three.bmp", "two.bmp"}));
    EXPECT_TRUE(QFileInfo::exists(dir + "/three.bmp"));
    // the name of another file, and a name with a folder in it: reported, the caption stays
    edit("three.bmp", "two.bmp");
    edit("three.bmp", "sub/x.bmp");
    // A name already taken and a name with a folder in it have separate numbers; the second is the
    // same one the rename dialog raises.
    EXPECT_EQ(status().messages, (QList<long>{35, 42}));
    EXPECT_EQ(captions(x), (QStringList{"three.bmp", "two.bmp"}));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 2);
}

TEST_F(Explorer, TwoThousandPicturesLeaveTheWindowResponsive)
{
    status();
    const QString dir = testenv::freshDir("two thousand");
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(img.save(dir + QString("/t%1.bmp").arg(i, 4, 10, QChar('0')), "BMP"));
    frmPICXPLOR *x = Form<frmPICXPLOR>();
    x->show();
    // After each turn of the load an event is posted; it must have been handled before the next
    // turn, so the window's events run between turns, and no turn loads more than a batch.
    QObject context;
    // Starts as true, because there is no earlier turn whose event could have been missed.
    bool eventsRan = true;
    int turns = 0, turnsWithoutEvents = 0, before = 0, biggestTurn = 0;
    // Both this connection and the timer hang on context, so neither can run after the test has
    // returned and its local variables have gone.
    QObject::connect(x, &frmPICXPLOR::ThumbnailsProgress, &context, [&](int loaded, int) {
        ++turns;
        turnsWithoutEvents += eventsRan ? 0 : 1;
        // The signal reports a running total, so the size of a turn is the difference from the
        // total before it.
        biggestTurn = std::max(biggestTurn, loaded - before);
        before = loaded;
        // Cleared at each turn and set again only by the posted event. If two turns follow each
        // other without the event loop running, the flag is still false and the turn is counted.
        eventsRan = false;
        QTimer::singleShot(0, &context, [&] { eventsRan = true; });
    });
    QSignalSpy loaded(x, &frmPICXPLOR::ThumbnailsLoaded);
    x->ftvFOLDERS->SetSelectedFolder(dir);
    ASSERT_TRUE(loaded.wait(60000));
    EXPECT_EQ(x->lsvTHUMBNAILS->count(), 2000);
    // The last progress report must reach the full number, not stop one batch short.
    EXPECT_EQ(before, 2000);
    EXPECT_EQ(turnsWithoutEvents, 0);
    EXPECT_LE(biggestTurn, frmPICXPLOR::ThumbnailsPerTurn);
    // With at most one batch a turn, the load cannot need fewer turns than this.
    EXPECT_GE(turns, 2000 / frmPICXPLOR::ThumbnailsPerTurn);
}

// F1 in the explorer's rename, preview and folder dialogs opens the Help Center at its home
// page, not at the explorer's own page.
TEST_F(Explorer, F1InItsDialogsOpensTheHelpCenterAtHome)
{
    // Functions and not finished dialogs, so that each dialog is created, shown and deleted before
    // the next one exists.
    const std::pair<const char *, std::function<QDialog *()>> dialogs[] = {
        {"rename", [] { return new frmPICRENAME; }},
        {"preview", [] { return new frmPICPREVW; }},
        {"copy and move", [] { return new frmPICCMDLG; }},
    };
    for (const auto &[name, make] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> d(make());
        d->show();
        const QString url = HelpAddressOnF1(d.get());
        // Only the end of the address is compared, as the part before it depends on where the help
        // is installed.
        EXPECT_TRUE(url.endsWith("/help/index.html")) << url.toStdString();
    }
}

// The copy and move dialog is sizeable down to 300 by 200 pixels, with a size grip.
TEST_F(Explorer, TheFolderDialogKeepsAMinimumSizeAndHasAGrip)
{
    frmPICCMDLG d;
    d.show();
    // Asks for less than the minimum on both sides; the dialog must hold at its limits in width
    // and height alike.
    d.resize(100, 50);
    EXPECT_EQ(d.size(), QSize(300, 200));
    EXPECT_TRUE(d.isSizeGripEnabled());
}
