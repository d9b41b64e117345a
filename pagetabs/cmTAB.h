#pragma once
// One tab of a tab strip. Tabs are made only by their collection's Add and belong to it; a tab
// handed out by the collection or carried by an event is borrowed. A tab that leaves its
// collection (Remove, Clear) is cut loose from it at once, so its SetActive, Caption and INDEX
// no longer reach the collection, and is deleted when control returns to the event loop.
#include <QObject>
#include <QRect>
#include <QString>

class cmITEMS;
class cmTABS;

class cmTAB : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(qint16 ImageIndex READ ImageIndex)
    Q_PROPERTY(int INDEX READ INDEX WRITE setINDEX)
    Q_PROPERTY(bool IsActive READ IsActive)
    Q_PROPERTY(int ItemData READ ItemData WRITE setItemData)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(int Right READ Right)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(int Top READ Top)

public:
    QString Caption() const { return m_caption; }
    // Stores the text and tells the collection that the tab changed, also when it is the same.
    void setCaption(const QString &text);
    // -1: no image.
    qint16 ImageIndex() const { return m_imageIndex; }
    // The 1-based position in the collection.
    int INDEX() const { return m_index; }
    // Moves the tab to that position (above the count: to the end); 0, a negative value or the
    // tab's own position change nothing.
    void setINDEX(int position);
    bool IsActive() const { return m_active; }
    int ItemData() const { return m_itemData; }
    void setItemData(int value) { m_itemData = value; }
    QString Key() const { return m_key; }
    int Right() const { return m_rect.right(); }
    QString Tag() const { return m_tag; }
    void setTag(const QString &text) { m_tag = text; }
    int Top() const { return m_rect.top(); }

    // Makes this the active tab with the collection's events; nothing when it already is.
    Q_INVOKABLE void SetActive();
    // Makes this the active tab without any event; the strip shows it at its next redraw.
    Q_INVOKABLE void SetActiveFORCE();

    // The tab's place on the strip's surface, in pixels, all four edges inclusive.
    QRect GetRect() const { return m_rect; }
    bool ContainsPoint(int x, int y) const;
    // The collection the tab belongs to; null once it has left it.
    cmITEMS *ParentItems() const { return m_parent; }

private:
    friend class cmITEMS;
    friend class cmTABS;
    cmTAB() = default;

    void SetParent(cmITEMS *items) { m_parent = items; }
    void SetKey(const QString &key) { m_key = key; }
    void SetCaptionText(const QString &text) { m_caption = text; }
    void SetImageIndex(qint16 index) { m_imageIndex = index; }
    void SetIndex(int index) { m_index = index; }
    void SetActiveFlag(bool active) { m_active = active; }
    // Layout: Left becomes x, the width is kept.
    void MoveToLeft(int x) { m_rect.moveLeft(x); }
    // Layout: Top becomes y, the height is kept.
    void MoveToTop(int y) { m_rect.moveTop(y); }
    void SetRight(int r) { m_rect.setRight(r); }
    // Bottom becomes h - 1, whatever Top is.
    void SetHeight(int h) { m_rect.setBottom(h - 1); }

    QString m_tag;
    int m_itemData = 0;
    QRect m_rect{QPoint(0, 0), QPoint(0, 0)};
    int m_index = 0;
    QString m_key;
    QString m_caption;
    bool m_active = false;
    cmITEMS *m_parent = nullptr; // not owning: the collection owns the tab
    qint16 m_imageIndex = -1;
};
