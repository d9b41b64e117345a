// The program over a hand-edited settings file with damaged and extreme values: the main window
// opens inside the screen, every dialog with a stored list opens with a bounded amount of work,
// and only the bad values fall back to their defaults; the rest of the file is kept.
#include "../pageedit/PageEditFixture.h"

#include "documents/frmOPENWD.h"
#include "inserts/frmCCOLRINS.h"
#include "inserts/frmTIMEINST.h"
#include "pageedit/frmFINDREPL.h"
#include "picinsert/RecentPictures.h"
#include "picinsert/frmPICINSRT.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Twips.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modASSSET.h"
#include "stylesheets/frmCSSMGR.h"

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// The real store, with its look-ups counted. Past a cap it throws, so an opening that reads
// without bound ends the test with a failure instead of hanging it.
class CountingRegistry : public clsREGISTRY
{
public:
    long lookups = 0;
    static constexpr long cap = 20000;
    QString StringLoad(const QString &Key, const QString &SubKey, const QString &Item, const QString &Default) override
    {
        if (++lookups > cap)
            throw std::runtime_error("settings read without bound");
        return clsREGISTRY::StringLoad(Key, SubKey, Item, Default);
    }
};

CountingRegistry &counting()
{
    static CountingRegistry r;
    return r;
}

// Every opening reads its placement, fonts and options beside its lists. A list reads one
// value an item, and a history box that empties as it fills (a stored count past its items)
// asks the system version once an item as well; Find and Replace has two histories.
constexpr long kLookupBound = 2 * 2 * clsOBJECTS::ListLimit + 400;

const QString kAssoc = QStringLiteral("ZAVSoftware\\Details\\PLRAssoc");

QString tw(int px) { return QString::number(platform::pixelsToTwips(px)); }

enum Aspect { Place, Find, Css, Colours, Open, Pictures, Time, Palette, Assoc };

struct Row {
    const char *name;
    std::function<void(QJsonObject &keys)> damage;
    QSet<Aspect> damaged;
    bool huge = false;      // the whole file is larger than any real one
    bool pastCount = false; // the lists' counts run past their stored items
};

// A key of the settings root, read and written back through a patch.
void patch(QJsonObject &keys, const QString &sub, const QString &value, const QJsonValue &data)
{
    const QString k = modTEXTLIB::strREGROOT + sub;
    QJsonObject o = keys.value(k).toObject();
    o.insert(value, data);
    keys.insert(k, o);
}

// The main window's stored place and size.
void place(QJsonObject &keys, const QString &width, const QString &height, const QString &left, const QString &top)
{
    patch(keys, "mdiPRGMAIN\\Window", "Width", width);
    patch(keys, "mdiPRGMAIN\\Window", "Height", height);
    patch(keys, "mdiPRGMAIN\\Window", "Left", left);
    patch(keys, "mdiPRGMAIN\\Window", "Top", top);
}

QJsonObject baseline()
{
    QJsonObject keys;
    const auto put = [&](const QString &sub, const QString &value, const QString &data) { patch(keys, sub, value, data); };
    put("mdiPRGMAIN\\Window", "Window State", "0");
    place(keys, tw(500), tw(360), tw(40), tw(30));
    put("frmPREFRNCE\\Details", "Palette Size", "4");
    put("frmFINDREPL\\Items Total", "cboFINDWHATList Total", "2");
    put("frmFINDREPL\\Details", "cboFINDWHAT1", "alpha");
    put("frmFINDREPL\\Details", "cboFINDWHAT2", "beta");
    put("frmCSSMGR\\Items Total", "List Total", "1");
    put("frmCSSMGR\\Details", "1", "/tmp/site/a.css");
    put("frmCCOLRINS\\Items Total", "List Total", "1");
    put("frmCCOLRINS\\Details", "1", "#123456");
    put("frmOPENWD\\Items Total", "List Total", "1");
    put("frmOPENWD\\Details", "1", "http://example.org/");
    put("frmPICINSRT\\Items Total", "cboRECENTAList Total", "1");
    put("frmPICINSRT\\Details", "cboRECENTA1", "/tmp/site/p.png");
    put("frmTIMEINST\\Details", "Time Format", "True");
    put("frmTIMEINST\\Details", "Format", "1");
    keys.insert(kAssoc, QJsonObject{{"Stored", QJsonObject{{"dword", 1}}}});
    return keys;
}

QByteArray fileOf(const QJsonObject &keys)
{
    return QJsonDocument(QJsonObject{{"format", "pelorin-registry 1"}, {"keys", keys}}).toJson();
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

QStringList items(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; c && i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

QStringList items(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; l && i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

class DamagedSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counting store stands in before the services are made; they keep it.
        if (!svc::clsREGISTRY)
            svc::clsREGISTRY = &counting();
        ASSERT_EQ(svc::clsREGISTRY, &counting());
        PageEditServices::get();
        blnPRGBUSY = false;
    }
    void TearDown() override { closeAll(); }

    static void closeDialogs()
    {
        FormUnload<frmFINDREPL>();
        FormUnload<frmCSSMGR>();
        FormUnload<frmCCOLRINS>();
        FormUnload<frmOPENWD>();
        FormUnload<frmPICINSRT>();
        FormUnload<frmTIMEINST>();
    }
    static void closeAll()
    {
        closeDialogs();
        if (FormLoaded<mdiPRGMAIN>())
            FormUnload<mdiPRGMAIN>();
        QApplication::processEvents();
    }

    // Runs one opening with its look-ups counted; false when it read without bound.
    bool counted(const char *what, const std::function<void()> &open, long *lookups)
    {
        counting().lookups = 0;
        try {
            open();
        } catch (const std::exception &e) {
            ADD_FAILURE() << what << ": " << e.what();
            *lookups = counting().lookups;
            return false;
        }
        *lookups = counting().lookups;
        return true;
    }
};

} // namespace

TEST_F(DamagedSettings, TheProgramOpensOverDamagedAndExtremeValuesAndKeepsTheGoodOnes)
{
    const QString file = platform::Registry::instance().hkcuFile();
    const QString total = QStringLiteral("2000000000");
    const Row rows[] = {
        {"nothing damaged", [](QJsonObject &) {}, {}},
        {"huge place and size",
         [](QJsonObject &k) { place(k, "99999999999", "1e300", "2147483000", "2147483000"); },
         {Place}},
        {"nan and inf",
         [](QJsonObject &k) {
             place(k, "nan", "inf", "-inf", "NaN");
             patch(k, "frmTIMEINST\\Details", "Format", "inf");
         },
         {Place, Time}},
        {"negative",
         [](QJsonObject &k) {
             place(k, "-5", "-9000", "-300", "-1e300");
             patch(k, "frmCSSMGR\\Items Total", "List Total", "-2000000000");
         },
         {Place, Css}},
        {"wrong types",
         [](QJsonObject &k) {
             patch(k, "frmPREFRNCE\\Details", "Palette Size", 4);
             patch(k, "mdiPRGMAIN\\Window", "Window State", QJsonArray{1});
             k.insert(modTEXTLIB::strREGROOT + "frmJUNK\\Details", QJsonArray{1, 2});
             k.insert(modTEXTLIB::strREGROOT + "frmJUNK2\\Details", 7);
         },
         {Palette}},
        {"out-of-range state and dwords",
         [](QJsonObject &k) {
             patch(k, "mdiPRGMAIN\\Window", "Window State", "1e300");
             k.insert(kAssoc, QJsonObject{{"Stored", QJsonObject{{"dword", -5}}}, {"hwnd", QJsonObject{{"dword", 1e300}}}});
         },
         {Assoc}},
        {"list counts of two thousand million",
         [&](QJsonObject &k) {
             patch(k, "frmFINDREPL\\Items Total", "cboFINDWHATList Total", total);
             patch(k, "frmFINDREPL\\Items Total", "cboREPLACEWITHList Total", total);
             patch(k, "frmCSSMGR\\Items Total", "List Total", total);
             patch(k, "frmCCOLRINS\\Items Total", "List Total", total);
             patch(k, "frmOPENWD\\Items Total", "List Total", total);
             patch(k, "frmPICINSRT\\Items Total", "cboRECENTAList Total", total);
             patch(k, "frmTIMEINST\\Details", "Format", "1e12");
         },
         {Find, Css, Colours, Open, Pictures, Time}, false, true},
        {"a 50 MB file", [](QJsonObject &) {}, {Place, Find, Css, Colours, Open, Pictures, Time, Palette, Assoc}, true},
    };

    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        closeAll();
        QJsonObject keys = baseline();
        row.damage(keys);
        QByteArray bytes = fileOf(keys);
        if (row.huge) {
            // The good values, and then a key of filler past any real size.
            const auto padded = [&](int filler) {
                QByteArray b = QJsonDocument(QJsonObject{{"format", "pelorin-registry 1"}, {"keys", keys}})
                                   .toJson(QJsonDocument::Compact);
                b.insert(b.size() - 2, R"(,"SOFTWARE\\Filler":{"F":")" + QByteArray(filler, 'x') + R"("})");
                return b;
            };
            ASSERT_TRUE(QJsonDocument::fromJson(padded(10)).isObject()) << "well formed, only huge";
            bytes = padded(50 * 1024 * 1024);
        }
        ASSERT_TRUE(replaceFile(file, bytes));
        const QString keptBefore = platform::Registry::instance().keptAsideFile();

        // The main window, as the start-up makes it.
        long lookups = 0;
        mdiPRGMAIN *main = nullptr;
        ASSERT_TRUE(counted("main window", [&] { main = Form<mdiPRGMAIN>(); }, &lookups));
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        QApplication::processEvents(); // the frame goes where it was meant once it is known
        const QRect area = main->screen()->availableGeometry();
        EXPECT_FALSE(main->isMaximized());
        EXPECT_TRUE(area.contains(main->frameGeometry()))
            << main->frameGeometry().x() << "," << main->frameGeometry().y() << " " << main->frameGeometry().width()
            << "x" << main->frameGeometry().height();
        if (!row.damaged.contains(Place)) {
            EXPECT_EQ(main->size(), QSize(500, 360));
            EXPECT_EQ(main->frameGeometry().topLeft(), QPoint(40, 30));
        }
        if (row.huge) {
            EXPECT_NE(platform::Registry::instance().keptAsideFile(), keptBefore) << "the huge file is kept aside";
            EXPECT_LT(QFileInfo(file).size(), 1024 * 1024);
        }

        auto *page = new FakePage;
        page->setWindowTitle("/tmp/site/page.html");
        main->DocumentWindowAdd(page);
        QApplication::processEvents();

        // Every dialog with a stored list, opened as its menu item opens it. Open from the web
        // is modal in the program; here its opening steps run and it is shown.
        const auto menu = [main](const char *slot) { return [main, slot] { QMetaObject::invokeMethod(main, slot); }; };
        struct Dialog {
            const char *name;
            std::function<void()> open;
            std::function<QWidget *()> loaded;
            std::function<QStringList()> list;
            int limit;
            Aspect aspect;
            QStringList stored;
        } dialogs[] = {
            {"find", menu("mnuEDITFIND_Click"), [] { return FormIfLoaded<frmFINDREPL>(); },
             [] { return items(FormIfLoaded<frmFINDREPL>()->cboFINDWHAT); }, int(clsOBJECTS::ListLimit), Find,
             {"alpha", "beta"}},
            {"css manager", menu("mnuFORMATCSSMANAGE_Click"), [] { return FormIfLoaded<frmCSSMGR>(); },
             [] { return items(FormIfLoaded<frmCSSMGR>()->lstCSSFILES); }, int(clsOBJECTS::ListLimit), Css,
             {"/tmp/site/a.css"}},
            {"colours", menu("mnuINSERTHTMLCOLORCODE_Click"), [] { return FormIfLoaded<frmCCOLRINS>(); },
             [] { return items(FormIfLoaded<frmCCOLRINS>()->lstWEBCOLORS); }, int(clsOBJECTS::ListLimit), Colours,
             {"#123456"}},
            {"open", [] { Form<frmOPENWD>()->Form_Load(); Form<frmOPENWD>()->show(); },
             [] { return FormIfLoaded<frmOPENWD>(); }, [] { return items(FormIfLoaded<frmOPENWD>()->lstRECENT); },
             int(clsOBJECTS::ListLimit), Open, {"http://example.org/"}},
            {"picture", menu("mnuINSERTPICTURE_Click"), [] { return FormIfLoaded<frmPICINSRT>(); },
             [] { return items(FormIfLoaded<frmPICINSRT>()->cboRECENTA); }, RecentPictures::Limit, Pictures,
             {"/tmp/site/p.png"}},
        };
        for (const Dialog &d : dialogs) {
            ASSERT_TRUE(counted(d.name, d.open, &lookups));
            EXPECT_LE(lookups, kLookupBound) << d.name;
            QWidget *w = d.loaded();
            ASSERT_NE(w, nullptr) << d.name;
            EXPECT_TRUE(w->isVisible()) << d.name;
            const QStringList list = d.list();
            EXPECT_LE(list.size(), d.limit) << d.name;
            if (!row.damaged.contains(d.aspect)) {
                EXPECT_EQ(list, d.stored) << d.name;
            } else if (row.pastCount) {
                // A count past the stored items: those items are still there.
                for (const QString &item : d.stored)
                    EXPECT_TRUE(list.contains(item)) << d.name << ": " << item.toStdString();
            }
        }
        closeDialogs();

        // Time, with its stored row.
        ASSERT_TRUE(counted("time", menu("mnuINSERTTIME_Click"), &lookups));
        EXPECT_LE(lookups, kLookupBound) << "time";
        frmTIMEINST *time = FormIfLoaded<frmTIMEINST>();
        ASSERT_NE(time, nullptr);
        EXPECT_TRUE(time->isVisible());
        EXPECT_EQ(time->lstTIMEFORMATS->currentRow(), row.damaged.contains(Time) ? 0 : 1);
        FormUnload<frmTIMEINST>();

        // Values no window shows here.
        const QString palette = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + "frmPREFRNCE\\Details",
                                                             "Palette Size", "<default>");
        EXPECT_EQ(palette, row.damaged.contains(Palette) ? "<default>" : "4");
        EXPECT_EQ(modASSREG::RegistryDwordRead(platform::Registry::HKEY_CURRENT_USER, kAssoc, "Stored"),
                  row.damaged.contains(Assoc) ? 0u : 1u);

        // Closed, the main window stores a place inside the area again.
        EXPECT_TRUE(main->close());
        QApplication::processEvents();
        ASSERT_FALSE(FormLoaded<mdiPRGMAIN>());
        const QString win = modTEXTLIB::strREGROOT + "mdiPRGMAIN\\Window";
        double left = 0, top = 0, width = 0, height = 0;
        ASSERT_TRUE(clsREGISTRY::NumberParse(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, win, "Left", ""), &left));
        ASSERT_TRUE(clsREGISTRY::NumberParse(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, win, "Top", ""), &top));
        ASSERT_TRUE(clsREGISTRY::NumberParse(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, win, "Width", ""), &width));
        ASSERT_TRUE(clsREGISTRY::NumberParse(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, win, "Height", ""), &height));
        EXPECT_GE(left, platform::pixelsToTwips(area.left()));
        EXPECT_GE(top, platform::pixelsToTwips(area.top()));
        EXPECT_LE(left + width, platform::pixelsToTwips(area.right() + 1));
        EXPECT_LE(top + height, platform::pixelsToTwips(area.bottom() + 1));
    }
    if (!platform::Registry::instance().keptAsideFile().isEmpty())
        QFile::remove(platform::Registry::instance().keptAsideFile());
}
