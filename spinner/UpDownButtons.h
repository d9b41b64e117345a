#pragma once
// The pair of arrow buttons of the number box. They keep the settings the box hands them,
// send a step notice for each press of an arrow (repeating while it is held) and a focus
// notice when they are clicked beside the arrows. The text box and its background label
// are their children; the arrows take the part of their rectangle that the text box leaves
// free, at the right edge.
#include <QWidget>

class QToolButton;

class UpDownButtons : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool AllowArrowKeys READ AllowArrowKeys WRITE setAllowArrowKeys)
    Q_PROPERTY(int BuddyAlignment READ BuddyAlignment WRITE setBuddyAlignment)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(bool SyncBuddy READ SyncBuddy WRITE setSyncBuddy)
    Q_PROPERTY(bool ThousandsSeparator READ ThousandsSeparator WRITE setThousandsSeparator)
public:
    explicit UpDownButtons(QWidget *parent = nullptr);

    bool AllowArrowKeys() const { return m_allowArrowKeys; }
    void setAllowArrowKeys(bool v) { m_allowArrowKeys = v; }
    int BuddyAlignment() const { return m_buddyAlignment; }
    void setBuddyAlignment(int v) { m_buddyAlignment = v; }
    int Max() const { return m_max; }
    void setMax(int v) { m_max = v; }
    int Min() const { return m_min; }
    void setMin(int v) { m_min = v; }
    bool SyncBuddy() const { return m_syncBuddy; }
    void setSyncBuddy(bool v) { m_syncBuddy = v; }
    bool ThousandsSeparator() const { return m_thousandsSeparator; }
    void setThousandsSeparator(bool v) { m_thousandsSeparator = v; }

    // The child whose right edge the arrows start after.
    void setBuddy(QWidget *buddy) { m_buddy = buddy; }
    // Puts the arrows again after the buddy or this widget moved.
    void placeArrows();

    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }

signals:
    void stepUp();
    void stepDown();
    void focusForward();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
    QWidget *m_buddy = nullptr;
    bool m_allowArrowKeys = true;
    int m_buddyAlignment = 0;
    int m_max = 10;
    int m_min = 0;
    bool m_syncBuddy = false;
    bool m_thousandsSeparator = true;
};
