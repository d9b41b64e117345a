/*
 * Keeps one colour in step between the button's strip, the hidden drop-down and m_colour. The
 * drop-down reports colours as text, which is parsed and painted through stripSet; a clicked cell
 * or the custom colour dialog ends in ColourChosen. Colours set from code also go through
 * stripSet, but with m_quiet raised, so that a report coming back from the drop-down is not taken
 * for the user's choice.
 */
#include "ColourRow.h"

#include "PageEditSupport.h"

#include "controls/colourbutton/cbtnddp.h"
#include "mainwindow/MainWindow.h"
#include "startup/Services.h"
#include "startup/clsCOLRSTYLE.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

ColourRow::ColourRow(const QString &name, const QString &swatchName, const QString &dropDownName,
                     const QString &toolTip, int colour, QWidget *parent)
    : QPushButton(parent)
{
    setObjectName(name);
    setToolTip(toolTip);
    setMinimumWidth(96);
    auto *face = new QHBoxLayout(this);
    face->setContentsMargins(6, 4, 4, 4);
    face->setSpacing(4);
    m_swatch = new QFrame(this);
    m_swatch->setObjectName(swatchName);
    m_swatch->setFixedSize(52, 13);
    auto *etch = new QFrame(this);
    etch->setFrameShape(QFrame::VLine);
    etch->setFrameShadow(QFrame::Sunken);
    auto *arrow = new QLabel(this);
    arrow->setPixmap(style()->standardIcon(QStyle::SP_ArrowDown).pixmap(10, 10));
    // Mouse events over the strip, line and arrow go straight to the button, so the face acts as
    // one surface.
    for (QWidget *w : {static_cast<QWidget *>(m_swatch), static_cast<QWidget *>(etch), static_cast<QWidget *>(arrow)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    face->addWidget(m_swatch);
    face->addStretch();
    face->addWidget(etch);
    face->addWidget(arrow);

    m_dropDown = new cbtnddp(this);
    m_dropDown->setObjectName(dropDownName);
    m_dropDown->hide();
    m_dropDown->setProperty("ButtonType", 1);
    m_dropDown->setProperty("Palette", 5);
    m_dropDown->setProperty("ToolTip", toolTip);
    // Needs both m_swatch and m_dropDown, and runs before the signals are connected, so the first
    // colour reaches none of the handlers below.
    SetColour(colour);

    connect(this, &QPushButton::clicked, m_dropDown, &cbtnddp::ShowPopUp);
    // Text that is no whole number leaves the row as it was. For example, " 255 " is trimmed and
    // read as 255, which is pure red, as red is the low byte.
    auto fromText = [this](const QString &v, bool user) {
        bool ok = false;
        const int c = v.trimmed().toInt(&ok);
        if (!ok)
            return;
        stripSet(c);
        if (user && !m_quiet)
            m_picked = true;
    };
    // Pressing a cell shows its colour at once; the drop-down's own reports only follow it.
    connect(m_dropDown, &cbtnddp::ChangeActiveCol, this, [fromText](QString &v) { fromText(v, true); });
    connect(m_dropDown, &cbtnddp::ChangeSelectedCol, this, [fromText](QString &v) { fromText(v, false); });
    connect(m_dropDown, &cbtnddp::Click, this, [this] {
        // Set here as well, whatever the colour, so clicking the colour already shown still counts
        // as a choice.
        m_picked = true;
        emit ColourChosen();
    });
    connect(m_dropDown, &cbtnddp::MoreClick, this, &ColourRow::custom);
    // Alt+M has raised MoreClick already; only M alone comes here as the custom colour key.
    connect(m_dropDown, &cbtnddp::KeyDown, this, [this](short &KeyCode, short &Shift) {
        // The value 4 in Shift stands for Alt; without this test Alt+M would open the dialog
        // twice.
        if (KeyCode == 77 && (Shift & 4) == 0)
            custom();
    });
}

void ColourRow::resizeEvent(QResizeEvent *e)
{
    QPushButton::resizeEvent(e);
    m_dropDown->setGeometry(rect());
}

void ColourRow::stripSet(int colour)
{
    m_colour = colour;
    // A style sheet, as the button's style paints its children's backgrounds over a palette.
    m_swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid palette(dark);")
                                .arg(MainWindow::ColourFromNumber(colour).name()));
    m_swatch->setProperty("BackColor", colour);
}

void ColourRow::SetColour(int colour)
{
    // Raised before the drop-down is touched, since the change may come back at once as a report.
    // The strip is set directly too and does not depend on one.
    m_quiet = true;
    m_dropDown->setProperty("SelectedColor", colour);
    stripSet(colour);
    m_quiet = false;
}

void ColourRow::PaletteFromPreferences()
{
    // A report caused by the new palette may recolour the strip, but leaves m_picked alone.
    m_quiet = true;
    if (svc::clsCOLRSTYLE)
        svc::clsCOLRSTYLE->DropDownPaletteSize(m_dropDown);
    m_quiet = false;
}

void ColourRow::custom()
{
    QColor colour = MainWindow::ColourFromNumber(m_dropDown->property("SelectedColor").toInt());
    if (!PageEditSupport::Main())
        return;
    // A cancelled dialog answers the colour it opened with: the row takes it, but it is no
    // choice of the user's.
    if (PageEditSupport::CustomColour(window(), colour))
        m_picked = true;
    const int taken = int(MainWindow::ColourToNumber(colour));
    m_dropDown->setProperty("SelectedColor", taken);
    stripSet(taken);
    // Sent after a cancelled dialog too, as the row may have changed colour; a listener that needs
    // a real choice must test Picked().
    emit ColourChosen();
}
