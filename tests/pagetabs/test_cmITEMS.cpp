// The tab collection's rules: order, keys, positions, the active tab and the events it raises.
#include "QtPrinters.h"
#include "pagetabs/cmTABS.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A strip that is linked to nothing owns the collection; its events are logged.
struct Collection {
    // The strip must be declared before items, because items is bound to the collection that
    // strip.TABS() returns and members are initialised in the order they are declared.
    cmTABS strip;
    cmITEMS &items = *strip.TABS();
    QStringList log;

    Collection()
    {
        // The handlers log the key rather than the caption, so rows that give an explicit key show
        // it, as in "Added:k". ItemChanged carries no tab, so its entry is the bare word.
        QObject::connect(&items, &cmITEMS::ItemAdded, [this](cmTAB *t) { log << "Added:" + t->Key(); });
        QObject::connect(&items, &cmITEMS::ItemDeactivate, [this](cmTAB *t) { log << "Deactivate:" + t->Key(); });
        QObject::connect(&items, &cmITEMS::ItemActivate, [this](cmTAB *t) { log << "Activate:" + t->Key(); });
        QObject::connect(&items, &cmITEMS::ItemChanged, [this] { log << "Changed"; });
    }
    void addCaptions(const QString &captions)
    {
        // Skipping empty parts makes "" add no tab at all, which the rows that start from an empty
        // collection rely on. Blanks within a part are kept and become part of the key.
        for (const QString &c : captions.split('|', Qt::SkipEmptyParts))
            items.Add(c);
    }
    QString keys() const
    {
        QStringList k;
        for (cmTAB *t : items.NewEnum())
            k << t->Key();
        return k.join('|');
    }
    // Reads each tab's own IsActive instead of asking for ActiveItem, because the two can
    // disagree. With A|B|C and C active, moving C to position 1 gives C|A|B: the active position
    // is still 3, which now names B, while the flag stays on C.
    QString flagged() const
    {
        QStringList k;
        for (cmTAB *t : items.NewEnum())
            if (t->IsActive())
                k << t->Key();
        return k.join('|');
    }
};

// One row runs one operation on a fresh collection. The last tab added is the active one, so a row
// that starts with "A|B|C" starts with C active.
struct RuleCase {
    const char *name;
    const char *captions; // added before the operation, each with no key
    std::function<void(cmITEMS &)> op;
    const char *keys;    // the store's keys in order afterwards
    const char *active;  // key of ActiveItem, "" for none
    const char *flagged; // keys whose IsActive is True
    const char *events;  // raised by the operation
};

// Removing the active tab at the end of A|B|C leaves ActiveItem on B, the new last tab, but no tab
// has its flag set and no event is raised. That is why active and flagged are separate columns.
const RuleCase ruleCases[] = {
    {"three adds without keys", "", [](cmITEMS &i) { i.Add("A"); i.Add("B"); i.Add("C"); },
     "A|B|C", "C", "C", "Added:A Added:B Added:C"},
    {"SetActive of the first tab", "A|B|C", [](cmITEMS &i) { i.Item(1)->SetActive(); },
     "A|B|C", "A", "A", "Deactivate:C Activate:A"},
    {"SetActive of the active tab", "A|B|C", [](cmITEMS &i) { i.Item(3)->SetActive(); },
     "A|B|C", "C", "C", ""},
    {"SetActiveFORCE raises nothing", "A|B|C", [](cmITEMS &i) { i.Item(2)->SetActiveFORCE(); },
     "A|B|C", "B", "B", ""},
    {"a key is found without case, blanks count", "  Page Editor  |  Source Editor  ",
     [](cmITEMS &i) { i.Item(QString("  page editor  "))->SetActive(); },
     "  Page Editor  |  Source Editor  ", "  Page Editor  ", "  Page Editor  ",
     "Deactivate:  Source Editor   Activate:  Page Editor  "},
    {"an explicit key", "A|B", [](cmITEMS &i) { i.Add("Caption", "k"); },
     "A|B|k", "k", "k", "Added:k"},
    {"a key already there adds nothing", "A|B|C", [](cmITEMS &i) { i.Add("Other", "b"); },
     "A|B|C", "C", "C", ""},
    {"remove the active tab at the end", "A|B|C", [](cmITEMS &i) { i.Remove(3); },
     "A|B", "B", "", ""},
    {"remove the active tab in the middle", "A|B|C",
     [](cmITEMS &i) { i.Item(2)->SetActiveFORCE(); i.Remove(QString("b")); },
     "A|C", "C", "", ""},
    {"remove the first tab", "A|B|C", [](cmITEMS &i) { i.Remove(1); },
     "B|C", "C", "C", ""},
    {"remove an unknown key", "A|B|C", [](cmITEMS &i) { i.Remove(QString("Z")); },
     "A|B|C", "C", "C", ""},
    {"remove a position beyond the count", "A|B|C", [](cmITEMS &i) { i.Remove(7); },
     "A|B|C", "C", "C", ""},
    {"INDEX 0 moves nothing", "A|B|C", [](cmITEMS &i) { i.Item(1)->setINDEX(0); },
     "A|B|C", "C", "C", ""},
    {"INDEX of its own moves nothing", "A|B|C", [](cmITEMS &i) { i.Item(2)->setINDEX(2); },
     "A|B|C", "C", "C", ""},
    {"a negative INDEX moves nothing", "A|B|C", [](cmITEMS &i) { i.Item(1)->setINDEX(-1); },
     "A|B|C", "C", "C", ""},
    // The active position is a number: it names whatever tab now stands there.
    {"INDEX above the count moves to the end", "A|B|C", [](cmITEMS &i) { i.Item(1)->setINDEX(9); },
     "B|C|A", "A", "C", "Changed"},
    {"INDEX moves a tab forward", "A|B|C", [](cmITEMS &i) { i.Item(3)->setINDEX(1); },
     "C|A|B", "B", "C", "Changed"},
    {"INDEX moves a tab back", "A|B|C|D", [](cmITEMS &i) { i.Item(1)->setINDEX(3); },
     "B|C|A|D", "D", "D", "Changed"},
    {"Caption with the same text", "A|B|C", [](cmITEMS &i) { i.Item(2)->setCaption("B"); },
     "A|B|C", "C", "C", "Changed"},
    {"Clear", "A|B|C", [](cmITEMS &i) { i.Clear(); }, "", "", "", ""},
    {"Add after Clear", "A|B|C", [](cmITEMS &i) { i.Clear(); i.Add("D"); }, "D", "D", "D", "Added:D"},
    {"a removed tab reaches its collection no more", "A|B|C",
     [](cmITEMS &i) {
         // The pointer is taken before Remove and used after it. This works because a removed tab
         // is deleted later by the event loop, not inside Remove. The four calls that follow must
         // leave B|C, its active tab and the log untouched.
         cmTAB *a = i.Item(1);
         i.Remove(1);
         a->SetActive();
         a->SetActiveFORCE();
         a->setINDEX(2);
         a->setCaption("Z");
     },
     "B|C", "C", "C", ""},
};

class CollectionRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CollectionRules, Rule)
{
    const RuleCase &c = GetParam();
    Collection col;
    col.addCaptions(c.captions);
    // Drops the "Added" entries from the setup, so the log holds only what the operation itself
    // raises.
    col.log.clear();
    c.op(col.items);

    EXPECT_EQ(col.keys(), c.keys);
    cmTAB *active = col.items.ActiveItem();
    // No active tab turns into a null QString, which compares equal to the "" used in the table.
    EXPECT_EQ(active ? active->Key() : QString(), c.active);
    EXPECT_EQ(col.flagged(), c.flagged);
    // Entries are joined by one blank, and keys keep their own blanks. After "Deactivate:  Source
    // Editor  " there are therefore three blanks before "Activate": two from the key and one from
    // the join.
    EXPECT_EQ(col.log.join(' '), c.events);
    // Every tab's INDEX is its position.
    const QList<cmTAB *> tabs = col.items.NewEnum();
    // Stops the test when the count and the list disagree, as the position check below would then
    // mean little.
    ASSERT_EQ(col.items.Count(), tabs.size());
    // Positions count from 1 while the list counts from 0, hence n - 1.
    for (int n = 1; n <= tabs.size(); ++n)
        EXPECT_EQ(tabs[n - 1]->INDEX(), n) << tabs[n - 1]->Key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabs, CollectionRules, ::testing::ValuesIn(ruleCases),
                         [](const ::testing::TestParamInfo<RuleCase> &info) {
                             std::string n = info.param.name;
                             // Test names may hold only letters, digits and underscores, so "INDEX
                             // 0 moves nothing" becomes "INDEX_0_moves_nothing". Row names must
                             // still differ after this replacement. The cast matters because
                             // isalnum is undefined for negative char values.
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

struct LookupCase {
    const char *captions;
    // The type held decides the lookup: the number 2 is a position, the text "2" is a key.
    QVariant index;
    const char *found; // key of the tab found, "" for none
};

TEST(CollectionLookup, ByPositionOrKey)
{
    const LookupCase cases[] = {
        {"A|B|C", 1, "A"},
        {"A|B|C", 3, "C"},
        {"A|B|C", 0, ""},
        {"A|B|C", 4, ""},
        {"A|B|C", -1, ""},
        {"A|B|C", QString("b"), "B"},
        {"A|B|C", QString("2"), ""}, // a text is a key, never a position
        {"A|B|C", QString(""), ""},
        {"  Page Editor  ", QString("  PAGE EDITOR  "), "  Page Editor  "},
        {"  Page Editor  ", QString("Page Editor"), ""},
        {"", 1, ""},
        {"", QString("A"), ""},
    };
    for (const LookupCase &c : cases) {
        Collection col;
        col.addCaptions(c.captions);
        SCOPED_TRACE(QString("%1 [%2]").arg(c.captions, c.index.toString()).toStdString());
        cmTAB *t = col.items.Item(c.index);
        EXPECT_EQ(t ? t->Key() : QString(), c.found);
        // Exists has to agree with Item for the same argument, including positions out of range
        // and the empty key.
        EXPECT_EQ(col.items.Exists(c.index), QString(c.found) != "");
    }
}

TEST(CollectionAdd, EmptyKeyVariableReceivesTheCaption)
{
    Collection col;
    QString key;
    // Add takes the key by reference. An empty variable is filled with the caption, blanks
    // included, while one that already has text is used as the key and left unchanged, as "mine"
    // shows below.
    col.items.Add("  Page Editor  ", key);
    EXPECT_EQ(key, "  Page Editor  ");
    QString own = "mine";
    col.items.Add("Other", own, 4);
    EXPECT_EQ(own, "mine");
    EXPECT_EQ(col.items.Item(2)->Key(), "mine");
    EXPECT_EQ(col.items.Item(2)->ImageIndex(), 4);
    // A tab added without an image has the index -1, so 0 stays free to be a real image.
    EXPECT_EQ(col.items.Item(1)->ImageIndex(), -1);
}

TEST(CollectionRender, EveryTabOnceTheActiveLast)
{
    Collection col;
    col.addCaptions("A|B|C|D");
    // B is made active in the middle of the row, so the expected order A C D B differs from the
    // plain order. Rendering the active tab last lets it be painted over its neighbours.
    col.items.Item(2)->SetActiveFORCE();
    QStringList drawn;
    QObject::connect(&col.items, &cmITEMS::RenderItem, [&](cmTAB *t) { drawn << t->Key(); });
    col.items.Render();
    EXPECT_EQ(drawn.join(' '), "A C D B");

    drawn.clear();
    col.items.Clear();
    col.items.Render();
    EXPECT_TRUE(drawn.isEmpty());
    EXPECT_EQ(col.items.ActiveItem(), nullptr);
}

TEST(CollectionRemove, RemovedTabIsDeletedOnceTheEventLoopTurns)
{
    Collection col;
    col.addCaptions("A|B");
    // QPointer turns null when its object is destroyed, so it tells a tab that is only detached
    // from one that is gone.
    QPointer<cmTAB> a = col.items.Item(1);
    col.items.Remove(1);
    ASSERT_FALSE(a.isNull()); // a handler that holds it may still read it
    EXPECT_EQ(a->ParentItems(), nullptr);
    // Naming DeferredDelete delivers the pending deletion here, without a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
}

TEST(CollectionHitTest, ActivatesTheTabHitOnly)
{
    // The strip lays the tabs out: 2 <= y <= 19, side by side from x = 8.
    Collection col;
    col.addCaptions("A|B|C");
    const QRect b = col.items.Item(2)->GetRect();
    col.log.clear();
    // HitTest does two things: it returns the position hit, or 0 for none, and it activates that
    // tab with the usual pair of events. C was active as the last tab added.
    EXPECT_EQ(col.items.HitTest(b.left(), b.top()), 2);
    EXPECT_EQ(col.log.join(' '), "Deactivate:C Activate:B");
    col.log.clear();
    // QRect's right() and bottom() are the last column and row inside it, so this point still
    // hits, and bottom() + 1 is the first row that misses.
    EXPECT_EQ(col.items.HitTest(b.right(), b.bottom()), 2); // the active tab: nothing raised
    EXPECT_EQ(col.items.HitTest(b.left(), b.bottom() + 1), 0);
    EXPECT_EQ(col.items.HitTest(2, 10), 0);
    EXPECT_TRUE(col.log.isEmpty());
}

} // namespace
