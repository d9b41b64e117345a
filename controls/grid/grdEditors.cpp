// The grid control's in-cell editors: opening one over the current cell, selecting what it
// holds, and writing its value back into the cell.
#include "grd.h"

#include "platform/shell/Twips.h"

#include "GridEditors.h"
#include "GridText.h"
#include "grdchk.h"

#include "controls/buttons/cframe.h"

#include <QApplication>
#include <cmath>

using namespace zavgrid;

namespace {
const QString Indent = QStringLiteral("       "); // keeps an image cell's text clear of its picture
}

int grd::colType() const
{
    const int c = grdFlxgrdMAIN->Col();
    return c >= 0 && c < ColTypeCount ? lngCOLTYPE[size_t(c)] : CTTEXT;
}

void grd::hideEditor(QWidget *editor)
{
    QWidget *focus = QApplication::focusWidget();
    // Has to be found out before hide(), because hiding the focus widget makes Qt pass the focus
    // on. The ancestor test covers focus in a child inside the editor.
    const bool hadFocus = focus && (focus == editor || editor->isAncestorOf(focus));
    editor->hide();
    // The keyboard goes back to the grid rather than to whatever follows the editor.
    if (hadFocus && grdFlxgrdMAIN->isVisible())
        grdFlxgrdMAIN->setFocus(Qt::OtherFocusReason);
}

// Opens the editor for the current column's type, loads the cell's text into it and lays the fill
// box behind it. BoxHide is the counterpart that writes the value back.
void grd::BoxShow()
{
    if (blnBOXSHOWN)
        return;
    // The cell is brought into sight first, while no editor is open to be closed by the scroll.
    grdFlxgrdMAIN->showCurrentCell();
    // Set before CboBoxClick is raised, so a slot that calls BoxShow again returns at once.
    blnBOXSHOWN = true;
    FlexGrid *g = grdFlxgrdMAIN;
    const int b = borderInset();
    const int h = framcCframHEADER->isHidden() ? 0 : int(std::lround(twipsRect(framcCframHEADER).height()));
    // Cell positions count from the grid's corner, but the editors are children of the control. A
    // cell at top 330 under a header of 285 with an inset of 30 opens its editor at 645, or at 360
    // with the header hidden.
    const int left = g->CellLeft() + b, top = g->CellTop() + h + b;
    const QString cellText = g->Text();
    switch (colType()) {
    case CTTEXT:
        if (txtCONTROL->isVisible())
            return;
        if (!cellText.isEmpty()) {
            QFont f = txtCONTROL->font();
            f.setFamily(g->CellFontName());
            txtCONTROL->setFont(f);
            txtCONTROL->setText(cellText);
        }
        place(txtCONTROL, left, top, g->CellWidth(), 330);
        txtCONTROL->show();
        txtCONTROL->raise();
        txtCONTROL->setFocus(Qt::OtherFocusReason);
        break;
    case CTDATE:
        if (dtpCONTROL->isVisible())
            return;
        // Today is what the picker offers for an empty cell; a filled cell replaces it on the next
        // step.
        dtpCONTROL->setToday();
        if (!cellText.isEmpty())
            dtpCONTROL->setValue(cellText);
        place(dtpCONTROL, left, top, g->CellWidth(), 315);
        dtpCONTROL->show();
        dtpCONTROL->raise();
        dtpCONTROL->setFocus(Qt::OtherFocusReason);
        break;
    case CTCOMBO:
        if (cboCONTROL->isVisible())
            return;
        // The width is the full cell with the border on and 30 twips less without it: for a cell
        // of 1500, either 1500 or 1470.
        place(cboCONTROL, left, top, g->CellWidth() + b - 30, platform::pixelsToTwips(cboCONTROL->sizeHint().height()));
        // Raised before the cell's text is put in the combo, so a directly connected slot can fill
        // the list first.
        emit CboBoxClick();
        cboCONTROL->show();
        cboCONTROL->raise();
        if (!cellText.isEmpty())
            cboCONTROL->setText(cellText);
        else if (cboCONTROL->ListIndex() > 0)
            cboCONTROL->setListIndex(0);
        cboCONTROL->setFocus(Qt::OtherFocusReason);
        break;
    case CTIMGCOMBO: {
        if (imgcboCONTROL->isVisible())
            return;
        place(imgcboCONTROL, left, top, g->CellWidth() + b - 30,
              platform::pixelsToTwips(imgcboCONTROL->sizeHint().height()));
        emit CboBoxClick();
        // The text is read again because a slot of CboBoxClick may have changed the cell. Trimming
        // removes the indent BoxHide puts before it, and storing the trimmed text lets BoxHide
        // compare like with like.
        const QString trimmed = g->Text().trimmed();
        g->setText(trimmed);
        imgcboCONTROL->show();
        imgcboCONTROL->raise();
        // An empty cell leaves the selected item as it is.
        if (!trimmed.isEmpty())
            imgcboCONTROL->setText(trimmed);
        imgcboCONTROL->setFocus(Qt::OtherFocusReason);
        // Items of the image combo count from 1. The loop does not stop at a match, so among equal
        // texts the last one stays selected.
        for (int i = 1; i <= imgcboCONTROL->ItemCount(); ++i)
            if (imgcboCONTROL->ItemText(i) == trimmed) {
                imgcboCONTROL->setSelectedItem(i);
                imgcboCONTROL->setText(trimmed);
            }
        break;
    }
    case CTCHECK:
        if (framGrdchkBOX->isVisible())
            return;
        // The letter "a" is the stored form of a ticked box; Marlett draws it as a tick.
        framGrdchkBOX->setValue(cellText == QLatin1String("a") ? 1 : 0);
        placeAt(framGrdchkBOX, left + 30, top + 45);
        framGrdchkBOX->show();
        framGrdchkBOX->raise();
        framGrdchkBOX->setFocus(Qt::OtherFocusReason);
        break;
    default: break;
    }
    // Covers the whole cell, since an editor may be lower than its row and the old text would show
    // below it.
    place(picFILLBOX, left, top, g->CellWidth(), g->CellHeight());
    picFILLBOX->show();
    picFILLBOX->stackUnder(txtCONTROL);
    BoxSelect();
    // Set once more because a slot of CboBoxClick may have called BoxHide, which clears it,
    // although the editor is open now.
    blnBOXSHOWN = true;
}

void grd::BoxSelect()
{
    switch (colType()) {
    case CTTEXT: txtCONTROL->selectAll(); break;
    case CTCOMBO: cboCONTROL->lineEdit()->selectAll(); break;
    case CTIMGCOMBO: imgcboCONTROL->lineEdit()->selectAll(); break;
    default: break;
    }
}

// Writes the open editor's value to the current cell and empties the editor for its next use. The
// editor is chosen by the current column's type, so this has to run before the current cell moves.
void grd::BoxHide()
{
    FlexGrid *g = grdFlxgrdMAIN;
    if (blnBOXSHOWN) {
        // Cleared first, because the signals below run synchronously and a slot that calls BoxHide
        // must not enter the switch again.
        blnBOXSHOWN = false;
        switch (colType()) {
        case CTTEXT:
            g->setCellFontName(QStringLiteral("Tahoma"));
            g->setCellFontSize(8);
            if (txtCONTROL->isVisible()) {
                // ChangeEvent is raised while the cell still holds the old text, and only if the
                // text differs; ChangePostEvent follows once the new text is in place.
                if (txtCONTROL->text() != g->Text())
                    Change();
                g->setCellFontName(txtCONTROL->font().family());
                g->setText(txtCONTROL->text());
            }
            hideEditor(txtCONTROL);
            txtCONTROL->clear();
            ChangePost();
            break;
        case CTDATE:
            g->setCellFontName(QStringLiteral("Tahoma"));
            g->setCellFontSize(8);
            if (dtpCONTROL->isVisible()) {
                if (dtpCONTROL->Value() != g->Text())
                    Change();
                g->setText(dtpCONTROL->Value());
            }
            hideEditor(dtpCONTROL);
            dtpCONTROL->setValue(QString());
            ChangePost();
            break;
        case CTCHECK:
            if (!framGrdchkBOX->isVisible())
                return;
            // The cell font has to be Marlett, or the stored "a" would appear as a letter.
            g->setCellFontName(QStringLiteral("Marlett"));
            g->setCellFontSize(12);
            if (framGrdchkBOX->Value() == 1) {
                if (g->Text() != QLatin1String("a"))
                    Change();
                g->setText(QStringLiteral("a"));
            } else {
                if (!g->Text().isEmpty())
                    Change();
                g->setText(QString());
            }
            hideEditor(framGrdchkBOX);
            framGrdchkBOX->setValue(0);
            ChangePost();
            break;
        case CTIMGCOMBO: {
            g->setCellPicture(QPixmap());
            g->setCellBackColor(0xFFFFFF);
            // Looks the picture up by the combo's text, so it must come before that text is
            // cleared below.
            g->setCellPicture(ImageList2().Picture(imgcboCONTROL->Text()));
            g->setCellFontName(QStringLiteral("Tahoma"));
            g->setCellFontSize(8);
            if (imgcboCONTROL->isVisible()) {
                const QString t = FormatTwoDecimals(imgcboCONTROL->Text());
                if (t != g->Text())
                    Change();
                g->setText(Indent + t);
            }
            hideEditor(imgcboCONTROL);
            // BoxShow leaves the selected item alone for an empty cell, so without this reset the
            // previous cell's choice would appear there.
            imgcboCONTROL->setListIndex(-1);
            imgcboCONTROL->setText(QString());
            ChangePost();
            break;
        }
        case CTCOMBO: {
            g->setCellFontName(QStringLiteral("Tahoma"));
            g->setCellFontSize(8);
            if (cboCONTROL->isVisible()) {
                const QString t = FormatTwoDecimals(cboCONTROL->Text());
                if (t != g->Text())
                    Change();
                g->setText(t);
            }
            hideEditor(cboCONTROL);
            cboCONTROL->setListIndex(-1);
            cboCONTROL->setText(QString());
            ChangePost();
            break;
        }
        default: break;
        }
    }
    // Reached without an open editor too, so a plain call still sets the alignment of the current
    // cell.
    g->setCellAlignment(1);
    picFILLBOX->hide();
}

// Starts the text box from the cell's text less its last character: "12.5" becomes "12." with the
// caret at the end. With an empty cell the box keeps its text.
void grd::BoxBackspace()
{
    const QString t = grdFlxgrdMAIN->Text();
    if (!t.isEmpty())
        txtCONTROL->setText(t.left(t.size() - 1));
    txtCONTROL->setCursorPosition(int(txtCONTROL->text().size()));
}

// Completes the typed text with the first entry that starts with it, ignoring case. Image items
// are tried before the plain list. The result is false only for a plain combo without a match,
// which is left untouched.
bool grd::ComboAutoComplete(const QString &text, GridCombo *combo)
{
    const int n = int(text.size());
    const QString typed = text.toUpper();
    auto complete = [&](const QString &entry, int item) {
        // Only the missing tail comes from the entry, so the typed case survives: "ap" with an
        // entry "Apple" gives "apple". The selection below starts at 5 with length -3, which puts
        // the caret at 2.
        const QString rest = entry.mid(n);
        combo->setLocked(false);
        combo->setText(text + rest);
        // Item is above 0 only when the image loop found the match, so the cast is valid; the
        // plain list passes 0.
        if (item > 0)
            static_cast<ImageCombo *>(combo)->setSelectedItem(item);
        combo->setText(text + rest);
        // The caret after the typed characters, the completion selected after it, so that the
        // next character typed replaces it.
        combo->lineEdit()->setSelection(n + int(rest.size()), -int(rest.size()));
        return true;
    };
    auto *image = qobject_cast<ImageCombo *>(combo);
    if (image)
        for (int i = 1; i <= image->ItemCount(); ++i)
            if (image->ItemText(i).toUpper().startsWith(typed))
                return complete(image->ItemText(i), i);
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).toUpper().startsWith(typed))
            return complete(combo->itemText(i), 0);
    if (!image)
        return false;
    // An image combo without a match is unlocked and keeps the typed text as it stands.
    combo->setLocked(false);
    combo->setText(text);
    combo->setSelStart(n);
    combo->setSelLength(n);
    combo->setSelStart(n);
    return true;
}
