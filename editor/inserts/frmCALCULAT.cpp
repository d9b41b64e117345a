/*
 * Puts a window with keys and a display around CalcEngine, which does the arithmetic. A click on a
 * key passes its caption to KeyPressed, which feeds the engine, stores the memory after a memory
 * key and calls Show to copy the engine's state into the labels and keys. Load starts with a
 * cleared engine and brings back the stored memory, so a number on the display does not survive a
 * reload but the memory does. The display's background is drawn by a queued call after the window
 * has painted.
 */
#include "frmCALCULAT.h"

#include "InsertMenu.h"
#include "ToolLayout.h"

#include "controls/buttons/Separators.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modPRGMAIN.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

using namespace ToolLayout;

namespace {

// Serves both as the dialog's name and as the part of the registry key under which the memory is
// stored, so a change would lose the memory users have stored.
const char *const kName = "frmCALCULAT";
const char *const kMemoryValue = "Memory Store";

// The caption is more than the text on the key: it is what the engine receives and the index into
// m_keys. It must therefore be unique and be changed together with the engine and the lookups
// below. An empty tip means no tooltip.
struct KeyDef {
    const char *name;
    const char *caption;
    const char *tip;
};

// The rows of keys from the top, each from left to right.
const std::vector<std::vector<KeyDef>> &keyRows()
{
    static const std::vector<std::vector<KeyDef>> rows = {
        {{"btnMEMORY(1)", "M+", "Memory Add"},
         {"btnMEMORY(0)", "M-", "Memory Subtract"},
         {"btnMEMORY(2)", "MR", "Memory Recall"},
         {"btnMEMORY(3)", "MC", "Memory Clear"},
         {"btnDEL", "Del", "Delete"},
         {"btnCE", "C", "Clear Entry"},
         {"btnAC", "CA", "Clear All"}},
        {{"btnPLUSMINUS", "+/-", "Plus / Minus"},
         {"btnPI", "Pi", "Pi"},
         {"btnSQRROOT", "sqrrt", "Square Root of X"},
         {"btnRECIPROCAL", "1/x", "Reciprocal of X"},
         {"btnSQR", "sqr", "X Squared"},
         {"btnCUBE", "cub", "X Cubed"}},
        {{"btnNUMKEY(7)", "7", ""},
         {"btnNUMKEY(8)", "8", ""},
         {"btnNUMKEY(9)", "9", ""},
         {"btnDPOINT", ".", "Decimal point"},
         {"btnPERCENT", "%", "Percentage - e.g. (num1+num2%=)"}},
        {{"btnNUMKEY(4)", "4", ""},
         {"btnNUMKEY(5)", "5", ""},
         {"btnNUMKEY(6)", "6", ""},
         {"btnFUNC(1)", "X", "Multiply"},
         {"btnFUNC(2)", "/", "Divide"}},
        {{"btnNUMKEY(1)", "1", ""},
         {"btnNUMKEY(2)", "2", ""},
         {"btnNUMKEY(3)", "3", ""},
         {"btnFUNC(3)", "+", "Plus"},
         {"btnFUNC(4)", "-", "Minus"}},
        {{"btnNUMKEY(0)", "0", ""},
         {"btnZEROS2", "00", ""},
         {"btnZEROS3", "000", ""},
         {"btnFUNC(5)", "=", "Equals"},
         {"btnCURRENCYSET", "2dp", "Equals to two decimal points"}},
    };
    return rows;
}

// A null widget is accepted because m_keys.value gives null for a caption it does not hold.
// Leaving out the last argument also takes bold off.
void pointSize(QWidget *w, int size, bool bold = false)
{
    if (!w)
        return;
    QFont f = w->font();
    f.setPointSize(size);
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

frmCALCULAT::frmCALCULAT(QWidget *parent)
    : DocumentDialog(parent, QString::fromLatin1(kName), QStringLiteral("Calculator"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    FixedSize(this, 3510, 4425);

    picframSCREEN = Control<PictureBox>(this, "picframSCREEN", 135, 90, 3255, 825);
    picframSCREEN->AutoRedraw = true;
    // The panel paints all of itself: redrawing it never repaints the window beneath.
    picframSCREEN->setAttribute(Qt::WA_OpaquePaintEvent);
    const QString memoryTip = QStringLiteral("If M, memory  not zero");
    lblDISPLAYFUNCTION = Control<QLabel>(picframSCREEN, "lblDISPLAYFUNCTION", 60, 0, 480, 420);
    lblDISPLAYFUNCTION->setToolTip(memoryTip);
    lblDISPLAYMEM = Control<QLabel>(picframSCREEN, "lblDISPLAYMEM", 585, 45, 2580, 300);
    lblDISPLAYMEM->setToolTip(memoryTip);
    // A label has no click signal, so eventFilter watches for the mouse press that recalls the
    // memory.
    lblDISPLAYMEM->installEventFilter(this);
    lblDISPLAYNUMBER = new QLabel(QStringLiteral("0"), picframSCREEN);
    lblDISPLAYNUMBER->setObjectName(QStringLiteral("lblDISPLAYNUMBER"));
    lblDISPLAYNUMBER->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDISPLAYNUMBER->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Place(lblDISPLAYNUMBER, 60, 405, 3135, 390);

    int top = 1035;
    for (const auto &row : keyRows()) {
        const int n = int(row.size());
        const int gap = 45;
        // The keys of a row share the 3255 twips of the display's width after the gaps are taken
        // off. Seven keys get (3255 - 6 * 45) / 7 = 426 twips, six get 505 and five get 615. The
        // integer division can leave a row a few twips short of the right edge, as with seven
        // keys, which end 3 twips early.
        const int width = (3255 - (n - 1) * gap) / n;
        int left = 135;
        for (const KeyDef &k : row) {
            const QString caption = QString::fromLatin1(k.caption);
            QPushButton *b = Button(this, k.name, caption, left, top, width, 375);
            if (*k.tip)
                b->setToolTip(QString::fromLatin1(k.tip));
            // A mouse click leaves the focus where it was; the keys can still be reached with Tab.
            b->setFocusPolicy(Qt::TabFocus);
            // Enter is "=" wherever the focus stands, never the focused key again.
            b->setAutoDefault(false);
            // The caption is captured by value, because the connection outlives this loop.
            connect(b, &QPushButton::clicked, this, [this, caption] { KeyPressed(caption); });
            m_keys.insert(caption, b);
            left += width + gap;
        }
        // A key is 375 high, which leaves 75 between rows. The sixth row starts at 1035 + 5 * 450
        // = 3285 and ends at 3660, just above the separator at 3690; a seventh row would need the
        // controls below moved.
        top += 450;
    }
    // The table must contain a key "=", since the pointer found is used without a check.
    m_keys.value(QStringLiteral("="))->setDefault(true);

    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    Place(bar, -120, 3690, 3630, 240);
    btnINSERT = Button(this, "btnINSERT", QStringLiteral("&Insert"), 135, 3960, 1035);
    btnCLOSE = Button(this, "btnCLOSE", QStringLiteral("&Close"), 1245, 3960, 1035);
    btnCLOSE->setToolTip(QStringLiteral("Exit Calculator [Esc]"));
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 2355, 3960, 1035);
    connect(btnINSERT, &QPushButton::clicked, this, &frmCALCULAT::btnINSERT_Click);
    connect(btnCLOSE, &QPushButton::clicked, this, &frmCALCULAT::btnCLOSE_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmCALCULAT::btnHELP_Click);

    // The library service is looked up at the time of the check, not now, so the engine falls back
    // to its own conversion whenever the service is not there.
    m_engine.ZeroCheck = [](const QString &number) {
        return svc::clsLIBRARY ? svc::clsLIBRARY->MathZeroCheck(number) : CalcEngine::Value(number) == 0;
    };
    Show();
}

void frmCALCULAT::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    // The special sizes come after FormFontsSetup, which would otherwise replace them with the
    // window's general font.
    pointSize(lblDISPLAYFUNCTION, 14);
    // Clearing comes before the stored memory is set, so that the stored value is what stands
    // afterwards. With nothing stored the memory is "0".
    m_engine.ClearAll();
    if (svc::clsREGISTRY)
        m_engine.SetMemory(svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
                                                        modTEXTLIB::strREGROOT + kName + modTEXTLIB::strREGDETAILS,
                                                        kMemoryValue, QStringLiteral("0")));
    QApplication::restoreOverrideCursor();
    pointSize(lblDISPLAYNUMBER, 12);
    pointSize(m_keys.value(QStringLiteral("=")), 12);
    pointSize(m_keys.value(QStringLiteral("-")), 12);
    pointSize(m_keys.value(QStringLiteral("X")), 8);
    pointSize(m_keys.value(QStringLiteral("/")), 9);
    pointSize(m_keys.value(QStringLiteral("2dp")), 8);
    // The decimal point keeps the size it already has and just turns bold.
    pointSize(m_keys.value(QStringLiteral(".")), m_keys.value(QStringLiteral("."))->font().pointSize(), true);
    Show();
}

void frmCALCULAT::paintEvent(QPaintEvent *e)
{
    DocumentDialog::paintEvent(e);
    // The display's gradient is painted afresh whenever the window paints, so a change of the
    // system colours shows; drawn after this paint, never inside it.
    if (m_gradientQueued)
        return;
    // Several paints before the event loop runs the queued call lead to a single drawing.
    m_gradientQueued = true;
    QMetaObject::invokeMethod(this, &frmCALCULAT::GradientDraw, Qt::QueuedConnection);
}

void frmCALCULAT::GradientDraw()
{
    // From the 3D light colour down to the button shadow.
    modPRGMAIN::PictureGradientDraw(picframSCREEN, 270, qint32(0x80000016), qint32(0x80000010));
    // Reset after the drawing, so that a window paint during it does not queue another one and
    // start a cycle.
    m_gradientQueued = false;
}

// A press on the memory label is treated like the key "MR" and is used up here, so the label does
// not see it.
bool frmCALCULAT::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblDISPLAYMEM && event->type() == QEvent::MouseButtonPress) {
        KeyPressed(QStringLiteral("MR"));
        return true;
    }
    return DocumentDialog::eventFilter(watched, event);
}

// Both the keys and the memory label come through here, which keeps display and registry in step
// with the engine. The captions starting with "M" are M+, M-, MR and MC; for these the memory is
// written at once, not at closing, so it is kept however the program ends later.
void frmCALCULAT::KeyPressed(const QString &caption)
{
    m_engine.Press(caption);
    if (caption.startsWith(QLatin1Char('M')))
        MemorySave();
    Show();
}

// Not to be confused with QWidget's show: it refreshes the contents and does not make the window
// visible.
void frmCALCULAT::Show()
{
    lblDISPLAYNUMBER->setText(m_engine.Display());
    lblDISPLAYFUNCTION->setText(m_engine.Sign());
    lblDISPLAYMEM->setText(m_engine.MemoryLabel());
    const CalcEngine::Keys &k = m_engine.Enabled();
    // Just the memory and clearing keys change their state; the digits, functions and "=" stay
    // enabled from their creation. The captions must match those in keyRows, and one that is not
    // found is skipped.
    const std::pair<const char *, bool> states[] = {
        {"M+", k.memoryAdd}, {"M-", k.memorySubtract}, {"MR", k.memoryRecall}, {"MC", k.memoryClear},
        {"Del", k.del},      {"C", k.clear},           {"CA", k.clearAll}};
    for (const auto &[caption, on] : states)
        if (QPushButton *b = m_keys.value(QString::fromLatin1(caption)))
            b->setEnabled(on);
}

void frmCALCULAT::MemorySave()
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + kName + modTEXTLIB::strREGDETAILS,
                                     kMemoryValue, m_engine.Memory());
}

void frmCALCULAT::btnINSERT_Click()
{
    // The number goes in exactly as displayed, and the calculator stays open for the next one.
    InsertMenu::Text(m_engine.Display());
}

void frmCALCULAT::btnCLOSE_Click()
{
    close();
}

void frmCALCULAT::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menutoolscalculator.html"));
}
