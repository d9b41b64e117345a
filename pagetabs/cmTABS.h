#pragma once
// The view tab strip of an HTML document window: tabs drawn side by side along a host widget,
// chosen with the mouse or the Left and Right keys. The strip draws every change into an
// off-screen picture and shows it on the host in one copy; the host's paint only copies.
//
//   auto *tabs = new cmTABS(window);
//   tabs->LinkControl(picTABS);
//   QString key;
//   tabs->TABS()->Add("  Page Editor  ", key = "");
//   ...
//   tabs->TABS()->Item(1)->SetActive();
//   tabs->RebuildImage();
//
// TabDeactivated (the tab being left) and TabActivated (after the strip was redrawn) report a
// change of active tab; a handler may activate another tab, which completes before it resumes.
#include "cmITEMS.h"
#include "cmTAB.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QPainter;
class QWidget;

namespace pagetabs {
class cmMEMORY;
}

class cmTABS : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *OCANVAS READ OCANVAS WRITE setOCANVAS)
    Q_PROPERTY(cmITEMS *TABS READ TABS)

public:
    explicit cmTABS(QObject *parent = nullptr);
    ~cmTABS() override;

    // A slot for the host's own use; the strip never reads it.
    QObject *OCANVAS() const { return m_canvas; }
    void setOCANVAS(QObject *canvas) { m_canvas = canvas; }

    // Shows the picture as it is on the host, without redrawing it.
    Q_INVOKABLE void BlitImage();
    // Takes OCANVAS as the host: no border, 22 pixels high, the picture as wide as the host.
    // A widget's paint, resize, focus, mouse and key events are the strip's from then on;
    // another object only gets the style properties it has, and the strip draws unseen.
    // Nothing is drawn until RebuildImage.
    Q_INVOKABLE void LinkControl(QObject *OCANVAS);
    // Draws the whole strip and shows it.
    Q_INVOKABLE void RebuildImage();
    // A new picture size, then a full redraw.
    Q_INVOKABLE void Resize(int LWIDTH, int LHEIGHT);
    cmITEMS *TABS() const { return m_items.get(); }

signals:
    void TabDeactivated(cmTAB *oTab);
    void TabActivated(cmTAB *oTab);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LayoutTabs();
    void drawTab(cmTAB *tab);
    void keyDown(int key);
    void paintHost();
    void unlink();

    QPointer<QObject> m_canvas;
    std::unique_ptr<cmITEMS> m_items;
    std::unique_ptr<pagetabs::cmMEMORY> m_surface;
    QPointer<QWidget> m_PICBOX;
    int m_stripWidth = 0;
    int m_layoutCursor = 0;
    bool m_focus = false;
};
