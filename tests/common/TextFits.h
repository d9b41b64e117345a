/*
 * Measures texts with the widgets' own fonts against the room their present geometry gives. The
 * check goes through the labels, buttons, lists and combo boxes below a window in four passes that
 * add to one list of findings, joined at the end. Sizes are read as they stand, so the window must
 * be laid out before the call.
 */
#pragma once
// Whether a window's texts read whole at its present size: every shown one-line label's text
// within the label, every list item's text within its list, every combo box entry within the
// box. Gives one line for each text that is cut, "" when none is.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QWidget>

namespace textfits {

inline QString plain(const QString &caption)
{
    QString t = caption;
    // a mnemonic's "&" takes no room; "&&" shows one
    t.replace(QLatin1String("&&"), QString(QChar(0x1)));
    // The pairs are parked as U+0001 so that this removal spares them: "Save && &Close" ends as
    // "Save & Close".
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0x1), QLatin1Char('&'));
    return t;
}

inline QString cut(QWidget *window)
{
    QStringList cut;
    const auto name = [](QWidget *w) {
        return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    };
    for (QLabel *l : window->findChildren<QLabel *>()) {
        // isVisibleTo asks whether the label would show if the window did, so a window not yet on
        // screen can be checked.
        if (!l->isVisibleTo(window) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QRect r = l->contentsRect();
        // Wrapped or rich text breaks its lines to suit the width, so it is laid out at the
        // label's width and judged by height alone.
        if (l->wordWrap() || Qt::mightBeRichText(l->text())) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            if (Qt::mightBeRichText(l->text()))
                doc.setHtml(l->text());
            else
                doc.setPlainText(plain(l->text()));
            doc.setTextWidth(r.width());
            doc.setDocumentMargin(0);
            if (doc.size().height() > r.height() + 1)
                cut << name(l) + ": \"" + l->text() + "\" is cut at the bottom";
            continue;
        }
        const QString t = plain(l->text());
        for (const QString &line : t.split(QLatin1Char('\n'))) {
            const int need = l->fontMetrics().horizontalAdvance(line);
            if (need > r.width())
                cut << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4").arg(name(l), line).arg(need).arg(r.width());
        }
        const int lines = int(t.count(QLatin1Char('\n'))) + 1;
        // Three lines of 15 pixels need 45: a height of 44 passes, 43 is reported. The width test
        // above is separate, so one label can give several findings.
        if (l->fontMetrics().height() * lines > r.height() + 1)
            cut << QStringLiteral("%1: \"%2\" is cut at the bottom").arg(name(l), t);
    }
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty() || !b->icon().isNull())
            continue;
        const QString t = plain(b->text());
        const int need = b->fontMetrics().horizontalAdvance(t);
        if (need > b->width())
            cut << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4").arg(name(b), t).arg(need).arg(b->width());
    }
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        if (!list->isVisibleTo(window))
            continue;
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QRect item = list->visualItemRect(list->item(i));
            // Four pixels are added to the text's width: 96 pixels of text fit a room of 100, 97
            // do not.
            const int need = list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 4;
            if (need > room || need > item.width())
                cut << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                           .arg(name(list), list->item(i)->text())
                           .arg(need)
                           .arg(qMin(room, item.width()));
        }
    }
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisibleTo(window) || box->isEditable())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        // The style gives the part of the box left for text, without the arrow; each entry is held
        // against it, not just the current one.
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i) {
            const int need = box->fontMetrics().horizontalAdvance(box->itemText(i));
            if (need > field.width())
                cut << QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                           .arg(name(box), box->itemText(i))
                           .arg(need)
                           .arg(field.width());
        }
    }
    return cut.join(QLatin1Char('\n'));
}

} // namespace textfits
