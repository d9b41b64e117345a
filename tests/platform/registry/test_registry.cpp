#include "platform/registry/Registry.h"
#include "common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::RegType;
using platform::RegValue;
using platform::Registry;

namespace {
constexpr int32_t HKCU = Registry::HKEY_CURRENT_USER;
constexpr int32_t HKLM = Registry::HKEY_LOCAL_MACHINE;

QString regFile(const char *name) { return testenv::freshDir(name) + "/HKEY_CURRENT_USER.json"; }

// A settings file as the store writes it, with the given keys.
QByteArray storeFile(const QByteArray &keys)
{
    return R"({"format":"pelorin-registry 1","keys":)" + keys + "}";
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 07777;
}

// Inode, size and modification time: a file that was rewritten or replaced differs in one.
QString identity(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return "none";
    return QString("%1 %2 %3.%4").arg(st.st_ino).arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
}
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
                                   QByteArray(R"({"format":"another store","keys":{"K":{"V":"x"}}})"),
                                   QByteArray(R"({"format":"pelorin-registry 1","keys":[1]})")}) {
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

// A hand-edited file with values of the wrong kind: each bad value alone reads as missing, every
// good value beside it is kept, and the file is not taken for damaged.
TEST(Registry, AValueOfTheWrongKindIsIgnoredAndTheRestKept)
{
    struct Row {
        const char *json; // the value as the file holds it
        bool kept;
        RegValue expect;
    } rows[] = {
        {R"("text")", true, RegValue::sz("text")},
        {R"({"dword":0})", true, RegValue::fromDword(0)},
        {R"({"dword":4294967295})", true, RegValue::fromDword(4294967295u)},
        {R"({"expand":"%HOME%"})", true, RegValue::expandSz("%HOME%")},
        {R"(5)", false, {}},
        {R"(1e300)", false, {}},
        {R"(true)", false, {}},
        {R"(null)", false, {}},
        {R"([1])", false, {}},
        {R"({"dword":-5})", false, {}},
        {R"({"dword":1e300})", false, {}},
        {R"({"dword":-1e300})", false, {}},
        {R"({"dword":4294967296})", false, {}},
        {R"({"dword":1.5})", false, {}},
        {R"({"dword":"7"})", false, {}},
        {R"({"expand":5})", false, {}},
        {R"({})", false, {}},
        {R"({"dword":1,"expand":"x"})", false, {}},
    };
    const QString file = regFile("wrongkind");
    QByteArray vals;
    for (size_t i = 0; i < std::size(rows); ++i)
        vals += QByteArray(i ? "," : "") + "\"V" + QByteArray::number(qulonglong(i)) + "\":" + rows[i].json;
    // Beside them: a key that is an array, one that is a number, and good keys around them.
    ASSERT_TRUE(testenv::writeFile(file, storeFile(R"({"Before":{"A":"1"},"K":{)" + vals
                                                   + R"(},"Array Key":[1,2],"Number Key":7,"After":{"B":"2"}})")));
    Registry r(file);
    for (size_t i = 0; i < std::size(rows); ++i) {
        RegValue v;
        const bool found = r.queryValue(HKCU, "K", "V" + QString::number(i), &v);
        EXPECT_EQ(found, rows[i].kept) << rows[i].json;
        if (found && rows[i].kept) {
            EXPECT_EQ(v, rows[i].expect) << rows[i].json;
        }
    }
    RegValue v;
    EXPECT_TRUE(r.queryValue(HKCU, "Before", "A", &v));
    EXPECT_TRUE(r.queryValue(HKCU, "After", "B", &v));
    EXPECT_FALSE(r.keyExists(HKCU, "Array Key"));
    EXPECT_FALSE(r.keyExists(HKCU, "Number Key"));
    EXPECT_TRUE(r.keptAsideFile().isEmpty()) << "one bad value does not make the file damaged";

    // The store goes on writing; what it writes reads back the same, the bad values gone.
    ASSERT_TRUE(r.setValue(HKCU, "K", "New", RegValue::sz("n")));
    Registry again(file);
    EXPECT_TRUE(again.queryValue(HKCU, "K", "New", &v));
    EXPECT_TRUE(again.queryValue(HKCU, "Before", "A", &v));
    EXPECT_TRUE(again.queryValue(HKCU, "K", "V2", &v));
    EXPECT_EQ(v, RegValue::fromDword(4294967295u));
    EXPECT_FALSE(again.queryValue(HKCU, "K", "V9", &v));
}

// A file larger than any real one (50 MB) is kept aside whole and the store starts empty; the
// store itself never writes one that large.
TEST(Registry, AFileLargerThanAnyRealOneIsKeptAsideAndNeverWritten)
{
    const QString file = regFile("huge");
    const auto file50 = [](int filler) { return storeFile(R"({"K":{"V":"kept?","F":")" + QByteArray(filler, 'x') + R"("}})"); };
    ASSERT_TRUE(QJsonDocument::fromJson(file50(10)).isObject()) << "well formed, only huge";
    const QByteArray huge = file50(50 * 1024 * 1024);
    ASSERT_TRUE(testenv::writeFile(file, huge));
    Registry r(file);
    RegValue v;
    EXPECT_FALSE(r.queryValue(HKCU, "K", "V", &v));
    ASSERT_FALSE(r.keptAsideFile().isEmpty());
    EXPECT_EQ(QFileInfo(r.keptAsideFile()).size(), huge.size()) << "kept aside as it was";

    // Writes go to a new small file.
    ASSERT_TRUE(r.setValue(HKCU, "K", "V", RegValue::sz("new")));
    EXPECT_LT(QFileInfo(file).size(), 4096);

    // A write that would make the file larger than that bound is refused, and the file keeps
    // what it held.
    EXPECT_FALSE(r.setValue(HKCU, "K", "Big", RegValue::sz(QString(int(Registry::MaxFileBytes), 'b'))));
    EXPECT_FALSE(r.queryValue(HKCU, "K", "Big", &v));
    Registry again(file);
    ASSERT_TRUE(again.queryValue(HKCU, "K", "V", &v));
    EXPECT_EQ(v.text, "new");
    EXPECT_TRUE(again.keptAsideFile().isEmpty());
    QFile::remove(r.keptAsideFile());
}

// A write of what the file already holds leaves the file as it is: not rewritten, not replaced.
TEST(Registry, AnUnchangedWriteLeavesTheFileAlone)
{
    const QString file = regFile("unchanged");
    Registry r(file);
    ASSERT_TRUE(r.setValue(HKCU, "K", "V", RegValue::sz("same")));
    ASSERT_TRUE(r.setValue(HKCU, "K", "D", RegValue::fromDword(3)));
    ASSERT_TRUE(r.createKey(HKCU, "Empty"));
    const QString before = identity(file);
    EXPECT_TRUE(r.setValue(HKCU, "k", "v", RegValue::sz("same")));
    EXPECT_TRUE(r.setValue(HKCU, "K", "D", RegValue::fromDword(3)));
    EXPECT_TRUE(r.createKey(HKCU, "EMPTY"));
    EXPECT_EQ(identity(file), before);
    // A real change is written, and so is one of type alone.
    EXPECT_TRUE(r.setValue(HKCU, "K", "D", RegValue::sz("3")));
    EXPECT_NE(identity(file), before);
    Registry again(file);
    RegValue v;
    ASSERT_TRUE(again.queryValue(HKCU, "K", "D", &v));
    EXPECT_EQ(v, RegValue::sz("3"));
}

// The settings hold recent file paths: the file, its lock and a file kept aside are readable by
// the user alone, whatever the process's umask, and a file left open to others by an older
// version is closed to them at the next write.
TEST(Registry, TheFilesAreTheUsersAlone)
{
    const mode_t oldMask = ::umask(022);
    const QString folder = testenv::freshDir("modes") + "/pelorin";
    const QString file = folder + "/HKEY_CURRENT_USER.json";
    {
        Registry r(file);
        ASSERT_TRUE(r.setValue(HKCU, "K", "Recent", RegValue::sz("/home/u/private.html")));
    }
    EXPECT_EQ(modeOf(folder), 0700u) << "the folder the store made";
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file + ".lock"), 0600u);

    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(file + ".lock", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    {
        Registry r(file);
        ASSERT_TRUE(r.setValue(HKCU, "K", "Recent", RegValue::sz("/home/u/other.html")));
    }
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file + ".lock"), 0600u);

    ASSERT_TRUE(testenv::writeFile(file, "{damaged"));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    Registry r(file);
    RegValue v;
    EXPECT_FALSE(r.queryValue(HKCU, "K", "Recent", &v));
    ASSERT_FALSE(r.keptAsideFile().isEmpty());
    EXPECT_EQ(modeOf(r.keptAsideFile()), 0600u);
    ::umask(oldMask);
}
