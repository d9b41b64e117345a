/*
 * Works on tables in the page editor that holds the newest text: a new table goes in through the
 * editor's own insert command, and empty TD cells get a non-breaking space. The menu filling and
 * the insertion share CellsFill, and both make their changes inside an EditStep.
 */
#include "clsTABLES.h"

#include "TableMarkup.h"
#include "frmTBLPROPS.h"

#include "mainwindow/frmSTORE.h"
#include "pageedit/clsDOCEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"

#include <QVariant>

using namespace platform;

clsTABLES::clsTABLES() { frmSTORE::TablePropertiesShow = [](QWidget *owner) { frmTBLPROPS::ShowModal(owner); }; }

DHTMLEditInterface *clsTABLES::NewestPageEditor()
{
    return clsDOCEDIT::PageEditorNewest() ? clsDOCEDIT::PageEditor() : nullptr;
}

int clsTABLES::CellsFill(DHTMLEditInterface *editor)
{
    if (!editor)
        return 0;
    QList<DomObject> cells;
    if (!step([&] { cells = editor->DOM().body().getElementsByTagName(QStringLiteral("TD")); }))
        return 0;
    EditStep undoStep(editor);
    int filled = 0;
    for (const DomObject &cell : cells) {
        QString inner;
        // Reading, testing and writing are chained, so a cell counts only when all three succeed,
        // and one that fails does not stop the rest.
        if (step([&] { inner = cell.innerHTML(); }) && TableMarkup::CellEmpty(inner)
            && step([&] { cell.setInnerHTML(QStringLiteral("&nbsp;")); }))
            ++filled;
    }
    return filled;
}

void clsTABLES::TableAutoFill() { CellsFill(NewestPageEditor()); }

bool clsTABLES::TableInsert(QObject *parameters, bool fill)
{
    DHTMLEditInterface *e = NewestPageEditor();
    if (!e || !parameters)
        return false;
    EditStep undoStep(e);
    // A failed clearing is let pass; only a failed insert command makes the result false.
    step([&] { e->DOM().selection().Clear(); });
    if (!step([&] { e->ExecCommand(DECMD_INSERTTABLE, OLECMDEXECOPT_DONTPROMPTUSER, QVariant::fromValue(parameters)); }))
        return false;
    if (fill)
        CellsFill(e);
    return true;
}
