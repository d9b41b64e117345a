/*
 * Lets the user type a caption, style it, see it drawn as it will look, and save it as a bitmap or
 * insert it into the active document, whole or as a selected part. Each control changes one piece
 * of state: the font, a swatch's colour, the background picture, the text position or the pressed
 * look. Current gathers these into a Drawing, DrawingRender turns that into an image, and the
 * drawing area keeps and shows it. Saving and inserting read that kept image back. A fresh render
 * drops the selection. Positions and selection sizes are held in twips and become pixels only for
 * drawing.
 */
#include "frmDRAWTEXT.h"

#include "HtmlTagText.h"
#include "PictureWindows.h"
#include "RecentPictures.h"
#include "clsPICTURES.h"
#include "frmPICINSRT.h"

#include "controls/buttons/pnl.h"
#include "controls/colourbutton/cbtnddp.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/ToolLayout.h"
#include "mainwindow/KeyedToolBar.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "picexplorer/PictureExplorerRules.h"
#include "platform/shell/Twips.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"
#include "startup/clsFONTS.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace ToolLayout;
using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace {

// The label's BackColor property is where the chosen colour is kept; a label without it reads as
// 0, black.
qint32 swatchColour(const QLabel *swatch) { return qint32(swatch->property("BackColor").toLongLong()); }

// Keeps the colour twice: as a number for swatchColour to read back and as a style sheet for the
// eye. Setting only one would let the drawing and the swatch disagree.
void swatchSet(QLabel *swatch, qint32 value)
{
    // Resolved before it is stored, so readers never meet a system colour reference such as the
    // 0x80000005 that Load passes.
    const qint32 plain = modSYSCOLORS::ResolveColor(value);
    swatch->setProperty("BackColor", plain);
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(modSYSCOLORS::ToQColor(plain).name()));
}

// A toolbar picture drawn in the look it stands for, large enough for the effects' few pixels
// to read as a look once it is shown small.
QIcon lookIcon(frmDRAWTEXT::Look look)
{
    frmDRAWTEXT::Drawing d;
    d.text = QStringLiteral("A");
    d.font = QFont(QStringLiteral("DejaVu Sans"));
    d.font.setPixelSize(40);
    d.font.setBold(true);
    d.look = look;
    d.backColour = 0xFFFFFF;
    // Red is in the low byte, so 0x800000 is a dark blue and the 0x00C000 below a green.
    d.textColour = 0x800000;
    d.shadowColour = 0x00C000;
    // The gradient's copies step seven pixels right and down, so it starts further left and higher
    // than the other looks to stay inside the 48 pixel square.
    d.at = QPoint(look == frmDRAWTEXT::FXGRADIENT ? 6 : 10, look == frmDRAWTEXT::FXGRADIENT ? -2 : 1);
    return QIcon(QPixmap::fromImage(frmDRAWTEXT::DrawingRender(d, QSize(48, 48))));
}

// Draws a 32 by 32 toolbar picture. The letter is centred in the upper 26 rows, which leaves the
// foot clear for the colour swatch that colourButtonsPlace lays there. An empty letter with the
// box gives the plain frame of the background button.
QIcon letterIcon(const QString &letter, bool box)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    if (box)
        g.drawRect(4, 4, 23, 18);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Two characters such as "A+" need the smaller size to fit the width.
    f.setPixelSize(letter.size() > 1 ? 17 : 20);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 32, 26), Qt::AlignCenter, letter);
    return QIcon(p);
}

// A missing action counts as not pressed.
bool pressed(const QAction *a) { return a && a->isChecked(); }

} // namespace

// ---- the drawing area ----------------------------------------------------------------------

DrawTextArea::DrawTextArea(QWidget *parent) : QWidget(parent)
{
    // Qt then skips erasing the widget before a paint, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// The picture is kept without the selection outline, so what is saved or inserted later never
// shows it.
void DrawTextArea::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

// An empty rectangle removes the outline.
void DrawTextArea::SetSelection(const QRect &pixels)
{
    m_selection = pixels;
    update();
}

void DrawTextArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Shows wherever the picture is smaller than the widget, and meets the promise of an opaque
    // paint.
    p.fillRect(rect(), palette().base());
    p.drawImage(0, 0, m_picture);
    if (!m_selection.isEmpty()) {
        // Combining white with what lies beneath inverts it: the dots turn black on white and
        // white on black, so one pen serves both.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // A one pixel pen draws one pixel past the rectangle's width and height. Taking one off
        // each keeps a selection 10 pixels wide on pixels 0 to 9.
        p.drawRect(m_selection.adjusted(0, 0, -1, -1));
    }
}

// ---- the pure parts ---------------------------------------------------------------------------

namespace {
// The looks' distances in pixels, and the shadow's intensity.
constexpr int kGradientDistance = 7, kShadowIntensity = 3, kShadowDistance = 3, kGlowDistance = 2;
} // namespace

// Gives a look as a list of prints without drawing it. DrawingRender has its own switch and uses
// this one for the normal look only, so a new look needs a case in both; the shared distances keep
// the two in step.
QList<TextEffects::Print> frmDRAWTEXT::LookPrints(const Drawing &d)
{
    switch (d.look) {
    // The shadow colour serves as the far end of the blend and the text colour as the front copy.
    case FXGRADIENT: return TextEffects::Gradient(d.textColour, d.shadowColour, kGradientDistance, d.at.x(), d.at.y());
    case FXSHADOW: return TextEffects::DropShadow(d.textColour, d.shadowColour, kShadowDistance, d.at.x(), d.at.y());
    // With a distance of 2 the rounds run from 0 to 4: five rounds of nine copies make 45 glow
    // prints, and the text on top makes 46.
    case FXGLOW: return TextEffects::OuterGlow(d.textColour, d.shadowColour, kGlowDistance, d.at.x(), d.at.y());
    case FXNORMAL: break;
    }
    return TextEffects::Normal(d.textColour, d.at.x(), d.at.y());
}

// Builds the image from the Drawing alone, without touching the window, which is how the toolbar
// icons can use it too. The order is background colour, background picture, then text, each lying
// over the one before.
QImage frmDRAWTEXT::DrawingRender(const Drawing &d, QSize size)
{
    // A size of 0 by 0 would give a null image that no painter can open, so each side is at least
    // one pixel.
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(modSYSCOLORS::ToQColor(d.backColour));
    if (!d.backPicture.isEmpty()) {
        // The file is read again at each render. One that cannot be read leaves the plain
        // background colour; one that can is drawn unscaled from the top-left corner.
        const QImage back(d.backPicture);
        if (!back.isNull()) {
            // This painter ends with its block, before the text is drawn: an image takes only one
            // active painter at a time.
            QPainter p(&picture);
            p.drawImage(0, 0, back);
        }
    }
    const int x = d.at.x(), y = d.at.y();
    switch (d.look) {
    case FXGRADIENT:
        clsPICTURES::Text_3DGradient(picture, d.font, d.text, d.textColour, d.shadowColour, kGradientDistance, x, y);
        break;
    case FXSHADOW:
        clsPICTURES::Text_DropShadow(picture, d.font, d.text, d.textColour, d.shadowColour, kShadowIntensity,
                                     kShadowDistance, x, y);
        break;
    case FXGLOW:
        clsPICTURES::Text_OuterGlow(picture, d.font, d.text, d.textColour, d.shadowColour, kGlowDistance, x, y);
        break;
    case FXNORMAL: TextEffects::Render(picture, d.text, d.font, LookPrints(d)); break;
    }
    return picture;
}

// Works on the rendered image and returns a null image when there is nothing to cut, which callers
// have to check. At 15 twips a pixel, a selection of 600 by 450 twips copies 39 by 29 pixels and
// stretches them to 40 by 30.
QImage frmDRAWTEXT::SelectionCut(const QImage &picture, QPoint startTwips, QSize sizeTwips, qint32 backColour)
{
    // The cut-out takes the rectangle's size; what lies inside its outline, which takes the
    // last pixel of each side, is stretched to it.
    const int w = twipsToPixels(sizeTwips.width() - 15), h = twipsToPixels(sizeTwips.height() - 15);
    if (w <= 0 || h <= 0)
        return {};
    QImage inside(w, h, QImage::Format_RGB32);
    // Shows where the rectangle reaches past the picture's edge.
    inside.fill(modSYSCOLORS::ToQColor(backColour));
    {
        // The inner block ends the painter before the image is read for scaling.
        QPainter p(&inside);
        p.drawImage(QPoint(0, 0), picture, QRect(twipsToPixels(startTwips.x()), twipsToPixels(startTwips.y()), w, h));
    }
    return inside.scaled(twipsToPixels(sizeTwips.width()), twipsToPixels(sizeTwips.height()));
}

// ---- the window ---------------------------------------------------------------------------------

frmDRAWTEXT::frmDRAWTEXT(QWidget *parent)
    : DocumentDialog(PictureWindows::Owner(parent), QStringLiteral("frmDRAWTEXT"), QStringLiteral("Draw Text"),
                     Placement::PositionAndSize, Placement::PositionAndSize)
{
    // The user can go on working in the document while the window is open, so inserting looks up
    // the active form at that moment.
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    resize(px(8475), px(4755));
    setMinimumSize(300, 200);
    if (QWidget *owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());

    txtMAIN = Control<QLineEdit>(this, "txtMAIN", 660, 60, 7440, 330);
    Label(this, "lblTEXT", QStringLiteral("&Text:"), 75, 120, txtMAIN);

    tlbDRAWTEXT = new KeyedToolBar(QStringLiteral("tlbDRAWTEXT"), this);
    tlbDRAWTEXT->move(0, px(465));
    cboFONTNAME = new QComboBox(tlbDRAWTEXT);
    cboFONTNAME->setObjectName(QStringLiteral("cboFONTNAME"));
    cboFONTNAME->setToolTip(QStringLiteral("Fonts"));
    cboFONTNAME->setFixedWidth(px(2415));
    cboFONTSIZE = new QComboBox(tlbDRAWTEXT);
    cboFONTSIZE->setObjectName(QStringLiteral("cboFONTSIZE"));
    cboFONTSIZE->setToolTip(QStringLiteral("Font Size"));
    cboFONTSIZE->setFixedWidth(px(780));
    tlbDRAWTEXT->AddWidgetButton(QStringLiteral("FONTNAME"), cboFONTNAME);
    tlbDRAWTEXT->AddWidgetButton(QStringLiteral("FONTSIZE"), cboFONTSIZE);
    // One row of the button table below. A null icon means that the picture is drawn: the looks
    // get theirs in the loop, the others after it.
    struct Key {
        const char *key, *tip, *icon;
        int kind; // 0 push, 1 check, 2 look group
        bool separatorAfter;
    };
    const Key keys[] = {
        {"FONTUP", "Increase Font Size", nullptr, 0, false},
        {"FONTDOWN", "Decrease Font Size", nullptr, 0, true},
        {"BOLD", "Bold", "format-text-bold", 1, false},
        {"ITALIC", "Italic", "format-text-italic", 1, false},
        {"UNDERLINE", "Underline", "format-text-underline", 1, true},
        {"FXNORMAL", "Normal View", nullptr, 2, false},
        {"FXGRADIENT", "Gradient View", nullptr, 2, false},
        {"FXSHADOW", "Shadow View", nullptr, 2, false},
        {"FXGLOW", "Glow View", nullptr, 2, true},
        {"FORECOLOR", "Text Color", nullptr, 0, false},
        {"SHADOWCOLOR", "Shadow Color", nullptr, 0, true},
        {"BACKCOLOR", "Background Color", nullptr, 0, true},
        {"PICTURE", "Background Picture ", "insert-image", 0, false},
    };
    // The group is exclusive, so pressing one look releases the one before it and Current finds a
    // single pressed button.
    auto *looks = new QActionGroup(this);
    // Counts up through the look buttons in table order. The four FX rows therefore have to follow
    // the order of the Look values from FXNORMAL on, or a button would show the picture of another
    // look.
    int look = FXNORMAL;
    for (const Key &k : keys) {
        QAction *a = tlbDRAWTEXT->AddButton(QString::fromLatin1(k.key), QString::fromLatin1(k.tip),
                                            k.icon ? QString::fromLatin1(k.icon) : QString());
        if (k.kind == 1)
            a->setCheckable(true);
        if (k.kind == 2) {
            a->setCheckable(true);
            a->setIcon(lookIcon(Look(look++)));
            looks->addAction(a);
        }
        if (k.separatorAfter)
            tlbDRAWTEXT->addSeparator();
    }
    tlbDRAWTEXT->Button("FORECOLOR")->setIcon(letterIcon(QStringLiteral("A"), false));
    tlbDRAWTEXT->Button("SHADOWCOLOR")->setIcon(letterIcon(QStringLiteral("S"), false));
    tlbDRAWTEXT->Button("BACKCOLOR")->setIcon(letterIcon(QString(), true));
    tlbDRAWTEXT->Button("FONTUP")->setIcon(letterIcon(QStringLiteral("A+"), false));
    tlbDRAWTEXT->Button("FONTDOWN")->setIcon(letterIcon(QStringLiteral("A\u2212"), false));
    tlbDRAWTEXT->Button("FXNORMAL")->setChecked(true);
    tlbDRAWTEXT->adjustSize();

    // These buttons stay hidden: the toolbar buttons stand in for them and open their palettes
    // through ShowPopUp. Each still holds the colour that was really chosen, while its swatch may
    // show a passing one.
    auto colourButton = [this](const char *name, int colour) {
        auto *b = new cbtnddp(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setButtonTypeValue(1);
        b->setSelectedColor(colour);
        b->hide();
        return b;
    };
    btndTEXTCOLORdraw = colourButton("btndTEXTCOLORdraw", 16728064);
    btndSHADOWCOLOR = colourButton("btndSHADOWCOLOR", 65280);
    btndBACKCOLORdraw = colourButton("btndBACKCOLORdraw", 16777215);
    // A swatch lies on top of its toolbar button, so it lets the mouse through and a click on it
    // still presses the button.
    auto swatch = [this](const char *name) {
        auto *s = new QLabel(tlbDRAWTEXT);
        s->setObjectName(QString::fromLatin1(name));
        s->setEnabled(false);
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->resize(px(240), px(75));
        return s;
    };
    picCOLTEXT = swatch("picCOLTEXT");
    picCOLTEXTSHADOW = swatch("picCOLTEXTSHADOW");
    picCOLTEXTBACK = swatch("picCOLTEXTBACK");

    picMAINWINDOW = new DrawTextArea(this);
    picMAINWINDOW->setObjectName(QStringLiteral("picMAINWINDOW"));
    // The form handles the area's mouse events itself, in eventFilter and areaMouse.
    picMAINWINDOW->installEventFilter(this);

    pnlBOTTOM = new pnl(this);
    pnlBOTTOM->setObjectName(QStringLiteral("pnlBOTTOM"));
    pnlBOTTOM->setDialogResize(true);
    btnSAVE = Button(pnlBOTTOM, "btnSAVE", QStringLiteral("Save &As..."), 90, 75, 1140, 375);
    // The left edges of 0 here and below are filled in by layoutControls, which lines these
    // buttons up from the right; only Save As keeps its own place.
    btnSEL = Button(pnlBOTTOM, "btnSEL", QStringLiteral("Insert &Selection"), 0, 75, 1545, 375);
    btnSEL->setDefault(true);
    btnINS = Button(pnlBOTTOM, "btnINS", QStringLiteral("I&nsert All"), 0, 75, 1140, 375);
    btnCANCEL = Button(pnlBOTTOM, "btnCANCEL", QStringLiteral("&Close"), 0, 75, 1140, 375);
    // Has to stay the last control made: resizeEvent takes this pointer as the sign that
    // everything layoutControls moves exists.
    btnHELP = Button(pnlBOTTOM, "btnHELP", QStringLiteral("&Help"), 0, 75, 1140, 375);

    connect(txtMAIN, &QLineEdit::textChanged, this, &frmDRAWTEXT::txtMAIN_Change);
    // textActivated comes only from the user's choice, so setting the family in code does not fire
    // it.
    connect(cboFONTNAME, &QComboBox::textActivated, this, &frmDRAWTEXT::cboFONTNAME_Click);
    // currentIndexChanged also fires when code moves the list, which is how the two font size
    // buttons take effect. Load has to block it for the same reason.
    connect(cboFONTSIZE, &QComboBox::currentIndexChanged, this, &frmDRAWTEXT::cboFONTSIZE_Click);
    connect(tlbDRAWTEXT, &KeyedToolBar::ButtonClick, this, &frmDRAWTEXT::tlbDRAWTEXT_ButtonClick);
    connect(btnSAVE, &QPushButton::clicked, this, &frmDRAWTEXT::btnSAVE_Click);
    connect(btnSEL, &QPushButton::clicked, this, &frmDRAWTEXT::btnSEL_Click);
    connect(btnINS, &QPushButton::clicked, this, &frmDRAWTEXT::btnINS_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmDRAWTEXT::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmDRAWTEXT::btnHELP_Click);
    // The flag picks the colour the custom dialog opens with: the button's chosen colour for the
    // text, the swatch's for the other two.
    colourConnect(btndTEXTCOLORdraw, picCOLTEXT, false);
    colourConnect(btndSHADOWCOLOR, picCOLTEXTSHADOW, true);
    colourConnect(btndBACKCOLORdraw, picCOLTEXTBACK, true);
}

frmDRAWTEXT *frmDRAWTEXT::ShowModeless() { return PictureWindows::ShowModeless<frmDRAWTEXT>(); }

// Fills the lists and sets the starting colours before the first render, which reads them through
// Current. The wait cursor set here is stacked by Qt and must be restored on each way out.
void frmDRAWTEXT::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    // The text starts in the interface font, neither bold nor italic nor underlined.
    m_font = QFont(strUIFONTNAME.isEmpty() ? font().family() : strUIFONTNAME);
    m_font.setPointSizeF(18);
    if (svc::clsCOLRSTYLE)
        for (cbtnddp *b : {btndBACKCOLORdraw, btndSHADOWCOLOR, btndTEXTCOLORdraw})
            svc::clsCOLRSTYLE->DropDownPaletteSize(b);
    {
        // Without the blockers, filling the size list would run cboFONTSIZE_Click and render
        // before the swatches have their colours.
        const QSignalBlocker a(cboFONTNAME), b(cboFONTSIZE);
        if (svc::clsFONTS) {
            svc::clsFONTS->AddFonts(cboFONTNAME);
            svc::clsFONTS->FontChecker(cboFONTNAME);
        }
        if (svc::clsOBJECTS) {
            svc::clsOBJECTS->ComboFontSetupDTEXTWeb(cboFONTSIZE);
            svc::clsOBJECTS->ComboDropDownSize(cboFONTNAME, 20);
            svc::clsOBJECTS->ComboDropDownSize(cboFONTSIZE, 10);
        }
        // A family the list lacks gives index -1: the box shows nothing while m_font keeps the
        // family.
        cboFONTNAME->setCurrentIndex(cboFONTNAME->findText(m_font.family()));
        // Matches the 18 points given to m_font above; the two are set separately.
        cboFONTSIZE->setCurrentIndex(cboFONTSIZE->findText(QStringLiteral("18")));
    }
    swatchSet(picCOLTEXT, 0xFF0000);
    swatchSet(picCOLTEXTSHADOW, 0x00FF00);
    // The value is above the largest qint32, hence the cast. It names a system colour, which
    // swatchSet resolves.
    swatchSet(picCOLTEXTBACK, qint32(0x80000005));
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ToolbarFlat(tlbDRAWTEXT, true);
    // The window opens wide enough for its whole toolbar in the fonts it has here.
    const int toolbar = tlbDRAWTEXT->sizeHint().width();
    if (width() < toolbar)
        resize(toolbar, height());
    // Comes before the first render, because the image takes the size of the drawing area.
    layoutControls();
    // The change runs the first render; an unchanged text renders here.
    if (txtMAIN->text() == QLatin1String("Text Here"))
        txtMAIN_Change();
    else
        txtMAIN->setText(QStringLiteral("Text Here"));
    QApplication::restoreOverrideCursor();
}

// Showing the window can still shift the toolbar's buttons, so the palettes and swatches are
// placed again from their final positions.
void frmDRAWTEXT::showEvent(QShowEvent *e)
{
    DocumentDialog::showEvent(e);
    colourButtonsPlace();
}

// The image is as large as the drawing area, so a new size needs a new render, which also drops
// the selection.
void frmDRAWTEXT::resizeEvent(QResizeEvent *e)
{
    DocumentDialog::resizeEvent(e);
    if (!btnHELP)
        return; // still being built
    layoutControls();
    DrawTextRender();
}

// Computes in twips from the window's present size and converts when placing. The text box and
// area stretch with the window, while the bottom panel keeps its 525 twips of height.
void frmDRAWTEXT::layoutControls()
{
    const int w = pixelsToTwips(width()), h = pixelsToTwips(height());
    const int panel = 525, areaTop = 855;
    txtMAIN->resize(std::max(px(300), px(w - 660 - 90)), txtMAIN->height());
    tlbDRAWTEXT->resize(width(), tlbDRAWTEXT->sizeHint().height());
    pnlBOTTOM->setGeometry(0, height() - px(panel), width(), px(panel));
    // At the height of 4755 twips this gives 4755 - 855 - 525 - 90 = 3285, or 219 pixels. In a
    // window too low for any area, the area keeps its last geometry.
    const int areaHeight = h - areaTop - panel - 90;
    if (areaHeight > 0)
        picMAINWINDOW->setGeometry(0, px(areaTop), width(), px(areaHeight));
    // The buttons from the right: Help, then each one 90 twips left of the next.
    int right = w - 180;
    // In a window 8475 twips wide, Help ends at 8295 and, being 1140 wide, starts at 7155; Close
    // then ends at 7065.
    for (QPushButton *b : {btnHELP, btnCANCEL, btnINS, btnSEL}) {
        const int bw = pixelsToTwips(b->width());
        b->move(px(right - bw), b->y());
        right -= bw + 90;
    }
    colourButtonsPlace();
}

void frmDRAWTEXT::colourButtonsPlace()
{
    // Each palette opens under its toolbar button, and each swatch lies along its button's foot.
    const std::tuple<const char *, cbtnddp *, QLabel *> rows[] = {{"FORECOLOR", btndTEXTCOLORdraw, picCOLTEXT},
                                                                  {"SHADOWCOLOR", btndSHADOWCOLOR, picCOLTEXTSHADOW},
                                                                  {"BACKCOLOR", btndBACKCOLORdraw, picCOLTEXTBACK}};
    for (const auto &[key, button, swatch] : rows) {
        QWidget *tool = tlbDRAWTEXT->widgetForAction(tlbDRAWTEXT->Button(QString::fromLatin1(key)));
        // A button without a widget of its own offers no position to copy, so its row is skipped.
        if (!tool)
            continue;
        // The palette button is a child of the form, so the position is mapped to the form. The
        // swatch is a child of the toolbar and uses the tool's own coordinates.
        button->setGeometry(QRect(tool->mapTo(this, QPoint(0, 0)), tool->size()));
        swatch->move(tool->x() + px(45), tool->y() + tool->height() - swatch->height() - px(30));
        // Keeps the swatch above the tool button it lies on.
        swatch->raise();
    }
}

// Takes a snapshot of the controls and fields, so one render works from one consistent set of
// values.
frmDRAWTEXT::Drawing frmDRAWTEXT::Current() const
{
    Drawing d;
    d.text = txtMAIN->text();
    d.font = m_font;
    d.textColour = swatchColour(picCOLTEXT);
    d.shadowColour = swatchColour(picCOLTEXTSHADOW);
    d.backColour = swatchColour(picCOLTEXTBACK);
    d.backPicture = strBACKPICTURE;
    // With no effect button pressed the normal look is used, so its own button need not be asked.
    d.look = pressed(tlbDRAWTEXT->Button("FXGRADIENT")) ? FXGRADIENT
             : pressed(tlbDRAWTEXT->Button("FXSHADOW")) ? FXSHADOW
             : pressed(tlbDRAWTEXT->Button("FXGLOW"))   ? FXGLOW
                                                          : FXNORMAL;
    d.at = QPoint(twipsToPixels(m_textAt.x()), twipsToPixels(m_textAt.y()));
    return d;
}

// The point is not limited to the area: a drag goes on reporting positions outside it, and the
// text may then lie partly or wholly out of sight.
void frmDRAWTEXT::SetTextPosition(QPoint twips)
{
    m_textAt = twips;
    DrawTextRender();
}

// An empty caption cannot be inserted whole, but it is still rendered, so the area shows the bare
// background.
void frmDRAWTEXT::txtMAIN_Change()
{
    btnINS->setEnabled(!txtMAIN->text().isEmpty());
    DrawTextRender();
}

// The one way a change reaches the screen. Every handler that alters the drawing ends here.
void frmDRAWTEXT::DrawTextRender()
{
    if (!picMAINWINDOW || !txtMAIN)
        return;
    const Drawing d = Current();
    picMAINWINDOW->SetPicture(DrawingRender(d, picMAINWINDOW->size()));
    // The shadow colour serves the three effects only.
    tlbDRAWTEXT->Button("SHADOWCOLOR")->setEnabled(d.look != FXNORMAL);
    picCOLTEXTSHADOW->setVisible(d.look != FXNORMAL);
    // The rectangle was drawn on the former picture, so it does not carry over to the new one.
    selectionClear();
}

// Resets the outline, the stored rectangle and the button together. A caller that still needs the
// rectangle has to cut the picture first, since the start and size are lost here.
void frmDRAWTEXT::selectionClear()
{
    m_cropShown = false;
    m_selStart = QPoint();
    m_cropSize = QSize();
    picMAINWINDOW->SetSelection(QRect());
    btnSEL->setEnabled(false);
}

void frmDRAWTEXT::cboFONTNAME_Click()
{
    // Changes the family within the same font, so size, bold, italic and underline stay.
    m_font.setFamily(cboFONTNAME->currentText());
    DrawTextRender();
}

void frmDRAWTEXT::cboFONTSIZE_Click()
{
    bool ok = false;
    const double size = cboFONTSIZE->currentText().toDouble(&ok);
    // An empty list entry does not convert to a number, and the font then keeps its last size.
    if (ok && size > 0)
        m_font.setPointSizeF(size);
    DrawTextRender();
}

// The look keys have no branch: the action group has already moved the pressed state, and the
// render at the end picks it up through Current.
void frmDRAWTEXT::tlbDRAWTEXT_ButtonClick(const QString &key)
{
    if (key == QLatin1String("FONTUP")) {
        // At the last size nothing moves; from an empty box, index -1, the first size is chosen.
        if (cboFONTSIZE->currentIndex() + 1 < cboFONTSIZE->count())
            cboFONTSIZE->setCurrentIndex(cboFONTSIZE->currentIndex() + 1);
    } else if (key == QLatin1String("FONTDOWN")) {
        // From the first size the list shows nothing and the size stays.
        cboFONTSIZE->setCurrentIndex(std::max(-1, cboFONTSIZE->currentIndex() - 1));
    } else if (key == QLatin1String("BOLD")) {
        m_font.setBold(pressed(tlbDRAWTEXT->Button(key)));
    } else if (key == QLatin1String("ITALIC")) {
        m_font.setItalic(pressed(tlbDRAWTEXT->Button(key)));
    } else if (key == QLatin1String("UNDERLINE")) {
        m_font.setUnderline(pressed(tlbDRAWTEXT->Button(key)));
    } else if (key == QLatin1String("FORECOLOR")) {
        btndTEXTCOLORdraw->ShowPopUp();
    } else if (key == QLatin1String("SHADOWCOLOR")) {
        btndSHADOWCOLOR->ShowPopUp();
    } else if (key == QLatin1String("BACKCOLOR")) {
        btndBACKCOLORdraw->ShowPopUp();
    } else if (key == QLatin1String("PICTURE")) {
        backgroundPicture();
    }
    // Runs for each key, even one that only opened a palette, so pressing a toolbar button also
    // drops the selection.
    DrawTextRender();
}

// Links a palette to its swatch. Hovering changes the swatch alone, while the button keeps the
// chosen colour, and this is what lets a palette closed without a pick put the old colour back.
void frmDRAWTEXT::colourConnect(cbtnddp *button, QLabel *swatch, bool customFromSwatch)
{
    // The picture follows the colour under the pointer while the palette is open.
    connect(button, &cbtnddp::ChangeActiveCol, this, [this, swatch](QString &value) {
        // The colour arrives as decimal text; text that is no number gives 0, black.
        swatchSet(swatch, qint32(value.trimmed().toLongLong()));
        DrawTextRender();
    });
    connect(button, &cbtnddp::ChangeSelectedCol, this,
            [swatch](QString &value) { swatchSet(swatch, qint32(value.trimmed().toLongLong())); });
    connect(button, &cbtnddp::ChangeColor, this, &frmDRAWTEXT::DrawTextRender);
    // A palette closed without a pick leaves the chosen colour.
    connect(button, &cbtnddp::FocusHidden, this, [this, button, swatch] {
        swatchSet(swatch, button->SelectedColor());
        DrawTextRender();
    });
    connect(button, &cbtnddp::MoreClick, this,
            [this, button, swatch, customFromSwatch] { customColour(button, swatch, customFromSwatch); });
}

// Asks for a colour through the main window's shared dialog, so without a main window nothing
// happens.
void frmDRAWTEXT::customColour(cbtnddp *button, QLabel *swatch, bool fromSwatch)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m)
        return;
    m->cdlDIALOG.Color = MainWindow::ColourFromNumber(fromSwatch ? swatchColour(swatch) : button->SelectedColor());
    m->cdlDIALOG.DialogTitle = QStringLiteral("Custom Color");
    m->cdlDIALOG.Flags = 3;
    // A cancelled dialog keeps the colour the button had.
    if (PictureWindows::CentredShow([&] { return m->cdlDIALOG.ShowColor(this); }))
        button->setSelectedColor(int(MainWindow::ColourToNumber(m->cdlDIALOG.Color)));
    // Read from the button after a pick and after a cancel alike, which also clears a hover colour
    // the palette left in the swatch.
    swatchSet(swatch, button->SelectedColor());
    DrawTextRender();
}

// Only stores the path; the toolbar handler that calls it renders afterwards.
void frmDRAWTEXT::backgroundPicture()
{
    // A cancelled dialog removes the picture; the stored folder stays.
    strBACKPICTURE = PictureWindows::PictureOpenChoose(this);
}

// Takes over the area's presses, moves and releases; returning true keeps them from the area. Its
// other events go the normal way.
bool frmDRAWTEXT::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == picMAINWINDOW
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease)) {
        areaMouse(e);
        return true;
    }
    return DocumentDialog::eventFilter(watched, e);
}

// The left button draws the selection and the right button moves the text. A press records which
// button began the drag, and moves and the release are judged against it.
void frmDRAWTEXT::areaMouse(QEvent *e)
{
    auto *me = static_cast<QMouseEvent *>(e);
    const QPoint at(pixelsToTwips(qRound(me->position().x())), pixelsToTwips(qRound(me->position().y())));
    if (e->type() == QEvent::MouseButtonPress) {
        if (isVisible())
            picMAINWINDOW->setFocus();
        blnMOUSEDOWN = true;
        m_dragButton = me->button();
        if (me->button() == Qt::LeftButton) {
            m_cropShown = true;
            m_selStart = at;
            // Starts at one twip each way, so a click without a drag stays under the height limit
            // tested at the release and is cleared again.
            m_cropSize = QSize(1, 1);
            picMAINWINDOW->SetSelection(QRect(me->position().toPoint(), QSize(1, 1)));
            picMAINWINDOW->setCursor(Qt::SizeAllCursor);
        } else if (me->button() == Qt::RightButton) {
            SetTextPosition(at);
        }
        return;
    }
    if (e->type() == QEvent::MouseMove) {
        if (!blnMOUSEDOWN)
            return;
        // Compares the whole set of held buttons, so nothing moves while a second button is down
        // too.
        if (me->buttons() == Qt::LeftButton && m_dragButton == Qt::LeftButton) {
            // The rectangle grows right and down from its start, never below its last size.
            const int w = at.x() - m_selStart.x() - 15, h = at.y() - m_selStart.y() - 15;
            // From a start at 150 twips to a pointer at 450 the width is 450 - 150 - 15 = 285
            // twips, 19 pixels. A pointer left of or above the start gives no positive value and
            // that side stays as it was.
            if (w > 0)
                m_cropSize.setWidth(w);
            if (h > 0)
                m_cropSize.setHeight(h);
            // Raised to at least one pixel each way, because paintEvent draws no outline for an
            // empty rectangle.
            picMAINWINDOW->SetSelection(QRect(twipsToPixels(m_selStart.x()), twipsToPixels(m_selStart.y()),
                                              std::max(1, twipsToPixels(m_cropSize.width())),
                                              std::max(1, twipsToPixels(m_cropSize.height()))));
            btnSEL->setEnabled(true);
        } else if (me->buttons() == Qt::RightButton && m_dragButton == Qt::RightButton) {
            SetTextPosition(at);
        }
        return;
    }
    // Release.
    const bool selecting = m_dragButton == Qt::LeftButton;
    blnMOUSEDOWN = false;
    m_dragButton = Qt::NoButton;
    picMAINWINDOW->unsetCursor();
    // The release of a right drag ends here, its text having been moved already.
    if (!selecting)
        return;
    // The height alone decides here, and must be more than one pixel. A selection too narrow to
    // cut is found by SelectionCut, which returns a null image.
    if (m_cropSize.height() > 15) {
        btnSEL->setEnabled(true);
    } else {
        selectionClear();
    }
}

// ---- saving and inserting --------------------------------------------------------------------

void frmDRAWTEXT::btnSAVE_Click()
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m || !svc::clsREGISTRY || !svc::clsDOCUMENTS)
        return;
    // Settled before the dialog opens, because it decides the title as well as what is written.
    const bool selection = m_cropShown && btnSEL->isEnabled();
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    m->cdlDIALOG.DialogTitle = selection ? QStringLiteral("Save Selection As") : modTEXTLIB::strSAVEAS;
    m->cdlDIALOG.FileName.clear();
    m->cdlDIALOG.InitDir = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDSAVEFOLDER,
                                                        ProgramFolder::path());
    m->cdlDIALOG.Flags = 2621446;
    svc::clsDOCUMENTS->CMDialogFilterSavePictures();
    m->cdlDIALOG.FilterIndex = 1;
    // A cancelled dialog writes nothing and keeps the stored folder; the selection goes all the same.
    if (!PictureWindows::CentredShow([&] { return m->cdlDIALOG.ShowSave(this); }) || m->cdlDIALOG.FileName.isEmpty()) {
        if (selection)
            selectionClear();
        return;
    }
    const QString name = m->cdlDIALOG.FileName;
    const QString folder = QFileInfo(name).absolutePath();
    m->cdlDIALOG.InitDir = folder;
    // Stored before the picture is written, so the folder is remembered even if the write fails.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDSAVEFOLDER, folder);
    // Cut before selectionClear runs below, which empties the start and size used here.
    const QImage picture = selection ? SelectionCut(picMAINWINDOW->Picture(), m_selStart, m_cropSize,
                                                    swatchColour(picCOLTEXTBACK))
                                     : picMAINWINDOW->Picture();
    if (selection)
        selectionClear();
    // Always a bitmap, whatever the name's extension says.
    if (picture.isNull() || !picture.save(name, "BMP"))
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(31, name);
}

// The window closes only after a successful insert; otherwise it stays open with the drawing
// intact.
void frmDRAWTEXT::btnINS_Click()
{
    if (PictureSaveInsert(picMAINWINDOW->Picture()))
        close();
}

void frmDRAWTEXT::btnSEL_Click()
{
    const QImage cut = SelectionCut(picMAINWINDOW->Picture(), m_selStart, m_cropSize, swatchColour(picCOLTEXTBACK));
    // Nothing could be cut, so the window and the selection stay as they are.
    if (cut.isNull())
        return;
    // The cut is an image of its own by now. Clearing first means that a failed insert leaves the
    // window without a selection.
    selectionClear();
    if (PictureSaveInsert(cut))
        close();
}

// Writes the picture to a file first, because both the tag and the recent list need a path. The
// result tells whether it reached the document, not whether the file was written.
bool frmDRAWTEXT::PictureSaveInsert(const QImage &picture)
{
    const QString path = PictureExplorerRules::TempPictureSave(picture);
    // An empty path means that the file could not be saved, so the message names the folder
    // instead.
    if (path.isEmpty()) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(31, PictureExplorerRules::TempPictureFolder());
        return false;
    }
    const bool went = PictureFileInsert(path);
    // Kept as a recent picture, inserted or not; an open Insert Picture dialog would otherwise
    // store its own list over it.
    RecentPictures::StoredRaise(path);
    if (frmPICINSRT *d = FormIfLoaded<frmPICINSRT>())
        d->RecentRaise(path);
    // The file exists although the insert failed, so the message gives its path.
    if (!went && svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(MessageCatalogue::DrawnPictureKeptMessage, QDir::toNativeSeparators(path));
    return went;
}

// The path stands between double quotes, which a raw quote in it would end early, hence the
// escaping.
QString frmDRAWTEXT::PictureTag(const QString &picturePath)
{
    return QStringLiteral("<img src=\"") + HtmlTagText::Escaped(picturePath) + QStringLiteral("\">");
}

// Chooses the route by the active form: a page gets an img tag, a text document gets the picture
// itself by paste. False means that the document was not changed by this call, and the caller then
// reports where the file is.
bool frmDRAWTEXT::PictureFileInsert(const QString &path)
{
    QWidget *form = clsDOCEDIT::ActiveForm();
    if (!form || !svc::clsPAGEEDIT)
        return false;
    if (PageEditSupport::IsPage(form)) {
        const QString tag = PictureTag(path);
        // The tag goes through HTMLInsert when the page editor holds the newest text, and only a
        // successful insert marks the page modified. Otherwise it goes to the source box, and only
        // while the source view is the active one.
        if (clsDOCEDIT::PageEditorNewest()) {
            if (!svc::clsPAGEEDIT->HTMLInsert(tag))
                return false;
            PageEditSupport::MarkModified(form);
            return true;
        }
        // The source box holds the newest text: the tag goes in at its caret.
        return clsDOCEDIT::ActiveView() == clsDOCEDIT::View::SourceView && svc::clsPAGEEDIT->TextString(tag);
    }
    // A text document: the picture travels on the clipboard to the focused box, which takes it
    // only when it can hold pictures; the user's clipboard comes back afterwards.
    QPlainTextEdit *box = clsPAGEEDIT::TextBox(form);
    const QImage picture(path);
    // Checked before the clipboard is touched, so these failures need no restore.
    if (!box || picture.isNull() || !svc::clsLIBRARY)
        return false;
    // Pairs with ClipboardRestore below; a return added between the two would leave the picture in
    // place of the user's clipboard.
    svc::clsLIBRARY->ClipboardStore();
    QGuiApplication::clipboard()->setImage(picture);
    // Asked after the picture is on the clipboard, since canPaste judges what the clipboard holds
    // at that moment. A plain QPlainTextEdit refuses a picture.
    const bool takes = box->canPaste();
    if (takes) {
        // The undo calls enclose the paste and run only when it happens, so a refusal adds no
        // step.
        clsPAGEEDIT::UndoStepBefore(form);
        box->paste();
        clsPAGEEDIT::UndoStepAfter();
        PageEditSupport::MarkModified(form);
    }
    svc::clsLIBRARY->ClipboardRestore();
    return takes;
}

void frmDRAWTEXT::btnCANCEL_Click() { close(); }

void frmDRAWTEXT::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinsertdrawtext.html"));
}
