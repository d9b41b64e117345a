/*
 * Lays a check box and a transparent label over a group box's title and keeps them there. OnFrame
 * creates both as children of the frame and hands them to a CaptionLine, which watches frame and
 * label through an event filter, repositions on layout changes and passes label clicks to the box.
 */
#include "CaptionCheck.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace CaptionCheck {

namespace {

// Owned by the frame, like the two controls it points to, so OnFrame needs to keep no pointer to
// it.
class CaptionLine : public QObject
{
public:
    CaptionLine(QGroupBox *frame, Controls controls) : QObject(frame), m_frame(frame), m_controls(controls)
    {
        frame->installEventFilter(this);
        controls.label->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_controls.label) {
            // The second press of a quick pair arrives as a double-click event, so handling both
            // makes two fast clicks toggle twice. click() does nothing while the box is disabled.
            if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
                && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
                m_controls.check->click();
                return true;
            }
            return false;
        }
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            place();
            break;
        default:
            break;
        }
        // Frame events are only observed; the frame still handles them itself.
        return false;
    }

private:
    void place()
    {
        // Asks the style where it draws the title, so the controls follow the current font and
        // style.
        QStyleOptionGroupBox g;
        g.initFrom(m_frame);
        g.text = m_frame->title();
        g.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        g.textAlignment = m_frame->alignment();
        const QRect title = m_frame->style()->subControlRect(QStyle::CC_GroupBox, &g, QStyle::SC_GroupBoxLabel, m_frame);
        QStyleOptionButton b;
        b.initFrom(m_controls.check);
        const QRect box = m_controls.check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &b, m_controls.check);
        const int h = std::max(box.height(), title.height());
        // The width ends just past the indicator, which cuts off the box's own caption: an
        // indicator 13 wide at 0 has right() 12, giving 14. A box taller than the title is centred
        // on it.
        m_controls.check->setGeometry(title.left(), title.top() + (title.height() - h) / 2, box.right() + 2, h);
        const int x = m_controls.check->geometry().right() + 1;
        // The label takes the rest of the title, never a negative width: with a title from 8 to
        // 107 and x at 22, it is 86 wide.
        m_controls.label->setGeometry(x, title.top(), std::max(0, title.right() - x + 1), title.height());
        m_controls.check->raise();
        m_controls.label->raise();
    }

    QGroupBox *m_frame;
    Controls m_controls;
};

} // namespace

Controls OnFrame(QGroupBox *frame, const char *checkName, const QString &checkCaption, const char *labelName,
              const QString &labelCaption)
{
    Controls p;
    p.check = new QCheckBox(checkCaption, frame);
    p.check->setObjectName(QString::fromLatin1(checkName));
    p.label = new QLabel(labelCaption, frame);
    p.label->setObjectName(QString::fromLatin1(labelName));
    p.label->setAttribute(Qt::WA_TranslucentBackground);
    new CaptionLine(frame, p);
    return p;
}

} // namespace CaptionCheck
