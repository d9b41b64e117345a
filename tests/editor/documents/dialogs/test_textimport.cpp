/*
 * Checks plain-text import by running it against a fake page editor and reading back the HTML that
 * editor was told to paste, first by calling the importer directly and then through the main
 * window's command with its file dialog answered by script. A separate test reads the template
 * folders from disk and checks each HTML page's text without opening a window.
 */
#include "DialogFakes.h"
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "documents/CharsetMeta.h"
#include "documents/TextImport.h"
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "startup/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// What was pasted at the page editor's selection, through the object model's text range.
QStringList pasted(TestPageWindow *doc)
{
    QStringList p;
    // A recorded call reads as this prefix, the HTML and a closing parenthesis, which chopped(1)
    // drops: "DOM range.pasteHTML(one<br>)" yields "one<br>".
    const QString call = "DOM range.pasteHTML(";
    for (const QString &c : doc->editor->calls)
        if (c.startsWith(call))
            p << c.mid(call.size()).chopped(1);
    return p;
}
} // namespace

TEST(TextImport, EachLineBecomesTextFollowedByALineBreak)
{
    // The last line gets its break whether or not the file ends in a newline, and a final newline
    // adds no empty line: "unix\nlines\n" gives two breaks, not three.
    struct Case { QByteArray bytes; const char *pasted; } cases[] = {
        {"one\r\ntwo\r\nthree", "one<br>\r\ntwo<br>\r\nthree<br>\r\n"},
        {"unix\nlines\n", "unix<br>\r\nlines<br>\r\n"},
        {"<b>not bold</b>", "&lt;b&gt;not bold&lt;/b&gt;<br>\r\n"},
        {"caf\xE9", "caf\xC3\xA9<br>\r\n"},  // Windows-1252 text read as such
    };
    for (const Case &c : cases) {
        // Each pass needs its own services, since it expects exactly one window and a caption
        // numbered 1.
        DialogServices s;
        const QString file = testenv::freshDir("import") + "/in.txt";
        testenv::writeFile(file, c.bytes);
        ASSERT_TRUE(TextImport::TextFileImport(file));
        ASSERT_EQ(s.Windows().size(), 1);
        TestPageWindow *doc = s.Page(0);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->Caption(), "HTML Document 1");
        // Comparing with a one-element list also requires the whole file to arrive in a single
        // paste.
        EXPECT_EQ(pasted(doc), QStringList{QString::fromUtf8(c.pasted)}) << c.bytes.toStdString();
    }
}

TEST(TextImport, AnEmptyOrUnreadableFileGivesAnEmptyPage)
{
    // Only empty.txt is written below; missing.txt stays absent, and the import must still return
    // true for it.
    for (const QString &name : {QString("empty.txt"), QString("missing.txt")}) {
        DialogServices s;
        const QString dir = testenv::freshDir("import-empty");
        if (name == "empty.txt")
            testenv::writeFile(dir + "/" + name, "");
        EXPECT_TRUE(TextImport::TextFileImport(dir + "/" + name));
        ASSERT_EQ(s.Windows().size(), 1) << "the new page stays";
        ASSERT_TRUE(s.Page(0));
        EXPECT_TRUE(pasted(s.Page(0)).isEmpty());
    }
}

TEST(TextImport, TheMainWindowAsksForTheFile)
{
    DialogServices s;
    const QString file = testenv::freshDir("import-ask") + "/lines.txt";
    testenv::writeFile(file, "first\nsecond\n");
    {
        // The inner scope ends this answerer before the next one is set up for the second dialog.
        ModalAnswerer cancel({CancelDialog()});
        Form<mdiPRGMAIN>()->IMPORTTEXTFILE();
        EXPECT_EQ(cancel.answered(), 1);
    }
    EXPECT_TRUE(s.Windows().isEmpty()) << "a cancelled dialog creates nothing";
    ModalAnswerer choose({ChooseFile(file)});
    Form<mdiPRGMAIN>()->IMPORTTEXTFILE();
    EXPECT_EQ(choose.answered(), 1);
    ASSERT_EQ(s.Windows().size(), 1);
    ASSERT_TRUE(s.Page(0));
    EXPECT_EQ(pasted(s.Page(0)), QStringList{"first<br>\r\nsecond<br>\r\n"});
}

// The templates the program ships: the subjects the New dialog names, each page complete.
TEST(ShippedTemplates, EverySubjectHoldsCompletePages)
{
    const QString root = ProgramFolder::shippedDataDir() + "/Templates";
    ASSERT_TRUE(QDir(root + "/Pages").exists()) << root.toStdString();
    const QStringList subjects = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const char *s : {"Cards", "Envelopes", "Events", "Faxes", "Labels", "Letters", "Pages", "Planners", "Reports",
                          "Resumes", "Wizards"})
        EXPECT_TRUE(subjects.contains(s)) << s;
    // This listing does not descend, so a subject needs a file directly in its own folder.
    for (const QString &s : subjects)
        EXPECT_FALSE(QDir(root + "/" + s).entryList(QDir::Files).isEmpty()) << "no empty subject: " << s.toStdString();
    int pages = 0;
    for (QDirIterator it(root, {"*.html"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString html = QString::fromUtf8(testenv::readFile(path));
        ++pages;
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(html.startsWith("<!DOCTYPE html>"));
        EXPECT_EQ(CharsetMeta::DeclaredCharset(html).toLower(), "utf-8");
        EXPECT_TRUE(html.contains(QRegularExpression("<title>[^<]+</title>")));
        EXPECT_TRUE(html.trimmed().endsWith("</html>"));
        for (const char *tag : {"html", "head", "body", "style", "table", "ul", "div"}) {
            // The character after the name admits attributes but keeps longer names out: "head"
            // matches "<head>" and not "<header>".
            const QRegularExpression open(QString("<%1[\\s>]").arg(tag));
            EXPECT_EQ(html.count(open), html.count(QString("</%1>").arg(tag))) << tag;
        }
    }
    // Without a minimum, a search that found no pages would pass, as the checks in the loop would
    // not run.
    EXPECT_GE(pages, 18);
}
