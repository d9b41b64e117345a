/*
 * Holds the window and dialog chores that picture windows have in common: frame, title strip,
 * document path, help and the open dialog. PictureOpenChoose shows the main window's shared dialog
 * object through CentredShow, which puts the dialog hook around the call. The services and the
 * main window may be absent, so they are tested before use.
 */
#include "PictureWindows.h"

#include "documents/DocumentWindow.h"
#include "documents/clsDOCUMENTS.h"
#include "inserts/ToolLayout.h"
#include "pageedit/clsDOCEDIT.h"
#include "startup/PictureBox.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsDLGHOOK.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QFileInfo>
#include <QLabel>

namespace PictureWindows {

void FixedDialog(QWidget *dialog, int width, int height)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(ToolLayout::px(width), ToolLayout::px(height));
    // The size has to be fixed first, since the dialog's own rectangle is used to find its centre.
    if (QWidget *owner = dialog->parentWidget())
        dialog->move(owner->window()->geometry().center() - dialog->rect().center());
}

PictureBox *TitleStrip(QWidget *dialog, int left, int width, QLabel **title)
{
    auto *strip = ToolLayout::Control<PictureBox>(dialog, "picBORDERTITLE", left, 135, width, 375);
    // The label is a child of the strip, so its position counts from the strip's corner, not the
    // dialog's.
    auto *label = ToolLayout::Control<QLabel>(strip, "lblTITLE", 120, 60, width - 300, 270);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, dialog->palette().color(QPalette::HighlightedText));
    label->setPalette(p);
    *title = label;
    return strip;
}

QString DocumentPath()
{
    // Without an active document window the path is empty, and relative addresses then have no
    // folder to start from.
    DocumentWindow *doc = AsDocumentWindow(clsDOCEDIT::ActiveForm());
    return doc ? doc->Caption() : QString();
}

bool CentredShow(const std::function<bool()> &show)
{
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookSetup();
    const bool chosen = show();
    // Tested again rather than assumed, as the service pointer is global and show runs arbitrary
    // code in between.
    if (svc::clsDLGHOOK)
        svc::clsDLGHOOK->DialogHookClose();
    return chosen;
}

void HelpIndexOpen()
{
    // The main window's own help command comes first; the library service is the fallback when no
    // main window is loaded.
    if (MainWindow *m = MainWindowIfLoaded())
        m->HELPINDEX();
    else if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("index.html"));
}

QString PictureOpenChoose(QWidget *owner)
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m || !svc::clsREGISTRY || !svc::clsDOCUMENTS)
        return {};
    const QString key = modTEXTLIB::strREGROOT + modTEXTLIB::strREGGLOBAL;
    m->cdlDIALOG.DialogTitle = modTEXTLIB::strOPEN;
    m->cdlDIALOG.InitDir = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDOPENFOLDER,
                                                        ProgramFolder::path());
    // The dialog object is shared, so a name left from an earlier use must go before the test for
    // an empty name below can mean anything.
    m->cdlDIALOG.FileName.clear();
    svc::clsDOCUMENTS->CMDialogFilterOpenPictures();
    m->cdlDIALOG.FilterIndex = 1;
    m->cdlDIALOG.Flags = 2621444;
    if (!CentredShow([&] { return m->cdlDIALOG.ShowOpen(owner); }) || m->cdlDIALOG.FileName.isEmpty())
        return {};
    const QString chosen = m->cdlDIALOG.FileName;
    const QString folder = QFileInfo(chosen).absolutePath();
    m->cdlDIALOG.InitDir = folder;
    // Reached only after a file was chosen, so a cancelled dialog leaves the stored folder alone.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, modTEXTLIB::strCMDOPENFOLDER, folder);
    return chosen;
}

} // namespace PictureWindows
