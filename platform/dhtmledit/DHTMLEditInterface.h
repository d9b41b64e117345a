#pragma once
#include "DomObject.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QWidget>

class QPageLayout;

namespace platform {

// Command ids the program sends.
enum DECMD {
    DECMD_BOLD = 5000, DECMD_COPY = 5002, DECMD_CUT = 5003, DECMD_DELETE = 5004,
    DECMD_DELETECELLS = 5005, DECMD_DELETECOLS = 5006, DECMD_DELETEROWS = 5007,
    DECMD_FINDTEXT = 5008, DECMD_GETBACKCOLOR = 5010, DECMD_GETBLOCKFMT = 5011,
    DECMD_GETBLOCKFMTNAMES = 5012, DECMD_GETFONTNAME = 5013, DECMD_GETFONTSIZE = 5014,
    DECMD_GETFORECOLOR = 5015, DECMD_INDENT = 5018, DECMD_INSERTCELL = 5019,
    DECMD_INSERTCOL = 5020, DECMD_INSERTROW = 5021, DECMD_INSERTTABLE = 5022,
    DECMD_ITALIC = 5023, DECMD_JUSTIFYCENTER = 5024, DECMD_JUSTIFYLEFT = 5025,
    DECMD_JUSTIFYRIGHT = 5026, DECMD_LOCK_ELEMENT = 5027, DECMD_MAKE_ABSOLUTE = 5028,
    DECMD_MERGECELLS = 5029, DECMD_ORDERLIST = 5030, DECMD_OUTDENT = 5031, DECMD_PASTE = 5032,
    DECMD_REDO = 5033, DECMD_REMOVEFORMAT = 5034, DECMD_SELECTALL = 5035,
    DECMD_SEND_BACKWARD = 5036, DECMD_BRING_FORWARD = 5037, DECMD_SEND_BELOW_TEXT = 5038,
    DECMD_BRING_ABOVE_TEXT = 5039, DECMD_SEND_TO_BACK = 5040, DECMD_BRING_TO_FRONT = 5041,
    DECMD_SETBACKCOLOR = 5042, DECMD_SETBLOCKFMT = 5043, DECMD_SETFONTNAME = 5044,
    DECMD_SETFONTSIZE = 5045, DECMD_SETFORECOLOR = 5046, DECMD_SPLITCELL = 5047,
    DECMD_UNDERLINE = 5048, DECMD_UNDO = 5049, DECMD_UNLINK = 5050, DECMD_UNORDERLIST = 5051
};
enum { OLECMDEXECOPT_DODEFAULT = 0, OLECMDEXECOPT_DONTPROMPTUSER = 2 };
enum { DECMDF_NOTSUPPORTED = 0, DECMDF_DISABLED = 1, DECMDF_ENABLED = 3, DECMDF_LATCHED = 7 };

// The members of the page editing component that the program calls. The real editor
// (DHTMLEdit) and the recording stand-in for tests (FakeDHTMLEdit) both implement it.
// Every member is synchronous; a failure throws ComponentError.
class DHTMLEditInterface : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    // The display switches, also by name as the windows reach their controls.
    Q_PROPERTY(bool ShowBorders READ ShowBorders WRITE setShowBorders)
    Q_PROPERTY(bool ShowDetails READ ShowDetails WRITE setShowDetails)
    Q_PROPERTY(bool SnapToGrid READ SnapToGrid WRITE setSnapToGrid)

public:
    using QWidget::QWidget;

    virtual void LoadDocument(const QString &path) = 0;
    virtual void SaveDocument(const QString &path, bool prompt = false) = 0;
    virtual QString DocumentHTML() = 0;
    virtual void setDocumentHTML(const QString &html) = 0;
    virtual QString FilterSourceCode(const QString &text) = 0;
    // value: text, number or parameter object (a QObject *); returns the GET commands' answer
    // (a null QVariant for none) and the parameter object for 5012 and 5022.
    virtual QVariant ExecCommand(int command, int option = OLECMDEXECOPT_DODEFAULT,
                                 const QVariant &value = QVariant()) = 0;
    virtual int QueryStatus(int command) = 0;
    // The states of several commands, in their order; a component that asks its page in one
    // round trip overrides this.
    virtual QList<int> QueryStatusMany(const QList<int> &commands)
    {
        QList<int> states;
        for (const int command : commands)
            states << QueryStatus(command);
        return states;
    }
    virtual bool IsDirty() = 0;
    virtual void setBaseURL(const QString &folder) = 0;
    virtual bool ShowBorders() const = 0;
    virtual void setShowBorders(bool on) = 0;
    virtual bool ShowDetails() const = 0;
    virtual void setShowDetails(bool on) = 0;
    virtual bool SnapToGrid() const = 0;
    virtual void setSnapToGrid(bool on) = 0;
    virtual int SnapToGridX() const = 0;
    virtual int SnapToGridY() const = 0;
    // a whole positive number of pixels, or a text that is one; anything else fails
    virtual void setSnapToGridX(const QVariant &v) = 0;
    virtual void setSnapToGridY(const QVariant &v) = 0;
    virtual DomObject DOM() = 0;
    // Replaces every hit of a page search from the top (the flags of a text range's findText)
    // by the text, as one edit the user undoes in one step; the number replaced.
    virtual int TextReplaceAll(const QString &findText, const QString &replacement, int flags) = 0;
    virtual void PrintDocument(const QVariant &prompt) = 0;
    // The page as it prints, without the editing aids: a PDF of text and vector graphics on
    // the layout's paper, inside its margins.
    virtual QByteArray PrintToPdf(const QPageLayout &layout) = 0;
    virtual void Refresh() = 0;
    // Shown again, the view waits (at most timeoutMs) until the page has taken the view's size,
    // so that the keys that follow see the page as the screen shows it.
    virtual void ViewSizeWait(int timeoutMs) { (void)timeoutMs; }
    // The edits made from EditStepBegin to its EditStepEnd are one step of the undo history;
    // pairs nest, and the outer pair makes the step. EditStep pairs them on every path.
    virtual void EditStepBegin() = 0;
    virtual void EditStepEnd() = 0;

    QString Tag() const { return m_tag; }
    void setTag(const QString &t) { m_tag = t; }

    // The object model's entry point, used by DomObject. Member names compare without case.
    virtual QVariant domInvoke(const DomObject &target, const QString &member,
                               const QVariantList &args, bool put) = 0;

signals:
    void DocumentComplete();
    void DisplayChanged();
    void ShowContextMenu(int x, int y);
    void onmousemove();
    void onmouseover();
    void onmouseup();
    void onclick();
    void ondblclick();
    void onkeydown();
    void onkeypress();
    void onkeyup();

protected:
    // Parses "#RRGGBB" or a colour number (red in the low byte) into "#RRGGBB".
    static QString colourText(const QVariant &v);
    static int positivePixels(const QVariant &v);

private:
    QString m_tag;
};

// One undo step for the edits of its lifetime on one page editor; a page editor that cannot
// begin the step (none, no page) is left alone.
class EditStep
{
public:
    explicit EditStep(DHTMLEditInterface *editor);
    ~EditStep();
    EditStep(const EditStep &) = delete;
    EditStep &operator=(const EditStep &) = delete;

private:
    QPointer<DHTMLEditInterface> m_editor;
};

// The parameter objects, created by ProgID through the control factory.
class DEGetBlockFmtNamesParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList Names READ Names WRITE setNames)
public:
    using QObject::QObject;
    QStringList Names() const { return m_names; }
    void setNames(const QStringList &n) { m_names = n; }
private:
    QStringList m_names;
};

class DEInsertTableParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int NumRows READ NumRows WRITE setNumRows)
    Q_PROPERTY(int NumCols READ NumCols WRITE setNumCols)
    Q_PROPERTY(QString TableAttrs READ TableAttrs WRITE setTableAttrs)
    Q_PROPERTY(QString CellAttrs READ CellAttrs WRITE setCellAttrs)
public:
    using QObject::QObject;
    int NumRows() const { return m_rows; }
    void setNumRows(int n) { m_rows = n; }
    int NumCols() const { return m_cols; }
    void setNumCols(int n) { m_cols = n; }
    QString TableAttrs() const { return m_tableAttrs; }
    void setTableAttrs(const QString &a) { m_tableAttrs = a; }
    QString CellAttrs() const { return m_cellAttrs; }
    void setCellAttrs(const QString &a) { m_cellAttrs = a; }
private:
    int m_rows = 1, m_cols = 1;
    QString m_tableAttrs, m_cellAttrs;
};

inline constexpr const char *kBlockFmtNamesProgId = "DEGetBlockFmtNamesParam.DEGetBlockFmtNamesParam.1";
inline constexpr const char *kInsertTableProgId = "DEInSERTTableParam.DEInSERTTableParam.1";

// The block format names, in the order the program lists them.
QStringList blockFormatNames();

}
