#pragma once
// One page window over the real page editor that the page-editor cases of this folder share;
// the catalogue's messages are noted rather than shown, and its questions answered No.
#include "RealPage.h"
#include "common/PagePoints.h"
#include "common/TestEnv.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "docwindows/frmDOCHTML.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/dhtmledit/DHTMLEdit.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace platform;

class QuietStatus : public clsSTATUS
{
public:
    // Closing the test's page asks nothing: its edits are thrown away.
    int MessageBoxQuestionOpen(long, const QString &) override { return vbNo; }
    // "number:part1:part2"
    void MessageBoxOpen(long n, const QString &p1, const QString &p2) override
    {
        messages << QString("%1:%2:%3").arg(n).arg(p1, p2);
    }
    QStringList messages;
};

inline frmDOCHTML *g_page = nullptr;
inline QuietStatus *g_status = nullptr;

class RealPageEditor : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QuietStatus status;
        g_status = &status;
        g_page = realpage::Open(&status, "realpage");
        // The format toolbar shows, as the user would open it to use it.
        mdiPRGMAIN *m = Form<mdiPRGMAIN>();
        if (!m->Item("mnuVIEWTBARFORMAT")->isChecked())
            m->Item("mnuVIEWTBARFORMAT")->trigger();
    }
    static void TearDownTestSuite() { realpage::Close(g_page); }
    void SetUp() override
    {
        ASSERT_NE(g_page, nullptr);
        ASSERT_TRUE(ed().waitReady(30000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main()));
    }
    static mdiPRGMAIN *main() { return Form<mdiPRGMAIN>(); }
    static DHTMLEdit &ed() { return realpage::Editor(g_page); }
    static void page(const QString &body) { realpage::Page(g_page, body); }
    static QString body() { return realpage::Body(g_page); }
    static void select(const QString &text) { realpage::Select(g_page, text); }
    // A toolbar button or menu item as the user clicks it: it must be offered.
    static void click(QAction *a, const char *what)
    {
        ASSERT_NE(a, nullptr) << what;
        ASSERT_TRUE(testenv::waitFor([&] { return a->isEnabled(); }, 10000)) << what << " is not offered";
        a->trigger();
    }
    static void format(const char *key) { click(main()->tlbFORMAT->Button(key), key); }
    static void item(const char *name) { click(main()->Item(name), name); }
    // A format button's shown state once the page editor's refresh has run.
    static bool valueIs(const char *key, int value)
    {
        return testenv::waitFor([&] { return KeyedToolBar::Value(main()->tlbFORMAT->Button(key)) == value; }, 10000);
    }
    static bool bodyIs(const QString &html)
    {
        return testenv::waitFor([&] { return body() == html; }, 10000);
    }
    static QPoint pointIn(const QString &selector) { return testenv::pointIn(ed().view(), selector); }
    // A left click into the element, as the user gives it.
    static void clickOn(const QString &selector)
    {
        ed().setFocus();
        QWidget *target = ed().view()->focusProxy();
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, pointIn(selector));
    }
};

