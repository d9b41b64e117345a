/*
 * Drives the status service's message and question windows and checks their texts, button bars,
 * answers, placement and fit. The tests create a ModalAnswerer before opening a window, because
 * the opening call returns only once that window has closed; the answerer's callbacks run in
 * between and act on the window as a user would. What a callback sees is copied into locals and
 * compared after the call returns. Expected texts come from two tables searched by number, one for
 * messages and one for questions. The last answer, the search position and the interface font are
 * shared state, so tests that depend on them set them first.
 */
#include "StatusFixture.h"
#include "common/ModalAnswerer.h"
#include "common/TextFits.h"
#include "startup/modMETRICS.h"
#include "startup/Forms.h"
#include "startup/modGLOBALS.h"
#include "status/frmHELPDLOG.h"
#include "status/frmMESSGBOX.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Which button bar a window shows: none at all, Close alone, Yes and No, or Yes, No and Cancel. A
// number without a table entry is expected to show NONE.
enum Bar { NONE, CLOSE, YN, YNC };

// A snapshot of one window. It holds copies rather than widget pointers because the window is
// already unloaded when the expectations run.
struct Seen {
    QString headline, detail, help;
    Bar bar = NONE;
};

// Reads the three labels and works out the bar from the hidden flags of the three bar frames. Call
// it before anything closes the window, and only with a non-null pointer.
Seen look(frmMESSGBOX *w)
{
    Seen s{w->lblDESCRIPTION->text(), w->lblFILENAME->text(), w->lblHELPTEXT->text(), NONE};
    // The bars are tested from the largest down and the first one not hidden decides. With all
    // three hidden, the bar stays NONE as set above.
    if (!w->cframBTNBARYNC->isHidden())
        s.bar = YNC;
    else if (!w->cframBTNBARYN->isHidden())
        s.bar = YN;
    else if (!w->cframBTNBARO->isHidden())
        s.bar = CLOSE;
    return s;
}

// Gives null when the window is of another class. The callers use the result unchecked, so they
// must be sure that a message window is the one being answered.
frmMESSGBOX *box(QWidget *w) { return qobject_cast<frmMESSGBOX *>(w); }

// The key goes to the button that has the focus, as the user's key would.
void key(frmMESSGBOX *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // Without a bar there is no button to receive the key, so the window itself gets it. Message
    // 28, which has no entry, is tested this way.
    QWidget *target = w;
    for (QFrame *bar : {w->cframBTNBARYNC, w->cframBTNBARYN, w->cframBTNBARO})
        if (!bar->isHidden()) {
            // Stands in for the focused button by taking the first push button found in the
            // visible bar. first() needs a non-empty list, so a bar that is shown must contain at
            // least one button.
            target = bar->findChildren<QPushButton *>().first();
            break;
        }
    QTest::keyClick(target, k, m);
}

// One expected row: the number passed to the service, the headline, the help line and the bar.
// Numbers are separate per table: 1 is a finished spelling check among the messages and a
// save-before-preview question among the questions.
struct Entry {
    long number;
    const char *headline, *help;
    Bar bar;
};

// The catalogue as the user must see it, word for word.
const Entry messages[] = {
    {1, "Spelling has now finished.", "Your document has been fully checked.", CLOSE},
    {2, "The document does not exist.", "If you want to remove this then please use the Close function in File menu.", CLOSE},
    {5, "You cannot divide by zero.", "In maths you can never divide a number with nothing.", CLOSE},
    {6, "The list clearing has finished.", "The recent document's list is now empty.", CLOSE},
    {7, "This document is too large for normal viewing.", "The document will be loaded into the rich text window.", CLOSE},
    {8, "The document cannot be opened.", "The document may no longer exist or has not been saved yet.", CLOSE},
    {9, "The line number cannot be viewed.", "please try a number less to search in the current lines available.", CLOSE},
    {10, "There is a problem saving the document.", "This is could possibly be a read-only document.", CLOSE},
    {11, "Before you can print, you need to install a printer.", "To do this, click Start, Settings, then Printers, and then double-click Add Printer.", CLOSE},
    {12, "There is a problem with sending your email. ", "Please check your default mailing program is working correctly.", CLOSE},
    {14, "The template does not exist.", "Please select another template to open.", CLOSE},
    {15, "This is the wrong document type.", "You can only insert a CSS file into a HTML based Document.", CLOSE},
    {16, "Nothing was selected, please try again.", "You can only create a CSS file by first selecting some of the components.", CLOSE},
    {17, "There is a problem accessing a hyperlink.", "Hyperlinks will only work where you open existing documents.", CLOSE},
    {18, "The web document cannot be opened.", "There may be a problem with the connection or a typying error.", CLOSE},
    {19, "The document cannot be reopened.", "The document may no longer exist or has not been saved yet.", CLOSE},
    {20, "There is a problem opening the picture.", "The picture may no longer exist or has not been saved yet.", CLOSE},
    {21, "A scan of the document is complete.", "You are ok to send the document as you have no external pictures to send.", CLOSE},
    {22, "All Find references have been found.", "Finished searching the document and cannot find (needle) any more.", CLOSE},
    {23, "All Find references have been replaced.", "Finished searching the document and cannot replace (needle) any more.", CLOSE},
    {24, "You have reached the limit of  documents open in one session.", "You will have to close Pelorin HTML and re-launch it.", CLOSE},
    {27, "There is a problem accessing the website", "A connection cannot be made right now, please try again later.", CLOSE},
    {29, "Latest Version.", "You have the latest version, if you need updates then please contact support.", CLOSE},
    {30, "There is a problem opening the browser.", "You have to save your page first before seeing the preview.", CLOSE},
    {31, "There is an error with that location.", "You may not have access to that folder or a file may already exist.", CLOSE},
    {32, "Page Clean Complete.", "The page has been optimized to the best legible state.", CLOSE},
    {35, "This file name already exists.", "Please specify another name.", CLOSE},
    {37, "There is an error with that location.", "You cannot create a folder in this location.", CLOSE},
    {40, "The new dictionary is now complete.", "The dictionary is now compacted.", CLOSE},
    {41, "This link cannot be opened.", "Only web, e-mail, news and page links are opened from Pelorin HTML.", CLOSE},
    {46, "The frameset cannot be created.", "Every frame needs a file name, and a size of 1 to 100 per cent.", CLOSE},
    {52, "The margins leave no room to print.", "Please make the margins smaller in Page Setup.", CLOSE},
    {53, "There is a problem printing the document.", "The printer or the file it prints to could not be used; please try again.", CLOSE},
    {42, "This file name cannot be used.", "A file name cannot hold / or \\ and cannot be a single or double dot.", CLOSE},
    {43, "The picture is too large for this change.", "There is not enough memory to change a picture of this size; it has been left as it was.", CLOSE},
    {44, "This file is open in another window.", "Close that window first, or save this document under another name.", CLOSE},
    {75, "That many rows or columns cannot be inserted at once.", "Please insert at most 1000 rows and 1000 columns at a time.", CLOSE},
    {76, "The table cannot be changed from here.", "It is no longer in the Page Editor as it was; double-click the table there and try again.", CLOSE},
    {55, "Your profile could not be saved.", "The folder may not exist, or you may not be allowed to write there.", CLOSE},
    {56, "That folder is shared with other users.", "Your profile holds personal details: please keep it in a folder of your own.", CLOSE},
    {57, "That is not a folder name.", "A folder name cannot hold a \"/\", and cannot be \".\" or \"..\".", CLOSE},
    {60, "This link starts at the site's root folder.", "No site root folder is set, so a link that begins with / cannot be followed.", CLOSE},
    {61, "This link names a program.", "Pelorin HTML never starts programs or desktop entries from links.", CLOSE},
    {62, "This link is relative to the document's folder.", "Save the document first, so that its links have a folder to start from.", CLOSE},
    {65, "The hyperlink has no location.", "Please type or choose where the hyperlink leads to.", CLOSE},
    {66, "The hyperlink cannot be inserted here.", "Hyperlinks are inserted in the Page Editor; please switch to it with F6.", CLOSE},
    {70, "A picture cannot be inserted here.", "Pictures go into the page in the Page Editor; nothing has been inserted.", CLOSE},
    {71, "This file cannot be inserted.", "It cannot be read, or it is neither text nor a picture; nothing has been inserted.", CLOSE},
    {80, "The keyword list cannot be read.", "The file may no longer exist or may not be a keyword list; your keywords were kept.", CLOSE},
    {81, "The keyword list cannot be saved.", "You may not have access to that folder or the file may be read-only; please choose another place.", CLOSE},
    {85, "The style sheet cannot be linked into this page.", "The link goes after a head tag written <HEAD> or <head>, and the page has none.", CLOSE},
    {86, "The style sheet cannot be found.", "The file named above no longer exists, so it has been neither opened nor linked. Delete it from the list, or add it again.", CLOSE},
    {91, "Please fill in this field.", "The field named below must be filled in before the picture can be inserted.", CLOSE},
    {90, "The picture cannot be inserted here.", "Pictures go into a web page shown in the Page Editor or the Source Editor.", CLOSE},
    {92, "The drawn picture was kept but not inserted.", "Only a web page takes a picture. The file named below is the first of the Insert Picture dialog's recent pictures.", CLOSE},
    {100, "The desktop could not open this link.", "No program on this desktop is set up to open the link named above.", CLOSE},
    {101, "No web site address is set.", "ZAV Software Online opens the address of the setting \"Home Page\", which is empty.", CLOSE},
    {102, "No support e-mail address is set.", "Email Support writes to the address of the setting \"Support Email\", which is empty.", CLOSE},
    {103, "No update server is set.", "Check For Updates asks the server of the setting \"Update Server\", which is empty.", CLOSE},
    {104, "No download page is set.", "The new version is offered at the address of the setting \"Download Page\", which is empty.", CLOSE},
    {105, "The picture was copied but not moved.", "The original could not be removed from its folder, so both are kept. The copy is in the folder named above.", CLOSE},
    {106, "The picture could not be inserted.", "The page did not take it, so nothing was written. Please try again in the Page Editor.", CLOSE},
};

// Kept apart from the messages because the same number means something else here. The bar column
// also decides which ways of answering are tried: a YNC row such as 6 adds the Cancel button and
// the C key.
const Entry questions[] = {
    {1, "Would you like to save before previewing ?", "Press Yes to save or press No to view last saved document.", YN},
    {2, "Are you sure you want to delete?", "Press Yes to delete or press No to return to the document.", YN},
    {3, "The document already exists.", "Press Yes to Save or press No to try again.", YN},
    {4, "Do you want to update Contacts Panel.", "Press Yes to Update or press No to ignore.", YN},
    {5, "Reopening will loose any changes.", "Press Yes to Reopen or press No to return to the document.", YN},
    {6, "Do you wish to save before you close?", "Press Yes to save, press No to close the document, or cancel to return.", YNC},
    {7, "Changes made mean reopening the page.", "Press Yes to Reopen or press No to return to the document.", YN},
    {8, "The document has changed, do you want to see new version?", "Press Yes to Reopen or press No to return to the document.", YN},
    {9, "Do you want to change the whole document ?", "Press Yes to Reopen or press No to return to the document.", YN},
    {10, "Document must be saved first before sending email.", "Press Yes to save document and send email, press No to cancel email", YN},
    {11, "You are about to change document format.", "Press Yes to Save or press No to return to the document.", YN},
    {12, "There is a newer version available.", "Press Yes to Download new version or press No to return to the document.", YN},
    {13, "Do you want to save your changes to the list before closing ?", "Press Yes to save, press No to close the document, or cancel to return.", YNC},
    {14, "Your Source code is empty", "Do you want to continue to the source window?.Press yes if you intentionally wanted a completely empty page.", YN},
    {100, "Do you wish to save your profile before another one is opened?", "Press Yes to save your changes, press No to throw them away, or cancel to keep editing.", YNC},
};

// A plain scan from the start, so rows may stand in any order, as 42 does after 53. Null means the
// number has no entry, and the tests turn that into empty texts and no bar.
const Entry *find(const Entry *table, size_t n, long number)
{
    for (size_t i = 0; i < n; ++i)
        if (table[i].number == number)
            return &table[i];
    return nullptr;
}

// Installs the status services before each test. status() looks the service pointer up at every
// call instead of keeping a copy.
struct Messages : ::testing::Test {
    void SetUp() override { statusServicesInstall(); }
    clsSTATUS &status() { return *svc::clsSTATUS; }
};
} // namespace

TEST_F(Messages, EveryMessageNumberShowsItsEntry)
{
    // The range deliberately covers numbers without an entry, such as 3 or 4. For those the window
    // must still open, show the detail text and close, with an empty headline and help line.
    for (long n = 0; n <= 99; ++n) {
        Seen seen;
        // Must exist before MessageBoxOpen is called, since that call blocks until the callback
        // has closed the window.
        ModalAnswerer answer({[&](QWidget *w) {
            seen = look(box(w));
            w->close(); // the title bar's close box closes every message, with or without a bar
        }});
        // The third argument is "needle" because rows 22 and 23 of the table contain "(needle)" in
        // their help lines.
        status().MessageBoxOpen(n, "detail of " + QString::number(n), "needle");
        // Stops the test if no window was answered. Otherwise seen would keep its defaults, and
        // for a number without an entry the empty headline, empty help line and NONE would match
        // by accident.
        ASSERT_EQ(answer.answered(), 1) << n;
        const Entry *e = find(messages, std::size(messages), n);
        EXPECT_EQ(seen.headline, e ? e->headline : "") << n;
        // A document that cannot be opened, written or reopened: the second part is the
        // system's reason, on its own line after the help line.
        const bool reason = n == 8 || n == 10 || n == 19;
        // For 8 the expected text is "The document may no longer exist or has not been saved yet."
        // followed by a new line and "The system says: needle". For 9 it is the table's help line
        // alone, although the same third argument was passed.
        EXPECT_EQ(seen.help, e ? QString(e->help) + (reason ? "\nThe system says: needle" : "") : QString()) << n;
        EXPECT_EQ(seen.bar, e ? CLOSE : NONE) << n;
        // Only 29 puts a prefix before the detail, giving "Version: detail of 29"; 28 gives
        // "detail of 28". The detail is expected even where the number has no entry.
        EXPECT_EQ(seen.detail, (n == 29 ? "Version: detail of " : "detail of ") + QString::number(n)) << n;
        EXPECT_FALSE(FormLoaded<frmMESSGBOX>()) << "each message starts from a fresh window";
    }
}

TEST_F(Messages, EveryQuestionNumberShowsItsEntryAndAnswers)
{
    // 0, 15 and 16 have no question entry, so they check the bare window, which can be answered by
    // its close box alone.
    for (long n = 0; n <= 16; ++n) {
        const Entry *e = find(questions, std::size(questions), n);
        // the answer of each way of closing: button, key or close box
        struct Way {
            const char *name;
            std::function<void(frmMESSGBOX *)> act;
            int answer; // -1: the way does not apply to this bar
        };
        const Bar bar = e ? e->bar : NONE;
        // The expected answers are 6 for Yes, 7 for No and 2 for Cancel. A YNC question runs all
        // nine ways, a YN question seven, and one without a bar only the close box. Esc gives 2 on
        // a YN bar too, although that bar has no Cancel button.
        const std::vector<Way> ways = {
            {"Yes", [](frmMESSGBOX *w) { ModalAnswerer::pressButton(w, "Yes"); }, bar == NONE ? -1 : 6},
            {"No", [](frmMESSGBOX *w) { ModalAnswerer::pressButton(w, "No"); }, bar == NONE ? -1 : 7},
            {"Cancel", [](frmMESSGBOX *w) { w->btnCANCEL->click(); }, bar == YNC ? 2 : -1},
            {"Y", [](frmMESSGBOX *w) { key(w, Qt::Key_Y); }, bar == NONE ? -1 : 6},
            {"shift Y", [](frmMESSGBOX *w) { key(w, Qt::Key_Y, Qt::ShiftModifier); }, bar == NONE ? -1 : 6},
            {"N", [](frmMESSGBOX *w) { key(w, Qt::Key_N); }, bar == NONE ? -1 : 7},
            {"C", [](frmMESSGBOX *w) { key(w, Qt::Key_C); }, bar == YNC ? 2 : -1},
            {"Esc", [](frmMESSGBOX *w) { key(w, Qt::Key_Escape); }, bar == NONE ? -1 : 2},
            {"close box", [](frmMESSGBOX *w) { w->close(); }, 2},
        };
        for (const Way &way : ways) {
            if (way.answer < 0)
                continue;
            status().MessageBoxClick = 6; // an earlier answer never carries over
            Seen seen;
            ModalAnswerer answer({[&](QWidget *w) {
                // The snapshot comes first because the next line closes the window.
                seen = look(box(w));
                way.act(box(w));
            }});
            const int got = status().MessageBoxQuestionOpen(n, "the file");
            // An unanswered window would make the returned number and the snapshot meaningless, so
            // the test ends here and names the question and the way that failed.
            ASSERT_EQ(answer.answered(), 1) << n << " " << way.name;
            EXPECT_EQ(got, way.answer) << n << " " << way.name;
            EXPECT_EQ(seen.headline, e ? e->headline : "") << n;
            EXPECT_EQ(seen.help, e ? e->help : "") << n;
            EXPECT_EQ(seen.detail, "the file") << n;
            EXPECT_EQ(seen.bar, bar) << n;
        }
    }
}

// Each case sends one key that the shown bar does not offer and expects the window to survive it.
TEST_F(Messages, KeysThatDoNotApplyDoNothing)
{
    // C on the Yes/No bar, and Esc or a letter on a window without a bar, leave it open
    struct Case {
        bool question;
        long number;
        Qt::Key key;
    } cases[] = {{true, 1, Qt::Key_C}, {true, 1, Qt::Key_O}, {false, 28, Qt::Key_Escape}, {false, 28, Qt::Key_O},
                 {false, 1, Qt::Key_Y}};
    for (const Case &c : cases) {
        bool stillOpen = false;
        ModalAnswerer answer({[&](QWidget *w) {
            // The order matters: send the key, note whether the window is still up, and only then
            // close it. Without the final close the opening call would never return when the key
            // is rightly ignored.
            key(box(w), c.key);
            stillOpen = w->isVisible();
            w->close();
        }});
        // The 2 comes from the close box, not from the key. Had C or O been taken as an answer,
        // the window would be gone before the visibility was read and the check below would fail.
        if (c.question)
            EXPECT_EQ(status().MessageBoxQuestionOpen(c.number, ""), 2);
        else
            status().MessageBoxOpen(c.number, "", "");
        EXPECT_TRUE(stillOpen) << c.number << " " << c.key;
    }
}

// Runs message 1, which has the Close bar, through its three ways of closing: the button, the
// letter O and Esc.
TEST_F(Messages, PlainMessagesCloseByButtonOAndEsc)
{
    const std::vector<std::function<void(frmMESSGBOX *)>> ways = {
        [](frmMESSGBOX *w) { ModalAnswerer::pressButton(w, "Close"); },
        [](frmMESSGBOX *w) { key(w, Qt::Key_O); },
        [](frmMESSGBOX *w) { key(w, Qt::Key_Escape); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        // Clears the last answer, so that the 2 expected after Esc can only have been set by this
        // window.
        status().MessageBoxClick = 0;
        ModalAnswerer answer({[&](QWidget *w) { ways[i](box(w)); }});
        status().MessageBoxOpen(1, "", "");
        EXPECT_EQ(answer.answered(), 1) << i;
        // Index 2 is the Esc entry of the list above. The answer left by the button or by O is not
        // checked.
        if (i == 2)
            EXPECT_EQ(status().MessageBoxClick, 2) << "Esc answers Cancel";
    }
    // the next question still starts unanswered
    ModalAnswerer answer({[](QWidget *w) { w->close(); }});
    EXPECT_EQ(status().MessageBoxQuestionOpen(5, ""), 2);
}

// Message 22 sets the shared search position back to 0 and message 23 leaves it alone.
TEST_F(Messages, FindMessageResetsTheSearchPosition)
{
    // Any value other than 0 would serve, so that a reset can be told from no change.
    lngFINDPOSITION = 120;
    {
        // The inner block ends this answerer's life before the next one is created for the second
        // message.
        ModalAnswerer answer({[](QWidget *w) { w->close(); }});
        status().MessageBoxOpen(23, "", "x");
    }
    // Message 23 has to be tried first: after 22 the position would be 0 and could no longer show
    // that 23 keeps it.
    EXPECT_EQ(lngFINDPOSITION, 120);
    {
        ModalAnswerer answer({[](QWidget *w) { w->close(); }});
        status().MessageBoxOpen(22, "", "x");
    }
    EXPECT_EQ(lngFINDPOSITION, 0);
}

// Nests a question inside the event loop of another modal dialog and checks that the answer comes
// back to the code that asked.
TEST_F(Messages, QuestionInsideAnotherModalWindowAnswersItsCaller)
{
    QDialog outer;
    outer.setObjectName("outer");
    // -1 is no answer the service is expected to give, so it shows up if the timer's code never
    // ran.
    int got = -1;
    // A zero timer fires only once an event loop runs, which here is the one started by
    // outer.exec(). The question is therefore asked while outer is already modal.
    QTimer::singleShot(0, &outer, [&] {
        ModalAnswerer answer(QStringList{"No"});
        got = svc::clsSTATUS->MessageBoxQuestionOpen(6, "page.html");
        // Ends outer.exec(). It is reached only after the inner question has returned, so a
        // question that never came back would leave the test hanging here.
        outer.accept();
    });
    outer.exec();
    EXPECT_EQ(got, 7);
}

namespace {
// A Qt message handler is a plain function and cannot capture a local list, so the running test
// lends its list through this pointer. Null means nothing is being collected.
QStringList *warningsSeen = nullptr;
// Collects warnings and anything more serious, and drops debug and info output. Nothing is passed
// on to the previous handler while this one is installed.
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (warningsSeen && type != QtDebugMsg && type != QtInfoMsg)
        *warningsSeen << text;
}
} // namespace

// A timer's question while another question is open: each gets its own window and its own
// answer; the open one is neither reused nor deleted under its caller.
TEST_F(Messages, AQuestionAskedWhileAnotherIsOpenGetsItsOwnWindow)
{
    QStringList warnings;
    warningsSeen = &warnings;
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    int outer = -1, inner = -1;
    bool outerKept = false;
    QString outerDetail;
    // The callback only schedules the work and returns at once. This lets the first answerer
    // finish before the second window opens and needs an answer of its own.
    ModalAnswerer answer({[&](QWidget *w) {
        // The QPointer turns null if the window is deleted while the inner question runs, so the
        // checks below can report the loss instead of touching a dead object. The locals captured
        // by reference stay alive because the test is still blocked in the outer question.
        QTimer::singleShot(0, w, [&, w = QPointer<QWidget>(w)] {
            {
                ModalAnswerer second(QStringList{"Yes"});
                inner = status().MessageBoxQuestionOpen(8, "");
            }
            // Read after the inner question has returned, which is when a shared or replaced
            // window would have gone.
            outerKept = w && w->isVisible();
            if (w) {
                // The inner question was asked with an empty detail, so finding "outer.html" here
                // shows that it did not write into the outer window.
                outerDetail = box(w)->lblFILENAME->text();
                // Answers the outer question with No while the inner one got Yes. The different
                // results, 7 and 6, reveal any mix-up between the two callers.
                ModalAnswerer::pressButton(w, "No");
            }
        });
    }});
    outer = status().MessageBoxQuestionOpen(6, "outer.html");
    // The old handler goes back before the list pointer is cleared, and both happen before the
    // expectations, so a failing check cannot leave the handler pointing at a dead list.
    qInstallMessageHandler(before);
    warningsSeen = nullptr;
    EXPECT_EQ(inner, 6);
    EXPECT_EQ(outer, 7);
    EXPECT_TRUE(outerKept);
    EXPECT_EQ(outerDetail, "outer.html");
    // Qt warns of a recursive call when exec() is entered again on a dialog that is already
    // running. No such warning means the two questions did not share one dialog.
    EXPECT_TRUE(warnings.filter("Recursive").isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(Messages, F1OpensTheHelpCenterAndLeavesTheMessageOpen)
{
    bool helpShown = false, stillOpen = false;
    // The two callbacks answer two windows in turn: first the message, which is sent F1, then the
    // window that F1 opens.
    ModalAnswerer answer({
        // the key goes in once this answer has returned, so that the next window can be answered
        [](QWidget *w) { QTimer::singleShot(0, w, [w] { key(box(w), Qt::Key_F1); }); },
        [&](QWidget *w) {
            helpShown = qobject_cast<frmHELPDLOG *>(w) != nullptr;
            w->close();
        },
    });
    // MessageBoxOpen blocks this function, so the state after the help window has closed can be
    // observed only from a timer that fires inside its event loop.
    QTimer poll;
    // once the Help Center is gone the message must still be up; then close it
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Waits until both callbacks have run and the help window is unloaded while the message is
        // still loaded. Before that, a tick does nothing and the next one tries again.
        if (answer.answered() == 2 && !FormLoaded<frmHELPDLOG>() && FormLoaded<frmMESSGBOX>()) {
            stillOpen = Form<frmMESSGBOX>()->isVisible();
            // Lets the blocked MessageBoxOpen return. If F1 had closed the message instead, this
            // branch would not run and stillOpen would stay false.
            Form<frmMESSGBOX>()->close();
        }
    });
    poll.start(20);
    status().MessageBoxOpen(1, "", "");
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(stillOpen);
}

TEST_F(Messages, WindowReopensWhereTheUserMovedIt)
{
    QPoint placed;
    {
        ModalAnswerer answer({[&](QWidget *w) {
            w->move(40, 30);
            // Takes the position the window reports after the move rather than assuming 40, 30, so
            // the comparison holds even if the window system adjusted it.
            placed = w->pos();
            w->close();
        }});
        status().MessageBoxOpen(1, "", "");
    }
    QPoint again;
    QSize size;
    {
        ModalAnswerer answer({[&](QWidget *w) {
            again = w->pos();
            size = w->size();
            w->close();
        }});
        // Opens a different message from the first one, which shows that the remembered place
        // belongs to the window and not to a message number.
        status().MessageBoxOpen(2, "", "");
    }
    EXPECT_EQ(again, placed);
    // Compares with a newly built window that was never shown, so neither the move nor the
    // reopening may have altered the size.
    EXPECT_EQ(size, frmMESSGBOX().size()) << "the size never changes";
}

// In the system's message font every question and message reads whole: a text longer than
// its line wraps and the window grows to hold it.
TEST_F(Messages, EveryTextReadsWholeInTheSystemFont)
{
    // The interface font is global, so its name and size are kept here and put back at the end.
    // The checks in between use EXPECT, which lets the test go on to restore them after a failure.
    const QString face = strUIFONTNAME;
    const long size = lngUIFONTSIZE;
    strUIFONTNAME = modMETRICS::MessageFontName();
    lngUIFONTSIZE = modMETRICS::MessageFontSize().toLong();
    const struct {
        bool question;
        long number;
    } cases[] = {{true, 8}, {true, 1}, {false, 1}, {false, 23}};
    for (const auto &c : cases) {
        // Starts as a non-empty text so that the test fails if the callback never runs. An empty
        // result means that no text was cut off.
        QString cut = "<not shown>";
        ModalAnswerer answer({[&](QWidget *w) {
            cut = textfits::cut(w);
            w->close();
        }});
        if (c.question)
            status().MessageBoxQuestionOpen(c.number, "/home/someone/Documents/a page with a long name.html");
        else
            status().MessageBoxOpen(c.number, "", "mornning");
        EXPECT_EQ(cut.toStdString(), "") << c.number;
    }
    strUIFONTNAME = face;
    lngUIFONTSIZE = size;
}

// Without a reason the help line of those messages is the catalogue's alone.
TEST_F(Messages, AFileMessageWithoutAReasonShowsItsHelpLineAlone)
{
    // These are the three numbers that add the system's reason in the test over all messages. Here
    // the third argument is empty, so neither the extra line nor its "The system says:" label may
    // appear.
    for (long n : {8L, 10L, 19L}) {
        Seen seen;
        ModalAnswerer answer({[&](QWidget *w) {
            seen = look(box(w));
            w->close();
        }});
        status().MessageBoxOpen(n, "/some/file", "");
        ASSERT_EQ(answer.answered(), 1) << n;
        // The result of find is used without a null check, which holds because 8, 10 and 19 are
        // all in the table. A number added to this loop needs a row there first.
        EXPECT_EQ(seen.help, QString(find(messages, std::size(messages), n)->help)) << n;
        EXPECT_EQ(seen.detail, "/some/file");
    }
}
