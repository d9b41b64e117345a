#pragma once
// The library's own tip window: one line of text shown below the mouse pointer 600 ms after a
// control asks for it, for about four seconds, hidden as soon as the pointer leaves the owner
// control. One object per user-interface thread serves every control that shows a tip; the
// last control that called CreateTip owns it.
//
// The object outlives its window: DestroyTip (or any close request once DestroyTip has run)
// destroys the window, and the next operation that touches it builds a new one with the
// default settings.
#include "controls/buttons/ButtonDraw.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

namespace zavctl {

class frmTOOLTIPWindow;

class frmTOOLTIP : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Margin READ Margin WRITE setMargin)
    Q_PROPERTY(int ShowTime READ ShowTime WRITE setShowTime)
    Q_PROPERTY(QString text READ text WRITE settext)
    Q_PROPERTY(uint ToolBackColor READ ToolBackColor WRITE setToolBackColor)
    Q_PROPERTY(uint ToolForeColor READ ToolForeColor WRITE setToolForeColor)

public:
    // This thread's tip, created on first use.
    static frmTOOLTIP &instance();
    // This thread's tip when it exists, else nullptr (for controls that end after the tip).
    static frmTOOLTIP *existing();

    // The control the tip belongs to; the tip hides when the pointer leaves it.
    Q_INVOKABLE void CreateTip(QWidget *owner);
    // Clears the text and closes the window; from now on every close destroys it.
    Q_INVOKABLE void DestroyTip();
    // Starts the show delay, unless the tip is visible already or has no text.
    Q_INVOKABLE void ShowTip();

    // Pixels between the window edge and the text.
    int Margin() const { return m_margin; }
    void setMargin(int pixels);
    // How long the tip stays shown, in milliseconds.
    int ShowTime();
    void setShowTime(int ms);
    QString text();
    // Sets the text and places the tip at the pointer.
    void settext(const QString &t);
    OLE_COLOR ToolBackColor();
    void setToolBackColor(OLE_COLOR c);
    OLE_COLOR ToolForeColor();
    void setToolForeColor(OLE_COLOR c);

    // The window, or nullptr while there is none (for hosts that need to inspect it).
    QWidget *window() const;

private:
    friend class frmTOOLTIPWindow;
    frmTOOLTIP() = default;
    frmTOOLTIPWindow *ensureWindow();
    void PlaceTip();
    // Hides the window; destroys it once closing is allowed. False when it was refused.
    bool closeRequest();
    void startTick();
    void parentTick();

    QPointer<frmTOOLTIPWindow> m_window;
    QPointer<QWidget> m_owner;
    int m_margin = 0;
    bool m_allowClose = false;
};

} // namespace zavctl
