/*
 * Limits how small and how large the window around a widget can be dragged, by writing four limits
 * into that window's WM_GETMINMAXINFO message. The limits come from the constructor's defaults,
 * the property setters or a property bag. ReadProperties is where the host window gets hooked, and
 * only in user mode, so setAmbientUserMode(true) has to come before it. From then on
 * Subclass_WndProc reads the fields afresh at each such message, so a limit changed later counts
 * from the next one.
 */
#include "ResizeLck.h"

#include "Subclass.h"
#include "WindowMessages.h"
#include "platform/activex/ControlFactory.h"
#include "platform/activex/PropertyRead.h"
#include "platform/shell/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <cstring>

using namespace zavsizeguard;

namespace {

static platform::ControlRegistration reg("prjRESIZELCK.ResizeLck", [](QWidget *p) -> QObject * { return new ResizeLck(p); });

// The design-time face: a window corner with a sizing arrow, in the sixteen basic colours.
QPixmap iconPixmap()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 31, 31);
    p.setPen(Qt::white);
    p.drawLine(1, 1, 30, 1);
    p.drawLine(1, 1, 1, 30);
    p.fillRect(5, 5, 22, 5, QColor(0, 0, 128));
    p.setPen(Qt::black);
    p.drawRect(5, 5, 21, 21);
    p.drawLine(12, 19, 22, 19);
    p.drawLine(22, 12, 22, 19);
    p.drawLine(12, 12, 22, 19);
    return pm;
}

// Rounds to the nearest whole twip: at 15 twips per pixel, 1920 pixels give 28800.
int twipsOf(int pixels) { return int(std::lrint(pixels * platform::twipsPerPixel())); }

} // namespace

ResizeLck::ResizeLck(QWidget *parent)
    : QWidget(parent)
    , imgIcon(new QLabel(this))
    , m_subclass(new Subclass(this))
{
    imgIcon->setObjectName("imgIcon");
    imgIcon->setPixmap(iconPixmap());
    imgIcon->setGeometry(0, 0, 32, 32);
    setFixedSize(32, 32); // it cannot be stretched on the host
    connect(m_subclass, &Subclass::WndProc, this, &ResizeLck::Subclass_WndProc);
    // Zero counts as not set. Without a primary screen the maximum stays 0 here, until
    // ReadProperties raises it to the minimum.
    if (m_MaxHeight == 0)
        m_MaxHeight = screenHeightTwips();
    if (m_MaxWidth == 0)
        m_MaxWidth = screenWidthTwips();
    if (m_MinWidth == 0)
        m_MinWidth = 200;
    if (m_MinHeight == 0)
        m_MinHeight = 200;
    setVisible(!m_userMode);
}

int ResizeLck::screenWidthTwips()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? twipsOf(s->size().width()) : 0;
}

int ResizeLck::screenHeightTwips()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? twipsOf(s->size().height()) : 0;
}

// Switching the maximum off discards it for the screen's size; switching it on keeps the current
// values until a setter changes them.
void ResizeLck::setHasMaxSize(bool bNewValue)
{
    if (!bNewValue) {
        m_MaxHeight = screenHeightTwips();
        m_MaxWidth = screenWidthTwips();
    }
    m_HasMaxSize = bNewValue;
}

// Needs HasMaxSize set first, otherwise the value given is dropped for the screen's height. A
// value below the minimum is raised in the caller's variable too: with a minimum of 3000, passing
// 2000 leaves 3000 in both.
void ResizeLck::setMaxHeight(int &lNewValue)
{
    if (m_HasMaxSize) {
        if (lNewValue < m_MinHeight)
            lNewValue = m_MinHeight;
        m_MaxHeight = lNewValue;
    } else {
        m_MaxHeight = screenHeightTwips();
    }
}

void ResizeLck::setMaxWidth(int &lNewValue)
{
    if (m_HasMaxSize) {
        if (lNewValue < m_MinWidth)
            lNewValue = m_MinWidth;
        m_MaxWidth = lNewValue;
    } else {
        m_MaxWidth = screenWidthTwips();
    }
}

void ResizeLck::setAmbientUserMode(bool userMode)
{
    m_userMode = userMode;
    setVisible(!userMode);
}

void ResizeLck::ReadProperties(const platform::PropertyBag &bag)
{
    platform::ReadInteger<int>(bag, "MaxHeight", screenHeightTwips(), &m_MaxHeight);
    platform::ReadInteger<int>(bag, "MaxWidth", screenWidthTwips(), &m_MaxWidth);
    platform::ReadInteger<int>(bag, "MinHeight", 200, &m_MinHeight);
    platform::ReadInteger<int>(bag, "MinWidth", 200, &m_MinWidth);
    platform::ReadBool(bag, "HasMaxSize", false, &m_HasMaxSize);
    if (!m_HasMaxSize) {
        m_MaxWidth = screenWidthTwips();
        m_MaxHeight = screenHeightTwips();
    }
    // The minimum wins, even over the screen's size put in just above: a MinHeight of 20000 on a
    // screen 16200 high makes MaxHeight 20000.
    if (m_MaxHeight < m_MinHeight)
        m_MaxHeight = m_MinHeight;
    if (m_MaxWidth < m_MinWidth)
        m_MaxWidth = m_MinWidth;
    if (!m_userMode)
        return;
    QWidget *host = parentWidget() ? parentWidget()->window() : nullptr;
    if (!host)
        return; // no window to hold: the lock has no effect
    m_subclass->sethWnd(host);
    m_subclass->setMessages(WM_GETMINMAXINFO, true);
}

void ResizeLck::WriteProperties(platform::PropertyBag &bag) const
{
    // These defaults match those in ReadProperties; change both together.
    bag.WriteProperty("MaxHeight", m_MaxHeight, screenHeightTwips());
    bag.WriteProperty("MaxWidth", m_MaxWidth, screenWidthTwips());
    bag.WriteProperty("MinHeight", m_MinHeight, 200);
    bag.WriteProperty("MinWidth", m_MinWidth, 200);
    bag.WriteProperty("HasMaxSize", m_HasMaxSize, false);
}

void ResizeLck::Subclass_WndProc(int &Msg, qintptr &wParam, qintptr &lParam, qintptr &lngRES)
{
    if (Msg != WM_GETMINMAXINFO || lParam == 0)
        return;
    MINMAXINFO mmi;
    // lParam carries the structure's address. Copying it out and back keeps the fields not set
    // here as they came.
    std::memcpy(&mmi, reinterpret_cast<const void *>(lParam), sizeof mmi);
    mmi.ptMinTrackSize = {m_MinWidth, m_MinHeight};
    mmi.ptMaxTrackSize = {m_MaxWidth, m_MaxHeight};
    std::memcpy(reinterpret_cast<void *>(lParam), &mmi, sizeof mmi);
    lngRES = 0;
}
