/*
 * Builds a number box with up and down buttons out of ordinary widgets, and keeps most settings in
 * those widgets, where the getters read them back. Button clicks and arrow keys meet in step,
 * which raises the host's event, moves the number by the interval and holds it at the limit. Typed
 * keys go through textBoxKey and pastes through pasteFiltered. Changes of size, font or focus end
 * in UserControl_Resize, which takes the height from a hidden combo box and then places the
 * children. Setters announce themselves with settingChanged, while ReadProperties writes to the
 * widgets directly.
 */
#include "UpDown.h"

#include "OleColor.h"
#include "UpDownButtons.h"
#include "UpDownTextBox.h"
#include "modUPDOWN.h"
#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"
#include "platform/activex/PropertyRead.h"
#include "platform/controlsupport/ControlSupport.h"
#include "platform/shell/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>

using namespace zavspinner;

namespace {

// Registers the factory during static initialisation. The new control belongs to the parent passed
// in.
static platform::ControlRegistration reg("prjzavspinner.UpDown", [](QWidget *p) -> QObject * { return new UpDown(p); });

const char *const kBackColor = "BackColor";
const char *const kForeColor = "ForeColor";

// Width and height are converted on their own, not derived from converted right and bottom edges.
QRect toPixels(const QRect &tw)
{
    return QRect(platform::twipsToPixels(tw.left()), platform::twipsToPixels(tw.top()),
                 platform::twipsToPixels(tw.width()), platform::twipsToPixels(tw.height()));
}

// A constituent's back colour: painted from the palette, kept as the OLE value it was given.
void giveBack(QWidget *w, uint ole)
{
    QPalette p = w->palette();
    // A colour that names none leaves the one painted as it was.
    if (const QColor c = OleTranslate(ole); c.isValid()) {
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Window, c);
    }
    w->setPalette(p);
    // Stored even when the value names no colour, so the getter returns what was set and not what
    // is painted.
    w->setProperty(kBackColor, ole);
}

uint backOf(const QWidget *w) { return w->property(kBackColor).toUInt(); }

void giveFore(QLineEdit *w, uint ole)
{
    QPalette p = w->palette();
    // Disabled text keeps the platform's grey.
    if (const QColor c = OleTranslate(ole); c.isValid())
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Text, c);
    w->setPalette(p);
    w->setProperty(kForeColor, ole);
}

// 0 left, 1 right, 2 centre; false for a value the text box refuses.
bool giveAlignment(QLineEdit *w, int v)
{
    static const Qt::Alignment byValue[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (v < 0 || v > 2)
        return false;
    w->setAlignment(byValue[v] | Qt::AlignTop); // text at the top: the buttons cut the box's foot
    w->setProperty("Alignment", v);
    return true;
}

// 0 none, 1 single line.
bool giveBorderStyle(QLineEdit *w, int v)
{
    if (v != 0 && v != 1)
        return false;
    w->setFrame(v == 1);
    w->setProperty("BorderStyle", v);
    return true;
}

// An OLE colour as stored: unsigned, or signed as a 32-bit Long holds it.
bool readOle(const platform::PropertyBag &bag, const QString &key, uint def, uint *out)
{
    qint64 v = 0;
    // Both spellings of a colour are accepted: -2147483643 and 2147483653 both become 0x80000005.
    // Anything outside the two 32-bit ranges is refused and leaves *out alone.
    if (!platform::ReadInteger<qint64>(bag, key, def, &v) || v < INT32_MIN || v > qint64(UINT32_MAX))
        return false;
    *out = uint(quint32(v));
    return true;
}

// The character code a key press types, as the text box's key-press notice sees it; -1 for
// keys that type nothing (arrows, function keys, Tab, Alt combinations).
int keyAscii(const QKeyEvent *ke)
{
    const Qt::KeyboardModifiers mods = ke->modifiers();
    if (mods & Qt::AltModifier)
        return -1;
    switch (ke->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_Backspace:
        // Control changes the code of these keys: Backspace gives 8 or 127, Enter 13 or 10.
        return mods & Qt::ControlModifier ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mods & Qt::ControlModifier ? 10 : 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if (mods & Qt::ControlModifier) {
        const int k = ke->key();
        // Ctrl with a letter gives its place in the alphabet, so Ctrl+C is 3; Ctrl with another
        // key that gets this far types nothing.
        return k >= Qt::Key_A && k <= Qt::Key_Z ? k - Qt::Key_A + 1 : -1;
    }
    const QString t = ke->text();
    if (t.size() != 1)
        return -1;
    const int u = t.at(0).unicode();
    // Control characters that were not handled above type nothing, and codes above 0x7FFF are left
    // out because the result must fit the short that KeyPress carries.
    return u < 32 || u == 127 || u > 0x7FFF ? -1 : u;
}

bool passesOnRefused(const QKeyEvent *ke)
{
    // Enter and Escape still reach the text box, which hands them on to the dialog's default
    // and cancel buttons; they type nothing.
    const int k = ke->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape;
}

} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
{
    const QFont design("Tahoma", 8);
    QFont start = design;
    start.setPointSizeF(8.25);
    // The base class call is needed: this class's own setFont works on the text box and the combo
    // box, which do not exist yet.
    QWidget::setFont(start);

    // Created back to front: the frame box lies behind everything else.
    txtBORDER = new QLineEdit(this);
    txtBORDER->setObjectName("txtBORDER");
    txtBORDER->setReadOnly(true);
    txtBORDER->setFocusPolicy(Qt::NoFocus);
    giveBorderStyle(txtBORDER, 1);

    cboHEIGHT = new QComboBox(this);
    cboHEIGHT->setObjectName("cboHEIGHT");
    cboHEIGHT->setEditable(true);
    cboHEIGHT->setEditText("Combo1");
    cboHEIGHT->setFocusPolicy(Qt::NoFocus);
    cboHEIGHT->hide(); // a height reference only

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setAutoFillBackground(true);

    udnCTRL = new UpDownButtons(Picture1);
    udnCTRL->setObjectName("udnCTRL");
    udnCTRL->setFocusPolicy(Qt::ClickFocus);

    lblBACK = new QLabel(" ", udnCTRL);
    lblBACK->setObjectName("lblBACK");
    lblBACK->setAutoFillBackground(true);

    // A child of the buttons widget, as is the label, so both move and are disabled with it. The
    // arrows are raised further down because these later children would otherwise cover them.
    txtUPDOWN = new UpDownTextBox(udnCTRL);
    txtUPDOWN->setObjectName("txtUPDOWN");
    txtUPDOWN->setFrame(false);
    txtUPDOWN->setText("1");
    giveAlignment(txtUPDOWN, 0);
    txtUPDOWN->setFont(start);
    cboHEIGHT->setFont(start);
    udnCTRL->setBuddy(txtUPDOWN);
    udnCTRL->upArrow()->raise();
    udnCTRL->downArrow()->raise();

    for (QWidget *w : {static_cast<QWidget *>(txtUPDOWN), static_cast<QWidget *>(lblBACK), Picture1,
                       static_cast<QWidget *>(txtBORDER)})
        giveBack(w, WindowBackground);
    giveFore(txtUPDOWN, WindowText);
    // Focus given to the control as a whole lands in the text box.
    setFocusProxy(txtUPDOWN);

    txtUPDOWN->installEventFilter(this);
    // Connected only after the first text is set, so construction raises no Change.
    connect(txtUPDOWN, &QLineEdit::textChanged, this, &UpDown::Change);
    connect(txtUPDOWN, &UpDownTextBox::pasteRequested, this, &UpDown::pasteFiltered);
    connect(udnCTRL, &UpDownButtons::stepUp, this, &UpDown::StepUp);
    connect(udnCTRL, &UpDownButtons::stepDown, this, &UpDown::StepDown);
    connect(udnCTRL, &UpDownButtons::focusForward, this, &UpDown::ButtonsFocusForward);

    resize(toPixels(m_geo.txtBORDER).size());
    UserControl_Resize();
}

// ---- settings held by the constituents

short UpDown::Alignment() const { return short(txtUPDOWN->property("Alignment").toInt()); }

// A value outside 0 to 2 leaves the alignment as it was; settingChanged is raised either way.
void UpDown::setAlignment(short v)
{
    giveAlignment(txtUPDOWN, v);
    emit settingChanged("Alignment");
}

bool UpDown::AllowArrowKeys() const { return udnCTRL->AllowArrowKeys(); }
void UpDown::setAllowArrowKeys(bool v)
{
    udnCTRL->setAllowArrowKeys(v);
    emit settingChanged("AllowArrowKeys");
}

// Decides whether a full stop may be typed or pasted and how stepped values are formatted. Text
// already in the box is not touched.
void UpDown::setAllowDecPoint(bool v)
{
    m_AllowDecPoint = v;
    emit settingChanged("AllowDecPoint");
}

// The text box holds the value that counts; the label and the frame box only follow it.
uint UpDown::BackColor() const { return backOf(txtUPDOWN); }
void UpDown::setBackColor(uint ole)
{
    giveBack(txtUPDOWN, ole);
    giveBack(lblBACK, ole);
    giveBack(txtBORDER, ole);
    emit settingChanged("BackColor");
}

short UpDown::BorderStyle() const { return short(txtBORDER->property("BorderStyle").toInt()); }
void UpDown::setBorderStyle(short v)
{
    giveBorderStyle(txtBORDER, v);
    emit settingChanged("BorderStyle");
}

int UpDown::BuddyAlignment() const { return udnCTRL->BuddyAlignment(); }
void UpDown::setBuddyAlignment(int v)
{
    udnCTRL->setBuddyAlignment(v);
    emit settingChanged("BuddyAlignment");
}

// Asks about the buttons relative to this control, so the answer does not depend on whether the
// host's own window is enabled.
bool UpDown::Enabled() const { return udnCTRL->isEnabledTo(this); }

// Recolours the control as well: the window background when enabled, the button face when not.
// This replaces the current BackColor, and since it goes through setBackColor, settingChanged is
// raised for BackColor before it is raised for Enabled.
void UpDown::setEnabled(bool v)
{
    const uint face = v ? WindowBackground : ButtonFace;
    setBackColor(face);
    giveBack(lblBACK, face);
    giveBack(txtBORDER, face);
    giveBack(Picture1, face);
    // Nudging the frame box's width makes it draw its frame again.
    txtBORDER->resize(txtBORDER->width() + 1, txtBORDER->height());
    txtBORDER->resize(txtBORDER->width() - 1, txtBORDER->height());
    giveEnabledState(v);
    update();
    udnCTRL->update();
    emit settingChanged("Enabled");
    UserControl_Resize();
}

void UpDown::giveEnabledState(bool v)
{
    udnCTRL->setEnabled(v);
    txtBORDER->setEnabled(v);
    txtUPDOWN->setEnabled(v);
    cboHEIGHT->setEnabled(v);
    // Names the base class because this class's setEnabled calls this method, and a plain call
    // would recurse.
    QWidget::setEnabled(v);
}

// More than a getter: it gives the combo box the text box's font and lays the control out again,
// so a call can change the control's height.
QFont UpDown::Font()
{
    update();
    const QFont f = txtUPDOWN->font();
    cboHEIGHT->setFont(f);
    comboTakesTextFont();
    UserControl_Resize();
    return f;
}

void UpDown::setFont(const QFont &f)
{
    txtUPDOWN->setFont(f);
    cboHEIGHT->setFont(f);
    comboTakesTextFont();
    UserControl_Resize();
    emit settingChanged("Font");
}

void UpDown::RefreshFont()
{
    comboTakesTextFont();
    UserControl_Resize();
}

// Copies only the family and the rounded size; bold or italic reach the combo box through the
// setFont calls in Font and setFont. The combo box's height then decides the control's height, so
// this must run before a layout.
void UpDown::comboTakesTextFont()
{
    QFont f = cboHEIGHT->font();
    f.setFamily(txtUPDOWN->font().family());
    // Whole points, as the size formatted with "0" reads back (8.25 gives 8).
    const double size = txtUPDOWN->font().pointSizeF();
    // A font set in pixels reports -1 here; the combo box then keeps its own size.
    if (size > 0)
        f.setPointSizeF(std::round(size));
    cboHEIGHT->setFont(f);
    // A combo box is as high as its font makes it.
    cboHEIGHT->resize(cboHEIGHT->width(), cboHEIGHT->sizeHint().height());
}

uint UpDown::ForeColor() const { return txtUPDOWN->property(kForeColor).toUInt(); }
void UpDown::setForeColor(uint ole)
{
    giveFore(txtUPDOWN, ole);
    emit settingChanged("ForeColor");
}

void UpDown::setInterval(double v)
{
    m_Interval = v;
    emit settingChanged("Interval");
}

int UpDown::Max() const { return udnCTRL->Max(); }
void UpDown::setMax(int v)
{
    udnCTRL->setMax(v);
    emit settingChanged("Max");
}

int UpDown::MaxLength() const { return txtUPDOWN->MaxLength(); }
// A negative length is ignored, though settingChanged is still raised.
void UpDown::setMaxLength(int v)
{
    if (v >= 0)
        txtUPDOWN->setMaxLength(v);
    emit settingChanged("MaxLength");
}

int UpDown::Min() const { return udnCTRL->Min(); }
void UpDown::setMin(int v)
{
    udnCTRL->setMin(v);
    emit settingChanged("Min");
}

bool UpDown::SyncBuddy() const { return udnCTRL->SyncBuddy(); }
void UpDown::setSyncBuddy(bool v)
{
    udnCTRL->setSyncBuddy(v);
    emit settingChanged("SyncBuddy");
}

QString UpDown::Text() const { return txtUPDOWN->text(); }
void UpDown::setText(const QString &v)
{
    txtUPDOWN->setText(v);
    emit settingChanged("Text");
}

bool UpDown::ThousandsSeparator() const { return udnCTRL->ThousandsSeparator(); }
void UpDown::setThousandsSeparator(bool v)
{
    udnCTRL->setThousandsSeparator(v);
    emit settingChanged("ThousandsSeparator");
}

// ---- methods

int UpDown::DecimalPointCheck(const QString &Number) const { return zavspinner::DecimalPointCheck(Number); }

int UpDown::ShiftColor(int Color, int Value, bool IsXP) const { return zavspinner::ShiftColor(Color, Value, IsXP); }

unsigned char UpDown::KeyLock(int KeyAscii, bool Extra_Check, QString &Extra_strText) const
{
    return zavspinner::KeyLock(KeyAscii, Extra_Check, Extra_strText);
}

void UpDown::Refresh()
{
    UserControl_Resize();
    udnCTRL->update();
}

// ---- layout

void UpDown::UserControl_Resize()
{
    const int inset = int(std::lrint(modPRGMAIN::MetricsToTwips()));
    comboTakesTextFont();
    const int want = UpDownHeight(platform::pixelsToTwips(cboHEIGHT->height()));
    // The nested run ends by itself: resizing to the pixel height the control already has sends no
    // resize event. While the control is hidden Qt holds the event back, so the layout below is
    // still needed.
    if (platform::pixelsToTwips(height()) != want)
        resize(width(), platform::twipsToPixels(want)); // runs the layout once more, nested
    // True from version number 5 up.
    const bool flat = !(zavctl::modTHEMES::VersionNumber(modUPDOWN::WindowsVersion()) < 5);
    UpDownLayout(m_geo, flat, platform::pixelsToTwips(width()), platform::pixelsToTwips(height()), inset);
    applyGeometry();
}

// Each rectangle is relative to the widget's parent: Picture1 lies in this control, the buttons in
// Picture1, the text box and label in the buttons. The combo box is only moved, because its height
// is what the layout is measured from. The arrows come last, once the buttons widget has its new
// size.
void UpDown::applyGeometry()
{
    txtBORDER->setGeometry(toPixels(m_geo.txtBORDER));
    Picture1->setGeometry(toPixels(m_geo.Picture1));
    udnCTRL->setGeometry(toPixels(m_geo.udnCTRL));
    txtUPDOWN->setGeometry(toPixels(m_geo.txtUPDOWN));
    lblBACK->setGeometry(toPixels(m_geo.lblBACK));
    cboHEIGHT->move(toPixels(m_geo.cboHEIGHT).topLeft());
    udnCTRL->placeArrows();
}

void UpDown::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

// Measures again on show, as the style and font behind the combo box's size hint may have changed
// while the control was hidden.
void UpDown::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    UserControl_Resize();
}

// ---- entry and stepping

void UpDown::StepUp() { step(true); }
void UpDown::StepDown() { step(false); }

// Shared by the buttons and the keys. With Interval 1 and Max 10, a step up from 10 first writes
// 11, finds it past the limit and writes 10 back, so Change can be raised twice for one step. Only
// the limit in the direction of travel is tested: with the same settings, a step down from 50
// gives 49 and not 10.
void UpDown::step(bool up)
{
    txtUPDOWN->setFocus();
    // The original box raises the events crosswise, and hosts bound to it expect that.
    if (up)
        emit DownClick();
    else
        emit UpClick();
    // The host's handler may have changed the text: read it now.
    double n = 0;
    // A text that is no number is left for the limit test below, which replaces it with Max on a
    // step up and Min on a step down.
    if (NumberOf(txtUPDOWN->text(), &n))
        txtUPDOWN->setText(FormatStep(up ? n + m_Interval : n - m_Interval, m_AllowDecPoint));
    const int limit = up ? Max() : Min();
    // A text that is no number counts as past the limit.
    double now = 0;
    const bool number = NumberOf(txtUPDOWN->text(), &now);
    if (!number || (up ? now > limit : now < limit))
        txtUPDOWN->setText(FormatStep(limit, m_AllowDecPoint));
}

void UpDown::ButtonsFocusForward() { txtUPDOWN->setFocus(); }

// Returns true to keep the key from the text box. The order is: shortcuts, stepping keys, the
// filter, the KeyPress event, and last the choice between letting the key through, dropping it and
// typing another character in its place.
bool UpDown::textBoxKey(QKeyEvent *ke)
{
    // Selecting is no typing: the text box selects all, so the next digit replaces the text.
    if (ke->matches(QKeySequence::SelectAll))
        return false;
    // Ctrl+V is refused with the other clipboard shortcuts below; another paste key
    // (Shift+Insert) pastes what typing would let in.
    if (ke->matches(QKeySequence::Paste) && !(ke->modifiers() & Qt::ControlModifier)) {
        pasteFiltered(QClipboard::Clipboard);
        return true;
    }
    // These keys go on to the code check below, where they count as typing nothing, so the text
    // box receives them too.
    switch (ke->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Down:
        StepDown();
        txtUPDOWN->setCursorPosition(0);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
        StepUp();
        txtUPDOWN->setCursorPosition(0);
        break;
    default:
        break;
    }
    const int typed = keyAscii(ke);
    if (typed < 0)
        return false; // the text box handles the key itself
    // typed stays unchanged so that the final code can be compared with it. Without AllowDecPoint
    // a full stop starts as 46 in typed and 0 in code, and a difference means the text box must
    // not type the key itself.
    int code = typed;
    if (code == 46 && !m_AllowDecPoint)
        code = 0;
    code = zavspinner::KeyLock(code, true, txtUPDOWN->text());
    short KeyAscii = short(code);
    emit KeyPress(KeyAscii);
    // Read only after the event, so the value KeyAscii has then decides what happens to the key.
    const int chosen = KeyAscii;
    if (chosen == 0)
        return !passesOnRefused(ke);
    // For an unchanged key, true is returned only for a printable character with no room left.
    // Backspace and control codes always go on to the text box.
    if (chosen == typed) {
        // The text box types the key as it came, within its length limit.
        return chosen != 8 && chosen >= 32 && txtUPDOWN->room() == 0;
    }
    // The code differs from the key pressed, so the new one is carried out here and the key itself
    // is swallowed. If 53 has become 55, a 7 is inserted where a 5 was typed. Other control codes
    // do nothing.
    if (chosen == 8)
        txtUPDOWN->backspace();
    else if (chosen >= 32 && chosen != 127 && txtUPDOWN->room() > 0)
        txtUPDOWN->insert(QString(QChar(char16_t(chosen))));
    return true;
}

void UpDown::pasteFiltered(QClipboard::Mode mode)
{
    // Tested here because inserting from code works even on a read-only or disabled line edit.
    if (txtUPDOWN->isReadOnly() || !txtUPDOWN->isEnabled())
        return;
    QString kept = FilterPasted(txtUPDOWN->text(), QGuiApplication::clipboard()->text(mode), m_AllowDecPoint);
    kept.truncate(txtUPDOWN->room());
    // Inserting replaces the selection even with an empty string, so a paste of which nothing is
    // kept must not get that far.
    if (!kept.isEmpty())
        txtUPDOWN->insert(kept);
}

// Positions are relative to the text box, whose events these are, and are reported in twips.
void UpDown::mouseNotice(QEvent *e)
{
    auto *me = static_cast<QMouseEvent *>(e);
    short Shift = platform::ShiftCode(me->modifiers());
    float X = float(platform::pixelsToTwips(me->position().x()));
    float Y = float(platform::pixelsToTwips(me->position().y()));
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        UserControl_Resize();
        short Button = platform::ButtonCode(me->button());
        m_pressedInText = me->button() == Qt::LeftButton;
        emit MouseDown(Button, Shift, X, Y);
        break;
    }
    case QEvent::MouseMove: {
        // A move has no button of its own, so the buttons held down are reported instead.
        short Button = platform::ButtonCode(me->buttons());
        emit MouseMove(Button, Shift, X, Y);
        break;
    }
    case QEvent::MouseButtonRelease: {
        short Button = platform::ButtonCode(me->button());
        emit MouseUp(Button, Shift, X, Y);
        // Click needs a left press and a left release, both inside the text box, and comes after
        // MouseUp.
        if (me->button() == Qt::LeftButton && m_pressedInText && txtUPDOWN->rect().contains(me->position().toPoint()))
            emit Click();
        m_pressedInText = false;
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Qt sends another release after a double click; clearing the flag keeps it from raising a
        // second Click.
        m_pressedInText = false;
        emit DblClick();
        break;
    default:
        break;
    }
}

// Only key presses can be withheld. Mouse and focus events are noted here and then reach the text
// box as usual.
bool UpDown::eventFilter(QObject *watched, QEvent *e)
{
    if (watched != txtUPDOWN)
        return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        return textBoxKey(static_cast<QKeyEvent *>(e));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        mouseNotice(e);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        UserControl_Resize();
        break;
    default:
        break;
    }
    return false;
}

// ---- persisted settings

void UpDown::InitProperties()
{
    m_Interval = 1;
    m_AllowDecPoint = false;
    UserControl_Resize();
}

// Goes past the setters, so loading raises no settingChanged. A colour or number that cannot be
// read leaves its setting as it was.
void UpDown::ReadProperties(const platform::PropertyBag &bag)
{
    uint u = 0;
    if (readOle(bag, "BackColor", WindowBackground, &u))
        giveBack(txtUPDOWN, u);
    if (readOle(bag, "ForeColor", WindowText, &u))
        giveFore(txtUPDOWN, u);
    bool b = false;
    if (platform::ReadBool(bag, "Enabled", true, &b))
        udnCTRL->setEnabled(b);
    // Without a stored font the parent's is taken, or the application's when there is no parent.
    // WriteProperties uses the same default.
    const QVariant font = bag.ReadProperty("Font", parentWidget() ? parentWidget()->font() : QApplication::font());
    if (font.canConvert<QFont>())
        txtUPDOWN->setFont(font.value<QFont>());
    short s = 0;
    if (platform::ReadInteger<short>(bag, "BorderStyle", 1, &s))
        giveBorderStyle(txtBORDER, s);
    if (platform::ReadInteger<short>(bag, "Alignment", 0, &s))
        giveAlignment(txtUPDOWN, s);
    if (platform::ReadBool(bag, "AllowArrowKeys", true, &b))
        udnCTRL->setAllowArrowKeys(b);
    int i = 0;
    if (platform::ReadInteger<int>(bag, "BuddyAlignment", 0, &i))
        udnCTRL->setBuddyAlignment(i);
    if (platform::ReadInteger<int>(bag, "Max", 10, &i))
        udnCTRL->setMax(i);
    platform::ReadDouble(bag, "Interval", 1, &m_Interval);
    platform::ReadBool(bag, "AllowDecPoint", false, &m_AllowDecPoint);
    if (platform::ReadInteger<int>(bag, "MaxLength", 0, &i) && i >= 0)
        txtUPDOWN->setMaxLength(i);
    if (platform::ReadInteger<int>(bag, "Min", 0, &i))
        udnCTRL->setMin(i);
    if (platform::ReadBool(bag, "SyncBuddy", false, &b))
        udnCTRL->setSyncBuddy(b);
    if (platform::ReadBool(bag, "ThousandsSeparator", true, &b))
        udnCTRL->setThousandsSeparator(b);
    txtUPDOWN->setText(bag.ReadProperty("Text", QStringLiteral("1")).toString());

    // One stored colour serves all four widgets, so this has to follow the reading of BackColor
    // above.
    const uint back = backOf(txtUPDOWN);
    giveBack(lblBACK, back);
    giveBack(Picture1, back);
    giveBack(txtBORDER, back);
    // The buttons received the stored state above, and the other widgets now follow it. Unlike
    // setEnabled, this leaves the colours just read in place.
    const bool enabled = Enabled();
    txtBORDER->setEnabled(enabled);
    txtUPDOWN->setEnabled(enabled);
    cboHEIGHT->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}

// The defaults must stay equal to those in ReadProperties, or a setting left at its default could
// load back as something else. Those for BorderStyle and Alignment are cast to short to match
// their getters.
void UpDown::WriteProperties(platform::PropertyBag &bag) const
{
    bag.WriteProperty("BackColor", BackColor(), WindowBackground);
    bag.WriteProperty("ForeColor", ForeColor(), WindowText);
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("Font", txtUPDOWN->font(), parentWidget() ? parentWidget()->font() : QApplication::font());
    bag.WriteProperty("BorderStyle", BorderStyle(), short(1));
    bag.WriteProperty("Alignment", Alignment(), short(0));
    bag.WriteProperty("AllowArrowKeys", AllowArrowKeys(), true);
    bag.WriteProperty("BuddyAlignment", BuddyAlignment(), 0);
    bag.WriteProperty("Max", Max(), 10);
    bag.WriteProperty("Interval", m_Interval, 1.0);
    bag.WriteProperty("AllowDecPoint", m_AllowDecPoint, false);
    bag.WriteProperty("MaxLength", MaxLength(), 0);
    bag.WriteProperty("Min", Min(), 0);
    bag.WriteProperty("SyncBuddy", SyncBuddy(), false);
    bag.WriteProperty("ThousandsSeparator", ThousandsSeparator(), true);
    bag.WriteProperty("Text", Text(), QStringLiteral("1"));
    // Saving lays the box out again; the settings themselves are unchanged.
    auto *self = const_cast<UpDown *>(this);
    self->comboTakesTextFont();
    self->UserControl_Resize();
}
