#include "DialogFakes.h"
#include "common/TestEnv.h"
#include "documents/CharsetMeta.h"
#include "documents/TextImport.h"
#include "startup/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(TextImport, EachLineBecomesTextFollowedByALineBreak)
{
    struct Case { QByteArray bytes; const char *pasted; } cases[] = {
        {"one\r\ntwo\r\nthree", "one<br>\r\ntwo<br>\r\nthree<br>\r\n"},
        {"unix\nlines\n", "unix<br>\r\nlines<br>\r\n"},
        {"<b>not bold</b>", "&lt;b&gt;not bold&lt;/b&gt;<br>\r\n"},
        {"caf\xE9", "caf\xC3\xA9<br>\r\n"},  // Windows-1252 text read as such
    };
    for (const Case &c : cases) {
        DialogServices s;
        const QString file = testenv::freshDir("import") + "/in.txt";
        testenv::writeFile(file, c.bytes);
        ASSERT_TRUE(TextImport::TextFileImport(file));
        ASSERT_EQ(s.documents->windows.size(), 1u);
        FakeDocument *doc = s.documents->windows[0].get();
        EXPECT_EQ(doc->caption(), "HTML Document 1");
        EXPECT_EQ(doc->editor->pasted, QStringList{QString::fromUtf8(c.pasted)}) << c.bytes.toStdString();
    }
}

TEST(TextImport, AnEmptyOrUnreadableFileGivesAnEmptyPage)
{
    for (const QString &name : {QString("empty.txt"), QString("missing.txt")}) {
        DialogServices s;
        const QString dir = testenv::freshDir("import-empty");
        if (name == "empty.txt")
            testenv::writeFile(dir + "/" + name, "");
        EXPECT_TRUE(TextImport::TextFileImport(dir + "/" + name));
        ASSERT_EQ(s.documents->windows.size(), 1u) << "the new page stays";
        EXPECT_TRUE(s.documents->windows[0]->editor->pasted.isEmpty());
    }
}

// The templates the program ships: the subjects the New dialog names, each page complete.
TEST(ShippedTemplates, EverySubjectHoldsCompletePages)
{
    const QString root = ProgramFolder::shippedDataDir() + "/Templates";
    ASSERT_TRUE(QDir(root + "/Pages").exists()) << root.toStdString();
    const QStringList subjects = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const char *s : {"Pages", "Letters", "Resumes", "Reports", "Events", "Faxes", "Cards", "Planners"})
        EXPECT_TRUE(subjects.contains(s)) << s;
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
            const QRegularExpression open(QString("<%1[\\s>]").arg(tag));
            EXPECT_EQ(html.count(open), html.count(QString("</%1>").arg(tag))) << tag;
        }
    }
    EXPECT_GE(pages, 12);
}
