/*
 * Edits the user's profile in a window of five pages, with the shared ProfileStore holding the
 * details while the fields mirror them. An edit goes through detailEdited to the store, and the
 * store's signal comes back through storeChanged to SetDetailText, which stops the circle when the
 * text is already there. Form_Load holds the store, loads the file and fills the fields;
 * Form_Unload releases it once, whichever way the window ends. The OK button's enabled state
 * doubles as the mark of unsaved edits, which ProfileFileOpen reads before it loads another file.
 * ProfileWrite saves from the store, not from the fields.
 */
#include "frmMYPROFSET.h"

#include "FolderTreeview.h"
#include "ProfileStore.h"
#include "frmMYPROFDLG.h"

#include "controls/buttons/Separators.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/dhtmledit/TypeAhead.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace {

// These are positions in txtDETAILS and in the store's list alike, so a change here must match the
// rows built in the constructor and the order the store uses.
constexpr int kNotes = 5;
constexpr int kHomeCountry = 9;
constexpr int kWorkCountry = 17;
constexpr int kWebsite1 = 23;
constexpr int kWebsite2 = 24;
// Catalogue messages of the writer.
constexpr long kMessageCannotOpen = 8;
constexpr long kMessageProfileNotSaved = 55;
constexpr long kMessageFolderShared = 56;
constexpr long kQuestionSaveProfile = MessageCatalogue::ProfileSaveQuestion;
constexpr const char *kHelpPage = "menuinsertmyprofile.html";

// The row in the list is also the index of the stacked page, so this order must stay that of the
// page() calls in the constructor and of firstField in lstOPTIONS_Click.
const char *const kPageNames[] = {"General", "Home", "Work", "Internet", "Settings"};

int px(int twips) { return platform::twipsToPixels(twips); }

QString slashed(const QString &folder)
{
    return svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileSlashCheck(folder) : folder;
}

QString preferencesKey() { return modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS; }

// A page's inner panel: labels at the left, fields in a column beside them.
struct Rows {
    QWidget *panel;
    QGridLayout *grid;
    int row = 0;
    Rows(QWidget *page, const char *name) : panel(new QWidget(page)), grid(new QGridLayout(panel))
    {
        panel->setObjectName(QString::fromLatin1(name));
        // The labels from 180, the fields at 1665 as designed; a longer label moves them right.
        grid->setContentsMargins(px(180), px(180), 0, px(90));
        grid->setHorizontalSpacing(px(45));
        grid->setColumnStretch(2, 1);
        // The margin and the gap are taken off the designed position: 1665 - 180 - 45 = 1440 twips
        // for the label column, so 180 + 1440 + 45 puts the fields at 1665.
        grid->setColumnMinimumWidth(0, px(1665 - 180 - 45));
    }
    // Adds one row and moves on to the next. A null caption leaves the label column empty, as for
    // the second line of an address. A height of 0 keeps the field's natural height; another value
    // fixes it and aligns the label with the top of the taller field.
    void add(const char *caption, QWidget *field, int widthTwips, int heightTwips = 0)
    {
        if (caption && *caption) {
            auto *l = new QLabel(QString::fromLatin1(caption), panel);
            l->setObjectName(QStringLiteral("lblDETAILS"));
            l->setBuddy(field);
            grid->addWidget(l, row, 0, heightTwips ? Qt::AlignTop : Qt::Alignment());
        }
        field->setParent(panel);
        field->setFixedWidth(px(widthTwips));
        if (heightTwips)
            field->setFixedHeight(px(heightTwips));
        grid->addWidget(field, row, 1);
        ++row;
    }
};

} // namespace

frmMYPROFSET::frmMYPROFSET(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMYPROFSET"));
    setWindowTitle(QStringLiteral("My Profile"));
    // Closing the window also deletes it, so a pointer to it must not be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lstOPTIONS = new QListWidget(this);
    lstOPTIONS->setObjectName(QStringLiteral("lstOPTIONS"));
    lstOPTIONS->setFixedWidth(px(1500));

    picBORDERTITLE = new PictureBox(this);
    picBORDERTITLE->setObjectName(QStringLiteral("picBORDERTITLE"));
    picBORDERTITLE->setFixedHeight(px(375));
    lblTITLE = new QLabel(picBORDERTITLE);
    lblTITLE->setObjectName(QStringLiteral("lblTITLE"));
    lblTITLE->setAttribute(Qt::WA_TranslucentBackground);
    lblTITLE->move(px(45), px(45));

    // Made in the order of the pages' rows, which is the order Tab follows.
    txtDETAILS.resize(ProfileStore::kDetails);
    auto makeCountry = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setDragEnabled(true);
        return c;
    };
    // The numbers are detail indexes, not positions: first name (1) comes before surname (0)
    // because its row does. Each country list is made just before its own detail box, so Tab goes
    // from city (8) to the list and on to the post code (10), the box itself being hidden.
    for (int d : {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}) {
        if (d == kHomeCountry)
            cboHOMECOUNTRY = makeCountry("cboHOMECOUNTRY");
        else if (d == kWorkCountry)
            cboWORKCOUNTRY = makeCountry("cboWORKCOUNTRY");
        QWidget *box = nullptr;
        if (d == kNotes) {
            auto *notes = new QPlainTextEdit(this);
            notes->setTabChangesFocus(true);
            notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            connect(notes, &QPlainTextEdit::textChanged, this, [this, d] { detailEdited(d); });
            box = notes;
        } else {
            auto *line = new QLineEdit(this);
            line->setDragEnabled(true);
            // A detail is a text of any length: nothing read from the file is cut short.
            line->setMaxLength(std::numeric_limits<int>::max());
            connect(line, &QLineEdit::textChanged, this, [this, d] { detailEdited(d); });
            box = line;
        }
        box->setObjectName(QStringLiteral("txtDETAILS"));
        // The detail boxes share one object name, and this property tells them apart.
        box->setProperty("Index", d);
        txtDETAILS[d] = box;
    }
    // A country chosen from the list, or typed into its box and left, is the detail: a name the
    // list lacks is as good as one it holds.
    for (auto [list, d] : {std::pair{cboHOMECOUNTRY, kHomeCountry}, std::pair{cboWORKCOUNTRY, kWorkCountry}}) {
        // activated comes from the user's choice and not from setEditText, so putting a detail
        // into the list doesn't lead back here. The init-captures are needed because structured
        // bindings can't be captured directly before C++20.
        connect(list, &QComboBox::activated, this, [this, list = list, d = d] { countryChosen(list, d); });
        connect(list->lineEdit(), &QLineEdit::editingFinished, this, [this, list = list, d = d] { countryChosen(list, d); });
    }

    // The pages.
    auto *pageArea = new QWidget(this);
    m_pages = new QStackedLayout(pageArea);
    // Pages get their index from the order of these calls, and that index is what lstOPTIONS_Click
    // passes to the stack.
    auto page = [&](const char *name) {
        auto *p = new QWidget(pageArea);
        p->setObjectName(QString::fromLatin1(name));
        new QVBoxLayout(p);
        p->layout()->setContentsMargins(0, 0, 0, 0);
        m_pages->addWidget(p);
        return p;
    };
    picframGENERAL = page("picframGENERAL");
    picframHOME = page("picframHOME");
    picframWORK = page("picframWORK");
    picframINTERNET = page("picframINTERNET");
    picframSETTINGS = page("picframSETTINGS");

    Rows general(picframGENERAL, "framPERSONAL");
    general.add("F&irst name(s):", txtDETAILS[1], 3750);
    general.add("&Surname:", txtDETAILS[0], 3165);
    general.add("&Date of birth:", txtDETAILS[2], 2265);
    general.add("&Job title:", txtDETAILS[3], 3120);
    general.add("&Mobile phone:", txtDETAILS[4], 2625);
    general.add("&Notes:", txtDETAILS[kNotes], 3750, 645);
    picframGENERAL->layout()->addWidget(general.panel);

    Rows home(picframHOME, "framADDRHOME");
    home.add("Street &address:", txtDETAILS[6], 3750);
    home.add(nullptr, txtDETAILS[7], 3750);
    home.add("&City / state:", txtDETAILS[8], 2310);
    home.add("C&ountry:", cboHOMECOUNTRY, 3615);
    home.add("&Post code / zip:", txtDETAILS[10], 960);
    home.add("Phone &number:", txtDETAILS[11], 2940);
    home.add("&Fax number:", txtDETAILS[12], 2940);
    picframHOME->layout()->addWidget(home.panel);

    Rows work(picframWORK, "framADDRWORK");
    work.add("Co&mpany name:", txtDETAILS[13], 3750);
    work.add("Street &address:", txtDETAILS[14], 3750);
    work.add(nullptr, txtDETAILS[15], 3750);
    work.add("&City / state:", txtDETAILS[16], 2445);
    work.add("C&ountry:", cboWORKCOUNTRY, 3750);
    work.add("&Post code / zip:", txtDETAILS[18], 1095);
    work.add("Phone &number:", txtDETAILS[19], 3075);
    work.add("&Fax number:", txtDETAILS[20], 3075);
    picframWORK->layout()->addWidget(work.panel);
    // The countries' own boxes lie hidden behind their lists.
    txtDETAILS[kHomeCountry]->setParent(home.panel);
    txtDETAILS[kWorkCountry]->setParent(work.panel);
    // An explicit hide is needed: a child that was not hidden by request would appear together
    // with its panel.
    txtDETAILS[kHomeCountry]->hide();
    txtDETAILS[kWorkCountry]->hide();

    Rows email(picframINTERNET, "framEMAIL");
    email.add("E&mail 1:", txtDETAILS[21], 3750);
    email.add("Em&ail 2:", txtDETAILS[22], 3750);
    Rows web(picframINTERNET, "framWEBSITE");
    web.grid->setContentsMargins(px(180), 0, px(90), px(90));
    auto *sep = new sepbar(web.panel);
    sep->setObjectName(QStringLiteral("sepbar2"));
    sep->setFixedHeight(px(150));
    // The separator uses up row 0 through the increment, so the first website lands in row 1
    // instead of on top of it.
    web.grid->addWidget(sep, web.row++, 0, 1, 3);
    web.add("&Website 1:", txtDETAILS[kWebsite1], 3750);
    web.add("W&ebsite 2:", txtDETAILS[kWebsite2], 3750);
    picframINTERNET->layout()->addWidget(email.panel);
    picframINTERNET->layout()->addWidget(web.panel);

    auto *settings = new QWidget(picframSETTINGS);
    settings->setObjectName(QStringLiteral("framSETTINGS"));
    auto *sg = new QGridLayout(settings);
    sg->setContentsMargins(px(225), px(225), px(135), px(90));
    auto *lblFOLDERPATH = new QLabel(QStringLiteral("Fo&lder path:"), settings);
    lblFOLDERPATH->setObjectName(QStringLiteral("lblFOLDERPATH"));
    txtPROFILELOCN = new QLineEdit(settings);
    txtPROFILELOCN->setObjectName(QStringLiteral("txtPROFILELOCN"));
    txtPROFILELOCN->setDragEnabled(true);
    txtPROFILELOCN->setMinimumWidth(px(5145));
    lblFOLDERPATH->setBuddy(txtPROFILELOCN);
    btnBROWSE = new QPushButton(QStringLiteral("&Browse..."), settings);
    btnBROWSE->setObjectName(QStringLiteral("btnBROWSE"));
    btnBROWSE->setToolTip(QStringLiteral("Browse"));
    btnBROWSE->setAutoDefault(false);
    sg->addWidget(lblFOLDERPATH, 0, 0);
    sg->addWidget(txtPROFILELOCN, 1, 0, 1, 2);
    sg->addWidget(btnBROWSE, 2, 1, Qt::AlignRight);
    sg->setRowStretch(3, 1);
    sg->setColumnStretch(0, 1);
    picframSETTINGS->layout()->addWidget(settings);
    for (QWidget *p : {picframGENERAL, picframHOME, picframWORK, picframINTERNET})
        static_cast<QVBoxLayout *>(p->layout())->addStretch(1);

    btnOKfrmPRFEDT = new QPushButton(QStringLiteral("OK"), this);
    btnOKfrmPRFEDT->setObjectName(QStringLiteral("btnOKfrmPRFEDT"));
    btnOKfrmPRFEDT->setDefault(true);
    btnOKfrmPRFEDT->setEnabled(false);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    btnCANCEL->setAutoDefault(false);
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    btnHELP->setAutoDefault(false);
    for (QPushButton *b : {btnOKfrmPRFEDT, btnCANCEL, btnHELP})
        b->setFixedSize(px(1140), px(375));

    auto *grid = new QGridLayout(this);
    // As designed: the list at 135, the pages 30 twips right of it, reaching to 45 from the edge.
    grid->setContentsMargins(px(135), px(135), px(45), px(135));
    grid->setHorizontalSpacing(px(30));
    grid->addWidget(lstOPTIONS, 0, 0, 2, 1);
    grid->addWidget(picBORDERTITLE, 0, 1);
    grid->addWidget(pageArea, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOKfrmPRFEDT);
    buttons->addWidget(btnCANCEL);
    buttons->addWidget(btnHELP);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(lstOPTIONS, &QListWidget::currentRowChanged, this, &frmMYPROFSET::lstOPTIONS_Click);
    connect(txtPROFILELOCN, &QLineEdit::textChanged, this, [this] { btnOKfrmPRFEDT->setEnabled(true); });
    connect(btnOKfrmPRFEDT, &QPushButton::clicked, this, &frmMYPROFSET::btnOKfrmPRFEDT_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmMYPROFSET::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmMYPROFSET::btnHELP_Click);
    connect(btnBROWSE, &QPushButton::clicked, this, &frmMYPROFSET::btnBROWSE_Click);
    // Connected before Form_Load so that changes signalled while the file loads already reach the
    // fields.
    connect(&ProfileStore::Shared(), &ProfileStore::DetailChanged, this, &frmMYPROFSET::storeChanged);

    // The window sees every key before its controls.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    Form_Load();
}

frmMYPROFSET::~frmMYPROFSET() { Form_Unload(); }

// Prepares the window once. The order matters: the store is held before it is loaded, the fields
// are filled from it after that, and OK is switched off last, because setting the folder and the
// details switches it on through their change signals.
void frmMYPROFSET::Form_Load()
{
    if (m_loaded)
        return;
    // Set before the work below, since storeChanged ignores the store until this flag is on.
    m_loaded = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);

    modMETRICS::FormFontsSetup(this);
    QFont title = lblTITLE->font();
    title.setBold(true);
    lblTITLE->setFont(title);
    QPalette pal = lblTITLE->palette();
    pal.setColor(QPalette::WindowText, modSYSCOLORS::ToQColor(qint32(0x80000009)));
    lblTITLE->setPalette(pal);
    txtDETAILS[kNotes]->setFixedHeight(px(645));
    {
        // With the list's signals blocked, clearing and refilling it can't run lstOPTIONS_Click on
        // a half-filled list.
        const QSignalBlocker quiet(lstOPTIONS);
        lstOPTIONS->clear();
        for (const char *name : kPageNames)
            lstOPTIONS->addItem(QString::fromLatin1(name));
    }
    lstOPTIONS->setCurrentRow(0);
    // Called directly because setCurrentRow signals nothing when the row is already current, and
    // the title and page must be set either way.
    lstOPTIONS_Click();

    const QString folder = svc::clsPAGEEDIT ? svc::clsPAGEEDIT->ProfileLocation() : slashed(ProgramFolder::path());
    txtPROFILELOCN->setText(folder);
    // The window is made to be shown (the readers keep to the store), so its lists are filled
    // even under the quiet flag.
    countriesFill();

    ProfileStore &store = ProfileStore::Shared();
    // Paired with the Release() in Form_Unload, which the m_loaded and m_unloaded flags keep to
    // one call.
    store.Hold();
    store.Load(ProgramFolder::Join(folder, modTEXTLIB::strPROFILEFILE));
    // Copies the details whatever the load signalled, so the fields also show those the store held
    // beforehand.
    for (int d = 0; d < ProfileStore::kDetails; ++d)
        storeChanged(d, store.Details()[d]);
    btnOKfrmPRFEDT->setEnabled(false);

    // The design size within the frame, or more where the system font needs it.
    setFixedSize(sizeHint().expandedTo(QSize(px(7260), px(4875))));
    // Owned by the main window, and over its middle until the user places it elsewhere.
    if (MainWindow *main = MainWindowIfLoaded()) {
        // The flags are passed on because setParent with a parent alone would clear the window
        // flags and turn the dialog into a child inside the main window.
        setParent(main, windowFlags());
        // Takes half the dialog's size off the main window's middle: for a main window at x 100
        // and 1000 wide, the middle is 599, and a dialog 484 wide goes to 599 - 241 = 358.
        move(main->geometry().center() - rect().center());
    }
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, false);
    QApplication::restoreOverrideCursor();
    lstOPTIONS->setCurrentRow(0);
}

// Reached from done(), closeEvent() and the destructor, often more than once for the same window;
// the flags let the first call do the work and turn the later ones into nothing.
void frmMYPROFSET::Form_Unload()
{
    if (m_unloaded || !m_loaded)
        return;
    // Set before the calls below, so that a store signal during the release no longer changes the
    // fields, and a repeated entry returns at once.
    m_unloaded = true;
    FormForget(this);
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, false);
    ProfileStore::Shared().Release();
}

void frmMYPROFSET::done(int r)
{
    // Comes before the base call so that the dimensions are saved while the window is still as the
    // user left it.
    Form_Unload();
    QDialog::done(r);
}

void frmMYPROFSET::closeEvent(QCloseEvent *event)
{
    // A hidden window closes without passing through done().
    QDialog::closeEvent(event);
    // A close that was refused leaves the window in use, so it must keep its hold on the store.
    if (event->isAccepted())
        Form_Unload();
}

// The focus is set by a queued call because lstOPTIONS_Click moves it only in a visible window,
// which this one is once the event loop runs again. A spontaneous show, such as a restore by the
// window system, leaves the focus where it was.
void frmMYPROFSET::showEvent(QShowEvent *event)
{
    // Typing starts in the first field of the page on show.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { lstOPTIONS_Click(); });
    QDialog::showEvent(event);
    modPRGMAIN::PictureGradientDraw(picBORDERTITLE, 45, qint32(0x80000002), qint32(0x8000000F));
}

void frmMYPROFSET::countriesFill()
{
    if (!svc::clsPAGEEDIT)
        return;
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ComboDropDownSize(cboHOMECOUNTRY, 20);
    svc::clsPAGEEDIT->CountriesComboAdd(cboWORKCOUNTRY);
    svc::clsPAGEEDIT->CountriesComboAdd(cboHOMECOUNTRY);
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ComboDropDownSize(cboWORKCOUNTRY, 20);
    // Filling a combo box can leave one of its entries as the current text, so the detail is put
    // back: an empty country shows as empty. setEditText triggers neither of the signals
    // countryChosen is connected to.
    cboHOMECOUNTRY->setEditText(DetailText(kHomeCountry));
    cboWORKCOUNTRY->setEditText(DetailText(kWorkCountry));
}

// Gives an empty text for an index out of range. The cast at the end relies on the constructor
// making a QPlainTextEdit for the notes and a QLineEdit for the other details.
QString frmMYPROFSET::DetailText(int d) const
{
    if (d < 0 || d >= txtDETAILS.size())
        return QString();
    if (auto *notes = qobject_cast<QPlainTextEdit *>(txtDETAILS[d]))
        return notes->toPlainText();
    return static_cast<QLineEdit *>(txtDETAILS[d])->text();
}

// Equal text is left alone for two reasons: it ends the circle between field and store, and it
// keeps the caret in place while the user types, which setText would move. Different text fires
// textChanged, so the store and the OK button follow from here as they do from typing.
void frmMYPROFSET::SetDetailText(int d, const QString &text)
{
    if (d < 0 || d >= txtDETAILS.size() || DetailText(d) == text)
        return;
    if (auto *notes = qobject_cast<QPlainTextEdit *>(txtDETAILS[d]))
        notes->setPlainText(text);
    else
        static_cast<QLineEdit *>(txtDETAILS[d])->setText(text);
}

void frmMYPROFSET::detailEdited(int d)
{
    const QString text = DetailText(d);
    // The store is updated with each change, not at OK, so a save at a later point needs no pass
    // over the fields.
    ProfileStore::Shared().SetDetail(d, text);
    btnOKfrmPRFEDT->setEnabled(true);
    // The hidden country box is the detail, and the visible list follows it, as when a loaded file
    // brings in another country.
    if (d == kHomeCountry)
        cboHOMECOUNTRY->setEditText(text);
    else if (d == kWorkCountry)
        cboWORKCOUNTRY->setEditText(text);
}

void frmMYPROFSET::storeChanged(int d, const QString &text)
{
    if (m_loaded && !m_unloaded)
        SetDetailText(d, text);
}

// Goes through the hidden box, whose change signal updates the store and OK. Choosing from the
// list and then leaving it calls this twice, but the second call finds the same text and does
// nothing.
void frmMYPROFSET::countryChosen(QComboBox *list, int d) { SetDetailText(d, list->currentText()); }

// Lays the file's details over those in the store and reports whether it could be read. OK is off
// afterwards even when the read failed, so a caller with something left to save must switch it on
// again.
bool frmMYPROFSET::ProfileLocalOpen(const QString &FINLENAMESTR)
{
    const bool read = ProfileStore::Shared().Overlay(FINLENAMESTR);
    btnOKfrmPRFEDT->setEnabled(false);
    return read;
}

bool frmMYPROFSET::ProfileFileOpen(const QString &path)
{
    // Edits not yet written are the user's own details: asked about first, as a document is.
    if (frmMYPROFSET *open = FormIfLoaded<frmMYPROFSET>(); open && open->btnOKfrmPRFEDT->isEnabled()) {
        // Without the status service nobody can be asked, and the answer counts as Cancel, so the
        // unsaved edits stay.
        const int answer = svc::clsSTATUS ? svc::clsSTATUS->MessageBoxQuestionOpen(kQuestionSaveProfile, path)
                                          : clsSTATUS::vbCancel;
        if (answer == clsSTATUS::vbYes) {
            // A failed write stops the opening too, so the window keeps the edits that could not
            // be saved.
            if (!open->ProfileWrite())
                return false;
        } else if (answer == clsSTATUS::vbNo) {
            FormUnload<frmMYPROFSET>();
        } else {
            return false;
        }
    }
    // Asked after the question, because No has unloaded the window by then. A window made just for
    // this file is dropped again when the file can't be read, while one that was there before
    // stays.
    const bool loaded = FormLoaded<frmMYPROFSET>();
    frmMYPROFSET *w = Form<frmMYPROFSET>();
    if (!w->ProfileLocalOpen(path)) {
        if (!loaded)
            FormUnload<frmMYPROFSET>();
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageCannotOpen, path);
        return false;
    }
    if (MainWindow *main = MainWindowIfLoaded())
        main->cdlDIALOG.FileName = path;
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->RecentFilesListAdd(path);
    w->ShowOwned();
    return true;
}

void frmMYPROFSET::ShowOwned()
{
    MainWindow *main = MainWindowIfLoaded();
    // setParent hides a window, so it has to come before show(); when the main window is already
    // the parent it is skipped.
    if (main && parentWidget() != main)
        setParent(main, windowFlags());
    show();
    raise();
    // the keys typed on at once are the profile's, not the page's below it
    platform::TypeAheadActivate(this);
}

void frmMYPROFSET::lstOPTIONS_Click()
{
    const int page = lstOPTIONS->currentRow();
    // currentRow() is -1 when no row is current, which must not reach the page stack or the array
    // below.
    if (page < 0 || page >= m_pages->count())
        return;
    m_pages->setCurrentIndex(page);
    // Holds the detail that gets the focus for each page. General starts at 1, the first name, as
    // the surname (0) is in its second row. Settings has no detail, and its -1 leads to the folder
    // box.
    static const int firstField[] = {1, 6, 13, 21, -1};
    MainWindow *main = MainWindowIfLoaded();
    // During setup the window isn't visible yet, so the page changes but the focus is left alone.
    if (isVisible() && main && main->isVisible()) {
        QWidget *field = firstField[page] >= 0 ? txtDETAILS[firstField[page]] : txtPROFILELOCN;
        field->setFocus(Qt::OtherFocusReason);
    }
    lblTITLE->setText(lstOPTIONS->item(page)->text());
    // The label was placed by hand in its picture box and has no layout to resize it, so a longer
    // title would be cut off.
    lblTITLE->adjustSize();
}

void frmMYPROFSET::pageStep(int by)
{
    const int n = lstOPTIONS->count();
    // Steps round the ends. Adding n keeps the remainder from going negative: with 5 pages, back
    // from 0 gives (0 - 1 + 5) % 5 = 4, and on from 4 gives (4 + 1 + 5) % 5 = 0.
    if (n > 0)
        lstOPTIONS->setCurrentRow((lstOPTIONS->currentRow() + by + n) % n);
}

// Finds the detail a watched widget belongs to, or -1. The notes' inner widgets, such as the
// viewport, receive events of their own, so a child of that box counts as the box.
int frmMYPROFSET::detailOf(QObject *o) const
{
    for (int d = 0; d < txtDETAILS.size(); ++d)
        if (txtDETAILS[d] == o || (d == kNotes && o->parent() == txtDETAILS[d]))
            return d;
    return -1;
}

bool frmMYPROFSET::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Masks out the keypad flag, so that Ctrl with the keypad's Enter compares equal to Ctrl
        // with the main one.
        const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (k->key() == Qt::Key_F1) {
            btnHELP_Click();
            return true;
        }
        // Shift+Tab may arrive as Backtab, so the backward step accepts either key. Other
        // combinations with Ctrl turn no page, but are swallowed with the rest, so they don't move
        // the focus either.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (mods & Qt::ControlModifier)) {
            if (mods == Qt::ControlModifier && k->key() == Qt::Key_Tab)
                pageStep(1);
            else if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
                pageStep(-1);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && detailOf(watched) == kNotes) {
            // Enter is the dialog's (its default button); Ctrl+Enter starts a new line of notes.
            if (mods == Qt::ControlModifier) {
                static_cast<QPlainTextEdit *>(txtDETAILS[kNotes])->insertPlainText(QStringLiteral("\n"));
            } else if (btnOKfrmPRFEDT->isEnabled()) {
                btnOKfrmPRFEDT->click();
            }
            // Swallowed even with OK disabled, or the notes box would take a plain Enter as a new
            // line.
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        // The text is selected by a queued call whose context is the box itself, so the call is
        // dropped if the box is deleted first.
        const int d = detailOf(watched);
        if (d >= 0) {
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, txtDETAILS[d], [box = txtDETAILS[d]] {
                if (auto *l = qobject_cast<QLineEdit *>(box))
                    l->selectAll();
                else if (auto *p = qobject_cast<QPlainTextEdit *>(box))
                    p->selectAll();
            });
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A website address is checked when the user leaves its box, not while it is half typed.
        // If the check returns the same text, SetDetailText does nothing and OK keeps its state.
        const int d = detailOf(watched);
        if (d == kWebsite1 || d == kWebsite2)
            SetDetailText(d, clsPAGEEDIT::HTMLAddressUpdateCheck(DetailText(d)));
    }
    return QDialog::eventFilter(watched, event);
}

void frmMYPROFSET::btnOKfrmPRFEDT_Click()
{
    if (ProfileWrite())
        close();
}

// Saves the store into the profile file of the folder shown and reports success. The main window's
// file name, the recent files, the stored location and the menu are touched only after the write,
// so a failure leaves them as they were.
bool frmMYPROFSET::ProfileWrite()
{
    // The trimmed text is what the registry and the shared-folder message get; the form with the
    // ending "/" serves the checks and the file's path.
    const QString folderText = txtPROFILELOCN->text().trimmed();
    const QString folder = slashed(folderText);
    const QString path = ProgramFolder::Join(folder, modTEXTLIB::strPROFILEFILE);
    // The user's own details go only where the user alone may change them; a failed write
    // keeps the window and its details for another try.
    if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() && ProfileStore::FolderShared(folder)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageFolderShared, folderText);
        return false;
    }
    // A relative or missing folder skips the shared check above and ends here with the not-saved
    // message. The order of the tests matters: Save is tried only for an absolute folder that
    // exists.
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir() || !ProfileStore::Shared().Save(path)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageProfileNotSaved, path);
        return false;
    }
    if (MainWindow *main = MainWindowIfLoaded())
        main->cdlDIALOG.FileName = path;
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->RecentFilesListAdd(path);
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, preferencesKey(), modTEXTLIB::strPROFILELOCATION, folderText);
    if (svc::clsPAGEEDIT)
        svc::clsPAGEEDIT->ProfileUpdateMenu();
    // Marks the edits as saved, so a ProfileFileOpen that goes on with this window doesn't ask
    // about them again.
    btnOKfrmPRFEDT->setEnabled(false);
    return true;
}

// close() leads through closeEvent to reject() and done() in a visible window, so Cancel, Esc and
// the close box share one way out.
void frmMYPROFSET::btnCANCEL_Click() { close(); }

void frmMYPROFSET::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QString::fromLatin1(kHelpPage));
}

void frmMYPROFSET::btnBROWSE_Click()
{
    strFOLDERPATH = txtPROFILELOCN->text();
    auto *dlg = new frmMYPROFDLG(strFOLDERPATH, this);
    dlg->ftvFOLDERS->SetSelectedFolder(slashed(txtPROFILELOCN->text()));
    dlg->exec();
    // Read before the dialog is deleted. The result of exec() isn't needed, because a cancelled
    // dialog hands back the folder it was given.
    strFOLDERPATH = dlg->FolderPath();
    delete dlg;
    // An unchanged folder, as after Cancel, ends here, before the details or the OK button are
    // touched.
    if (txtPROFILELOCN->text() == strFOLDERPATH)
        return;
    // Refused before the folder box or the details change; ProfileWrite checks again because a
    // folder can also be typed in.
    if (ProfileStore::FolderShared(strFOLDERPATH)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageFolderShared, strFOLDERPATH);
        return;
    }
    txtPROFILELOCN->setText(strFOLDERPATH);
    // A folder without a profile file yet keeps the details, for OK to write them there.
    ProfileLocalOpen(ProgramFolder::Join(strFOLDERPATH, modTEXTLIB::strPROFILEFILE));
    // ProfileLocalOpen has just switched OK off, but the new location itself still has to be
    // saved.
    btnOKfrmPRFEDT->setEnabled(true);
}
