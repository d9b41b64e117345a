/*
 * Exercises the combo box, list box, button and toolbar routines of clsOBJECTS on widgets of a
 * window that is not shown. Histories are changed in memory, saved under a form name through the
 * program-wide registry object and loaded into fresh widgets. For the test of oversized counts
 * that object is replaced for a while by a store that makes up its answers. The system version is
 * a plain field of the object under test, so the sizing of drop-down lists can be checked for
 * several systems on one machine.
 */
#include "picinsert/RecentPictures.h"
#include "platform/registry/Registry.h"
#include "startup/Services.h"
#include "stylesheets/StyleSheetList.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// The same routines on a system of a chosen version.
struct VersionedObjects : clsOBJECTS {
    QString version = "6.3";
    QString SystemVersion() override { return version; }
};

QStringList items(const QComboBox &c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

struct Objects : ::testing::Test {
    VersionedObjects obj;
    QWidget window;
    // Declared after the window, so it is destroyed first and leaves its parent; in the other
    // order the window would try to delete a child that was not allocated with new.
    QComboBox combo{&window};
    // The text library is loaded first because stored() builds its paths from it. The registry
    // object is created once and stays for later tests. The combo needs its name, as saved values
    // begin with it.
    void SetUp() override
    {
        modTEXTLIB::TextLibraryLoad();
        if (!svc::clsREGISTRY)
            svc::clsREGISTRY = new clsREGISTRY;
        combo.setEditable(true);
        combo.setObjectName("cboHISTORY");
    }
    QString stored(const QString &sub, const QString &name)
    {
        // The default text lets a test tell a missing value from an empty one.
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + sub, name, "<none>");
    }
};
} // namespace

TEST_F(Objects, HistoryKeepsOneCopyMostRecentFirst)
{
    combo.addItems({"a", "b", "c", "d"});
    obj.ComboBoxAddUnique(&combo, "c");
    EXPECT_EQ(items(combo), QStringList({"c", "a", "b", "d"}));
    EXPECT_EQ(combo.currentText(), "c");
    // The window is not shown, so isVisible would be false in any case; isHidden tells whether the
    // combo itself was hidden.
    EXPECT_FALSE(combo.isHidden());
    obj.ComboBoxAddUnique(&combo, "new");
    EXPECT_EQ(items(combo), QStringList({"new", "c", "a", "b", "d"}));
    // An empty text is stored as an item like any other here, whereas the NOINDEX routine ignores
    // it.
    obj.ComboBoxAddUnique(&combo, "");
    EXPECT_EQ(items(combo).first(), "");
    EXPECT_EQ(combo.count(), 6);
}

// A known text changes neither the order nor what the user has typed; only a new text goes to the
// top and becomes the current one.
TEST_F(Objects, NoIndexAddLeavesAKnownTextWhereItIs)
{
    combo.addItems({"a", "b", "c"});
    combo.setEditText("typed");
    obj.ComboBoxAddUniqueNOINDEX(&combo, "b");
    EXPECT_EQ(items(combo), QStringList({"a", "b", "c"}));
    EXPECT_EQ(combo.currentText(), "typed");
    EXPECT_FALSE(combo.isHidden());
    obj.ComboBoxAddUniqueNOINDEX(&combo, "");
    EXPECT_EQ(items(combo), QStringList({"a", "b", "c"}));
    obj.ComboBoxAddUniqueNOINDEX(&combo, "z");
    EXPECT_EQ(items(combo), QStringList({"z", "a", "b", "c"}));
    EXPECT_EQ(combo.currentText(), "z");
}

TEST_F(Objects, ComboHistoryIsSavedUnderItsNameAndLoadsInOrder)
{
    // Five items are saved and then three under the same name. The total drops to 3 while values 4
    // and 5 stay behind, so a load has to go by the total and not by the values it can find.
    combo.addItems({"1", "2", "3", "4", "5"});
    obj.ComboSave(&combo, "frmTESTHIST");
    combo.clear();
    combo.addItems({"top", "middle", "bottom"});
    obj.ComboSave(&combo, "frmTESTHIST");
    EXPECT_EQ(stored("frmTESTHIST\\Items Total", "cboHISTORYList Total"), "3");
    EXPECT_EQ(stored("frmTESTHIST\\Details", "cboHISTORY1"), "top");
    EXPECT_EQ(stored("frmTESTHIST\\Details", "cboHISTORY3"), "bottom");
    EXPECT_EQ(stored("frmTESTHIST\\Details", "cboHISTORY4"), "4") << "a save deletes nothing";
    EXPECT_EQ(stored("frmTESTHIST\\Details", "cboHISTORY5"), "5");

    QComboBox again(&window);
    again.setEditable(true);
    again.setObjectName("cboHISTORY");
    again.addItem("stale");
    obj.ComboLoad(&again, "frmTESTHIST");
    EXPECT_EQ(items(again), QStringList({"top", "middle", "bottom"}));
    EXPECT_EQ(again.currentText(), "top");
    EXPECT_EQ(again.maxVisibleItems(), 12) << "the first addition sizes the list for 12";
}

TEST_F(Objects, ListBoxIsSavedWithoutAControlName)
{
    // The value names are just the item numbers, without the widget's name, so one form name holds
    // one list box.
    QListWidget list(&window);
    list.addItems({"x", "y"});
    obj.ListSave(&list, "frmTESTLIST");
    EXPECT_EQ(stored("frmTESTLIST\\Items Total", "List Total"), "2");
    EXPECT_EQ(stored("frmTESTLIST\\Details", "1"), "x");
    EXPECT_EQ(stored("frmTESTLIST\\Details", "2"), "y");

    // a count of 2 with only value "1" loads two items, the second empty
    platform::Registry::instance().deleteValue(platform::Registry::HKEY_CURRENT_USER,
                                               modTEXTLIB::strREGROOT + "frmTESTLIST\\Details", "2");
    QListWidget loaded(&window);
    obj.ListLoad(&loaded, "frmTESTLIST");
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.item(0)->text(), "x");
    EXPECT_EQ(loaded.item(1)->text(), "");
    EXPECT_FALSE(loaded.isHidden());

    QListWidget none(&window);
    obj.ListLoad(&none, "frmNEVERSAVED");
    EXPECT_EQ(none.count(), 0);
}

namespace {
// A store that answers every saved list with the count it is given and a distinct text for
// each item, and counts the look-ups. Past a cap it throws, so a load that would go on for
// the stored count ends the test instead of hanging it.
struct ListStore : clsREGISTRY {
    QString count;
    long lookups = 0;
    static constexpr long cap = 5000;
    QString StringLoad(const QString &, const QString &SubKey, const QString &Item, const QString &Default) override
    {
        // The look-up is counted before the test, so the first 5000 are answered and the next one
        // throws.
        if (++lookups > cap)
            throw std::runtime_error("a list load without bound");
        // The end of the sub key decides the answer. An item's text repeats the value name asked
        // for, so a list box gets "entry 1" and a combo box named cboBIG gets "entry cboBIG1".
        if (SubKey.endsWith(modTEXTLIB::strREGITEMSTOTAL))
            return count;
        return SubKey.endsWith(modTEXTLIB::strREGDETAILS) ? "entry " + Item : Default;
    }
    bool StringSave(const QString &, const QString &, const QString &, const QString &) override { return true; }
};

// A service object of the test's in the program-wide reference while it lives.
template <class T> struct ServiceSwap {
    // A reference to the program's own pointer, so assigning to it redirects all users of the
    // service. The destructor puts the old pointer back even when a test returns early or throws.
    // The object swapped in has to be declared before the swap, so that it outlives it.
    T *&ref;
    T *saved;
    ServiceSwap(T *&r, T *mine) : ref(r), saved(r) { ref = mine; }
    ~ServiceSwap() { ref = saved; }
};
} // namespace

// However large the stored count, a load reads no more items than the list holds: its own
// limit, or the common one; each item is one look-up.
TEST_F(Objects, AStoredCountLoadsNoMoreItemsThanTheListHolds)
{
    ListStore store;
    ServiceSwap<clsREGISTRY> useStore(svc::clsREGISTRY, &store);
    // The two loads at the end of the test are handed neither a store nor an object, so both
    // service pointers are replaced.
    ServiceSwap<clsOBJECTS> useObjects(svc::clsOBJECTS, &obj);
    const long common = clsOBJECTS::ListLimit;
    struct Row {
        QString count;
        long limit; // 0: the common limit
        int items;
    } rows[] = {
        {"2000000000", 0, int(common)},
        {"2000000000", 20, 20},
        {"9223372036854775807", 0, int(common)},
        {"1001", 0, int(common)},
        {"1000", 0, int(common)},
        {" 3 ", 0, 3},
        {"3", 20, 3},
        {"-5", 0, 0},
        {"-2000000000", 0, 0},
        {"99999999999999999999999", 0, 0}, // no whole number the store can hold
        {"1e12", 0, 0},
        {"nan", 0, 0},
        {"", 0, 0},
    };
    // Each row is loaded into a list box and a combo box, with the look-ups counted afresh. With a
    // count of 2000000000 and a limit of 20, 20 items may cost at most 21 look-ups. Text that is
    // no whole number, or a negative one, loads nothing, while spaces around a number do no harm.
    for (const Row &r : rows) {
        const std::string label = r.count.toStdString() + " / " + std::to_string(r.limit);
        store.count = r.count;
        const long limit = r.limit ? r.limit : common;

        store.lookups = 0;
        QListWidget list(&window);
        // Catching inside the loop turns a runaway load into a failure of its own row, and the
        // rows after it still run.
        try {
            obj.ListLoad(&list, "frmBIG", limit);
        } catch (const std::exception &e) {
            ADD_FAILURE() << label << ": " << e.what();
        }
        EXPECT_EQ(list.count(), r.items) << label;
        EXPECT_LE(store.lookups, r.items + 1) << label << ": one look-up for the count, one an item";
        if (r.items > 0)
            EXPECT_EQ(list.item(0)->text(), "entry 1") << label;

        store.lookups = 0;
        QComboBox box(&window);
        box.setObjectName("cboBIG");
        try {
            obj.ComboLoad(&box, "frmBIG", limit);
        } catch (const std::exception &e) {
            ADD_FAILURE() << label << ": " << e.what();
        }
        EXPECT_EQ(box.count(), r.items) << label;
        EXPECT_LE(store.lookups, r.items + 1) << label;
        if (r.items > 0)
            EXPECT_EQ(box.itemText(0), "entry cboBIG1") << label << ": the top items are the ones kept";
    }

    // The callers' own lists: the recent pictures keep their 20, the style sheets the common limit.
    store.count = "2000000000";
    store.lookups = 0;
    QComboBox pictures(&window);
    try {
        RecentPictures::Load(&pictures);
    } catch (const std::exception &e) {
        ADD_FAILURE() << "recent pictures: " << e.what();
    }
    EXPECT_EQ(pictures.count(), RecentPictures::Limit);
    EXPECT_LE(store.lookups, RecentPictures::Limit + 1);
    store.lookups = 0;
    QStringList sheets;
    try {
        sheets = StyleSheetList::Entries();
    } catch (const std::exception &e) {
        ADD_FAILURE() << "style sheets: " << e.what();
    }
    EXPECT_EQ(sheets.size(), common);
    EXPECT_LE(store.lookups, common + 1);
}

TEST_F(Objects, FontSizeListsFillOnce)
{
    obj.ComboFontSetupTXT(&combo);
    ASSERT_EQ(combo.count(), 28);
    EXPECT_EQ(combo.itemText(0), "6");
    EXPECT_EQ(combo.itemText(27), "120");
    EXPECT_EQ(combo.currentText(), "10");
    combo.setEditText("14");
    obj.ComboFontSetupTXT(&combo);
    EXPECT_EQ(combo.currentText(), "14") << "a full list is left alone";
    QComboBox web(&window);
    obj.ComboFontSetupWeb(&web);
    EXPECT_EQ(items(web), QStringList({"1 (8 pt)", "2 (10 pt)", "3 (12 pt)", "4 (14 pt)", "5 (18 pt)",
                                       "6 (24 pt)", "7 (36 pt)"}));
    QComboBox draw(&window);
    obj.ComboFontSetupDTEXTWeb(&draw);
    EXPECT_EQ(draw.count(), 28);
}

// There are three cases: below version 5 nothing happens, an empty version makes the selection but
// leaves the size, and from 5.1 on both are done. An index of -1 keeps the current selection, so
// row 2 survives the call that sets the size to 10.
TEST_F(Objects, DropDownSizingFollowsTheSystemVersion)
{
    combo.setMaxVisibleItems(3);
    obj.version = "4.0";
    obj.ComboDropDownSize(&combo, 20);
    EXPECT_EQ(combo.maxVisibleItems(), 3);
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(0);
    obj.ComboDropDownSizeCheck(&combo, 20, 2);
    EXPECT_EQ(combo.currentIndex(), 0) << "below 5 not even the selection is made";

    obj.version = "";
    obj.ComboDropDownSizeCheck(&combo, 20, 2);
    EXPECT_EQ(combo.currentIndex(), 2) << "an unreadable version selects";
    EXPECT_EQ(combo.maxVisibleItems(), 3) << "and sizes nothing";

    obj.version = "5.1";
    obj.ComboDropDownSizeCheck(&combo, 10, -1);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.maxVisibleItems(), 10);

    // With no items the size becomes 0 instead of the 20 asked for, and index 0 cannot be
    // selected.
    QComboBox empty(&window);
    obj.ComboDropDownSizeCheck(&empty, 20, 0);
    EXPECT_EQ(empty.maxVisibleItems(), 0);
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST_F(Objects, ButtonLinesUpWithItsTextBoxAndToolbarGoesFlat)
{
    QLineEdit box(&window);
    QPushButton dots("...", &window);
    box.setGeometry(10, 40, 200, 27);
    dots.setGeometry(215, 35, 30, 20);
    // The button takes its top and height from the text box, 35 to 40 and 20 to 27, and keeps its
    // own left edge and width.
    obj.ButtonReposition(&dots, &box);
    EXPECT_EQ(dots.geometry(), QRect(215, 40, 30, 27));

    QToolBar bar(&window);
    bar.addAction("one");
    bar.addAction("two");
    // Turned off first, so that the second call is seen to make a change whatever state the
    // buttons started in.
    obj.ToolbarFlat(&bar, false);
    for (QToolButton *b : bar.findChildren<QToolButton *>())
        EXPECT_FALSE(b->autoRaise());
    obj.ToolbarFlat(&bar, true);
    for (QToolButton *b : bar.findChildren<QToolButton *>())
        EXPECT_TRUE(b->autoRaise());
}
