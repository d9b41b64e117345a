// The profile file "My Profile.prb": which record fills which detail, and what the writer puts
// down, including the files written before the work fax and quotes had a place.
#include "common/TestEnv.h"
#include "profile/ProfileFile.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

// A file of quoted records, each ended by CR LF.
QByteArray records(const QStringList &texts)
{
    QByteArray b;
    for (const QString &t : texts)
        b += '"' + t.toUtf8() + "\"\r\n";
    return b;
}
QStringList numbered(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("r%1").arg(i);
    return l;
}

} // namespace

TEST(ProfileFile, RecordsFillDetails)
{
    struct Case {
        const char *name;
        QByteArray file;
        std::map<int, QString> expect; // every other detail stays unset
    };
    std::map<int, QString> full;
    for (int r = 0; r < 20; ++r)
        full[r] = QStringLiteral("r%1").arg(r);
    for (int r = 20; r < 24; ++r)
        full[r + 1] = QStringLiteral("r%1").arg(r);
    full[24] = "r24"; // record 24 repeats web address 2 and has the last word
    std::map<int, QString> ten;
    for (int r = 0; r < 10; ++r)
        ten[r] = QStringLiteral("r%1").arg(r);
    std::map<int, QString> thirty = full;
    thirty[20] = "r25"; // the work fax follows the 25 records; the rest is dropped

    QStringList webDiffer = numbered(25);
    webDiffer[23] = "http://old.example";
    webDiffer[24] = "http://new.example";
    std::map<int, QString> webExpect = full;
    webExpect[24] = "http://new.example";

    QStringList notes = numbered(25);
    notes[5] = "line one\r\nline two\r\n\r\nline four";
    std::map<int, QString> notesExpect = full;
    notesExpect[5] = "line one\nline two\n\nline four";

    // Written before quotes were doubled: the field ends at the quote, the rest of its line goes,
    // and the records after it stay in their places.
    QStringList oldQuote = numbered(25);
    oldQuote[3] = "say \"hi\" there";
    std::map<int, QString> oldQuoteExpect = full;
    oldQuoteExpect[3] = "say ";

    const Case cases[] = {
        {"full 25 records", records(numbered(25)), full},
        {"10 records", records(numbered(10)), ten},
        {"30 records", records(numbered(30)), thirty},
        {"records 23 and 24 different", records(webDiffer), webExpect},
        {"notes with line breaks", records(notes), notesExpect},
        {"a doubled quote inside a field", records({"O\"\"Brien", "\"\"quoted\"\"", "\"\"\"\""}),
         {{0, "O\"Brien"}, {1, "\"quoted\""}, {2, "\"\""}}},
        {"an old quote inside a field", records(oldQuote), oldQuoteExpect},
        {"an empty file", QByteArray(), {}},
        {"empty records", records({"", "", "x"}), {{0, ""}, {1, ""}, {2, "x"}}},
        {"unquoted and comma-separated fields", " plain ,\"q\", x\r\n\"y\"", {{0, "plain"}, {1, "q"}, {2, "x"}, {3, "y"}}},
        {"Windows-1252 text", "\"M\xFCller\"\r\n\"\x80\"\r\n", {{0, "M\u00FCller"}, {1, "\u20AC"}}},
        {"UTF-8 text", "\"M\xC3\xBCller\"\r\n", {{0, "M\u00FCller"}}},
        {"no closing quote", "\"a\"\r\n\"runs on\r\nto the end", {{0, "a"}, {1, "runs on\nto the end"}}},
    };
    for (const Case &c : cases) {
        const ProfileFile::Details got = ProfileFile::Read(c.file);
        ASSERT_EQ(got.size(), ProfileFile::kDetails) << c.name;
        for (int d = 0; d < ProfileFile::kDetails; ++d) {
            const auto e = c.expect.find(d);
            if (e == c.expect.end())
                EXPECT_FALSE(got[d].has_value()) << c.name << ": detail " << d << " = " << got[d].value_or("").toStdString();
            else
                EXPECT_EQ(got[d].value_or("<unset>"), e->second) << c.name << ": detail " << d;
        }
    }
}

TEST(ProfileFile, WriterKeepsTheOldFormatAndTheWorkFaxAfterIt)
{
    QVector<QString> d(ProfileFile::kDetails);
    for (int i = 0; i < ProfileFile::kDetails; ++i)
        d[i] = QStringLiteral("d%1").arg(i);
    d[20].clear();
    // Without a work fax the file is byte for byte the old one: 25 records, web address 2 twice.
    QStringList old;
    for (int r = 0; r < 25; ++r)
        old << QStringLiteral("d%1").arg(r < 20 ? r : r < 24 ? r + 1 : 24);
    EXPECT_EQ(ProfileFile::Write(d), records(old));

    // The work fax follows as a 26th record, which a reader of 25 records drops.
    d[20] = "+44 20 7946 0000";
    const QByteArray withFax = ProfileFile::Write(d);
    EXPECT_EQ(withFax, records(old) + "\"+44 20 7946 0000\"\r\n");
    const ProfileFile::Details back = ProfileFile::Read(withFax);
    for (int i = 0; i < ProfileFile::kDetails; ++i)
        EXPECT_EQ(back[i].value_or("<unset>"), d[i]) << i;
}

TEST(ProfileFile, EveryTextReadsBackAsTyped)
{
    const QString texts[] = {
        "plain",
        "He said \"hello\"",
        "\"",
        "ends with a quote\"",
        "line one\nline two",
        "comma, then more",
        "M\u00FCller \u20AC",       // Windows-1252 holds both
        "\u00C3\u00A9",             // its Windows-1252 bytes would read as UTF-8
        "\u65E5\u672C \u0416",      // only UTF-8 holds these
        "  outer blanks  ",
        "",
    };
    for (const QString &t : texts) {
        QVector<QString> d(ProfileFile::kDetails, QStringLiteral("x"));
        for (int i : {0, 5, 20, 24})
            d[i] = t;
        const ProfileFile::Details back = ProfileFile::Read(ProfileFile::Write(d));
        for (int i = 0; i < ProfileFile::kDetails; ++i)
            EXPECT_EQ(back[i].value_or(i == 20 && t.isEmpty() ? QString() : "<unset>"), d[i])
                << t.toStdString() << " in detail " << i;
    }
    // Western texts stay in the 8-bit code page of the old files.
    QVector<QString> d(ProfileFile::kDetails);
    d[0] = "M\u00FCller";
    EXPECT_TRUE(ProfileFile::Write(d).startsWith("\"M\xFC" "ller\"\r\n"));
}

// A file of nothing but commas has a field between each two: the reader takes the records it
// has a place for and stops, however many follow.
TEST(ProfileFile, OnlyTheRecordsWithAPlaceAreRead)
{
    const QString commas(1024 * 1024, QChar(','));
    EXPECT_EQ(ProfileFile::Fields(commas, 26).size(), 26);
    EXPECT_EQ(ProfileFile::Fields("\"a\",b\r\n\"c\"", 2), QVector<QString>({"a", "b"}));
    const ProfileFile::Details read = ProfileFile::Read(("\"Ada\"\r\n" + commas).toUtf8());
    EXPECT_EQ(read[0], "Ada");
    EXPECT_EQ(read[24], "");
}
