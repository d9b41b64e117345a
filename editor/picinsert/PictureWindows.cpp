#include "PictureWindows.h"

#include "documents/DocumentWindow.h"
#include "inserts/ToolLayout.h"
#include "pageedit/clsDOCEDIT.h"
#include "startup/PictureBox.h"

#include <QLabel>

namespace PictureWindows {

void FixedDialog(QWidget *dialog, int width, int height)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(ToolLayout::px(width), ToolLayout::px(height));
    if (QWidget *owner = dialog->parentWidget())
        dialog->move(owner->window()->geometry().center() - dialog->rect().center());
}

PictureBox *TitleStrip(QWidget *dialog, int left, int width, QLabel **title)
{
    auto *strip = ToolLayout::Control<PictureBox>(dialog, "picBORDERTITLE", left, 135, width, 375);
    auto *label = ToolLayout::Control<QLabel>(strip, "lblTITLE", 120, 60, width - 300, 270);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, dialog->palette().color(QPalette::HighlightedText));
    label->setPalette(p);
    *title = label;
    return strip;
}

QString DocumentPath()
{
    DocumentWindow *doc = AsDocumentWindow(clsDOCEDIT::ActiveForm());
    return doc ? doc->Caption() : QString();
}

} // namespace PictureWindows
