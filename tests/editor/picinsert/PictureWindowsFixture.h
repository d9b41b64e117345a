#pragma once
// A main window with a page window over the recording page editor and a text window, both with
// files in a fresh folder, for the picture tools.
#include "../pageedit/PageEditFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

class PictureWindowsTest : public PageEditTest
{
protected:
    void SetUp() override
    {
        PageEditTest::SetUp();
        dir = testenv::freshDir("picturewindows");
        ASSERT_TRUE(testenv::writeFile(dir + "/page.html", "<html><body></body></html>"));
        page = open<FakePage>(dir + "/page.html");
        text = open<FakeText>(dir + "/notes.txt");
    }
    // "P" page editor, "S" source view with newer source text, "T" the text window.
    void activate(const char *view)
    {
        const QString v = view;
        page->strTABSEL = v == "S" ? "Source Editor" : "Page Editor";
        page->strLASTEDITED = v == "S" ? "SOURCEEDIT" : "PAGEEDIT";
        setView(v == "S" ? "mnuVIEWSOURCEEDITOR" : "mnuVIEWPAGEEDITOR");
        page->blnTABSELECT = true;
        page->srcTEXT->setText("<p>source</p>");
        page->blnTABSELECT = false;
        QTextCursor c = page->srcTEXT->box()->textCursor();
        c.movePosition(QTextCursor::End);
        page->srcTEXT->box()->setTextCursor(c);
        page->dhtmlEDITOR->calls.clear();
        page->blnDOCUNSAVED = text->blnDOCUNSAVED = false;
        QWidget *w = v == "T" ? static_cast<QWidget *>(text) : page;
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        sub->mdiArea()->setActiveSubWindow(sub);
    }
    QString dir;
    FakePage *page = nullptr;
    FakeText *text = nullptr;
};
