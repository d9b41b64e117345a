#include "clsPAGEEDIT.h"

#include "documents/ActiveDocument.h"
#include "documents/DocumentWindow.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Forms.h"

#include <QComboBox>
#include <QFontInfo>

using namespace platform;

namespace {
// Selects the entry of a drop-down list that reads text, letter case aside; false when the
// list has none.
bool showEntry(QComboBox *box, const QString &text)
{
    const int i = box->findText(text, Qt::MatchFixedString);
    if (i < 0)
        return false;
    if (i != box->currentIndex())
        box->setCurrentIndex(i);
    return true;
}
} // namespace

void clsPAGEEDIT::ProfileUpdateMenu()
{
    // The Insert > My Profile items come with the main window's menus.
}

void clsPAGEEDIT::HTMLLineBreak() { ActiveDocument::PageEditorPaste(ActiveDocument::Form(), "<BR>"); }

void clsPAGEEDIT::FontSizeDocTypeSetup()
{
    mdiPRGMAIN *m = FormIfLoaded<mdiPRGMAIN>();
    DocumentWindow *doc = ActiveDocument::Window();
    DHTMLEditInterface *editor = doc && doc->Tag() == "HTML" ? ActiveDocument::PageEditor(doc->Widget()) : nullptr;
    if (!m || !editor)
        return;
    QVariant size, name;
    step([&] { size = editor->ExecCommand(DECMD_GETFONTSIZE, OLECMDEXECOPT_DONTPROMPTUSER); });
    step([&] { name = editor->ExecCommand(DECMD_GETFONTNAME, OLECMDEXECOPT_DODEFAULT); });
    const QString face = name.isNull() ? QString() : name.toString();
    if (m->cboFONTNAME && !face.isEmpty() && face != m->cboFONTNAME->currentText()) {
        const QString shown = face == QLatin1String("Helvetica") ? QStringLiteral("Arial") : face;
        // A face this system lacks shows as the family that stands in for it on the page.
        if (!showEntry(m->cboFONTNAME, shown))
            showEntry(m->cboFONTNAME, QFontInfo(QFont(shown)).family());
    }
    static const char *const sizes[] = {"1 (8 pt)", "2 (10 pt)", "3 (12 pt)", "4 (14 pt)", "5 (18 pt)", "6 (24 pt)", "7 (36 pt)"};
    bool ok = false;
    const int n = size.isNull() ? 0 : size.toString().trimmed().toInt(&ok);
    if (m->cboFONTSIZE)
        showEntry(m->cboFONTSIZE, QString::fromLatin1(ok && n >= 1 && n <= 7 ? sizes[n - 1] : sizes[2]));
}
