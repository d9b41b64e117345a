// Keys typed on at once, as a fast typist does: after a command that opens a window, and after a
// mnemonic in a dialog. The window system hands them over in one go, each addressed to the
// window that has the focus; each lands where it would have, had the user waited.
#include "common/ModalAnswerer.h"
#include "common/QueuedKeys.h"
#include "common/TestEnv.h"
#include "RealPageFixture.h"

#include "pageprops/frmPAGPROPS.h"
#include "status/frmPLSEWAIT.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

namespace {

// The text of the box with the focus, in whatever window has it.
QString focusedText()
{
    QWidget *f = QApplication::focusWidget();
    if (auto *box = qobject_cast<QLineEdit *>(f))
        return box->text();
    if (auto *box = qobject_cast<QComboBox *>(f))
        return box->currentText();
    return QString();
}

void closeDialogs()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QDialog *>(w))
            w->close();
}

void altKey(QueuedKeys &keys, Qt::Key key) { keys.press(key, Qt::AltModifier); }

// The page of one word, the caret after it, the keyboard in the page, the main window active.
void pageWithTheKeyboard(frmDOCHTML *page)
{
    realpage::Page(page, "<p>one</p>");
    platform::DHTMLEdit &ed = realpage::Editor(page);
    platform::DomObject r = ed.DOM().body().createTextRange();
    r.collapse(false);
    r.select();
    Form<mdiPRGMAIN>()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form<mdiPRGMAIN>()));
    ed.DOM().parentWindow().focus();
    ed.view()->setFocus();
    ASSERT_TRUE(testenv::waitFor([&] { return ed.view()->isAncestorOf(QApplication::focusWidget()); }, 10000));
}

struct Command {
    const char *name;
    std::function<void(QueuedKeys &)> command;  // the keys that open the window
    const char *typed;                          // typed on at once
    bool openedBefore = false;                  // the window is open already, behind the page
};

struct Mnemonic {
    const char *name;
    const char *item;                         // the menu item that opens the dialog
    std::function<void(QWidget *)> before;    // in the dialog, before the keys
    std::function<void(QueuedKeys &)> typed;  // the mnemonic and the keys after it
    std::function<QString()> result;          // read once the dialog's OK has run
    const char *expected;
};

class KeysAfterACommand : public RealPageEditor, public ::testing::WithParamInterface<Command>
{
};

class KeysAfterAMnemonic : public RealPageEditor, public ::testing::WithParamInterface<Mnemonic>
{
};

} // namespace

// The keys go to the box the window opens on, none to the page below it; also when the window
// was open already and the command brings it to the front.
TEST_P(KeysAfterACommand, GoToTheWindowItOpens)
{
    const Command &c = GetParam();
    pageWithTheKeyboard(g_page);
    if (c.openedBefore) {
        // the command's keys once, at leisure, and back to the page
        QueuedKeys first;
        first.addressWindows();
        c.command(first);
        ASSERT_TRUE(first.deliver());
        ASSERT_TRUE(testenv::waitFor([] { return QApplication::activeWindow() != main(); }, 10000));
        pageWithTheKeyboard(g_page);
    }
    QueuedKeys keys;
    keys.addressWindows();
    c.command(keys);
    keys.type(QString::fromLatin1(c.typed));
    ASSERT_TRUE(keys.deliver());
    // the window stays open beside the page: its box is read once the keys have landed
    (void)testenv::waitFor([&] { return focusedText() == QLatin1String(c.typed); }, 10000);
    const QString seen = focusedText();
    closeDialogs();
    EXPECT_EQ(seen, QLatin1String(c.typed));
    EXPECT_EQ(body(), "<P>one</P>");
}

INSTANTIATE_TEST_SUITE_P(
    RealPage, KeysAfterACommand,
    ::testing::Values(
        // the modeless Table dialog, from its menu: the number of rows
        Command{"NewTable", [](QueuedKeys &k) { altKey(k, Qt::Key_T); k.type("t"); }, "45"},
        // the Table dialog open behind the page, brought to the front again
        Command{"NewTableAgain", [](QueuedKeys &k) { altKey(k, Qt::Key_T); k.type("t"); }, "7", true},
        // a key the page's own handlers act on: the Replace dialog
        Command{"Replace", [](QueuedKeys &k) { k.press(Qt::Key_H, Qt::ControlModifier); }, "abc"}),
    [](const auto &info) { return std::string(info.param.name); });

// A pause that comes up over the page takes no keys: those typed meanwhile go on into the page.
TEST_F(RealPageEditor, KeysTypedWhileAPauseComesUpGoToThePage)
{
    pageWithTheKeyboard(g_page);
    QueuedKeys keys;
    keys.addressWindows();
    keys.type("ab");
    Form<frmPLSEWAIT>()->show();
    ASSERT_TRUE(keys.deliver());
    EXPECT_TRUE(testenv::waitFor([] { return realpage::Body(g_page) == "<P>oneab</P>"; }, 10000)) << body().toStdString();
    // the pause goes by itself
    EXPECT_TRUE(testenv::waitFor([] { return !FormLoaded<frmPLSEWAIT>(); }, 10000));
}

// A button, check box or option reached by its mnemonic acts before the keys typed after it.
TEST_P(KeysAfterAMnemonic, ActsBeforeTheKeysTypedAfterIt)
{
    const Mnemonic &c = GetParam();
    pageWithTheKeyboard(g_page);
    select("one");
    ModalAnswerer answer({[&](QWidget *w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        c.before(w);
        QueuedKeys keys;
        keys.addressWindows();
        c.typed(keys);
        ASSERT_TRUE(keys.deliver());
        if (w->isVisible())
            ModalAnswerer::pressButton(w, "OK");
    }});
    item(c.item);
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_TRUE(testenv::waitFor([&] { return c.result() == QLatin1String(c.expected); }, 10000)) << c.result().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    RealPage, KeysAfterAMnemonic,
    ::testing::Values(
        // Keywords: Add empties the box, and the next word is a keyword of its own
        Mnemonic{"KeywordsAdd", "mnuFILEPAGEPROPS",
                 [](QWidget *w) {
                     auto *d = qobject_cast<frmPAGPROPS *>(w);
                     ASSERT_NE(d, nullptr);
                     d->lstOPTIONS->setCurrentRow(2);
                     ASSERT_TRUE(testenv::waitFor([d] { return d->txtKEYADD->hasFocus(); }, 10000));
                 },
                 [](QueuedKeys &k) {
                     k.type("red");
                     altKey(k, Qt::Key_A);
                     k.type("blue");
                     altKey(k, Qt::Key_A);
                 },
                 [] {
                     const QRegularExpression meta("name=\"Keywords\" content=\"([^\"]*)\"");
                     return meta.match(realpage::Editor(g_page).DocumentHTML()).captured(1);
                 },
                 "red,blue"},
        // Paragraph: Center chosen, then Return on OK
        Mnemonic{"ParagraphCenter", "mnuFORMATPARAGRAPH", [](QWidget *) {},
                 [](QueuedKeys &k) {
                     altKey(k, Qt::Key_E);
                     k.press(Qt::Key_Return);
                 },
                 [] { return realpage::Body(g_page); }, "<P style=\"text-align: center;\">one</P>"}),
    [](const auto &info) { return std::string(info.param.name); });
