// The Picture Explorer handing an edited picture to a page on the real page editor: the picture
// the saved page names outlives the page, the explorer and the program.
#include "common/TestEnv.h"
#include "common/PageWindow.h"

#include "picexplorer/FolderTree.h"
#include "picexplorer/PictureExplorerRules.h"
#include "picexplorer/frmPICXPLOR.h"
#include "picinsert/clsPICTURES.h"
#include "picinsert/frmPICINSRT.h"
#include "platform/dhtmledit/DHTMLEdit.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(PictureExplorerPage, ASavedPageKeepsItsEditedPictureAfterTheExplorerAndTheProgramClose)
{
    frmDOCHTML *page = testenv::PageWindowOpen("explorer-page", "<html><body><p>Our shop</p></body></html>\n");
    ASSERT_NE(page, nullptr);
    auto *editor = qobject_cast<platform::DHTMLEdit *>(page->dhtmlEDITOR);
    ASSERT_TRUE(editor && editor->waitReady(30000));
    const QString pagePath = page->windowTitle();
    const QString pictures = testenv::freshDir("explorer-page-pictures");
    QImage shop(40, 20, QImage::Format_RGB32);
    shop.fill(Qt::darkBlue);
    shop.setPixelColor(0, 0, Qt::yellow);
    ASSERT_TRUE(shop.save(pictures + "/shop.bmp", "BMP"));

    // Edit the picture in the explorer and insert it with a double click.
    svc::clsPICTURES->blnFORMUNLOAD = false;
    frmPICXPLOR *x = Form<frmPICXPLOR>();
    x->show();
    QSignalSpy loaded(x, &frmPICXPLOR::ThumbnailsLoaded);
    x->ftvFOLDERS->SetSelectedFolder(pictures);
    if (x->ThumbnailsLoading() || loaded.isEmpty())
        ASSERT_TRUE(loaded.wait(20000));
    const auto found = x->lsvTHUMBNAILS->findItems("shop.bmp", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    x->lsvTHUMBNAILS->setCurrentItem(found.first());
    x->tlbWEBPREVIEW_ButtonClick("EDIT");
    ASSERT_TRUE(x->EditMode());
    x->mnuADJUSTMIRROR_Click();
    x->lsvTHUMBNAILS_DblClick();
    ASSERT_TRUE(testenv::waitFor([&] { return editor->DocumentHTML().contains("Draw Text"); }, 20000))
        << editor->DocumentHTML().toStdString();

    // Save and close the page, then close the Insert Picture dialog, the explorer and the program.
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    ASSERT_TRUE(svc::clsDOCUMENTS->DocumentWindowClose(page));
    if (FormLoaded<frmPICINSRT>())
        FormUnload<frmPICINSRT>();
    x->close();
    QApplication::processEvents();
    ASSERT_FALSE(FormLoaded<frmPICXPLOR>());
    FormUnload<mdiPRGMAIN>();
    QApplication::processEvents();

    // The saved page still names a picture that is there, mirrored as it was inserted.
    const QString saved = QString::fromUtf8(testenv::readFile(pagePath));
    const QRegularExpressionMatch src = QRegularExpression("<IMG[^>]*src=\"([^\"]+)\"", QRegularExpression::CaseInsensitiveOption).match(saved);
    ASSERT_TRUE(src.hasMatch()) << saved.toStdString();
    const QString picture = QFileInfo(QFileInfo(pagePath).absoluteDir(), src.captured(1)).absoluteFilePath();
    EXPECT_EQ(QFileInfo(picture).absolutePath(), QFileInfo(PictureExplorerRules::TempPictureFolder()).absoluteFilePath());
    const QImage shown(picture);
    ASSERT_FALSE(shown.isNull()) << picture.toStdString();
    EXPECT_EQ(shown.size(), QSize(40, 20));
    EXPECT_EQ(shown.pixelColor(39, 0), QColor(Qt::yellow));
}
