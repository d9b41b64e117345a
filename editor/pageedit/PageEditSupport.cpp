/*
 * Gathers the small helpers the page tools share: finding the main window, telling page windows
 * from text windows, and reading or marking the active document. The helpers pass null on instead
 * of failing, so a missing window or service mostly ends in an empty answer or no action.
 * LinkListFill ties several together, going from the active window to its newest text and then to
 * the entries of a combo box.
 */
#include "PageEditSupport.h"

#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsOBJECTS.h"

#include <QAction>
#include <QComboBox>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

namespace PageEditSupport {

MainWindow *Main() { return MainWindowIfLoaded(); }

bool Checked(const char *item)
{
    MainWindow *m = Main();
    const QAction *a = m ? m->Item(QString::fromLatin1(item)) : nullptr;
    return a && a->isChecked();
}

QString Tag(QWidget *form) { return form ? form->property("Tag").toString() : QString(); }

bool IsPage(QWidget *form) { return Tag(form) == QLatin1String("HTML"); }

void ModifiedStatus()
{
    if (svc::clsDOCUMENTS)
        svc::clsDOCUMENTS->DocumentModifiedStatus();
}

void MarkModified(QWidget *form)
{
    if (DocumentWindow *doc = AsDocumentWindow(form))
        doc->SetUnsaved(true);
    else if (form)
        form->setProperty("blnDOCUNSAVED", true);
    // Refreshed even when form is null, so the indicator is brought up to date whether or not
    // anything was marked.
    ModifiedStatus();
}

QString NewestPageText(QWidget *form, const QString &fileName)
{
    QString text;
    // The window's own text comes first because the file on disk lacks unsaved edits.
    if (ActiveDocument::NewestText(form, &text))
        return text;
    if (svc::clsFILEFOLDR && svc::clsDOCUMENTS && svc::clsFILEFOLDR->FileExists(fileName))
        return svc::clsDOCUMENTS->DocumentOpenText(fileName);
    return QString();
}

void LinkListFill(QTextEdit *store, QComboBox *box, const QString &fileName, bool clear,
                  const std::function<QStringList(const QString &text)> &values,
                  const std::function<QString(const QString &base, const QString &value)> &link)
{
    if (!box)
        return;
    box->hide();
    if (clear)
        box->clear();
    MainWindow *m = Main();
    QWidget *form = m ? m->ActiveForm() : nullptr;
    const QString text = NewestPageText(form, fileName);
    if (store)
        store->setPlainText(text);
    // Links are built against the window's title when a window is active, and against the file
    // name passed in otherwise.
    const QString base = form ? form->windowTitle() : fileName;
    if (svc::clsOBJECTS)
        for (const QString &value : values(text))
            svc::clsOBJECTS->ComboBoxAddUnique(box, link(base, value));
    box->show();
}

void LastEdited(QWidget *form, const char *view)
{
    if (IsPage(form))
        form->setProperty("strLASTEDITED", QString::fromLatin1(view));
}

bool CustomColour(QWidget *owner, QColor &colour)
{
    MainWindow *m = Main();
    if (!m)
        return false;
    m->cdlDIALOG.Color = colour;
    m->cdlDIALOG.DialogTitle = QStringLiteral("Custom Color");
    m->cdlDIALOG.Flags = 3;
    // Setup and close bracket ShowColor, and the close comes before any return, so a cancelled
    // dialog releases the hook too.
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = m->cdlDIALOG.ShowColor(owner);
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    // A cancel leaves Color as it was given.
    colour = m->cdlDIALOG.Color;
    return chosen;
}

} // namespace PageEditSupport
