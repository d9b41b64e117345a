// The fifteen Insert > My Profile items: what each puts in at the caret of the active document
// and when the menu offers it, from the profile as the file holds it or the open window shows it.
#include "ProfileFixture.h"

#include "pageedit/clsPAGEEDIT.h"
#include "profile/ProfileItems.h"

#include <QAction>

namespace {

const char *const kItems[] = {
    "mnuINSERTPROFILEFULLNAME", "mnuINSERTHOMEADDRESS", "mnuINSERTWORKADDRESS", "mnuINSERTPROFILEDOB",
    "mnuINSERTPROFILEJOBTITLE", "mnuINSERTPROFILEMOBILE", "mnuINSERTPROFILENOTES", "mnuINSERTHOMEPHONE",
    "mnuINSERTHOMEFAX", "mnuINSERTWORKPHONE", "mnuINSERTWORKFAX", "mnuINSERTHOMEEMAIL",
    "mnuINSERTWORKEMAIL", "mnuINSERTHOMEWEB", "mnuINSERTWORKWEB",
};

struct Case {
    const char *name;
    std::map<int, QString> details;
    // The items the menu offers, each with the text it puts in; every other item is off.
    std::map<QString, QString> offered;
    // Items that are off yet would put text in (an address whose first two lines are empty).
    std::map<QString, QString> offStillText = {};
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> c = {
        {"nothing filled", {}, {}},
        {"home street and post code", {{6, "1 High St"}, {10, "AB1 2CD"}},
         {{"mnuINSERTHOMEADDRESS", "1 High St\nAB1 2CD"}}},
        {"the whole home address", {{6, "1 High St"}, {7, "Flat 2"}, {8, "Leeds"}, {9, "England"}, {10, "LS1"}},
         {{"mnuINSERTHOMEADDRESS", "1 High St\nFlat 2\nLeeds\nEngland\nLS1"}}},
        {"only the home second line", {{7, "Flat 2"}}, {{"mnuINSERTHOMEADDRESS", "Flat 2"}}},
        {"only the home city", {{8, "Leeds"}}, {}, {{"mnuINSERTHOMEADDRESS", "Leeds"}}},
        {"company, city and post code", {{13, "ZAV Ltd"}, {16, "York"}, {18, "YO1"}},
         {{"mnuINSERTWORKADDRESS", "ZAV Ltd\nYork\nYO1"}}},
        {"the whole work address", {{13, "ZAV"}, {14, "2 Low St"}, {15, "Unit 4"}, {16, "York"}, {17, "Wales"}, {18, "YO1"}},
         {{"mnuINSERTWORKADDRESS", "ZAV\n2 Low St\nUnit 4\nYork\nWales\nYO1"}}},
        {"only the work country", {{17, "Wales"}}, {}, {{"mnuINSERTWORKADDRESS", "Wales"}}},
        {"first names and surname", {{0, "Lovelace"}, {1, "Ada"}}, {{"mnuINSERTPROFILEFULLNAME", "Ada Lovelace"}}},
        {"only a surname", {{0, "Lovelace"}}, {{"mnuINSERTPROFILEFULLNAME", " Lovelace"}}},
        {"only first names", {{1, "Ada"}}, {{"mnuINSERTPROFILEFULLNAME", "Ada "}}},
        {"every single detail",
         {{2, "10 Dec 1815"}, {3, "Analyst"}, {4, "07700 900000"}, {5, "line one\nline two"}, {11, "0113 496 0000"},
          {12, "0113 496 0001"}, {19, "01904 000000"}, {20, "01904 000001"}, {21, "ada@example.org"},
          {22, "a@work.example"}, {23, "http://ada.example"}, {24, "ftp://files.example"}},
         {{"mnuINSERTPROFILEDOB", "10 Dec 1815"}, {"mnuINSERTPROFILEJOBTITLE", "Analyst"},
          {"mnuINSERTPROFILEMOBILE", "07700 900000"}, {"mnuINSERTPROFILENOTES", "line one\nline two"},
          {"mnuINSERTHOMEPHONE", "0113 496 0000"}, {"mnuINSERTHOMEFAX", "0113 496 0001"},
          {"mnuINSERTWORKPHONE", "01904 000000"}, {"mnuINSERTWORKFAX", "01904 000001"},
          {"mnuINSERTHOMEEMAIL", "ada@example.org"}, {"mnuINSERTWORKEMAIL", "a@work.example"},
          {"mnuINSERTHOMEWEB", "http://ada.example"}, {"mnuINSERTWORKWEB", "ftp://files.example"}}},
    };
    return c;
}

} // namespace

TEST_F(ProfileTest, EachItemJoinsItsDetailsAndIsOfferedByItsFirstTwo)
{
    FakeText *doc = open<FakeText>();
    for (const Case &c : cases()) {
        // The rules themselves, on the details as they stand.
        QVector<QString> d(ProfileFile::kDetails);
        for (const auto &[k, v] : c.details)
            d[k] = v;
        for (const char *name : kItems) {
            const ProfileItems::Item *item = ProfileItems::Find(name);
            ASSERT_NE(item, nullptr) << name;
            const auto on = c.offered.find(name);
            const auto off = c.offStillText.find(name);
            EXPECT_EQ(ProfileItems::Enabled(*item, d), on != c.offered.end()) << c.name << ": " << name;
            // With neither name the full name is the blank that stands between them.
            const QString none = QLatin1String(name) == QLatin1String("mnuINSERTPROFILEFULLNAME") ? " " : "";
            const QString text = on != c.offered.end() ? on->second : off != c.offStillText.end() ? off->second : none;
            EXPECT_EQ(ProfileItems::Text(*item, d), text) << c.name << ": " << name;
        }

        // The same through the menu: the refresh reads the profile file, each offered item's
        // click puts its text in at the caret of the text window.
        writeProfile(defaultFile(), c.details);
        ProfileStore::Shared().Release();
        svc::clsPAGEEDIT->ProfileUpdateMenu();
        for (const char *name : kItems) {
            QAction *a = main->Item(name);
            ASSERT_NE(a, nullptr) << name;
            EXPECT_EQ(a->isEnabled(), c.offered.count(name) == 1) << c.name << ": " << name;
            if (!a->isEnabled())
                continue;
            doc->box->clear();
            doc->blnDOCUNSAVED = false;
            a->trigger();
            EXPECT_EQ(doc->box->toPlainText(), c.offered.at(name)) << c.name << ": " << name;
            EXPECT_TRUE(doc->blnDOCUNSAVED) << c.name << ": " << name;
        }
    }
}

TEST_F(ProfileTest, AnItemLeftOnByAnEarlierRefreshLeavesTheSelectionButTheFullNameIsABlank)
{
    writeProfile(defaultFile(), {});
    FakeText *doc = open<FakeText>();
    for (const char *name : kItems) {
        doc->box->setPlainText("kept");
        doc->box->selectAll();
        doc->blnDOCUNSAVED = false;
        main->Item(name)->setEnabled(true);
        main->Item(name)->trigger();
        const bool fullName = QLatin1String(name) == QLatin1String("mnuINSERTPROFILEFULLNAME");
        // The full name is the blank between the two names, even with neither; an empty text
        // leaves the selected text and the modified mark alone.
        EXPECT_EQ(doc->box->toPlainText(), fullName ? " " : "kept") << name;
        EXPECT_EQ(doc->blnDOCUNSAVED, fullName) << name;
    }
}

TEST_F(ProfileTest, InsertsUseTheOpenWindowsUnsavedTextAndTheWorkFaxOutlivesTheWindow)
{
    writeProfile(defaultFile(), {{3, "Engineer"}});
    FakeText *doc = open<FakeText>();
    frmMYPROFSET *w = Form<frmMYPROFSET>();
    w->ShowOwned();
    w->SetDetailText(3, "Architect");
    w->SetDetailText(20, "01904 000001");
    svc::clsPAGEEDIT->ProfileUpdateMenu();
    EXPECT_TRUE(main->Item("mnuINSERTWORKFAX")->isEnabled());
    main->Item("mnuINSERTPROFILEJOBTITLE")->trigger();
    EXPECT_EQ(doc->box->toPlainText(), "Architect");

    // Cancel throws the edits away: the file's text is back, the work fax never was.
    w->btnCANCEL->click();
    EXPECT_FALSE(FormLoaded<frmMYPROFSET>());
    svc::clsPAGEEDIT->ProfileUpdateMenu();
    EXPECT_FALSE(main->Item("mnuINSERTWORKFAX")->isEnabled());
    doc->box->clear();
    main->Item("mnuINSERTPROFILEJOBTITLE")->trigger();
    EXPECT_EQ(doc->box->toPlainText(), "Engineer");

    // Confirmed with OK, the work fax is in the file and stays offered after the window.
    w = Form<frmMYPROFSET>();
    w->SetDetailText(20, "01904 000001");
    w->btnOKfrmPRFEDT->click();
    EXPECT_FALSE(FormLoaded<frmMYPROFSET>());
    EXPECT_TRUE(main->Item("mnuINSERTWORKFAX")->isEnabled());
    ProfileStore::Shared().Release();
    svc::clsPAGEEDIT->ProfileUpdateMenu();
    EXPECT_TRUE(main->Item("mnuINSERTWORKFAX")->isEnabled());
    doc->box->clear();
    main->Item("mnuINSERTWORKFAX")->trigger();
    EXPECT_EQ(doc->box->toPlainText(), "01904 000001");
}
