#pragma once
// The table service: the empty-cell filling of the Table menu, the context menu and Insert
// Table, and the insertions the table tools share. Every routine works on the active document
// window's page editor (shown, or hidden behind the preview while it holds the newest text) and
// skips a step that fails; none shows a message or marks the document itself.
#include <QString>

class QObject;
class QWidget;
namespace platform {
class DHTMLEditInterface;
}

class clsTABLES
{
public:
    // Hands the table context menu its Table Properties command.
    clsTABLES();
    virtual ~clsTABLES() = default;

    // Every empty table cell of the active page gets a non-breaking space, in place and as one
    // undo step; the selection stays. Cells that hold anything, even a blank, keep it.
    virtual void TableAutoFill();
    // The same on one page editor; how many cells were filled.
    static int CellsFill(platform::DHTMLEditInterface *editor);

    // Inserts a table in place of the active page editor's selection through the insert-table
    // parameter object, its empty cells filled when asked, as one undo step; true when a table
    // went in.
    virtual bool TableInsert(QObject *parameters, bool fill);

    // The active page's page editor when it holds the page's newest text; nullptr otherwise
    // (a text window, the source view, a preview of newer source text, no document).
    static platform::DHTMLEditInterface *NewestPageEditor();
};
