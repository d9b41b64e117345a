#include "InsertMenu.h"

#include "frmARNGSNAP.h"
#include "frmCALCULAT.h"
#include "frmCCOLRINS.h"
#include "frmDATEINST.h"
#include "frmMARQUEE.h"
#include "frmTIMEINST.h"

#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "startup/Services.h"

#include <QHash>
#include <limits>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace InsertMenu {

namespace {

struct Component {
    const char *counter;
    const char *before; // the markup before the number
    const char *after;  // and after it
};

const QHash<QString, Component> &components()
{
    static const QHash<QString, Component> c = {
        {"mnuINSERTOBJECTSFORMPOST", {"FORM", "<FORM METHOD=POST ACTION=TEST NAME=\"FORM ", "\"> </FORM>"}},
        {"mnuINSERTOBJECTSFORMGET", {"FORM", "<FORM METHOD=GET ACTION=TEST NAME=\"FORM ", "\"> </FORM>"}},
        {"mnuINSERTOBJECTSBUTTON", {nullptr, "<INPUT TYPE=SUBMIT VALUE=\"Submit ", "\">"}},
        {"mnuINSERTOBJECTSBUTTONRESET", {nullptr, "<INPUT TYPE=RESET VALUE=\"Reset ", "\">"}},
        {"mnuINSERTOBJECTSTEXTBOX", {nullptr, "<INPUT TYPE=TEXT SIZE=20 NAME=\"Text ", "\">"}},
        {"mnuINSERTOBJECTSHIDDEN", {nullptr, "<INPUT TYPE=HIDDEN NAME=\"Hidden ", "\">"}},
        {"mnuINSERTOBJECTSPWD", {nullptr, "<INPUT TYPE=PASSWORD SIZE=20 NAME=\"Password ", "\">"}},
        {"mnuINSERTOBJECTSMULTI", {nullptr, "<TEXTAREA NAME=\"Multiline ", "\" ROWS=5 COLS=20></TEXTAREA>"}},
        {"mnuINSERTOBJECTSLISTBOX",
         {nullptr, "<SELECT NAME=\"Listbox ", "\" SIZE=5><OPTION SELECTED>TEST</OPTION></SELECT>"}},
        {"mnuINSERTOBJECTSLISTDD",
         {nullptr, "<SELECT NAME=\"Dropdown ", "\" SIZE=1><OPTION SELECTED>TEST</OPTION></SELECT>"}},
        {"mnuINSERTOBJECTSFIELDSET", {"FORM", "<FIELDSET><LEGEND> Test ", "</LEGEND></FIELDSET>"}},
        {"mnuINSERTOBJECTSCHKBOX", {nullptr, "<INPUT TYPE=CHECKBOX NAME=\"Checkbtn ", "\" VALUE=V1>"}},
        {"mnuINSERTOBJECTSOPTBTN", {nullptr, "<INPUT TYPE=RADIO NAME=\"Radiobtn ", "\" VALUE=V1>"}},
    };
    return c;
}

// The counters live as long as the main window: a new main window counts from 1 again.
QObject *counters(MainWindow *main)
{
    if (!main)
        return nullptr;
    QObject *c = main->findChild<QObject *>(QStringLiteral("InsertCounters"), Qt::FindDirectChildrenOnly);
    if (!c) {
        c = new QObject(main);
        c->setObjectName(QStringLiteral("InsertCounters"));
    }
    return c;
}

} // namespace

QString FormComponentHTML(const QString &item, qint32 n)
{
    const auto it = components().constFind(item);
    if (it == components().constEnd())
        return QString();
    return QString::fromLatin1(it->before) + QString::number(n) + QString::fromLatin1(it->after);
}

QString CounterOf(const QString &item)
{
    const auto it = components().constFind(item);
    if (it == components().constEnd())
        return QString();
    return it->counter ? QString::fromLatin1(it->counter) : item;
}

qint32 Counter(MainWindow *main, const QString &counter)
{
    QObject *c = counters(main);
    return c ? c->property(counter.toLatin1().constData()).toInt() : 0;
}

bool FormComponent(MainWindow *main, const QString &item)
{
    const QString counter = CounterOf(item);
    QObject *store = counters(main);
    if (counter.isEmpty() || !store)
        return false;
    // Every click takes its number, also one whose insert does not go in.
    const qint32 now = Counter(main, counter);
    const qint32 next = now < std::numeric_limits<qint32>::max() ? now + 1 : now;
    store->setProperty(counter.toLatin1().constData(), next);
    return PageHTML(FormComponentHTML(item, next));
}

bool HorizontalLine(bool onePixel)
{
    return PageHTML(onePixel ? QStringLiteral("<HR size = \"1\">") : QStringLiteral("<HR>"));
}

bool PageHTML(const QString &html)
{
    // Only where the user sees the page: behind the preview or the source view the page would
    // change unseen, and the source view may hold newer text than the page editor.
    if (html.isEmpty() || clsDOCEDIT::ActiveView() != clsDOCEDIT::View::PageEditor || !svc::clsPAGEEDIT)
        return false;
    if (!svc::clsPAGEEDIT->HTMLInsert(html))
        return false;
    if (MainWindow *m = MainWindowIfLoaded())
        m->HTMLDirtycheck();
    return true;
}

bool Text(const QString &text)
{
    return !text.isEmpty() && svc::clsPAGEEDIT && svc::clsPAGEEDIT->TextString(text);
}

QString ColourPreset(const QString &selection)
{
    static const QRegularExpression code(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (code.match(selection).hasMatch())
        return selection;
    if (digits.match(selection).hasMatch())
        return QLatin1Char('#') + selection.toUpper();
    return QString();
}

void MarqueeShow(MainWindow *main) { ToolShow<frmMARQUEE>(main); }
void DateShow(MainWindow *main) { ToolShow<frmDATEINST>(main); }
void TimeShow(MainWindow *main) { ToolShow<frmTIMEINST>(main); }
void CalculatorShow(MainWindow *main) { ToolShow<frmCALCULAT>(main); }

void SnapSettingsShow(MainWindow *main)
{
    // A fresh dialog each time: the one closed last may still wait for its deletion.
    FormUnload<frmARNGSNAP>();
    frmARNGSNAP *dialog = Form<frmARNGSNAP>();
    if (main && dialog->parentWidget() != main)
        dialog->setParent(main, dialog->windowFlags() | Qt::Dialog);
    dialog->Form_Load();
    dialog->exec();
}

void ColourManagerOpen(MainWindow *main)
{
    frmCCOLRINS *manager = Form<frmCCOLRINS>();
    manager->Form_Load();
    // Only the text boxes have a selected text; the page editor's selection presets nothing.
    if (QPlainTextEdit *box = clsPAGEEDIT::TextBox(clsDOCEDIT::ActiveForm())) {
        // The box gives a line end inside the selection as U+2029; no code holds one anyway.
        const QString code = ColourPreset(box->textCursor().selectedText());
        if (!code.isEmpty())
            manager->CodeShow(code);
    }
    ToolShow<frmCCOLRINS>(main);
}

} // namespace InsertMenu
