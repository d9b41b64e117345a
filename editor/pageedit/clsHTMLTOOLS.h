#pragma once
// Small page-editor tools that several windows share: commands of the page's document by name,
// Remove Formatting, snap to grid, the link dialogs' target switch and their link list.
#include <QString>
#include <QStringList>

class QComboBox;
class QTextEdit;
class QWidget;

class clsHTMLTOOLS
{
public:
    virtual ~clsHTMLTOOLS() = default;

    // Runs a command of the active page editor's document by name: "JustifyFull", "SubScript",
    // "SuperScript".
    virtual void HTMLFunctionTool(const QString &Command);
    // Switches a link dialog between its target list (optTARGETDEF set) and its custom target
    // box: txtCUSTOM and cboTARGET found on FormName by name.
    virtual void HyperlinkTargetCheck(QWidget *FormName);
    // Removes the inline formatting of the page editor's selection, then the modified check.
    virtual void Removeformat();
    // Format > Arrange > Snap To Grid's check into every open page editor.
    virtual void SNAPGRIDShow();
    // The href values of the active page's newest text as the page writes them (quotes and
    // further attributes up to the tag's ">" kept), into a combo box, the last found on top.
    // A value that is an absolute path becomes relative to the active document.
    virtual void WebFilePathURL(QTextEdit *CurrentText, QComboBox *ComboName, const QString &FileName,
                                bool ClearList);
    // The values WebFilePathURL lists, in order of appearance: after each "href=" (any case),
    // up to the next ">" within 800 characters, blanks trimmed. A value whose ">" lies further
    // ends the list.
    static QStringList HrefValues(const QString &html);
};
