/*
 * Turns a mouse drag over a grid of cells into a table size and passes markup for that size to the
 * page editor. A left press on the grid starts the drag, and each move recomputes the block and
 * may enlarge the grid and the window with it. The release inserts the table and closes the
 * picker. The modTBLDDWN functions handle the window's life: showing closes a leftover picker
 * first, so a new one starts with its initial counters.
 */
#include "frmTBLDDOWN.h"

#include "TableMarkup.h"

#include "mainwindow/KeyedToolBar.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsDOCEDIT.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr qint32 kHighlight = qint32(0x8000000D);
constexpr qint32 kShadow = qint32(0x80000010);
constexpr qint32 k3DHighlight = qint32(0x80000014);
constexpr qint32 kWindowText = qint32(0x80000008);
} // namespace

frmTBLDDOWN::frmTBLDDOWN(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTBLDDOWN"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, modSYSCOLORS::ToQColor(k3DHighlight));
    pal.setColor(QPalette::WindowText, modSYSCOLORS::ToQColor(kWindowText));
    setPalette(pal);
    setAutoFillBackground(true);
    picINFO = new QWidget(this);
    picINFO->setObjectName(QStringLiteral("picINFO"));
    // Mouse events over the strip go to the picker itself, so a press there reaches
    // mousePressEvent, which ignores it, and the release that follows still closes the picker.
    picINFO->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblINFO = new QLabel(picINFO);
    lblINFO->setObjectName(QStringLiteral("lblINFO"));
    lblINFO->setAlignment(Qt::AlignCenter);
    // Needs picINFO and lblINFO to exist, because GridSizeSet lays both out.
    GridSizeSet(5, 5);
    modMETRICS::FormFontsSetup(this);
}

void frmTBLDDOWN::GridSizeSet(int columns, int rows)
{
    lngGRIDCOLUMNS = columns;
    lngGRIDROWS = rows;
    const int strip = platform::twipsToPixels(375);
    // The extra pixel holds the closing grid line: 5 columns of 16 pixels give a width of 81. The
    // window is resized before the strip is placed, since the strip takes its width from width().
    setFixedSize(columns * kCell + 1, gridHeight() + strip);
    picINFO->setGeometry(0, gridHeight(), width(), strip);
    infoLayout();
    update();
}

void frmTBLDDOWN::infoLayout()
{
    lblINFO->adjustSize();
    lblINFO->move((picINFO->width() - lblINFO->width()) / 2, (picINFO->height() - lblINFO->height()) / 2);
}

void frmTBLDDOWN::Drag(const QPoint &at)
{
    // Integer division finds the cell: x = 40 gives 40 / 16 + 1 = 3. A drag can leave the window
    // to the left or above, where the result may drop to 0 or below, hence the floor of 1.
    const int column = std::max(1, at.x() / kCell + 1);
    const int row = std::max(1, at.y() / kCell + 1);
    // With 5 columns, reaching column 4 changes nothing, while column 5 makes the grid 6 wide.
    // Dragging back does not shrink it, because the current size is the lower bound.
    const int columns = column + 1 >= lngGRIDCOLUMNS ? column + 1 : lngGRIDCOLUMNS;
    const int rows = row + 1 >= lngGRIDROWS ? row + 1 : lngGRIDROWS;
    lngTABLECOLUMNS = column;
    lngTABLEROWS = row;
    // Set before GridSizeSet, which centres the label by the size of its new text.
    lblINFO->setText(QStringLiteral("%1 by %2 Table.").arg(row).arg(column));
    GridSizeSet(columns, rows);
}

bool frmTBLDDOWN::Release(Qt::MouseButton button)
{
    bool inserted = false;
    if (button == Qt::LeftButton) {
        // m_dragging is false when the press fell on the strip, so such a release inserts nothing.
        if (m_dragging && lngTABLEROWS > 0 && lngTABLECOLUMNS > 0 && svc::clsPAGEEDIT)
            inserted = svc::clsPAGEEDIT->HTMLInsert(TableMarkup::PickerTable(lngTABLEROWS, lngTABLECOLUMNS));
        // The left button's release marks the document, also where no table went in.
        PageEditSupport::MarkModified(clsDOCEDIT::ActiveForm());
    }
    m_dragging = false;
    modTBLDDWN::TableDropDownClose();
    return inserted;
}

void frmTBLDDOWN::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Filled first so that the grid lines stay visible over the block.
    if (lngTABLECOLUMNS > 0 && lngTABLEROWS > 0)
        p.fillRect(0, 0, lngTABLECOLUMNS * kCell, lngTABLEROWS * kCell, modSYSCOLORS::ToQColor(kHighlight));
    p.setPen(modSYSCOLORS::ToQColor(kShadow));
    for (int k = 1; k < lngGRIDCOLUMNS; ++k)
        p.drawLine(k * kCell, 0, k * kCell, gridHeight() - 1);
    for (int k = 1; k < lngGRIDROWS; ++k)
        p.drawLine(0, k * kCell, width() - 1, k * kCell);
    // The strip's top edge, and the thin border all round.
    p.drawLine(0, gridHeight(), width() - 1, gridHeight());
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void frmTBLDDOWN::mousePressEvent(QMouseEvent *e)
{
    // A press on the strip starts nothing.
    if (e->button() != Qt::LeftButton || e->position().y() >= gridHeight())
        return;
    m_dragging = true;
    Drag(e->position().toPoint());
}

void frmTBLDDOWN::mouseMoveEvent(QMouseEvent *e)
{
    // The test is for the left button alone: while a second button is held too, the block stays as
    // it was.
    if (m_dragging && e->buttons() == Qt::LeftButton)
        Drag(e->position().toPoint());
}

void frmTBLDDOWN::mouseReleaseEvent(QMouseEvent *e) { Release(e->button()); }

void frmTBLDDOWN::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        modTBLDDWN::TableDropDownClose();
}

namespace modTBLDDWN {

void TableDropDownShow(KeyedToolBar *toolbar)
{
    MainWindow *m = MainWindowIfLoaded();
    // A fresh picker each time: a 5 x 5 grid and no caption.
    TableDropDownClose();
    frmTBLDDOWN *picker = Form<frmTBLDDOWN>();
    // The flags are passed again because setParent() without them would turn the window into an
    // embedded child.
    if (m && picker->parentWidget() != m)
        picker->setParent(m, picker->windowFlags());
    QPoint at = picker->pos();
    if (toolbar) {
        at.setY(toolbar->mapToGlobal(QPoint(0, toolbar->height())).y());
        if (QWidget *button = toolbar->widgetForAction(toolbar->Button(QStringLiteral("TABLE"))))
            at.setX(button->mapToGlobal(QPoint(0, 0)).x());
    }
    picker->move(at);
    picker->show();
    picker->raise();
    picker->activateWindow();
    picker->setFocus();
}

void TableDropDownClose()
{
    frmTBLDDOWN *picker = FormIfLoaded<frmTBLDDOWN>();
    if (!picker)
        return;
    // It may be closing from its own mouse or key handler: it goes once that has returned.
    picker->hide();
    // Forgotten before the deferred deletion, so a picker asked for in the meantime is a new one
    // and not this hidden one.
    FormForget(picker);
    picker->deleteLater();
    // The user goes on in the page.
    if (MainWindow *m = MainWindowIfLoaded())
        m->activateWindow();
}

bool Visible()
{
    frmTBLDDOWN *picker = FormIfLoaded<frmTBLDDOWN>();
    return picker && picker->isVisible();
}

} // namespace modTBLDDWN
