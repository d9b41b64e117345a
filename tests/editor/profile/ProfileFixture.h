#pragma once
// The main window with a stand-in text window (PageEditFixture.h), and a profile that starts
// afresh for every test: no profile file in the program folder, no stored profile folder, no
// profile window, and the shared store let go.
#include "editor/pageedit/PageEditFixture.h"

#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "profile/frmMYPROFSET.h"
#include "startup/ProgramFolder.h"
#include "startup/clsREGISTRY.h"

#include <QDir>
#include <QFile>
#include <map>

class ProfileTest : public PageEditTest
{
protected:
    void SetUp() override
    {
        PageEditTest::SetUp();
        if (FormLoaded<frmMYPROFSET>())
            FormUnload<frmMYPROFSET>();
        ProfileStore::Shared().Release();
        QDir().mkpath(ProgramFolder::path());
        QFile::remove(defaultFile());
        setStoredFolder(QString());
    }
    void TearDown() override
    {
        if (FormLoaded<frmMYPROFSET>())
            FormUnload<frmMYPROFSET>();
        ProfileStore::Shared().Release();
        PageEditTest::TearDown();
    }
    static QString subKey() { return modTEXTLIB::strREGROOT + "frmPREFRNCE\\Details"; }
    static QString storedFolder()
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, subKey(), "Profile Location", "<none>");
    }
    static void setStoredFolder(const QString &f)
    {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, subKey(), "Profile Location", f);
    }
    static QString defaultFolder() { return ProgramFolder::path() + "/"; }
    static QString defaultFile() { return ProgramFolder::path() + "/My Profile.prb"; }
    // A profile file holding these details, written as the program writes it.
    static void writeProfile(const QString &path, const std::map<int, QString> &details)
    {
        QVector<QString> d(ProfileFile::kDetails);
        for (const auto &[k, v] : details)
            d[k] = v;
        ASSERT_TRUE(testenv::writeFile(path, ProfileFile::Write(d)));
    }
};
