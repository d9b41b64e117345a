// Escape closes every dialog of the menus that has a Cancel or Close button, whichever of its
// controls has the focus, as the dialog's own Cancel does.
#include "Openings.h"

#include "common/TestEnv.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The controls of a window that can take the focus.
QList<QWidget *> focusable(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *c : window->findChildren<QWidget *>())
        if (c->isVisibleTo(window) && c->isEnabled() && c->focusPolicy() != Qt::NoFocus && !c->focusProxy())
            out << c;
    return out;
}

QString name(QWidget *c)
{
    return QString::fromLatin1(c->metaObject()->className()) + ' ' + c->objectName();
}

class Escape : public WindowsFixture, public ::testing::WithParamInterface<const char *>
{
};

} // namespace

TEST_P(Escape, ClosesTheDialogFromEveryControl)
{
    const Opening *o = FindOpening(QString::fromLatin1(GetParam()));
    ASSERT_NE(o, nullptr);
    int count = 0;
    ASSERT_TRUE(Visit(*o, [&](QWidget *w) { count = int(focusable(w).size()); }));
    ASSERT_GT(count, 0);
    QStringList stayed;
    for (int i = 0; i < count; ++i) {
        QString control;
        bool closed = false;
        Visit(*o, [&](QWidget *w) {
            const QList<QWidget *> controls = focusable(w);
            if (i >= controls.size())
                return;
            QWidget *c = controls[i];
            control = name(c);
            c->setFocus(Qt::TabFocusReason);
            QPointer<QWidget> window(w);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : c, Qt::Key_Escape);
            QCoreApplication::processEvents();
            closed = !window || !window->isVisible();
        });
        if (!closed)
            stayed << control;
    }
    EXPECT_TRUE(stayed.isEmpty()) << GetParam() << ": " << stayed.join(", ").toStdString();
}

// The dialogs of the File, Edit, Insert, Format, Tools, Table and Help menus, those their buttons
// open, and the message window; each has a Cancel or Close button.
INSTANTIATE_TEST_SUITE_P(Dialogs, Escape,
                         ::testing::Values("frmNEWDOC", "frmOPENWD", "frmFILETMPSV", "frmFILELANG", "frmPAGPROPS",
                                           "frmPAGSETUP", "frmPAGHFSET", "frmPRNTPRVW", "frmFINDREPL",
                                           "frmFINDREPL/Replace", "frmGOTOLINE", "frmFONTCHRS", "frmPICINSRT",
                                           "frmPICMOPIC", "frmDRAWTEXT", "frmHYPERLNK", "frmMARQUEE", "frmDATEINST",
                                           "frmTIMEINST", "frmPARAGRPH", "frmFNTPROPS", "frmARNGSNAP", "frmTITLE",
                                           "frmCSSNEW", "frmCSSMGR", "frmSPELLING", "frmCCOLRINS", "frmCALCULAT",
                                           "frmWORDCONT", "frmMYPROFSET", "frmPREFRNCE", "frmTBLCRNEW", "frmTBLCOLROW",
                                           "frmTBLPAINT", "frmFRAMESET", "frmPICPROPS", "frmTBLPROPS", "frmCCOLRADD",
                                           "frmCSSRENM", "frmPICXPLOR", "frmPICMODLG", "frmMYPROFDLG", "frmHELPDLOG",
                                           "frmABOUTPLR", "frmPICCMDLG", "frmPICRENAME", "frmFLDRCNEW", "frmPICPREVW",
                                           "frmMESSGBOX"),
                         [](const ::testing::TestParamInfo<const char *> &i) {
                             return QString::fromLatin1(i.param).replace('/', '_').toStdString();
                         });
