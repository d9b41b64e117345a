#include "documents/DocumentDialogText.h"
#include "documents/clsDOCUMENTS.h"

#include <gtest/gtest.h>

using namespace DocumentDialogText;

TEST(DialogText, TextFindIgnoresCaseAndStopsAtTheNextTag)
{
    struct Case { const char *web, *search, *expected; } cases[] = {
        {"<html><TITLE>My Page</TITLE>", "<title>", "My Page"},
        {"<title>no end", "<title>", ""},
        {"<p>nothing</p>", "<title>", ""},
        {"<Title>A</Title><title>B</title>", "<title>", "A"},
        {"<title></title>", "<title>", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextFind(c.web, c.search), QString::fromUtf8(c.expected)) << c.web;
}

TEST(DialogText, TitleShownIsOneCleanLine)
{
    EXPECT_EQ(TitleShown("\r\n  My \"Big\"\r\nPage  "), "My Big Page");
    EXPECT_EQ(TitleShown("Fish &lt; Chips"), "Fish < Chips");
    EXPECT_EQ(TitleShown("one\ntwo"), "one two");
    // the references a title is written with show as their characters, each once
    EXPECT_EQ(TitleShown("Fish &amp; Chips &amp;lt; &lt;b&gt;"), "Fish & Chips &lt; <b>");
    EXPECT_EQ(TitleShown("Say &quot;hi&quot; &amp;quot;"), "Say \"hi\" &quot;");
}

TEST(DialogText, TitleReplaceCases)
{
    struct Case { const char *source, *found, *typed, *expected; } cases[] = {
        // lower-case element: replaced, followed by a line end inside the element
        {"<head><title>My Page</title></head>", "My Page", "New Page", "<head><title>New Page\r\n</title></head>"},
        // upper-case element: the second replacement
        {"<HEAD><TITLE>My Page</TITLE></HEAD>", "My Page", "New Page", "<HEAD><TITLE>New Page\r\n</TITLE></HEAD>"},
        // mixed case: read, but nothing is replaced
        {"<Title>My Page</Title>", "My Page", "New", "<Title>My Page</Title>"},
        // no title element: one is inserted after the head tag
        {"<HEAD></HEAD>", "", "T", "<HEAD>\r\n<TITLE>T\r\n</TITLE></HEAD>"},
        {"<head></head>", "", "T", "<head>\r\n<title>T\r\n</title></head>"},
        {"<body>x</body>", "", "T", "<body>x</body>"},
        // an empty element receives the title
        {"<title></title>", "", "T", "<title>T\r\n</title>"},
        // every occurrence after a title tag
        {"<title>A</title><title>A</title>", "A", "B", "<title>B\r\n</title><title>B\r\n</title>"},
        // an empty box leaves the text alone
        {"<title>A</title>", "A", "", "<title>A</title>"},
        // a "<" cannot end the element
        {"<title>A</title>", "A", "x</title><script>", "<title>x&lt;/title>&lt;script>\r\n</title>"},
        // nor can a "&" start a reference of its own
        {"<title>A</title>", "A", "Fish & Chips &lt;", "<title>Fish &amp; Chips &amp;lt;\r\n</title>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TitleReplace(c.source, c.found, c.typed), QString::fromUtf8(c.expected)) << c.source << " / " << c.typed;
}

TEST(DialogText, TemplateSubjectIconByFolderName)
{
    struct Case { const char *path, *key; } cases[] = {
        {"/t/Templates/Pages", "PAGES"},   {"/t/Templates/letters", "LETTER"}, {"/t/Templates/wIzArDs", "WIZARD"},
        {"/t/Templates/Resumes", "RESUME"}, {"/t/Templates/Faxes", "FAX"},     {"/t/Templates/Other", "DOCUMENT"},
        {"/t/Templates/Pages/", "DOCUMENT"}, {"Cards", "CARD"},                 {"C:\\T\\Events", "EVENT"},
        {"", "DOCUMENT"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TemplateSubjectIcon(c.path), QString::fromLatin1(c.key)) << c.path;
}

TEST(DialogText, TemplateEntryDropsThePrefixExactly)
{
    EXPECT_EQ(TemplateEntry("/p/Templates/Pages/a.html", "/p/Templates/"), "Pages/a.html");
    EXPECT_EQ(TemplateEntry("/P/templates/Pages/a.html", "/p/Templates/"), "/P/templates/Pages/a.html");
}

// The count File > Open takes from a multiple-selection result.
TEST(DialogText, MultiSelectCount)
{
    const QChar nul(0);
    struct Case { QString text; int count; } cases[] = {
        {"", 1},
        {"/home/a/b.html", 1},
        {QString("/home/a") + nul + "b.html" + nul + "c.html", 2},
        {QString("/home/a") + nul + "b.html", 1},
        {QString("/home/a") + nul + "b.html" + nul, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clsDOCUMENTS::DocumentMultiSelectCount(c.text), c.count) << c.text.size();
}

TEST(DialogText, TextImportFragmentLineByLineAsText)
{
    struct Case { const char *text, *expected; } cases[] = {
        {"", ""},
        {"one\r\ntwo\r\nthree", "one<br>\r\ntwo<br>\r\nthree<br>\r\n"},
        {"one\ntwo\n", "one<br>\r\ntwo<br>\r\n"},
        {"a\rb", "a<br>\r\nb<br>\r\n"},
        {"\n", "<br>\r\n"},
        {"a\n\nb", "a<br>\r\n<br>\r\nb<br>\r\n"},
        {"<b>bold</b> & co", "&lt;b&gt;bold&lt;/b&gt; &amp; co<br>\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextImportFragment(c.text), QString::fromUtf8(c.expected)) << c.text;
}
