// Word Count of a fixture page over the real page editor: the page views count the visible
// text, the Source Editor view the markup, each with its selection.
#include "common/TestEnv.h"
#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmWORDCONT.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "platform/dhtmledit/DomObject.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QByteArray kPage = "<html><head><title>Shop</title></head>\n"
                         "<body>\n"
                         "<h1>Opening hours</h1>\n"
                         "<p class=\"note\">The shop is open from nine to five.</p>\n"
                         "<!-- staff only -->\n"
                         "<p>Closed on well-\nknown holidays.</p>\n"
                         "</body></html>\n";

struct Shown {
    QString words, characters, lines, pages, wordsSelected, charactersSelected;
};

Shown count(QWidget *form, bool sourceView)
{
    frmWORDCONT::Texts texts;
    EXPECT_TRUE(frmWORDCONT::DocumentTexts(form, sourceView, &texts));
    frmWORDCONT dialog;
    dialog.WordCountShow(texts);
    return {dialog.txtWORDS->text(),   dialog.txtDOCLEN->text(),    dialog.txtDOCLINES->text(),
            dialog.txtDOCPAGES->text(), dialog.txtWORDSSEL->text(), dialog.txtDOCLENSEL->text()};
}

} // namespace

class WordCountOfAPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        page = new QWidget;
        page->setProperty("Tag", "HTML");
        editor = new DHTMLEdit(page);
        editor->setObjectName("dhtmlEDITOR");
        auto *source = new HTMLCol(page);
        source->setObjectName("srcTEXT");
        const QString path = testenv::freshDir("wordcount-page") + "/shop.html";
        ASSERT_TRUE(testenv::writeFile(path, kPage));
        bool loaded = false;
        auto c = QObject::connect(editor, &DHTMLEditInterface::DocumentComplete, [&] { loaded = true; });
        editor->LoadDocument(path);
        ASSERT_TRUE(testenv::waitFor([&] { return loaded; }, 60000));
        QObject::disconnect(c);
    }
    static void TearDownTestSuite()
    {
        delete page;
        page = nullptr;
    }
    static QWidget *page;
    static DHTMLEdit *editor;
};
QWidget *WordCountOfAPage::page = nullptr;
DHTMLEdit *WordCountOfAPage::editor = nullptr;

// Visible text: "Opening hours", "The shop is open from nine to five.", "Closed on well-
// known holidays." as three blocks; tags, the class and the comment do not count.
TEST_F(WordCountOfAPage, PageViewsCountTheVisibleTextAndItsSelection)
{
    const Shown none = count(page, false);
    EXPECT_EQ(none.words, "15");
    EXPECT_EQ(none.wordsSelected, "0");
    EXPECT_EQ(none.charactersSelected, "0");
    EXPECT_EQ(none.pages, "1");

    DomObject range = editor->DOM().body().createTextRange();
    ASSERT_TRUE(range.findText("open from nine"));
    range.select();
    const Shown selected = count(page, false);
    EXPECT_EQ(selected.words, none.words);
    EXPECT_EQ(selected.wordsSelected, "3");
    EXPECT_EQ(selected.charactersSelected, "14");
}

// A line end between two blocks counts as one character, and the blank source text between
// the blocks is not part of the page's visible text.
TEST_F(WordCountOfAPage, PageViewsCountOneCharacterPerLineEndBetweenBlocks)
{
    const Shown none = count(page, false);
    EXPECT_EQ(none.characters, "81");
    EXPECT_EQ(none.lines, "3");
}

TEST_F(WordCountOfAPage, SourceViewCountsTheMarkup)
{
    auto *source = page->findChild<HTMLCol *>("srcTEXT");
    source->setText(QString::fromUtf8(kPage));
    QPlainTextEdit *box = source->box();
    QTextCursor c = box->textCursor();
    c.setPosition(kPage.indexOf("<h1>"));
    c.setPosition(kPage.indexOf("</h1>") + 5, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    const Shown markup = count(page, true);
    EXPECT_EQ(markup.words, "23");
    EXPECT_EQ(markup.characters, QString::number(kPage.size() - 1)); // the final line end is not counted
    EXPECT_EQ(markup.lines, "8");
    EXPECT_EQ(markup.wordsSelected, "2");
    EXPECT_EQ(markup.charactersSelected, "22");
}
