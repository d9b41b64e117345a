// The New Frameset dialog over the real document service and main window: its start, the
// template choice, the frame selection, the bar drags with their bounds, browse, and Create
// writing the index and the missing frame pages into a folder and opening them.
#include "DialogFakes.h"
#include "common/ModalAnswerer.h"
#include "common/TestEnv.h"
#include "controls/buttons/cbtn.h"
#include "documents/frmNEWDOC.h"
#include "framesets/frmFRAMESET.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QByteArray kCRLF = "\r\n";

QByteArray goldenBytes(const QString &name)
{
    QFile f(QStringLiteral(FRAMESET_GOLDEN_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray framePage(const QByteArray &name)
{
    return "<HTML>\r\n<HEAD>\r\n<TITLE>" + name + "</TITLE>\r\n<meta name=\"generator\" content=\"Pelorin HTML\">\r\n"
           "</HEAD>\r\n<BODY>\r\n" + name + "\r\n</BODY>\r\n</HTML>\r\n";
}

// Chooses the file from the dialog's own loop, so that the question the choice may raise
// comes while the answerer can still answer it.
std::function<void(QWidget *)> ChooseLater(const QString &path)
{
    return [path](QWidget *w) { QTimer::singleShot(0, w, [w, path] { ChooseFile(path)(w); }); };
}

// Presses Yes on the question whether an existing file is to be replaced.
std::function<void(QWidget *)> Replace()
{
    return [](QWidget *w) { ModalAnswerer::pressButton(w, "Yes"); };
}

class FramesetDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = testenv::freshDir("frameset");
        // Every test's dialogs start in its own folder, whatever the one before chose.
        for (const QString &item : {modTEXTLIB::strCMDSAVEFOLDER, modTEXTLIB::strCMDOPENFOLDER})
            svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL, item, folder);
        d = std::make_unique<frmFRAMESET>(Form<mdiPRGMAIN>());
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    }
    void TearDown() override { d.reset(); }

    void choose(int number)
    {
        for (int i = 0; i < d->lsvTEMPLATES->count(); ++i)
            if (d->lsvTEMPLATES->item(i)->data(Qt::UserRole).toInt() == number) {
                QListWidgetItem *item = d->lsvTEMPLATES->item(i);
                d->lsvTEMPLATES->scrollToItem(item);
                QTest::mouseClick(d->lsvTEMPLATES->viewport(), Qt::LeftButton, {},
                                  d->lsvTEMPLATES->visualItemRect(item).center());
                return;
            }
        FAIL() << "no template " << number;
    }
    QStringList tabs() const
    {
        QStringList t;
        for (int i = 0; i < d->tabFRAMES->count(); ++i)
            t << d->tabFRAMES->tabText(i) + "=" + d->tabFRAMES->tabData(i).toString();
        return t;
    }
    // The frames and bars on show, as "P1 P2 B3".
    QString shown() const
    {
        QStringList s;
        for (int k = 0; k < 4; ++k)
            if (d->framPAGE[k]->isVisibleTo(d.get()))
                s << QStringLiteral("P%1").arg(k + 1);
        for (int b = 0; b < 3; ++b)
            if (d->framBAR[b]->isVisibleTo(d.get()))
                s << QStringLiteral("B%1").arg(b + 1);
        return s.join(' ');
    }
    int shownPanel() const
    {
        int panel = -1;
        if (d->picINDEX->isVisibleTo(d.get()))
            panel = 0;
        for (int k = 0; k < 4; ++k)
            if (d->picFRAMEFRAMES[k]->isVisibleTo(d.get()))
                panel = panel == -1 ? k + 1 : 99;
        return panel;
    }
    bool highlighted(int k) const
    {
        return d->framPAGE[k - 1]->palette().color(QPalette::Window) == d->palette().color(QPalette::Highlight);
    }
    QString boxes() const
    {
        QStringList s;
        for (int k = 0; k < 4; ++k)
            s << d->txtHSIZE[k]->text() + "x" + d->txtWSIZE[k]->text();
        return s.join(' ');
    }
    static QString saveFolder()
    {
        return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                            modTEXTLIB::strCMDSAVEFOLDER, "unset");
    }
    // Create, answering the save dialog with the index file and then the given windows.
    bool create(const QString &index, std::vector<std::function<void(QWidget *)>> more = {})
    {
        std::vector<std::function<void(QWidget *)>> answers{ChooseLater(index)};
        for (auto &a : more)
            answers.push_back(a);
        ModalAnswerer answer(answers);
        const bool done = d->btnCREATE_Click();
        answered = answer.answered();
        return done;
    }

    DialogServices services;
    QString folder;
    std::unique_ptr<frmFRAMESET> d;
    int answered = 0;
};

} // namespace

TEST_F(FramesetDialog, OpensOnTheFooterWithTheDefaults)
{
    EXPECT_EQ(d->windowTitle(), "New Frameset");
    // A fixed dialog with a close box only.
    EXPECT_TRUE(d->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    QStringList captions;
    for (int i = 0; i < d->lsvTEMPLATES->count(); ++i) {
        captions << d->lsvTEMPLATES->item(i)->text();
        EXPECT_EQ(d->lsvTEMPLATES->item(i)->data(Qt::UserRole).toInt(), i + 1);
        EXPECT_FALSE(d->lsvTEMPLATES->item(i)->icon().isNull());
    }
    EXPECT_EQ(captions, QStringList({"Footer", "Header", "Header & Footer", "Side Panel", "Side Panel & Footer",
                                     "Side Panel & Header", "Side Panel & Header & Footer", "Side Panel & Top Panel",
                                     "Side Panel Split", "Side Panel Split & Footer", "Top Panel", "TopPanel & Footer",
                                     "TopPanel Split", "TopPanel Split & Footer"}));
    EXPECT_EQ(d->SelectedTemplate(), 1);
    EXPECT_EQ(shown(), "P1 P2 B3");
    EXPECT_EQ(tabs(), QStringList({"Index=INDEX", "Frame1=FRAME1", "Frame2=FRAME2"}));
    EXPECT_TRUE(highlighted(1));
    EXPECT_FALSE(highlighted(2));
    EXPECT_EQ(shownPanel(), 1);
    EXPECT_EQ(d->txtTITLE->text(), "New frameset");
    EXPECT_TRUE(d->chkBORDERS->isChecked());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d->txtFILENAME[k]->text(), QStringLiteral("Frame%1.html").arg(k + 1));
        EXPECT_EQ(d->txtNAME[k]->text(), QStringLiteral("Frame%1.html").arg(k + 1));
        EXPECT_TRUE(d->chkSCROLL[k]->isChecked());
        EXPECT_FALSE(d->chkRESIZE[k]->isChecked());
        EXPECT_TRUE(d->txtHSIZE[k]->isReadOnly());
    }
    EXPECT_EQ(boxes(), "89x100 11x100 30x100 70x100");
    EXPECT_TRUE(d->btnCREATE->isDefault());
}

TEST_F(FramesetDialog, ATemplateChoiceRebuildsTheSampleAndKeepsTheFrameSettings)
{
    choose(8);
    EXPECT_EQ(d->lngTEMPLATE, 8);
    EXPECT_EQ(shown(), "P1 P2 P3 P4 B1 B2");
    EXPECT_EQ(tabs(), QStringList({"Index=INDEX", "Frame1=FRAME1", "Frame2=FRAME2", "Frame3=FRAME3", "Frame4=FRAME4"}));
    EXPECT_EQ(boxes(), "39x25 39x75 61x25 61x75");
    const FramesetLayout::Sample s = d->SampleState();
    EXPECT_EQ(s.Bars[0].Place.Top, 765);
    EXPECT_EQ(s.Bars[0].Place.Width, 3285);
    EXPECT_EQ(s.Bars[1].Place.Left, 765);

    // Clicking sample frame 3 shows its panel alone.
    QTest::mouseClick(d->framPAGE[2], Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(highlighted(3));
    EXPECT_FALSE(highlighted(1));
    EXPECT_EQ(shownPanel(), 3);
    d->txtNAME[3]->setText("kept");

    choose(2);
    EXPECT_EQ(shown(), "P1 P2 B1");
    EXPECT_EQ(tabs().size(), 3);
    EXPECT_TRUE(highlighted(1)) << "a template choice selects frame 1";
    EXPECT_EQ(shownPanel(), 1);
    choose(14);
    EXPECT_EQ(d->txtNAME[3]->text(), "kept");

    // The Index tab shows the empty panel.
    d->tabFRAMES->setCurrentIndex(0);
    EXPECT_EQ(shownPanel(), 0);
    EXPECT_FALSE(highlighted(1));

    // Template 4 writes full heights, not what template 14 left.
    choose(4);
    EXPECT_EQ(boxes().left(14), "100x25 100x75 ");
}

TEST_F(FramesetDialog, DraggingABarRelaysTheSampleOutWithinItsBounds)
{
    choose(2);
    QFrame *bar = d->framBAR[0];
    const QRect before = d->framPAGE[0]->geometry();
    // A real drag: press on the bar, move with the left button held.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(5, 1));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 57), bar->mapToGlobal(QPointF(5, 57)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(5, 57));
    EXPECT_GT(d->framPAGE[0]->height(), before.height());
    EXPECT_GT(d->SampleState().Bars[0].Place.Top, 145);
    EXPECT_EQ(d->txtHSIZE[1]->text().toInt(), 100 - d->txtHSIZE[0]->text().toInt());

    // In twips, as the examples go: bar 1 of the header to 990.
    d->framBAR_MouseMove(1, Qt::LeftButton, 0, 990 - d->SampleState().Bars[0].Place.Top);
    EXPECT_EQ(boxes().left(13), "50x100 50x100");
    // Right button, or both: nothing moves.
    d->framBAR_MouseMove(1, Qt::RightButton, 0, 300);
    d->framBAR_MouseMove(1, Qt::LeftButton | Qt::RightButton, 0, 300);
    EXPECT_EQ(d->SampleState().Bars[0].Place.Top, 990);

    // Past the top edge the bar stops where frame 1 keeps a size of its own.
    d->framBAR_MouseMove(1, Qt::LeftButton, 0, -5000);
    EXPECT_EQ(d->SampleState().Bars[0].Place.Top, 90);
    EXPECT_EQ(d->txtHSIZE[0]->text(), "6");
    EXPECT_EQ(d->txtHSIZE[1]->text(), "94");
    EXPECT_GE(d->SampleState().Frames[0].Height, 0);

    // Bar 2 of the side panel past the right edge: no negative width reaches a box.
    choose(4);
    d->framBAR_MouseMove(2, Qt::LeftButton, 9000, 0);
    EXPECT_EQ(d->SampleState().Bars[1].Place.Left, 3000);
    EXPECT_EQ(boxes().left(13), "100x95 100x5 ");

    // Choosing the template again puts its bars back.
    choose(4);
    EXPECT_EQ(d->SampleState().Bars[1].Place.Left, 765);
}

TEST_F(FramesetDialog, CreateWritesTheIndexAndEveryMissingFramePageAndOpensThem)
{
    choose(8);
    // A frame page that exists is kept byte for byte; a file of the same name in the
    // program's working folder does not stop a frame page from being written.
    const QByteArray mine = "<p>my own page</p>\n";
    ASSERT_TRUE(testenv::writeFile(folder + "/Frame2.html", mine));
    const QString cwd = testenv::freshDir("workingfolder");
    ASSERT_TRUE(testenv::writeFile(cwd + "/Frame1.html", "other"));
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(cwd);
    const bool done = create(folder + "/FramesIndex.html");
    QDir::setCurrent(oldCurrent);
    ASSERT_TRUE(done);

    EXPECT_EQ(testenv::readFile(folder + "/FramesIndex.html"), goldenBytes("template08.html"));
    EXPECT_EQ(testenv::readFile(folder + "/Frame1.html"), framePage("Frame1.html"));
    EXPECT_EQ(testenv::readFile(folder + "/Frame2.html"), mine);
    EXPECT_EQ(testenv::readFile(folder + "/Frame3.html"), framePage("Frame3.html"));
    EXPECT_EQ(testenv::readFile(folder + "/Frame4.html"), framePage("Frame4.html"));
    EXPECT_EQ(testenv::readFile(cwd + "/Frame1.html"), "other");
    EXPECT_EQ(services.documents->opened,
              QStringList({folder + "/FramesIndex.html", folder + "/Frame1.html", folder + "/Frame2.html",
                           folder + "/Frame3.html", folder + "/Frame4.html"}));
    QStringList captions;
    for (QWidget *w : services.Windows())
        captions << w->windowTitle();
    EXPECT_EQ(captions, services.documents->opened) << "each is open as a document";
    EXPECT_EQ(saveFolder(), folder + "/");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(services.status->messages.isEmpty());
}

TEST_F(FramesetDialog, CreateOverAnExistingIndexAsksAndReplacesItNeverAFramePage)
{
    ASSERT_TRUE(testenv::writeFile(folder + "/site.html", "old index, a longer text than it will be"));
    ASSERT_TRUE(testenv::writeFile(folder + "/Frame1.html", "kept"));
    d->txtFILENAME[1]->setText("Frame1.html");  // two frames, one file: the first one is kept
    ASSERT_TRUE(create(folder + "/site.html", {Replace()}));
    EXPECT_EQ(answered, 2) << "the replace question came";
    const QByteArray index = testenv::readFile(folder + "/site.html");
    EXPECT_TRUE(index.startsWith("<HTML>\r\n"));
    EXPECT_TRUE(index.endsWith("</HTML>\r\n"));
    EXPECT_FALSE(index.endsWith("</HTML>\r\n\r\n"));
    EXPECT_EQ(testenv::readFile(folder + "/Frame1.html"), "kept");
    EXPECT_FALSE(QFileInfo::exists(folder + "/Frame2.html"));
}

TEST_F(FramesetDialog, CancellingTheSaveDialogReturnsToTheDialog)
{
    const QString before = saveFolder();
    choose(5);
    d->txtTITLE->setText("My site");
    d->framBAR_MouseMove(2, Qt::LeftButton, 825, 0);
    const QString sizes = boxes();
    ModalAnswerer answer({CancelDialog()});
    EXPECT_FALSE(d->btnCREATE_Click());
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->SelectedTemplate(), 5);
    EXPECT_EQ(d->txtTITLE->text(), "My site");
    EXPECT_EQ(boxes(), sizes);
    EXPECT_EQ(saveFolder(), before);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(services.documents->opened.isEmpty());
    // And a second try goes through.
    EXPECT_TRUE(create(folder + "/FramesIndex.html"));
    EXPECT_TRUE(testenv::readFile(folder + "/FramesIndex.html").contains("<TITLE>My site</TITLE>"));
}

TEST_F(FramesetDialog, SettingsThatMakeNoPageAreRefusedWithAMessage)
{
    d->txtHSIZE[0]->setText("7O");
    ModalAnswerer answer({CancelDialog()});
    EXPECT_FALSE(d->btnCREATE_Click());
    EXPECT_EQ(answer.answered(), 0) << "no save dialog";
    EXPECT_EQ(services.status->messages, QList<long>({MessageCatalogue::FramesetSettingsMessage}));
    EXPECT_TRUE(d->isVisible());

    d->FramesResizeAll();
    d->txtFILENAME[1]->clear();
    EXPECT_FALSE(d->btnCREATE_Click());
    EXPECT_EQ(services.status->messages.size(), 2);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(FramesetDialog, AFailedWriteIsToldAndTheRestGoesOn)
{
    // Frame 2 in a folder that does not exist: told, and Create goes on.
    d->txtFILENAME[1]->setText("missing/Frame2.html");
    ASSERT_TRUE(create(folder + "/FramesIndex.html"));
    EXPECT_EQ(services.status->messages, QList<long>({10}));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Frame1.html"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/missing"));
    EXPECT_EQ(services.documents->opened, QStringList({folder + "/FramesIndex.html", folder + "/Frame1.html"}));
}

TEST_F(FramesetDialog, AnIndexThatCannotBeWrittenReturnsToTheDialog)
{
    // Nothing can be made at the top of /sys, not even by the superuser (and it holds no
    // file that the dialog would read).
    EXPECT_FALSE(create("/sys/FramesIndex.html"));
    EXPECT_EQ(services.status->messages, QList<long>({10}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(services.documents->opened.isEmpty());
}

TEST_F(FramesetDialog, WebAddressesAreNeitherWrittenNorOpened)
{
    const QString site = testenv::freshDir("www.example.org");
    d->txtFILENAME[1]->setText("http://www.example.org/news.html");
    ASSERT_TRUE(create(site + "/FramesIndex.html"));
    EXPECT_TRUE(services.status->messages.isEmpty());
    EXPECT_EQ(QDir(site).entryList(QDir::Files), QStringList({"Frame1.html", "FramesIndex.html"}));
    // The folder's name is no web address: the frame page of that folder opens.
    EXPECT_EQ(services.documents->opened, QStringList({site + "/FramesIndex.html", site + "/Frame1.html"}));
    EXPECT_TRUE(testenv::readFile(site + "/FramesIndex.html").contains("src=\"http://www.example.org/news.html\""));
}

TEST_F(FramesetDialog, BrowseGivesAFrameAFullPath)
{
    const QString elsewhere = testenv::freshDir("elsewhere");
    ASSERT_TRUE(testenv::writeFile(elsewhere + "/menu.html", "<p>menu</p>"));
    {
        ModalAnswerer answer({CancelDialog()});
        d->optFRAME[0]->click();
        EXPECT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(d->txtFILENAME[0]->text(), "Frame1.html") << "a cancel leaves the box";
    {
        ModalAnswerer answer({ChooseFile(elsewhere + "/menu.html")});
        d->optFRAME[0]->click();
    }
    EXPECT_EQ(d->txtFILENAME[0]->text(), elsewhere + "/menu.html");
    EXPECT_EQ(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL,
                                           modTEXTLIB::strCMDOPENFOLDER, ""),
              elsewhere + "/");
    ASSERT_TRUE(create(folder + "/FramesIndex.html"));
    EXPECT_EQ(testenv::readFile(elsewhere + "/menu.html"), "<p>menu</p>");
    EXPECT_FALSE(QFileInfo::exists(folder + "/menu.html"));
    EXPECT_EQ(services.documents->opened,
              QStringList({folder + "/FramesIndex.html", elsewhere + "/menu.html", folder + "/Frame2.html"}));
}

TEST_F(FramesetDialog, KeysRunCreateAndCancel)
{
    {
        ModalAnswerer answer({CancelDialog()});
        QTest::keyClick(d->txtTITLE, Qt::Key_Return);
        EXPECT_EQ(answer.answered(), 1) << "Enter runs Create, which asks for the index file";
    }
    EXPECT_TRUE(d->isVisible());
    // A double click on a template runs Create with that template.
    {
        int chosen = 0;
        ModalAnswerer answer({[&](QWidget *w) {
            chosen = d->SelectedTemplate();
            CancelDialog()(w);
        }});
        // The double click's first click chooses the template.
        choose(3);
        emit d->lsvTEMPLATES->itemDoubleClicked(d->lsvTEMPLATES->item(2));
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(chosen, 3);
    }
    QTest::keyClick(d->txtNAME[0], Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// The New dialog's Frameset button closes it and opens the frameset dialog over the main window.
TEST(FramesetFromNew, TheNewDialogOpensTheFramesetDialog)
{
    DialogServices services;
    auto n = std::make_unique<frmNEWDOC>();
    n->setAttribute(Qt::WA_DeleteOnClose, false);
    n->Form_Load();
    EXPECT_TRUE(n->cbtn6->isEnabled());
    QString seen;
    int frames = 0;
    ModalAnswerer answer({[&](QWidget *w) {
        auto *f = qobject_cast<frmFRAMESET *>(w);
        if (!f)
            return;
        seen = f->windowTitle() + (f->parentWidget() == Form<mdiPRGMAIN>() ? " owned" : "");
        frames = f->SelectedTemplate();
        f->btnCANCEL->click();
    }});
    emit n->cbtn6->Click();
    EXPECT_EQ(seen, "New Frameset owned");
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(n->result(), QDialog::Rejected);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FormLoaded<frmFRAMESET>()) << "unloaded when it closed";
}
