/*
 * Checks the order in which an open dialog hands back several chosen files. One case feeds path
 * lists straight to ListingOrder; the other types names into a real dialog and reads FileNames and
 * FileName after ShowOpen. A ModalAnswerer drives the dialog and has to exist before ShowOpen
 * blocks.
 */
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "platform/commondialog/CommonDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::CommonDialog;

TEST(CommonDialog, SeveralFilesComeInTheFoldersListingOrder)
{
    struct Case { QStringList given, expected; };
    // Digits compare by value, so p2 comes before p10, and of two names that differ only in case
    // the capital goes first.
    const QList<Case> cases = {
        {{"/d/p.gif", "/d/note.txt", "/d/part.html"}, {"/d/note.txt", "/d/p.gif", "/d/part.html"}},
        {{"/d/p10.gif", "/d/p2.gif", "/d/P1.gif"}, {"/d/P1.gif", "/d/p2.gif", "/d/p10.gif"}},
        {{"/d/b.txt", "/d/A.txt", "/d/a.txt"}, {"/d/A.txt", "/d/a.txt", "/d/b.txt"}},
        {{"/d/only.txt"}, {"/d/only.txt"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommonDialog::ListingOrder(c.given), c.expected) << qPrintable(c.given.join(' '));
}

// Typed names come back in the same order whether or not the dialog had read the folder yet.
TEST(CommonDialog, TypedFilesKeepOneOrderWhateverTheDialogHadRead)
{
    const QString folder = testenv::freshDir("typed");
    for (const char *name : {"p.gif", "note.txt", "part.html"})
        ASSERT_TRUE(testenv::writeFile(folder + "/" + name, "x"));
    for (const bool waitForFolder : {false, true}) {
        ModalAnswerer answer({[&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_TRUE(d);
            if (waitForFolder) {
                auto *model = d->findChild<QFileSystemModel *>();
                ASSERT_TRUE(model);
                const QModelIndex at = model->index(folder);
                // QFileSystemModel reads folders in the background, so the count reaches 3, the
                // files written above, only after a while.
                ASSERT_TRUE(testenv::waitFor([&] { return model->rowCount(at) == 3; }, 20000));
            }
            d->findChild<QLineEdit *>("fileNameEdit")->setText("\"p.gif\" \"note.txt\" \"part.html\"");
            // accept is a protected slot of QFileDialog, so it is called by name.
            QMetaObject::invokeMethod(d, "accept");
        }});
        CommonDialog c;
        c.Flags = CommonDialog::cdlOFNAllowMultiselect;
        c.InitDir = folder;
        ASSERT_TRUE(c.ShowOpen());
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(c.FileNames, (QStringList{folder + "/note.txt", folder + "/p.gif", folder + "/part.html"}))
            << "folder read first: " << waitForFolder;
        // The first of the sorted names, not p.gif, which was typed first.
        EXPECT_EQ(c.FileName, folder + "/note.txt");
    }
}
