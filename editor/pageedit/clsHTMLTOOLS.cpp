/*
 * Passes small jobs to the page editor or to the widgets of a link dialog. Editor commands run by
 * name on the document's DOM or by number through clsDOCEDIT, while the snap setting goes to the
 * editors of all open page windows. The link list joins two parts in LinkListFill: HrefValues,
 * which cuts raw values out of the markup, and clsPAGEEDIT's path locator, which makes absolute
 * paths relative.
 */
#include "clsHTMLTOOLS.h"

#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"

#include "mainwindow/MainWindow.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Services.h"

#include <QApplication>
#include <QWidget>

using namespace PageEditSupport;
using namespace platform;

void clsHTMLTOOLS::HTMLFunctionTool(const QString &Command)
{
    if (DHTMLEditInterface *e = clsDOCEDIT::PageEditor())
        step([&] { e->DOM().execCommand(Command); });
}

void clsHTMLTOOLS::HyperlinkTargetCheck(QWidget *FormName)
{
    if (!FormName)
        return;
    QObject *option = FormName->findChild<QObject *>(QStringLiteral("optTARGETDEF"));
    auto *custom = FormName->findChild<QWidget *>(QStringLiteral("txtCUSTOM"));
    auto *list = FormName->findChild<QWidget *>(QStringLiteral("cboTARGET"));
    if (!option)
        return;
    // An option with a "Value" property is read by that, another by Qt's "checked"; when it has
    // neither, the custom box is the one enabled.
    const QVariant v = option->property("Value");
    const bool byList = v.isValid() ? v.toBool() : option->property("checked").toBool();
    // The one in use on the window background, the other on the button face.
    auto paint = [](QWidget *w, bool on) {
        if (!w)
            return;
        w->setEnabled(on);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(on ? QPalette::Base : QPalette::Button));
        w->setPalette(p);
    };
    paint(custom, !byList);
    paint(list, byList);
}

void clsHTMLTOOLS::Removeformat()
{
    clsDOCEDIT::PageCommand(DECMD_REMOVEFORMAT, OLECMDEXECOPT_DODEFAULT);
    if (MainWindow *m = Main())
        m->HTMLDirtycheck();
}

void clsHTMLTOOLS::SNAPGRIDShow()
{
    MainWindow *m = Main();
    if (!m)
        return;
    // The setting is the program's: every open page editor snaps, not only the active one's.
    const bool on = Checked("mnuARRANGESNAP");
    for (QWidget *form : m->DocumentWindows())
        if (IsPage(form))
            if (auto *e = qobject_cast<DHTMLEditInterface *>(form->findChild<QObject *>(QStringLiteral("dhtmlEDITOR"))))
                step([&] { e->setSnapToGrid(on); });
}

QStringList clsHTMLTOOLS::HrefValues(const QString &html)
{
    QStringList out;
    for (qsizetype at = html.indexOf(QLatin1String("href="), 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(QLatin1String("href="), at + 1, Qt::CaseInsensitive)) {
        const QString window = html.mid(at, 800);
        // The search starts at 5, the length of "href=", so href="a.htm" id=x before the ">"
        // yields "a.htm" id=x with its quotes. Without a ">" in the window the loop ends, keeping
        // the values found so far.
        const qsizetype gt = window.indexOf(QLatin1Char('>'), 5);
        if (gt < 0)
            break;
        out << window.mid(5, gt - 5).trimmed();
    }
    return out;
}

void clsHTMLTOOLS::WebFilePathURL(QTextEdit *CurrentText, QComboBox *ComboName, const QString &FileName,
                                  bool ClearList)
{
    LinkListFill(CurrentText, ComboName, FileName, ClearList, &clsHTMLTOOLS::HrefValues,
                 &clsPAGEEDIT::HTMLFilePathLocator);
}
