#include "clsSTATUS.h"

#include "startup/Forms.h"
#include "startup/modGLOBALS.h"
#include "status/MessageCatalogue.h"
#include "status/frmMESSGBOX.h"

#include <QLabel>
#include <QPointer>

namespace {
// Fills the message window (its first touch loads it) and shows it modally; it is gone after.
// A message asked while another one is open (by a timer, or by a program asked to end) gets a
// window of its own: the open one keeps its text, and its modal loop is never entered twice
// nor its window deleted under it.
void showEntry(clsSTATUS *status, const MessageCatalogue::Entry &e, const QString &detail)
{
    const bool another = FormLoaded<frmMESSGBOX>() && FormIfLoaded<frmMESSGBOX>()->isVisible();
    QPointer<frmMESSGBOX> w = another ? new frmMESSGBOX() : Form<frmMESSGBOX>();
    w->answerTo = status;
    if (e.found) {
        using MessageCatalogue::Bar;
        QWidget *bar = e.bar == Bar::YesNoCancel ? w->cframBTNBARYNC
                       : e.bar == Bar::YesNo     ? w->cframBTNBARYN
                                                 : w->cframBTNBARO;
        bar->show();
        w->IconDraw(e.icon);
    }
    w->lblDESCRIPTION->setText(e.headline);
    w->lblFILENAME->setText(detail);
    w->lblHELPTEXT->setText(e.helpLine);
    w->exec();
    if (!another)
        FormUnload<frmMESSGBOX>();
    else
        delete w.data();
}
} // namespace

void clsSTATUS::MessageBoxOpen(long Number, const QString &Part1, const QString &Part2)
{
    const MessageCatalogue::Entry e = MessageCatalogue::Message(Number, Part2);
    if (Number == 22)
        lngFINDPOSITION = 0; // the next text search starts afresh
    showEntry(this, e, MessageCatalogue::MessageDetail(Number, Part1));
}

int clsSTATUS::MessageBoxQuestionOpen(long Number, const QString &Part1)
{
    const MessageCatalogue::Entry e = MessageCatalogue::Question(Number);
    MessageBoxClick = 0;
    showEntry(this, e, Part1);
    return int(MessageBoxClick);
}
