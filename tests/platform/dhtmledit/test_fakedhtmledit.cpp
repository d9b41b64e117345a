// The recording stand-in answers through the same interface as the real editor.
#include "platform/dhtmledit/FakeDHTMLEdit.h"
#include "platform/activex/ControlFactory.h"
#include "common/TestEnv.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {
// What a window's key handler does, written against the interface only.
void cancelCtrlS(DHTMLEditInterface &ed)
{
    // Here ev acts as a handle, not a snapshot: the key code set to 0 through it has to land in
    // the editor's own event, or the key would not be cancelled.
    DomObject ev = ed.DOM().parentWindow().event();
    if (ev.ctrlKey() && ev.keyCode() == 'S')
        ev.setKeyCode(0);
}
}

TEST(FakeDHTMLEdit, RecordsCallsAndAnswersWhatTheTestSets)
{
    FakeDHTMLEdit fake;
    fake.event.keyCode = 'S';
    fake.event.ctrlKey = true;
    cancelCtrlS(fake);
    EXPECT_EQ(fake.event.keyCode, 0);
    EXPECT_TRUE(fake.calls.contains("DOM event.keyCode=0"));

    // A command with an entry in status answers with that entry. DECMD_BOLD has none and falls
    // back to DECMDF_ENABLED.
    fake.status[DECMD_INSERTROW] = DECMDF_DISABLED;
    EXPECT_EQ(fake.QueryStatus(DECMD_INSERTROW), DECMDF_DISABLED);
    EXPECT_EQ(fake.QueryStatus(DECMD_BOLD), DECMDF_ENABLED);
    fake.failingCommands << DECMD_MAKE_ABSOLUTE;
    EXPECT_THROW(fake.ExecCommand(DECMD_MAKE_ABSOLUTE), ComponentError);

    fake.dom["text"] = "two words";
    EXPECT_EQ(fake.DOM().body().createTextRange().text(), "two words");
    fake.DOM().selection().createRange().pasteHTML("<B>x</B>");
    EXPECT_TRUE(fake.IsDirty());
    EXPECT_TRUE(fake.calls.contains("DOM range.pasteHTML(<B>x</B>)"));
    EXPECT_EQ(fake.FilterSourceCode("<td width=1>"), "<TD width=\"1\">");
    // Text that is no number raises the error and leaves the old value of 50 standing, while "20"
    // is accepted and read back as the number 20.
    EXPECT_THROW(fake.setSnapToGridX("ten"), ComponentError);
    EXPECT_EQ(fake.SnapToGridX(), 50);
    fake.setSnapToGridX("20");
    EXPECT_EQ(fake.SnapToGridX(), 20);
}

TEST(FakeDHTMLEdit, LoadsFilesAndRaisesDocumentComplete)
{
    FakeDHTMLEdit fake;
    EXPECT_THROW(fake.LoadDocument(testenv::home() + "/missing.html"), ComponentError);
    const QString path = testenv::freshDir("fake") + "/a.tmpfl";
    // The lone byte E9 is not valid UTF-8, so the load must read it as one-byte text to give the
    // accented letter compared below.
    ASSERT_TRUE(testenv::writeFile(path, "<p>caf\xe9</p>"));
    // The spy is attached before the load so that no signal is missed. The signal may come after
    // LoadDocument returns, hence the wait.
    QSignalSpy done(&fake, &DHTMLEditInterface::DocumentComplete);
    fake.LoadDocument(path);
    EXPECT_TRUE(testenv::waitFor([&] { return done.count() == 1; }, 2000));
    EXPECT_EQ(fake.DocumentHTML(), QString::fromUtf8("<p>caf\xc3\xa9</p>"));
}

TEST(ParameterObjects, ComeFromTheFactoryByProgId)
{
    // The ProgId is all lower case here and oddly mixed for the table object below, so the lookup
    // has to ignore case.
    std::unique_ptr<QObject> names(ControlFactory::create("degetblockfmtnamesparam.degetblockfmtnamesparam.1"));
    ASSERT_NE(qobject_cast<DEGetBlockFmtNamesParam *>(names.get()), nullptr);
    FakeDHTMLEdit fake;
    // The command writes its answer into the object passed in, and the names are read from that
    // same object afterwards.
    fake.ExecCommand(DECMD_GETBLOCKFMTNAMES, 2, QVariant::fromValue(names.get()));
    const QStringList list = names->property("Names").toStringList();
    ASSERT_EQ(list.size(), 16);
    EXPECT_EQ(list.first(), "Normal");
    EXPECT_EQ(list.last(), "Paragraph");
    std::unique_ptr<QObject> table(ControlFactory::create("DEInSERTTableParam.DEInSERTTableParam.1"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->property("NumRows").toInt(), 1);
    EXPECT_EQ(table->property("NumCols").toInt(), 1);
    EXPECT_EQ(table->property("TableAttrs").toString(), "");
}
