/*
 * Turns the stored header and footer choice into placed items and paints them on a page. Load
 * reads the switches and texts, Items works out where each switched-on item goes for one sheet and
 * its margins, and Draw paints the resulting list. Items needs no painter, since it estimates text
 * widths by character count; Draw expects a painter already scaled to one unit per twip.
 */
#include "HeaderFooter.h"

#include "Paginator.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace HeaderFooter {

QString SettingsKey() { return modTEXTLIB::strREGROOT + modTEXTLIB::strREGHEADFOOT + modTEXTLIB::strREGDETAILS; }

bool SwitchOn(const QString &stored)
{
    // An empty or non-numeric text leaves ok false and counts as off. "1", " 1 " and "1.0" are on;
    // "2" and "-1" are off.
    bool ok = false;
    const double v = stored.trimmed().toDouble(&ok);
    return ok && v == 1;
}

QString DefaultTitle() { return modTEXTLIB::strPRODUCTNAME + QLatin1Char(' ') + modTEXTLIB::strREPORT; }

Settings Load(const QString &fileNameDefault)
{
    Settings s;
    clsREGISTRY *reg = svc::clsREGISTRY;
    // Without the settings service every switch stays false, so Items returns an empty list and
    // Draw paints nothing.
    if (!reg)
        return s;
    const QString key = SettingsKey();
    auto value = [&](const char *name, const QString &def) {
        return reg->StringLoad(modTEXTLIB::strHKCU, key, QString::fromLatin1(name), def);
    };
    auto on = [&](const char *name) { return SwitchOn(value(name, QStringLiteral("0"))); };
    s.title = on("chkTitle");
    s.headerLine = on("chkHLine");
    s.date = on("chkDate");
    s.time = on("chkTime");
    s.name = on("chkField1");
    s.fileName = on("chkField2");
    s.footerLine = on("chkFLine");
    s.pageNumber = on("chkPgNo");
    if (s.title)
        s.titleText = value("txtTitle", DefaultTitle());
    if (s.name)
        s.nameText = value("txtField1", reg->CompanyName());
    if (s.fileName)
        s.fileNameText = value("txtField2", fileNameDefault);
    return s;
}

QString DateText(const QDateTime &now) { return now.toString(QStringLiteral("dd/MM/yyyy")); }

QString TimeText(const QDateTime &now) { return now.toString(QStringLiteral("H:mm:ss")); }

QVector<Item> Items(Target target, double width, double height, int left, int top, int bottom, int right,
                    const Settings &s, const QString &pageText, const QDateTime &now)
{
    const bool paper = target == Target::Paper;
    const double W = paper ? width : width - 2;
    const double H = paper ? height : height - 2;
    // Every character counts as 70 twips wide, whatever the font.
    auto chars = [](const QString &t, int extra = 0) { return 70.0 * (t.size() + extra); };
    QVector<Item> items;
    auto rule = [&](double x1, double y, double x2) {
        Item i;
        i.kind = Item::Line;
        i.line = QLineF(x1, y, x2, y);
        items << i;
    };
    auto text = [&](double x, double y, const QString &t) {
        Item i;
        i.kind = Item::Text;
        i.at = QPointF(x, y);
        i.text = t;
        items << i;
    };

    // With W 12240 and margins of 1440, the paper's rule runs from 1240 to 10800 at height 1020.
    // The preview's runs from 1440 to 10798 at 1140, because W is 2 less there.
    if (s.headerLine)
        paper ? rule(left - 200, top - 420, W - right) : rule(left, top - 300, W - right);
    const double headerY = top - 700;
    if (s.date)
        text(left + (paper ? 100 : 200), headerY, DateText(now));
    if (s.time)
        text(W - 2500, headerY, TimeText(now));
    // The title and the file name are placed as if " Report." followed them.
    if (s.title)
        text((W - chars(s.titleText, 8)) / 2, headerY, s.titleText);

    // F is where the bottom margin begins: 14400 for a sheet 15840 high with a margin of 1440. On
    // paper that puts the rule at 14600 and the texts at 14699.
    const double F = H - bottom;
    if (s.footerLine)
        rule(paper ? left - 200 : left, F + 200, W - right);
    const double footerY = F + (paper ? 299 : 360);
    // The name is centred on the quarter point of the width: 10 characters on 12240 start at 3060
    // - 350 = 2710. The file name is centred likewise on the three-quarter point.
    if (s.name)
        text(W / 4 - chars(s.nameText) / 2, footerY, s.nameText);
    if (s.fileName)
        text(3 * W / 4 - chars(s.fileNameText, 8) / 2, footerY, s.fileNameText);
    if (s.pageNumber)
        text((W - chars(pageText)) / 2, footerY, pageText);
    return items;
}

void Draw(QPainter *painter, const QVector<Item> &items)
{
    if (!painter || items.isEmpty())
        return;
    painter->save();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(200); // 10 points in twips
    PrintContent::NoLigatures(font);
    painter->setFont(font);
    const QFontMetricsF metrics(font, painter->device());
    QPen pen(painter->pen().color());
    pen.setWidthF(15); // one screen pixel
    // A cosmetic pen would ignore the painter's scale, and 15 would then no longer mean twips.
    pen.setCosmetic(false);
    painter->setPen(pen);
    // An item holds the top of its text line, but drawText takes the baseline, so the font's
    // ascent is added to y.
    for (const Item &i : items) {
        if (i.kind == Item::Line)
            painter->drawLine(i.line);
        else
            painter->drawText(QPointF(i.at.x(), i.at.y() + metrics.ascent()), i.text);
    }
    painter->restore();
}

} // namespace HeaderFooter
