#pragma once
// The ordered, keyed tabs of one tab strip and which of them is active. Keys are unique and
// compare without case; a tab is found by its 1-based position or by its key. The collection
// tells its strip through signals when a tab must be drawn, was left, became active, changed
// or was added; they are raised synchronously, and ItemActivate and ItemAdded come last in
// their operations, so a handler may call back into the collection.
#include "cmTAB.h"

#include <QList>
#include <QObject>
#include <QVariant>

class cmITEMS : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cmTAB *ActiveItem READ ActiveItem)
    Q_PROPERTY(int Count READ Count)

public:
    ~cmITEMS() override;

    // The tab at the active position; null when there is none.
    cmTAB *ActiveItem() const;
    // Appends a tab under SKEY, or under its caption when SKEY is empty (which a variable passed
    // as SKEY then holds). The new tab becomes the active one by its flag only: no activation
    // event, no redraw. A key that is already there (in any case) adds nothing.
    void Add(const QString &SCAPTION, QString &SKEY, qint16 IIMAGEIDX = -1);
    Q_INVOKABLE void Add(const QString &SCAPTION, const QString &SKEY = QString(), qint16 IIMAGEIDX = -1);
    int Count() const { return int(m_store.size()); }
    // Activates the first tab in order whose rectangle holds the point and returns its INDEX,
    // 0 when no tab holds it.
    Q_INVOKABLE int HitTest(int X, int Y);
    // INDEX: a position (a number) or a key (a text). Null when there is no such tab.
    Q_INVOKABLE cmTAB *Item(const QVariant &INDEX) const;
    // The tabs in order.
    QList<cmTAB *> NewEnum() const { return m_store; }
    // Takes the tab out; the active position stays a number (lowered to the count), the tabs
    // are renumbered, nothing is raised.
    Q_INVOKABLE void Remove(const QVariant &INDEX);
    // Raises RenderItem for every tab, the active one last.
    Q_INVOKABLE void Render();
    // Takes every tab out; no active tab; nothing is raised.
    Q_INVOKABLE void Clear();
    Q_INVOKABLE bool Exists(const QVariant &INDEX) const;

signals:
    void RenderItem(cmTAB *OITEM);
    // The active flag of OITEM is already cleared, but it is still the ActiveItem.
    void ItemDeactivate(cmTAB *OITEM);
    void ItemActivate(cmTAB *OITEM);
    void ItemChanged();
    void ItemAdded(cmTAB *OITEM);

private:
    friend class cmTAB;
    friend class cmTABS;
    explicit cmITEMS(QObject *parent = nullptr);

    void ActivateIndex(int n);
    void ActivateIndexQuiet(int n);
    void NotifyChanged();
    qint16 MoveItem(const QString &key, int newPosition);
    void RenumberItems();

    // Clears the flags of the tab left and sets the position; false when nothing changes.
    bool leaveActive(int n, bool raise);
    int positionOf(const QVariant &INDEX) const;
    int positionOfKey(const QString &key) const;
    static void detach(cmTAB *tab);

    QList<cmTAB *> m_store;
    qint16 m_active = 0; // only the low 16 bits of a position are kept
};
