/*
 * Exercises clsLIBRARY where it meets the desktop: lending out the clipboard, opening links and
 * document files, and drawing icons by number. The clipboard tests store the user's content, put
 * other text in its place and compare what a restore brings back. The link tests catch what would
 * be opened in a RecordingOpener, and a ModalAnswerer closes the message shown for a refusal. They
 * load the text library first, and those that expect messages point svc::clsSTATUS at a local
 * object and reset it as their last step.
 */
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "editor/services/RecordingOpener.h"
#include "startup/clsLIBRARY.h"
#include "startup/modICONS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A single red pixel away from the centre makes a flipped or shifted copy differ from the
// original. Each call builds an equal picture, so the function also supplies the expected value.
QImage sampleImage()
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    img.setPixelColor(2, 3, QColor(250, 0, 0));
    return img;
}

// Fills the clipboard with five kinds of data at once. The custom format has a zero byte in the
// middle and an explicit length of 4, so a copy that treated it as a C string would come back
// short.
void putUserContent()
{
    auto *md = new QMimeData;
    md->setText("plain words");
    md->setHtml("<b>rich</b> words");
    md->setImageData(sampleImage());
    md->setData("application/x-pelorin-other", QByteArray("\x01\x02\x00\x03", 4));
    md->setUrls({QUrl("https://example.org/a")});
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(md);
}

// What the clipboard holds; a cleared clipboard may hold no data object at all.
QStringList clipboardFormats()
{
    const QMimeData *md = QGuiApplication::clipboard()->mimeData();
    return md ? md->formats() : QStringList();
}

} // namespace

// Walks through one loan: store, which leaves the clipboard empty, then the program's own text,
// then restore. Every format must return, not only the text.
TEST(Clipboard, EveryFormatComesBackAfterTextWasCarriedThrough)
{
    clsLIBRARY lib;
    putUserContent();
    lib.ClipboardStore();
    QClipboard *cb = QGuiApplication::clipboard();
    EXPECT_TRUE(clipboardFormats().isEmpty()) << "the store empties the clipboard";
    cb->setText("the program's own text");
    EXPECT_EQ(cb->text(), "the program's own text");
    lib.ClipboardRestore();

    for (int pass = 0; pass < 2; ++pass) { // a second restore puts the same back
        // Fetched anew on each pass, because a restore replaces the clipboard's data and a pointer
        // kept from before may no longer be valid.
        const QMimeData *md = cb->mimeData();
        ASSERT_TRUE(md);
        EXPECT_EQ(md->text(), "plain words");
        EXPECT_EQ(md->html(), "<b>rich</b> words");
        EXPECT_EQ(md->data("application/x-pelorin-other"), QByteArray("\x01\x02\x00\x03", 4));
        EXPECT_EQ(md->urls(), QList<QUrl>({QUrl("https://example.org/a")}));
        // The clipboard may hand the picture over in another pixel format. Converting it first
        // makes the comparison one of pixels and not of formats.
        const QImage img = qvariant_cast<QImage>(md->imageData());
        EXPECT_EQ(img.convertToFormat(QImage::Format_RGB32), sampleImage());
        lib.ClipboardRestore();
    }
}

// Storing an empty clipboard has to be remembered as such, otherwise "borrowed" would be left
// behind. A second store replaces the first, so "first" is gone for good and stores do not nest.
TEST(Clipboard, EmptyAndRepeatedStores)
{
    clsLIBRARY lib;
    QClipboard *cb = QGuiApplication::clipboard();
    cb->clear();
    lib.ClipboardStore();
    cb->setText("borrowed");
    lib.ClipboardRestore();
    EXPECT_TRUE(clipboardFormats().isEmpty()) << "an empty clipboard comes back empty";

    cb->setText("first");
    lib.ClipboardStore();
    cb->setText("second");
    lib.ClipboardStore();
    cb->setText("borrowed");
    lib.ClipboardRestore();
    EXPECT_EQ(cb->text(), "second") << "the latest store is what comes back";

    cb->setImage(sampleImage());
    lib.ClipboardStore();
    lib.ClipboardRestore();
    // Restoring a picture must not add a text format that the user's clipboard never had.
    EXPECT_FALSE(clipboardFormats().contains("text/plain"));
    EXPECT_EQ(cb->image().convertToFormat(QImage::Format_RGB32), sampleImage()) << "a picture alone comes back";
}

TEST(Links, OnlyAllowedSchemesReachTheDesktop)
{
    modTEXTLIB::TextLibraryLoad();
    clsLIBRARY lib;
    RecordingOpener rec;
    struct Case {
        const char *type, *address, *opened; // opened nullptr: nothing starts
    } allowed[] = {
        {"mailto:", "", nullptr},
        {"http://", "https://example.org/page?q=1", "https://example.org/page?q=1"},
        {"http://", "ftp://files.example.org/x", "ftp://files.example.org/x"},
        {"HTTP://", "example.org", "http://example.org"},
        {"mailto:", "support@example.org", "mailto:support@example.org"},
        {"", "/home/user/site/index.html", "file:///home/user/site/index.html"},
        {"file://", "/home/user/site/page.htm", "file:///home/user/site/page.htm"},
        {"http://", "/home/user/site/about.html", "file:///home/user/site/about.html"},
        {"news:", "comp.lang.c", "news:comp.lang.c"},
    };
    for (const Case &c : allowed) {
        // The recorder is shared by all rows, so it is emptied first and a count of 1 then belongs
        // to this row alone.
        rec.opened.clear();
        lib.InternetLinkRun("0", c.type, c.address);
        if (c.opened) {
            ASSERT_EQ(rec.opened.size(), 1) << c.type << c.address;
            EXPECT_EQ(rec.opened.first(), QUrl(c.opened)) << c.type << c.address;
        } else {
            EXPECT_TRUE(rec.opened.isEmpty()) << c.type << c.address;
        }
    }
}

TEST(Links, RefusedLinksTellTheUserAndStartNothing)
{
    modTEXTLIB::TextLibraryLoad();
    clsLIBRARY lib;
    clsSTATUS status; // the refusal is told through the message window
    svc::clsSTATUS = &status;
    RecordingOpener rec;
    const std::pair<const char *, const char *> refused[] = {
        {"http://", "javascript:alert(1)"},
        {"file://", "/etc/passwd"},
        {"", "/usr/bin/xterm"},
        {"http://", "smb://server/share"},
    };
    for (const auto &[type, address] : refused) {
        // It must exist before the call, since the message is modal and would otherwise wait for a
        // click. A new one per row keeps the count and the texts to that row.
        ModalAnswerer answer(QStringList{"Close"});
        lib.InternetLinkRun("0", type, address);
        ASSERT_EQ(answer.answered(), 1) << type << address;
        EXPECT_TRUE(answer.seenTexts().first().contains("This link cannot be opened.")) << type << address;
        EXPECT_TRUE(rec.opened.isEmpty()) << type << address;
    }
    // The status object is local to the test, so the global pointer must not outlive it.
    svc::clsSTATUS = nullptr;
}

// A document's own file goes to the desktop as a page does, and as a file of any other kind the
// desktop shows; never a program or a desktop entry, which it would start, nor what is no file
// that can be read.
TEST(Links, ADocumentsOwnFileReachesTheDesktopUnlessTheDesktopWouldStartIt)
{
    modTEXTLIB::TextLibraryLoad();
    clsLIBRARY lib;
    clsSTATUS status;
    svc::clsSTATUS = &status;
    RecordingOpener rec;
    const QString dir = testenv::freshDir("document-files");
    for (const char *f : {"page.html", "notes.txt", "style.css", "data.json", "run.sh", "launch.desktop", "Tool.DESKTOP"})
        ASSERT_TRUE(testenv::writeFile(dir + "/" + f, "x\n"));
    // Adds the owner's execute bit to the permissions already there, so the file stays readable.
    ASSERT_TRUE(QFile::setPermissions(dir + "/run.sh", QFile::permissions(dir + "/run.sh") | QFile::ExeUser));
    const char *const program = "This document is a program.", *const noFile = "The document cannot be opened.";
    // "Tool.DESKTOP" shows that the ending is matched whatever its case. The folder itself and
    // /dev/null both exist but are not regular files, so they get the same message as the missing
    // gone.txt.
    const struct {
        QString file;
        const char *told; // nullptr: handed to the desktop
    } rows[] = {
        {dir + "/page.html", nullptr},       {dir + "/notes.txt", nullptr}, {dir + "/style.css", nullptr},
        {dir + "/data.json", nullptr},       {dir + "/run.sh", program},    {dir + "/launch.desktop", program},
        {dir + "/Tool.DESKTOP", program},    {dir, noFile},                 {dir + "/gone.txt", noFile},
        {QStringLiteral("/dev/null"), noFile},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.file.toStdString());
        rec.opened.clear();
        ModalAnswerer answer(QStringList{"Close"});
        // The return value is true exactly for the rows handed to the desktop. The answerer is set
        // up for those rows as well, to show that no message appeared.
        EXPECT_EQ(lib.DocumentFileRun("0", r.file), !r.told);
        if (!r.told) {
            ASSERT_EQ(rec.opened.size(), 1);
            EXPECT_EQ(rec.opened.first(), QUrl::fromLocalFile(r.file));
            EXPECT_EQ(answer.answered(), 0);
        } else {
            EXPECT_TRUE(rec.opened.isEmpty());
            ASSERT_EQ(answer.answered(), 1);
            EXPECT_TRUE(answer.seenTexts().first().contains(r.told)) << answer.seenTexts().first().toStdString();
        }
    }
    svc::clsSTATUS = nullptr;
}

TEST(SystemIcons, IconsByNumberFromTheTheme)
{
    clsLIBRARY lib;
    QWidget window;
    PictureBox box(&window);
    box.resize(64, 64);
    // Taken before anything is drawn, as the baseline for both the area that must change and the
    // corner that must not.
    const QImage before = box.Image();
    // "shell32.dll" in the system folder stands for the theme, whatever separator the path uses
    EXPECT_TRUE(lib.IconfromWindows("/usr/share/icons\\shell32.dll", &box, 16, 16, 70));
    EXPECT_TRUE(box.AutoRedraw);
    EXPECT_NE(box.Image().copy(16, 16, 32, 32), before.copy(16, 16, 32, 32)) << "something was drawn there";
    EXPECT_EQ(box.Image().copy(0, 0, 16, 16), before.copy(0, 0, 16, 16)) << "and nothing beside it";
    // An unknown icon number and a missing file both return false. So does the plain widget below,
    // although its number 70 was drawn into the PictureBox above.
    EXPECT_FALSE(lib.IconfromWindows("/x/shell32.dll", &box, 0, 0, 9999));
    EXPECT_FALSE(lib.IconfromWindows("/no/such/file.ico", &box, 0, 0, 0));
    QWidget plain;
    EXPECT_FALSE(lib.IconfromWindows("/x/shell32.dll", &plain, 0, 0, 70));

    const QString png = testenv::freshDir("icons") + "/one.png";
    ASSERT_TRUE(sampleImage().save(png));
    EXPECT_TRUE(lib.IconfromWindows(png, &box, 0, 0, 0));
    // The red pixel lands at its own coordinates, so the picture was drawn from the top left
    // corner at its original size.
    EXPECT_EQ(box.Image().pixelColor(2, 3), QColor(250, 0, 0));

    // every number the windows ask for has an icon, from the theme or our own
    for (int n : {3, 4, 13, 14, 15, 16, 17, 22, 31, 38, 55, 66, 70, 72, 73, 110, 133, 161, 171, 205, 220})
        EXPECT_FALSE(modICONS::SystemIcon(n).pixmap(32, 32).isNull()) << n;
}
