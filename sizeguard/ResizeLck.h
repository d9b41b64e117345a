#pragma once
// ResizeLck: placed on a host window, it holds the window's size within limits while the
// user drags its border. Invisible at run time; once its settings are read there it
// subclasses the host window and answers the window's size query with its limits (pixels).
// Without HasMaxSize the maxima are the screen size in twips, far beyond the screen, so the
// window has no effective maximum. In the designer (ambient user mode off) it shows its icon
// and limits nothing.
#include "platform/activex/PropertyBag.h"

#include <QWidget>

class QLabel;
class Subclass;

class ResizeLck : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(bool HasMaxSize READ HasMaxSize WRITE setHasMaxSize)
    Q_PROPERTY(int MaxHeight READ MaxHeight WRITE setMaxHeight)
    Q_PROPERTY(int MaxWidth READ MaxWidth WRITE setMaxWidth)
    Q_PROPERTY(int MinHeight READ MinHeight WRITE setMinHeight)
    Q_PROPERTY(int MinWidth READ MinWidth WRITE setMinWidth)
public:
    explicit ResizeLck(QWidget *parent = nullptr);

    bool HasMaxSize() const { return m_HasMaxSize; }
    // False puts the maxima back to the screen size in twips; True keeps them.
    void setHasMaxSize(bool bNewValue);
    int MaxHeight() const { return m_MaxHeight; }
    // With HasMaxSize: stored, raised to MinHeight first (the caller's variable receives the
    // raised value). Without: ignored, the maximum stays the screen height in twips.
    void setMaxHeight(int &lNewValue);
    int MaxWidth() const { return m_MaxWidth; }
    void setMaxWidth(int &lNewValue);
    int MinHeight() const { return m_MinHeight; }
    void setMinHeight(int lNewValue) { m_MinHeight = lNewValue; }
    int MinWidth() const { return m_MinWidth; }
    void setMinWidth(int lNewValue) { m_MinWidth = lNewValue; }

    // The host's design or run mode; run mode unless the host says otherwise.
    void setAmbientUserMode(bool userMode);
    bool ambientUserMode() const { return m_userMode; }

    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // The screen size in twips, the maxima's default.
    static int screenWidthTwips();
    static int screenHeightTwips();

    // The handler of the constituent Subclass: answers the size query.
    void Subclass_WndProc(int &Msg, qintptr &wParam, qintptr &lParam, qintptr &lngRES);

private:
    QLabel *imgIcon;
    Subclass *m_subclass;
    bool m_HasMaxSize = false;
    int m_MaxHeight = 0;
    int m_MaxWidth = 0;
    int m_MinHeight = 0;
    int m_MinWidth = 0;
    bool m_userMode = true;
};
