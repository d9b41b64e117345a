/*
 * Builds the text of the index page and of the small frame pages, and checks the settings they are
 * made from. FramesetHTMLBuild joins the head, the tags and frames listed in the template's case,
 * and a fixed tail that closes the page. It tests the template number but not the sizes, so
 * Problem has to be asked first. The functions keep no state between calls and write no file; the
 * caller does that.
 */
#include "FramesetPage.h"

#include "FramesetLayout.h"
#include "startup/modTEXTLIB.h"

#include <QDir>
#include <QStringList>

namespace FramesetPage {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The product name has a blank, so its value is quoted: unquoted, a browser reads "HTML" as
// an attribute of its own.
QString generator()
{
    return QStringLiteral("<meta name=\"generator\" content=\"") + modTEXTLIB::strPRODUCTNAME + QStringLiteral("\">");
}

QString head(const QString &title)
{
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>") + title.toHtmlEscaped() + QStringLiteral("</TITLE>\r\n") +
           generator() + QStringLiteral("\r\n</HEAD>\r\n");
}

QString rows(const QString &a, const QString &b)
{
    // The percent sign after each marker is plain text: "30" and "70" give rows of 30%,70%. One
    // arg call with several strings fills the markers in a single pass, so a percent sign inside a
    // value is not taken for a marker.
    return QStringLiteral("<FRAMESET rows=\"%1%,%2%\" cols=\"1*\">").arg(a, b);
}

QString rows3(const QString &a, const QString &b, const QString &c)
{
    return QStringLiteral("<FRAMESET rows=\"%1%,%2%,%3%\" cols=\"1*\">").arg(a, b, c);
}

QString cols(const QString &a, const QString &b)
{
    return QStringLiteral("<FRAMESET cols=\"%1%,%2%\" rows=\"1*\">").arg(a, b);
}

QString grid(const QString &a, const QString &b, const QString &c, const QString &d)
{
    return QStringLiteral("<FRAMESET rows=\"%1%,%2%\" cols=\"%3%,%4%\" >").arg(a, b, c, d);
}

const QString kClose = QStringLiteral("</FRAMESET>");

QString frameLine(const Frameset &f, int n)
{
    // Frames are numbered from 1 and the array starts at 0, so n must be 1 to 4.
    const Frame &fr = f.Frames[n - 1];
    const QString scrolling = fr.Scroll ? modTEXTLIB::strFRAMEAUTO : modTEXTLIB::strFRAMENO;
    const QString border = f.Borders ? modTEXTLIB::strFRAMEYES : modTEXTLIB::strFRAMENO;
    const QString resize = fr.Resize ? QString() : modTEXTLIB::strFRAMENORESIZE;
    return QStringLiteral("<FRAME Name=\"") + fr.Name.toHtmlEscaped() + QStringLiteral("\" scrolling=\"") + scrolling +
           QStringLiteral("\" marginwidth=\"10\" marginheight=\"10\" frameborder=\"") + border + QStringLiteral("\" ") +
           resize + QStringLiteral(" src=\"") + fr.File.toHtmlEscaped() + QStringLiteral("\">");
}

// The tail closes the outermost frameset, so the cases in FramesetHTMLBuild close only the ones
// nested inside it.
const QString kTail = QStringLiteral("<NOFRAMES>\r\n<BODY>\r\n<P>Your browser cannot view this page.</P>\r\n"
                                     "</BODY>\r\n</NOFRAMES>\r\n</FRAMESET>\r\n</HTML>");

bool wholePercent(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    // Digits only: no sign, blank or plus that toInt would let through.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    // An empty text passes the loop and is refused here because ok is false, as is a number too
    // large for int. "007" reads as 7 and passes.
    return ok && v >= 1 && v <= 100;
}

} // namespace

int FrameCount(int number)
{
    const FramesetLayout::TemplateInfo *t = FramesetLayout::Template(number);
    return t ? t->Frames : 0;
}

QString Problem(const Frameset &f)
{
    // A number without a template has no frames to check and gives "", so the caller has to test
    // the template number itself.
    for (int n = 1; n <= FrameCount(f.Template); ++n) {
        const Frame &fr = f.Frames[n - 1];
        const QString frame = QStringLiteral("Frame %1 ").arg(n);
        if (fr.File.trimmed().isEmpty())
            return frame + QStringLiteral("file name");
        if (!wholePercent(fr.Height))
            return frame + QStringLiteral("height");
        if (!wholePercent(fr.Width))
            return frame + QStringLiteral("width");
    }
    return QString();
}

QString FramesetHTMLBuild(const Frameset &f)
{
    if (!FrameCount(f.Template))
        return QString();
    auto H = [&](int n) { return f.Frames[n - 1].Height; };
    auto W = [&](int n) { return f.Frames[n - 1].Width; };
    auto F = [&](int n) { return frameLine(f, n); };
    QStringList body;
    // Frames fill the cells in the order listed, and a nested frameset takes one cell of its
    // parent. In case 5, heights of 30 and 70 for frames 1 and 3 and widths of 40 and 60 for
    // frames 1 and 2 give rows of 30%,70%; the upper row is split into columns of 40%,60% and
    // closed, and frame 3 fills the lower row.
    switch (f.Template) {
    case 1:
    case 2:
    case 11: body << rows(H(1), H(2)) << F(1) << F(2); break;
    case 3:
    case 12: body << rows3(H(1), H(2), H(3)) << F(1) << F(2) << F(3); break;
    case 4: body << cols(W(1), W(2)) << F(1) << F(2); break;
    case 5: body << rows(H(1), H(3)) << cols(W(1), W(2)) << F(1) << F(2) << kClose << F(3); break;
    case 6: body << rows(H(1), H(3)) << F(1) << cols(W(2), W(3)) << F(2) << F(3) << kClose; break;
    case 7: body << rows3(H(1), H(2), H(4)) << F(1) << cols(W(2), W(3)) << F(2) << F(3) << kClose << F(4); break;
    // Rows and columns stand in one tag, so nothing is nested: frames 1 and 2 fill the upper row,
    // frames 3 and 4 the lower.
    case 8: body << grid(H(1), H(3), W(1), W(2)) << F(1) << F(2) << F(3) << F(4); break;
    case 9: body << cols(W(2), W(3)) << rows(H(1), H(2)) << F(1) << F(2) << kClose << F(3); break;
    case 10:
        // Frame 3 stands beside the stack of frames 1 and 2, so its height serves as the height of
        // everything above frame 4.
        body << rows(H(3), H(4)) << cols(W(2), W(3)) << rows(H(1), H(2)) << F(1) << F(2) << kClose << F(3)
             << kClose << F(4);
        break;
    case 13: body << rows(H(1), H(3)) << cols(W(1), W(2)) << F(1) << F(2) << kClose << F(3); break;
    case 14: {
        // No box holds the share of frames 1 to 3 together: it is what the footer leaves.
        bool ok = false;
        // A footer of 20 gives outer rows of 80%,20%; the heights of frames 1 and 3 then divide
        // the upper part between them.
        const int footer = H(4).toInt(&ok);
        const QString above = ok ? QString::number(100 - footer) : H(4);
        body << rows(above, H(4)) << rows(H(1), H(3)) << cols(W(1), W(2)) << F(1) << F(2) << kClose << F(3)
             << kClose << F(4);
        break;
    }
    }
    return head(f.Title) + body.join(kCRLF) + kCRLF + kTail;
}

QString FramePageBuild(const QString &frameName)
{
    const QString name = frameName.toHtmlEscaped();
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>") + name + QStringLiteral("</TITLE>\r\n") + generator() +
           QStringLiteral("\r\n</HEAD>\r\n<BODY>\r\n") + name + QStringLiteral("\r\n</BODY>\r\n</HTML>");
}

bool IsWebAddress(const QString &file)
{
    static const char *const schemes[] = {"http:", "https:", "ftp:"};
    for (const char *s : schemes)
        if (file.trimmed().startsWith(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    // A full path is a file here, whatever its folders are called.
    return !QDir::isAbsolutePath(file.trimmed()) && file.contains(modTEXTLIB::strWWW, Qt::CaseInsensitive);
}

} // namespace FramesetPage
