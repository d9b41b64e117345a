/*
 * Collects the settings of a scrolling text on five pages, shown one at a time, and inserts them
 * as a MARQUEE element. The constructor builds the pages, Load sets the starting speed and
 * colours, and lstLIST_Click shows the page named by the list's row. In each colour row the hidden
 * palette control holds the colour that counts, while the swatch only displays one. On Insert,
 * Choices reads the controls into a Marquee, MarqueeHTML turns that into markup and InsertMenu
 * receives it.
 */
#include "frmMARQUEE.h"

#include "InsertMenu.h"
#include "ToolLayout.h"

#include "controls/colourbutton/cbtnddp.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/clsDOCEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "spinner/UpDown.h"
#include "startup/DropArrowButton.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsLIBRARY.h"
#include "startup/modMETRICS.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace ToolLayout;

namespace {

// The number holds red in its lowest byte, then green, then blue, the reverse of the written
// order. 16728064 is hexadecimal FF4000, so red is 00, green 40 and blue FF, which gives
// "#0040FF". The padding to two digits keeps the code at six.
QString webColour(qint32 value)
{
    return QStringLiteral("#%1%2%3")
        .arg(value & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((value >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// As the element writes a colour: "#" and red, green, blue in upper-case hexadecimal.
QString elementColour(qint32 value)
{
    return svc::clsCOLRSTYLE ? svc::clsCOLRSTYLE->ColorSTRtoHTML(QString::number(value)) : webColour(value);
}

// Sets the number and the visible colour together, so the property does not drift from what is
// drawn.
void swatchSet(QLabel *swatch, qint32 value)
{
    swatch->setProperty("BackColor", value);
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(webColour(value)));
}

// The chosen option's Tag: the first of the order given that is checked.
QString chosen(const QVector<QRadioButton *> &options, std::initializer_list<int> order)
{
    // value() gives null for an index outside the vector, so a missing option is passed over.
    for (int i : order)
        if (options.value(i) && options[i]->isChecked())
            return options[i]->property("Tag").toString();
    // With nothing checked, the last index of the order decides: {0, 2, 1} falls back to option 1.
    // The order must therefore not be empty.
    return options.value(*(order.end() - 1)) ? options[*(order.end() - 1)]->property("Tag").toString() : QString();
}

// Builds a column of radio buttons, at tops 330, 675 and 1020 for three rows. A row's position
// becomes its index, which the orders in Choices refer to, and its tag becomes the attribute's
// value. Sharing one parent makes the buttons exclusive. At least one row is needed, since the
// first is checked at the end.
QVector<QRadioButton *> options(QGroupBox *frame, const char *name, const std::vector<std::pair<const char *, const char *>> &rows)
{
    QVector<QRadioButton *> out;
    int top = 330;
    for (const auto &[caption, tag] : rows) {
        auto *o = new QRadioButton(QString::fromLatin1(caption), frame);
        o->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(out.size()));
        o->setProperty("Tag", QString::fromLatin1(tag));
        Place(o, 240, top, 2400, 300);
        top += 345;
        out << o;
    }
    out.first()->setChecked(true);
    return out;
}

} // namespace

// Works from the struct alone and reads no control. The text colour needs the inner FONT element,
// as MARQUEE has an attribute for the background only.
QString frmMARQUEE::MarqueeHTML(const Marquee &m)
{
    return QStringLiteral("<MARQUEE ALIGN =") + m.align + QStringLiteral(" BEHAVIOR=") + m.behavior +
           QStringLiteral(" BGCOLOR=") + elementColour(m.backColor) + QStringLiteral(" DIRECTION=") + m.direction +
           QStringLiteral(" SCROLLAMOUNT=") + m.amount + QStringLiteral(" SCROLLDELAY=") + m.delay +
           QStringLiteral("><FONT COLOR=") + elementColour(m.textColor) + QLatin1Char('>') + m.text +
           QStringLiteral("</FONT></MARQUEE>");
}

frmMARQUEE::frmMARQUEE(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmMARQUEE"), QStringLiteral("Marquee"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    FixedSize(this, 5430, 2730);
    txtTEXTBAR = Control<QLineEdit>(this, "txtTEXTBAR", 765, 105, 4485, 315);
    Label(this, "lblTEXT", QStringLiteral("Te&xt:"), 135, 150, txtTEXTBAR);
    lstLIST = Control<QListWidget>(this, "lstLIST", 135, 555, 1335, 1455);

    // All five pages occupy the same place and start hidden, so just one may be visible at a time;
    // lstLIST_Click sees to that.
    auto frame = [this](const char *name, const char *caption) {
        auto *f = new QGroupBox(QString::fromLatin1(caption), this);
        f->setObjectName(QString::fromLatin1(name));
        Place(f, 1605, 510, 3525, 1500);
        f->hide();
        return f;
    };
    framSPEED = frame("framSPEED", " Speed ");
    udnDELAY = Control<UpDown>(framSPEED, "udnDELAY", 1200, 375, 915, 330);
    udnDELAY->setMax(1000);
    Label(framSPEED, "lblDELAY", QStringLiteral("&Delay:"), 240, 420, udnDELAY);
    udnSPEED = Control<UpDown>(framSPEED, "udnSPEED", 1200, 840, 915, 330);
    udnSPEED->setMax(1000);
    Label(framSPEED, "lblAMOUNT", QStringLiteral("&Amount:"), 240, 885, udnSPEED);

    framMOVEMENT = frame("framMOVEMENT", " Movement ");
    optBEHAVIOR = options(framMOVEMENT, "optBEHAVIOR", {{"Contin&uous", "Scroll"}, {"&Once", "Slide"}, {"&Bounce", "Alternate"}});
    framFORMAT = frame("framFORMAT", " Format ");
    // ColourRow fills in the three member pointers, so the palettes can be used only after these
    // calls.
    ColourRow(framFORMAT, 330, "T&ext color:", "lblFOREGROUND", "picTEXTCOLOR", "btnTEXTCOLOR", "cbtndTEXTCOLOR",
              &picTEXTCOLOR, &btnTEXTCOLOR, &cbtndTEXTCOLOR);
    ColourRow(framFORMAT, 855, "Bac&kground color:", "lblBACKGROUND", "picBACKCOLOR", "btnBACKGROUNDCOLOR",
              "cbtndBACKCOLOR", &picBACKCOLOR, &btnBACKGROUNDCOLOR, &cbtndBACKCOLOR);
    cbtndTEXTCOLOR->setSelectedColor(16728064);
    cbtndTEXTCOLOR->setToolTip(QStringLiteral("Text Color"));
    cbtndBACKCOLOR->setSelectedColor(16777215);
    cbtndBACKCOLOR->setToolTip(QStringLiteral("Background Color"));
    framALIGNMENT = frame("framALIGNMENT", " Alignment ");
    optALIGN = options(framALIGNMENT, "optALIGN", {{"Le&ft", "left"}, {"Cen&ter", "center"}, {"Ri&ght", "right"}});
    framDIRECTION = frame("framDIRECTION", " Direction ");
    optDIRECTION = options(framDIRECTION, "optDIRECTION", {{"&Left", "left"}, {"&Right", "right"}});

    btnINSERT = Button(this, "btnINSERT", QStringLiteral("&Insert"), 1560, 2160);
    btnINSERT->setDefault(true);
    btnCANCEL = Button(this, "btnCANCEL", QStringLiteral("&Close"), 2775, 2160);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 3990, 2160);

    // Connected once all pages exist. The list is still empty here; Load's selection of the first
    // row brings up the first page.
    connect(lstLIST, &QListWidget::currentRowChanged, this, &frmMARQUEE::lstLIST_Click);
    connect(btnINSERT, &QPushButton::clicked, this, &frmMARQUEE::btnINSERT_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmMARQUEE::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmMARQUEE::btnHELP_Click);
}

// Stacks three widgets in one place: the button that is clicked, a hidden palette control that
// opens the popup and keeps the colour, and a swatch over the button's left part. The pointers to
// them go back through the last three arguments.
void frmMARQUEE::ColourRow(QGroupBox *frame, int top, const char *label, const char *labelName, const char *swatchName,
                           const char *buttonName, const char *dropName, QLabel **swatch, QPushButton **button,
                           cbtnddp **drop)
{
    // In Webdings the 6 is a triangle pointing down; the spaces move it to the right, clear of the
    // swatch.
    auto *b = new DropArrowButton(QString(10, QLatin1Char(' ')) + QLatin1Char('6'), frame);
    b->setObjectName(QString::fromLatin1(buttonName));
    // Otherwise Enter would press this button while it has the focus, instead of the default
    // button, Insert.
    b->setAutoDefault(false);
    Place(b, 1950, top, 1230, 375);
    b->setFont(QFont(QStringLiteral("Webdings"), 9));
    Place(new EtchedLine(b), 945, 90, 30, 195);
    Label(frame, labelName, QString::fromUtf8(label), 240, top + 60, b);
    auto *d = new cbtnddp(frame);
    d->setObjectName(QString::fromLatin1(dropName));
    d->setButtonTypeValue(1);
    d->setPaletteValue(5);
    Place(d, 1950, top, 1230, 375);
    d->hide();
    auto *s = new QLabel(frame);
    s->setObjectName(QString::fromLatin1(swatchName));
    s->setEnabled(false);
    // The swatch covers part of the button, so clicks must pass through it to open the palette.
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(s, 1950 + 90, top + 90, 780, 195);
    // Keeps the swatch above the button, which would otherwise hide it if it were raised.
    s->raise();
    connect(b, &QPushButton::clicked, d, &cbtnddp::ShowPopUp);
    // The colour arrives as decimal text; text that is no number converts to 0, black. The swatch
    // pointer is captured by value, since the local variable is gone when the signal comes.
    auto fromEvent = [s](QString &value) { swatchSet(s, qint32(value.trimmed().toLongLong())); };
    connect(d, &cbtnddp::ChangeActiveCol, this, fromEvent);
    connect(d, &cbtnddp::ChangeSelectedCol, this, fromEvent);
    // A palette closed over a colour it only showed leaves the swatch at the chosen colour.
    connect(d, &cbtnddp::FocusHidden, this, [d, s] { swatchSet(s, d->SelectedColor()); });
    connect(d, &cbtnddp::MoreClick, this, [this, d, s] { CustomColour(d, s); });
    *swatch = s;
    *button = b;
    *drop = d;
}

// Sets fonts, speed, colours and the first page. The radio buttons and the text keep what they
// hold.
void frmMARQUEE::Load()
{
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    // The font calls above are for the whole window, so the arrow buttons get their symbol font
    // after them; in a text font the caption would read as a 6.
    for (QPushButton *b : {btnTEXTCOLOR, btnBACKGROUNDCOLOR})
        b->setFont(QFont(QStringLiteral("webdings"), 9));
    if (svc::clsCOLRSTYLE) {
        svc::clsCOLRSTYLE->DropDownPaletteSize(cbtndBACKCOLOR);
        svc::clsCOLRSTYLE->DropDownPaletteSize(cbtndTEXTCOLOR);
    }
    // A new palette takes its cell nearest to the colour; the marquee starts at the exact ones.
    cbtndTEXTCOLOR->setSelectedColor(16728064);
    cbtndBACKCOLOR->setSelectedColor(16777215);
    udnDELAY->setText(QStringLiteral("90"));
    udnSPEED->setText(QStringLiteral("6"));
    // The swatches start at the buttons' colours.
    swatchSet(picTEXTCOLOR, cbtndTEXTCOLOR->SelectedColor());
    swatchSet(picBACKCOLOR, cbtndBACKCOLOR->SelectedColor());
    // Clearing may report that no row is current, which lstLIST_Click ignores. Selecting row 0
    // afterwards is then a real change and shows the Speed page.
    lstLIST->clear();
    lstLIST->addItems({"Speed", "Movement", "Format", "Alignment", "Direction"});
    lstLIST->setCurrentRow(0);
}

void frmMARQUEE::lstLIST_Click()
{
    const QListWidgetItem *row = lstLIST->currentItem();
    const QString text = row ? row->text() : QString();
    const std::pair<const char *, QGroupBox *> pages[] = {{"Speed", framSPEED},
                                                          {"Movement", framMOVEMENT},
                                                          {"Format", framFORMAT},
                                                          {"Alignment", framALIGNMENT},
                                                          {"Direction", framDIRECTION}};
    // Checked before a page is touched: without a current row the page shown last stays, where the
    // second loop alone would hide all five.
    bool known = false;
    for (const auto &[name, frame] : pages)
        known = known || text == QLatin1String(name);
    if (!known)
        return;
    // Shows the matching page and hides the other four in one pass.
    for (const auto &[name, frame] : pages)
        frame->setVisible(text == QLatin1String(name));
}

void frmMARQUEE::CustomColour(cbtnddp *button, QLabel *swatch)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m)
        return;
    // The dialog keeps its colour in another form than the palette's number, hence a conversion on
    // the way in and another on the way out.
    m->cdlDIALOG.Color = MainWindow::ColourFromNumber(button->SelectedColor());
    m->cdlDIALOG.DialogTitle = QStringLiteral("Custom Color");
    m->cdlDIALOG.Flags = 3;
    // Centred on the screen; a cancelled dialog changes nothing.
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    // The answer is kept until the hook is closed, so that a cancelled dialog closes it too.
    const bool chosen = m->cdlDIALOG.ShowColor(this);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    if (!chosen)
        return;
    // The swatch is then set from the palette and not from the dialog, so it shows the very colour
    // that Choices will read.
    button->setSelectedColor(int(MainWindow::ColourToNumber(m->cdlDIALOG.Color)));
    swatchSet(swatch, button->SelectedColor());
}

// The colours come from the palettes and not from the swatches, so a colour that was merely shown
// in an open palette does not get into the element.
frmMARQUEE::Marquee frmMARQUEE::Choices()
{
    Marquee m;
    m.align = chosen(optALIGN, {0, 2, 1});
    m.behavior = chosen(optBEHAVIOR, {0, 2, 1});
    m.direction = chosen(optDIRECTION, {0, 1});
    m.amount = udnSPEED->Text();
    m.delay = udnDELAY->Text();
    m.backColor = cbtndBACKCOLOR->SelectedColor();
    m.textColor = cbtndTEXTCOLOR->SelectedColor();
    m.text = txtTEXTBAR->text();
    return m;
}

void frmMARQUEE::btnINSERT_Click()
{
    // A selected picture or control cannot take the element: nothing goes in.
    if (platform::DHTMLEditInterface *e = clsDOCEDIT::PageEditor()) {
        // Reading htmlText is only a test, and its result is dropped. A text selection's range has
        // that property, a selected control's range does not, so the step fails there. Without a
        // page editor the test is left out.
        if (!platform::step([&] { e->DOM().selection().createRange().htmlText(); }))
            return;
    }
    InsertMenu::PageHTML(MarqueeHTML(Choices()));
}

void frmMARQUEE::btnCANCEL_Click()
{
    close();
}

void frmMARQUEE::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinsertmarquee.html"));
}
