#include "cmITEMS.h"

#include <QPointer>

cmITEMS::cmITEMS(QObject *parent) : QObject(parent) {}

cmITEMS::~cmITEMS()
{
    for (cmTAB *tab : std::as_const(m_store))
        delete tab;
}

void cmITEMS::detach(cmTAB *tab)
{
    // A client may still hold the tab, for instance inside a handler: keep it alive until the
    // event loop turns, but let it reach the collection no more.
    tab->SetParent(nullptr);
    tab->deleteLater();
}

cmTAB *cmITEMS::ActiveItem() const
{
    return m_active >= 1 && m_active <= Count() ? m_store[m_active - 1] : nullptr;
}

void cmITEMS::Add(const QString &SCAPTION, QString &SKEY, qint16 IIMAGEIDX)
{
    if (SKEY.isEmpty())
        SKEY = SCAPTION;
    if (positionOfKey(SKEY) != 0)
        return;
    auto *tab = new cmTAB;
    tab->SetKey(SKEY);
    tab->SetIndex(Count() + 1);
    tab->SetCaptionText(SCAPTION);
    tab->SetImageIndex(IIMAGEIDX);
    tab->SetParent(this);
    m_store.append(tab);
    if (cmTAB *old = ActiveItem())
        old->SetActiveFlag(false);
    tab->SetActiveFlag(true);
    m_active = qint16(Count());
    emit ItemAdded(tab);
}

void cmITEMS::Add(const QString &SCAPTION, const QString &SKEY, qint16 IIMAGEIDX)
{
    QString key = SKEY;
    Add(SCAPTION, key, IIMAGEIDX);
}

int cmITEMS::HitTest(int X, int Y)
{
    int hit = 0;
    for (cmTAB *tab : std::as_const(m_store)) {
        if (tab->ContainsPoint(X, Y)) {
            hit = tab->INDEX();
            break;
        }
    }
    ActivateIndex(hit);
    return hit;
}

int cmITEMS::positionOfKey(const QString &key) const
{
    for (int i = 0; i < m_store.size(); ++i) {
        if (m_store[i]->Key().compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

int cmITEMS::positionOf(const QVariant &INDEX) const
{
    const int type = INDEX.typeId();
    if (type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar)
        return positionOfKey(INDEX.toString());
    bool ok = false;
    const int n = INDEX.toInt(&ok);
    return ok && n >= 1 && n <= Count() ? n : 0;
}

cmTAB *cmITEMS::Item(const QVariant &INDEX) const
{
    const int n = positionOf(INDEX);
    return n ? m_store[n - 1] : nullptr;
}

bool cmITEMS::Exists(const QVariant &INDEX) const { return positionOf(INDEX) != 0; }

void cmITEMS::Remove(const QVariant &INDEX)
{
    if (const int n = positionOf(INDEX))
        detach(m_store.takeAt(n - 1));
    if (Count() < m_active)
        m_active = qint16(Count());
    RenumberItems();
}

void cmITEMS::Clear()
{
    const QList<cmTAB *> old = std::exchange(m_store, {});
    m_active = 0;
    for (cmTAB *tab : old)
        detach(tab);
}

void cmITEMS::Render()
{
    // A handler may change the store; draw the tabs that were there and still are.
    QList<QPointer<cmTAB>> order;
    for (cmTAB *tab : std::as_const(m_store))
        order.append(tab);
    for (const QPointer<cmTAB> &tab : std::as_const(order)) {
        if (tab && tab->ParentItems() == this && tab->INDEX() != m_active)
            emit RenderItem(tab);
    }
    if (m_active > 0) {
        if (cmTAB *active = ActiveItem())
            emit RenderItem(active);
    }
}

bool cmITEMS::leaveActive(int n, bool raise)
{
    // Positions beyond the store name no tab; taking them would leave an active position
    // without a tab.
    if (n <= 0 || n == m_active || n > Count())
        return false;
    if (m_active > 0) {
        if (cmTAB *old = ActiveItem()) {
            old->SetActiveFlag(false);
            if (raise)
                emit ItemDeactivate(old);
        }
    }
    m_active = qint16(n);
    for (cmTAB *tab : std::as_const(m_store))
        tab->SetActiveFlag(false);
    if (n <= Count())
        m_store[n - 1]->SetActiveFlag(true);
    return true;
}

void cmITEMS::ActivateIndex(int n)
{
    if (!leaveActive(n, true))
        return;
    if (n <= Count())
        emit ItemActivate(m_store[n - 1]);
}

void cmITEMS::ActivateIndexQuiet(int n) { leaveActive(n, false); }

void cmITEMS::NotifyChanged() { emit ItemChanged(); }

qint16 cmITEMS::MoveItem(const QString &key, int newPosition)
{
    // A key that is not stored here, and a negative position, would take a tab out that
    // could not be put back: they move nothing.
    const int from = key.isEmpty() ? 0 : positionOfKey(key);
    if (from == 0 || newPosition <= 0 || newPosition == from)
        return qint16(from);
    cmTAB *tab = m_store.takeAt(from - 1);
    if (newPosition <= Count())
        m_store.insert(newPosition - 1, tab);
    else
        m_store.append(tab);
    RenumberItems();
    emit ItemChanged();
    return qint16(tab->INDEX());
}

void cmITEMS::RenumberItems()
{
    for (int i = 0; i < m_store.size(); ++i)
        m_store[i]->SetIndex(i + 1);
}
