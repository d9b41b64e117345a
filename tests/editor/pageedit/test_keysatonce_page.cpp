// Keys typed on at once, as a fast typist does, after a command that opens a window. The window
// system hands them over in one go, each addressed to the window that has the focus; each lands
// where it would have, had the user waited.
#include "common/QueuedKeys.h"
#include "common/TestEnv.h"
#include "RealPageFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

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
};

class KeysAfterACommand : public RealPageEditor, public ::testing::WithParamInterface<Command>
{
};

} // namespace

// The keys go to the box the window opens on, none to the page below it.
TEST_P(KeysAfterACommand, GoToTheWindowItOpens)
{
    const Command &c = GetParam();
    pageWithTheKeyboard(g_page);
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
        // a key the page's own handlers act on: the Replace dialog
        Command{"Replace", [](QueuedKeys &k) { k.press(Qt::Key_H, Qt::ControlModifier); }, "abc"}),
    [](const auto &info) { return std::string(info.param.name); });
