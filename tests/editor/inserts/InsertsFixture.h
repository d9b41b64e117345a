#pragma once
// A main window with a page window over the recording page editor and a text window, in a
// chosen view, for the insert tools and the Insert menu.
#include "../pageedit/PageEditFixture.h"

#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QMdiArea>
#include <QMdiSubWindow>

class InsertsTest : public PageEditTest
{
protected:
    void SetUp() override
    {
        PageEditTest::SetUp();
        page = open<FakePage>("/tmp/site/page.html");
        text = open<FakeText>("/tmp/site/notes.txt");
    }
    // "P" the page editor, "S" the source view, "V" the preview, "T" the text window. Both
    // boxes hold "hello " with the caret at the end; nothing is modified, a snapshot pending.
    void reset(const char *view)
    {
        page->blnTABSELECT = true;
        page->srcTEXT->setText("hello ");
        page->blnTABSELECT = false;
        {
            const QSignalBlocker block(text->box);
            text->box->setPlainText("hello ");
        }
        for (QPlainTextEdit *b : {page->srcTEXT->box(), text->box}) {
            QTextCursor c = b->textCursor();
            c.movePosition(QTextCursor::End);
            b->setTextCursor(c);
        }
        for (FakeWindow *w : std::initializer_list<FakeWindow *>{page, text}) {
            w->blnDOCUNSAVED = false;
            w->snapshots = 0;
        }
        page->strLASTEDITED = "PAGEEDIT";
        page->dhtmlEDITOR->calls.clear();
        page->dhtmlEDITOR->dirty = false;
        page->dhtmlEDITOR->failingMembers.clear();
        blnUNDOPENDING = true;
        blnUNDOGROUP = false;
        const QString v = view;
        page->strTABSEL = v == "S" ? "Source Editor" : v == "V" ? "Page Preview" : "Page Editor";
        setView(v == "S" ? "mnuVIEWSOURCEEDITOR" : v == "V" ? "mnuVIEWPAGEPREVIEW" : "mnuVIEWPAGEEDITOR");
        QWidget *w = v == "T" ? static_cast<QWidget *>(text) : page;
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        sub->mdiArea()->setActiveSubWindow(sub);
    }
    // What went into the page editor as markup.
    QStringList pasted() const { return PastedHTML(page->dhtmlEDITOR); }
    // The text of the box the view shows ("" for the page editor and the preview).
    QString boxText(const char *view) const
    {
        const QString v = view;
        if (v == "S")
            return page->srcTEXT->box()->toPlainText();
        if (v == "T")
            return text->box->toPlainText();
        return QString();
    }
    bool modified(const char *view) const { return QString(view) == "T" ? text->blnDOCUNSAVED : page->blnDOCUNSAVED; }
    static QString setting(const QString &window, const QString &value)
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + window + modTEXTLIB::strREGDETAILS,
                                            value, "<none>");
    }
    static void settingSave(const QString &window, const QString &value, const QString &data)
    {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + window + modTEXTLIB::strREGDETAILS,
                                     value, data);
    }
    FakePage *page = nullptr;
    FakeText *text = nullptr;
};
