/*
 * Drives a control that reports the caption of the highlighted menu item through its MENUTEXT
 * signal. The menu tests build a MenuFixture: a window with a File menu, a control told which
 * window to watch by sethwnd, and a list that collects the reported texts. SubClass starts the
 * watching and UnSubClass ends it; modMENUTEXT::Active() tells whether a watch is running. That
 * state is not tied to one control, so the tests that call SubClass finish with UnSubClass. The
 * last test needs no menu and covers storage and creation by name.
 */
#include "controls/buttons/mnutxt.h"
#include "platform/activex/ControlFactory.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A main window that counts the events it is sent, to see that watching passes them on.
class CountingWindow : public QMainWindow
{
public:
    int userEvents = 0;
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            ++userEvents;
        return QMainWindow::event(e);
    }
};

struct MenuFixture {
    CountingWindow win;
    QMenu *file = nullptr, *recent = nullptr;
    QAction *save = nullptr, *sep = nullptr, *nada = nullptr, *lower = nullptr, *longItem = nullptr;
    mnutxt *control = nullptr;
    QStringList texts;
    MenuFixture()
    {
        file = win.menuBar()->addMenu("&File");
        save = file->addAction("&Save");
        save->setShortcut(QKeySequence("Ctrl+S"));
        sep = file->addSeparator();
        nada = file->addAction("Nada");
        lower = file->addAction("nada");
        recent = file->addMenu("&Recent Files");
        longItem = file->addAction(QString(120, 'x'));
        win.show();
        // A gtest ASSERT cannot be used in a constructor, so a window that never appears only
        // gives a warning here.
        if (!QTest::qWaitForWindowExposed(&win))
            qWarning("main window not exposed");
        control = new mnutxt(&win);
        // The lambda holds the fixture's address, so a MenuFixture must stay where it was built.
        QObject::connect(control, &mnutxt::MENUTEXT, control, [this](const QString &t) { texts << t; });
        control->sethwnd(win.winId());
    }
};
} // namespace

TEST(mnutxt, ReportsTheHighlightedCaption)
{
    MenuFixture f;
    f.control->SubClass();
    ASSERT_TRUE(modMENUTEXT::Active());
    f.save->hover();
    f.nada->hover();
    f.lower->hover();
    f.recent->menuAction()->hover();
    f.longItem->hover();
    const QString saveText = "&Save\t" + QKeySequence("Ctrl+S").toString(QKeySequence::NativeText);
    // Five hovers give four texts: "Nada" and "nada" together yield a single "nada", the ampersand
    // stays in the caption, and 120 characters are cut to 99.
    EXPECT_EQ(f.texts, QStringList({saveText, "nada", "&Recent Files", QString(99, 'x')}));
    f.texts.clear();

    // An open menu: a separator, a key that matches no item, the closing.
    f.file->popup(f.win.mapToGlobal(QPoint(10, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.file));
    QTest::mouseMove(f.file, f.file->actionGeometry(f.sep).center());
    EXPECT_EQ(f.texts, QStringList({""}));
    f.texts.clear();
    QTest::keyClick(f.file, Qt::Key_Q);
    EXPECT_EQ(f.texts, QStringList({""}));
    EXPECT_TRUE(f.file->isVisible()) << "the key is discarded";
    f.texts.clear();
    f.file->hide();
    EXPECT_EQ(f.texts, QStringList({""}));

    // Everything else reaches the window.
    QEvent user(QEvent::User);
    QCoreApplication::sendEvent(&f.win, &user);
    EXPECT_EQ(f.win.userEvents, 1);

    f.control->UnSubClass();
    EXPECT_FALSE(modMENUTEXT::Active());
    f.texts.clear();
    f.save->hover();
    EXPECT_TRUE(f.texts.isEmpty());
}

TEST(mnutxt, DesignerModeAndMissingWindowsWatchNothing)
{
    MenuFixture f;
    f.control->setAmbientUserMode(false);
    f.control->SubClass();
    EXPECT_FALSE(modMENUTEXT::Active());
    f.control->setAmbientUserMode(true);
    // User mode is on again here, so the zero handle alone has to keep the watch from starting.
    f.control->sethwnd(0);
    f.control->SubClass();
    EXPECT_FALSE(modMENUTEXT::Active());
    f.control->UnSubClass();
}

TEST(mnutxt, SecondSubClassReplacesTheFirst)
{
    MenuFixture a, b;
    a.control->SubClass();
    b.control->SubClass();
    // Once b has taken over, a hover in a's menu must reach neither list, which is why b ends up
    // with exactly one text.
    a.save->hover();
    b.save->hover();
    EXPECT_TRUE(a.texts.isEmpty());
    EXPECT_EQ(b.texts.size(), 1);
    b.control->UnSubClass();
}

TEST(mnutxt, BagAndFactory)
{
    mnutxt m;
    m.sethwnd(1234);
    platform::PropertyBag bag;
    m.WriteProperties(bag);
    mnutxt n;
    n.ReadProperties(bag);
    EXPECT_EQ(n.hwnd(), 1234u);
    platform::PropertyBag empty;
    mnutxt fresh;
    fresh.InitProperties();
    fresh.WriteProperties(empty);
    // A fresh control has nothing but defaults, and these leave the bag empty.
    EXPECT_EQ(empty.count(), 0);
    EXPECT_FALSE(fresh.isVisible());
    QObject *o = platform::ControlFactory::create("ZAVControls.mnutxt");
    EXPECT_NE(qobject_cast<mnutxt *>(o), nullptr);
    delete o;
}
