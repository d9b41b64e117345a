/*
 * Checks helpers for the system version, registry texts and screen metrics. The registry cases
 * write through the shared Registry instance and read back through cmREGISTRY; the metrics case
 * clears the shared record and lets a conversion fill it again.
 */
#include "platform/controlsupport/ControlSupport.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

using namespace zavctl;

TEST(ControlSupport, VersionNumbersAndTheFlatLook)
{
    struct Case { const char *text; double number; bool flat; };
    for (const Case &c : {Case{"4.10.2222", 4.1, false}, Case{"4.90.3000", 4.9, false}, Case{"5.0", 5.0, true},
                          Case{"5.1", 5.1, true}, Case{"6.1", 6.1, true}, Case{"", 0.0, false}, Case{"x5", 0.0, false}}) {
        // Only the part before a second dot counts, so "4.10.2222" gives 4.1; "x5", which starts
        // with no digit, gives 0.
        EXPECT_DOUBLE_EQ(modTHEMES::VersionNumber(c.text), c.number) << c.text;
        EXPECT_EQ(modTHEMES::VersionNumber(c.text) > 4.99, c.flat) << c.text;
    }
    EXPECT_TRUE(modTHEMES::FlatLook()) << "this system reports a current version";
}

TEST(ControlSupport, RegistryReaderAnswersDefaultsForAnythingButText)
{
    auto &reg = platform::Registry::instance();
    const int32_t hkcu = platform::Registry::HKEY_CURRENT_USER;
    reg.setValue(hkcu, "SOFTWARE\\T", "Text", platform::RegValue::sz("hello"));
    reg.setValue(hkcu, "SOFTWARE\\T", "Number", platform::RegValue::fromDword(3));
    reg.setValue(hkcu, "SOFTWARE\\T", "", platform::RegValue::sz("default value"));
    cmREGISTRY r;
    // The root is the decimal text of a signed 32-bit handle: HKEY_CURRENT_USER, 0x80000001, is
    // 2147483649 - 4294967296 = -2147483647.
    EXPECT_EQ(r.StringLoad("-2147483647", "SOFTWARE\\T", "Text", "d"), "hello");
    // The value exists but is a DWORD, so the caller's default comes back.
    EXPECT_EQ(r.StringLoad("-2147483647", "SOFTWARE\\T", "Number", "d"), "d");
    EXPECT_EQ(r.StringLoad("-2147483647", "SOFTWARE\\T", "", "d"), "default value");
    EXPECT_EQ(r.StringLoad("-2147483647", "SOFTWARE\\None", "Text"), "");
    EXPECT_EQ(r.StringLoad("HKLM", "SOFTWARE\\T", "Text", "d"), "d");
}

// The value goes through a buffer of 255 bytes: 254 characters and the terminator fit.
TEST(ControlSupport, StringLoadTakesTextsUpTo254Characters)
{
    auto &reg = platform::Registry::instance();
    const int32_t hkcu = platform::Registry::HKEY_CURRENT_USER;
    struct {
        int length;
        bool whole;
    } cases[] = {{0, true}, {1, true}, {254, true}, {255, false}, {1000, false}};
    cmREGISTRY r;
    for (const auto &c : cases) {
        const QString text(c.length, u'x');
        reg.setValue(hkcu, "SOFTWARE\\T", "Long", platform::RegValue::sz(text));
        // 255 characters need 256 bytes with the terminator, so the default comes back, not a
        // shortened text; length 0 gives the empty text, not "d".
        EXPECT_EQ(r.StringLoad("-2147483647", "SOFTWARE\\T", "Long", "d"), c.whole ? text : QString("d")) << c.length;
    }
}

TEST(ControlSupport, PixelsToTwipsRefreshesTheMetrics)
{
    modMETRICS::Record() = {};
    EXPECT_EQ(modMETRICS::Record().cbSize, 0);
    // An inch is 1440 twips, so at 96 dpi a pixel is 15 twips and 340 * 15 = 5100.
    EXPECT_EQ(modMETRICS::PixelsToTwips(340), 5100) << "offscreen screens are 96 dpi";
    EXPECT_EQ(modMETRICS::Record().cbSize, 340);
    EXPECT_GT(modMETRICS::Record().iScrollWidth, 0);
}
