#pragma once
// The one page layout of printing: the print loop, the preview and Word Count all lay a text
// out here, so they agree on every page. The text is laid out once, in twips (at 1440 dots to
// the inch, whatever printer or screen draws it), on pages of the render area's size; a line
// that would cross a page's bottom starts the next page.
#include "PageGeometry.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <memory>
#include <vector>

class QImage;
class QObject;
class QPainter;
class QTextDocument;

// What is printed: plain text in one font, each character optionally in its own colour.
struct PrintContent {
    QString text;             // line ends "\n"
    QFont font;
    std::vector<int> colours; // 0xRRGGBB per character, -1 for the default; empty: all default

    // The text and font of a text control (a plain or rich text box, or a control that
    // publishes Text or text, SelText, SelStart, SelLength and Font); only its selection when
    // selectionOnly is set. With rich set, the source box's colours come along (its TextRTF).
    static PrintContent FromControl(QObject *control, bool selectionOnly, bool rich);
    // The font a control prints and counts its text in: its Font member when it has one (the
    // source box keeps the font of its text there), else the widget's font.
    static QFont ControlFont(QObject *control);
    // Printed text keeps its letters apart ("fi" stays two characters), so what a PDF
    // reader copies out of a printout is the text itself.
    static void NoLigatures(QFont &font);
    // True when the control has text selected.
    static bool HasSelection(QObject *control);
};

class Paginator
{
public:
    // Lays the content out on pages of the given body size in twips. An empty body (margins
    // that leave no room) gives no pages.
    Paginator(const PrintContent &content, const QSizeF &bodyTwips);
    ~Paginator();
    Paginator(const Paginator &) = delete;
    Paginator &operator=(const Paginator &) = delete;

    // Pages the content fills on that paper at those margins: the render area's pages; 0 when
    // the margins leave no room.
    static int PagesFor(const PrintContent &content, const PageGeometry::Paper &paper, const PageGeometry::Margins &m);

    // Pages the content fills; an empty text fills one empty page.
    int PageCount() const { return m_pageCount; }
    // The first character of a 0-based page, or the text's length past the last page.
    int PageStart(int page) const;
    bool IsEmptyText() const { return m_emptyText; }
    QSizeF BodySize() const { return m_body; }

    // Draws the lines of a 0-based page with a painter whose unit is one twip, the body's
    // top-left corner at origin.
    void DrawPage(QPainter *painter, int page, const QPointF &origin) const;

private:
    struct Line {
        int block;
        int line;
        double top;
        int page;
        int start;
    };
    QSizeF m_body;
    std::unique_ptr<QImage> m_device;
    std::unique_ptr<QTextDocument> m_doc;
    std::vector<Line> m_lines;
    QVector<int> m_firstLine; // per page, index into m_lines
    int m_pageCount = 0;
    bool m_emptyText = true;
};
