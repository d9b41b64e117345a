#include "platform/registry/Registry.h"
#include "common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using platform::RegType;
using platform::RegValue;
using platform::Registry;

namespace {
constexpr int32_t HKCU = Registry::HKEY_CURRENT_USER;
constexpr int32_t HKLM = Registry::HKEY_LOCAL_MACHINE;

QString regFile(const char *name) { return testenv::freshDir(name) + "/HKEY_CURRENT_USER.json"; }
} // namespace

TEST(Registry, ValuesRoundTripThroughTheFileAndNamesIgnoreCase)
{
    const QString file = regFile("roundtrip");
    {
        Registry r(file);
        ASSERT_TRUE(r.setValue(HKCU, "SOFTWARE\\Maker\\App\\mdiPRGMAIN\\Window", "Left", RegValue::sz("1200")));
        ASSERT_TRUE(r.setValue(HKCU, "SOFTWARE\\Maker\\App\\mdiPRGMAIN\\Window", "Empty", RegValue::sz("")));
        ASSERT_TRUE(r.setValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Count", RegValue::fromDword(7)));
        ASSERT_TRUE(r.setValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Path", RegValue::expandSz("%HOME%/x")));
        ASSERT_TRUE(r.setValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Long", RegValue::sz(QString(5000, 'q'))));
        ASSERT_TRUE(r.setValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Unicode", RegValue::sz("Grüße, Привет")));
    }
    Registry r(file); // a fresh reader sees only what is in the file
    RegValue v;
    ASSERT_TRUE(r.queryValue(HKCU, "software\\MAKER\\app\\MDIPRGMAIN\\window", "LEFT", &v));
    EXPECT_EQ(v, RegValue::sz("1200"));
    ASSERT_TRUE(r.queryValue(HKCU, "SOFTWARE\\Maker\\App\\mdiPRGMAIN\\Window", "empty", &v));
    EXPECT_EQ(v, RegValue::sz(""));
    ASSERT_TRUE(r.queryValue(HKCU, "SOFTWARE\\Maker\\App\\X", "count", &v));
    EXPECT_EQ(v, RegValue::fromDword(7));
    ASSERT_TRUE(r.queryValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Path", &v));
    EXPECT_EQ(v.type, RegType::ExpandSz);
    EXPECT_EQ(v.text, "%HOME%/x");
    ASSERT_TRUE(r.queryValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Long", &v));
    EXPECT_EQ(v.text.size(), 5000);
    ASSERT_TRUE(r.queryValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Unicode", &v));
    EXPECT_EQ(v.text, QString("Grüße, Привет"));
    EXPECT_FALSE(r.queryValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Missing", &v));
    EXPECT_FALSE(r.queryValue(HKCU, "SOFTWARE\\Nothing", "Left", &v));

    // The spelling first given is kept when a value is rewritten under another case.
    ASSERT_TRUE(r.setValue(HKCU, "software\\maker\\app\\x", "COUNT", RegValue::sz("8")));
    EXPECT_EQ(r.valueNames(HKCU, "SOFTWARE\\Maker\\App\\X"), (QStringList{"Count", "Long", "Path", "Unicode"}));
    EXPECT_TRUE(r.deleteValue(HKCU, "SOFTWARE\\Maker\\App\\X", "path"));
    EXPECT_FALSE(r.queryValue(HKCU, "SOFTWARE\\Maker\\App\\X", "Path", &v));
}

TEST(Registry, LocalMachineIsReadOnlyAndNamesTheUser)
{
    Registry r(regFile("hklm"));
    RegValue v;
    ASSERT_TRUE(r.queryValue(HKLM, "SOFTWARE\\MICROSOFT\\WINDOWS NT\\CURRENTVERSION", "RegisteredOwner", &v));
    EXPECT_EQ(v.text, Registry::registeredOwner());
    EXPECT_FALSE(v.text.isEmpty());
    ASSERT_TRUE(r.queryValue(HKLM, "software\\microsoft\\windows nt\\currentversion", "CurrentVersion", &v));
    EXPECT_GT(v.text.toDouble(), 4.99);
    EXPECT_FALSE(r.setValue(HKLM, "SOFTWARE\\X", "A", RegValue::sz("1")));
    EXPECT_FALSE(QFile::exists(r.hkcuFile()));
}

TEST(Registry, DamagedFileGivesDefaultsAndIsKeptAside)
{
    const QString file = regFile("damaged");
    for (const QByteArray &junk : {QByteArray("{not json"), QByteArray("[1,2,3]"), QByteArray("\x00\x01garbage", 9),
                                   QByteArray(R"({"format":"pelorin-registry 1","keys":{"K":{"V":[1]}}})")}) {
        ASSERT_TRUE(testenv::writeFile(file, junk));
        Registry r(file);
        RegValue v;
        EXPECT_FALSE(r.queryValue(HKCU, "K", "V", &v));
        ASSERT_FALSE(r.keptAsideFile().isEmpty());
        EXPECT_EQ(testenv::readFile(r.keptAsideFile()), junk) << "the damaged file is kept as it was";
        // The store works on after it.
        EXPECT_TRUE(r.setValue(HKCU, "K", "V", RegValue::sz("ok")));
        Registry again(file);
        ASSERT_TRUE(again.queryValue(HKCU, "K", "V", &v));
        EXPECT_EQ(v.text, "ok");
        QFile::remove(r.keptAsideFile());
    }
}

TEST(Registry, AnotherWriterIsSeenAndTwoProcessesLoseNothing)
{
    const QString file = regFile("concurrent");
    Registry a(file), b(file);
    ASSERT_TRUE(a.setValue(HKCU, "K", "FromA", RegValue::sz("1")));
    ASSERT_TRUE(b.setValue(HKCU, "K", "FromB", RegValue::sz("2")));
    RegValue v;
    EXPECT_TRUE(a.queryValue(HKCU, "K", "FromB", &v)) << "a reader picks up what another writer wrote";
    EXPECT_TRUE(b.queryValue(HKCU, "K", "FromA", &v)) << "a writer keeps what the other wrote before it";

    const int n = 60;
    QProcess p1, p2;
    p1.start(REGISTRY_WRITER, {file, "one", QString::number(n)});
    p2.start(REGISTRY_WRITER, {file, "two", QString::number(n)});
    ASSERT_TRUE(p1.waitForFinished(60000));
    ASSERT_TRUE(p2.waitForFinished(60000));
    EXPECT_EQ(p1.exitCode(), 0);
    EXPECT_EQ(p2.exitCode(), 0);
    Registry r(file);
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(r.queryValue(HKCU, "SOFTWARE\\Test\\Shared", "one" + QString::number(i), &v)) << i;
        EXPECT_TRUE(r.queryValue(HKCU, "SOFTWARE\\Test\\Shared", "two" + QString::number(i), &v)) << i;
    }
    EXPECT_TRUE(r.queryValue(HKCU, "K", "FromA", &v));
}
