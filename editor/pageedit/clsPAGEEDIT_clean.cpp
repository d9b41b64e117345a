// Tools > Page Clean: the clean-up of a page's source, with its report.
#include "PageClean.h"
#include "PageEditSupport.h"
#include "clsDOCEDIT.h"
#include "clsPAGEEDIT.h"

#include "controls/buttons/htmlcol/HTMLCol.h"
#include "mainwindow/MainWindow.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"
#include "status/clsSTATUS.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>

using namespace PageEditSupport;

QString clsPAGEEDIT::HTMLCleanPage(const QString &WebText)
{
    const QString cleaned = PageClean::Clean(WebText);
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(32, PageClean::Report(WebText.size(), cleaned.size()), QString());
    return cleaned;
}

void clsDOCEDIT::PAGECLEAN()
{
    // Only the source view offers it: the source box holds the newest text there, so nothing
    // is taken from the page editor, whose text is older.
    QWidget *form = ActiveForm();
    auto *source = form && IsPage(form) ? form->findChild<HTMLCol *>(QStringLiteral("srcTEXT")) : nullptr;
    if (source && svc::clsPAGEEDIT) {
        // The text before the clean-up is a step of its own, so one Undo brings it back.
        blnUNDOPENDING = true;
        clsPAGEEDIT::UndoStepBefore(form);
        source->setText(svc::clsPAGEEDIT->HTMLCleanPage(source->text()));
        source->setProperty("Tag", QStringLiteral("1"));
        source->ColorUpdate();
        clsPAGEEDIT::UndoStepAfter();
        if (MainWindow *m = Main()) {
            const QString text = source->text();
            if (!text.isEmpty())
                if (QLabel *panel = m->StatusPanel(5))
                    panel->setText("File Size: " + QLocale().toString(text.size() / 1000.0, 'f', 1) + " Kb");
        }
    }
    if (MainWindow *m = Main(); m && m->stbSTATUSMDI)
        m->stbSTATUSMDI->clearMessage();
    if (form)
        MarkModified(form);
}
