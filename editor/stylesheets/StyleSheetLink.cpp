#include "StyleSheetLink.h"

#include "StyleSheetList.h"

#include "documents/ActiveDocument.h"
#include "documents/DocumentText.h"
#include "documents/clsDOCUMENTS.h"
#include "mainwindow/MainWindow.h"
#include "pageedit/PageEditSupport.h"
#include "pageedit/clsPAGEEDIT.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"
#include "status/MessageCatalogue.h"
#include "status/clsSTATUS.h"

#include <QAction>
#include <QRegularExpression>
#include <QWidget>

namespace StyleSheetLink {

namespace {

// "This is the wrong document type."
constexpr long kMessageNotPage = 15;
constexpr long kMessageNoHead = MessageCatalogue::StyleSheetNoHeadMessage;

struct TagSpan {
    qsizetype start = 0, end = 0; // end: just after the ">"
    QString name;                 // lower case
};

// The end of a tag that starts at start: just after the first ">" outside a quoted value.
qsizetype tagEnd(const QString &s, qsizetype from)
{
    QChar quote;
    bool afterEquals = false;
    for (qsizetype i = from; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if ((c == u'"' || c == u'\'') && afterEquals) {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
        if (c == u'=')
            afterEquals = true;
        else if (!c.isSpace())
            afterEquals = false;
    }
    return -1;
}

// Calls visit for each start tag of the text in order, until it returns false. Comments are
// passed over, and so is the content of script and style elements.
template <class Visit> void forEachTag(const QString &s, Visit visit)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lt = s.indexOf(u'<', pos);
        if (lt < 0)
            return;
        if (s.mid(lt, 4) == QLatin1String("<!--")) {
            const qsizetype close = s.indexOf(QLatin1String("-->"), lt + 4);
            if (close < 0)
                return;
            pos = close + 3;
            continue;
        }
        qsizetype i = lt + 1;
        while (i < s.size() && s[i].isLetterOrNumber())
            ++i;
        if (i == lt + 1 || (i < s.size() && !s[i].isSpace() && s[i] != u'>' && s[i] != u'/')) {
            pos = lt + 1;
            continue;
        }
        const qsizetype end = tagEnd(s, i);
        if (end < 0)
            return;
        const TagSpan tag{lt, end, s.mid(lt + 1, i - lt - 1).toLower()};
        if (!visit(tag))
            return;
        pos = end;
        if (tag.name == QLatin1String("script") || tag.name == QLatin1String("style")) {
            const qsizetype close = s.indexOf(QStringLiteral("</") + tag.name, pos, Qt::CaseInsensitive);
            if (close < 0)
                return;
            pos = close;
        }
    }
}

QString entitiesDecoded(QString v)
{
    v.replace(QLatin1String("&quot;"), QLatin1String("\""));
    v.replace(QLatin1String("&#39;"), QLatin1String("'"));
    v.replace(QLatin1String("&apos;"), QLatin1String("'"));
    v.replace(QLatin1String("&lt;"), QLatin1String("<"));
    v.replace(QLatin1String("&gt;"), QLatin1String(">"));
    v.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return v;
}

// The attributes of a tag, names in lower case, values decoded.
QHash<QString, QString> attributes(const QString &tag)
{
    static const QRegularExpression attr(
        QStringLiteral(R"re(([^\s"'<>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    QHash<QString, QString> out;
    const qsizetype nameEnd = tag.indexOf(QRegularExpression(QStringLiteral("[\\s/>]")), 1);
    for (auto m = attr.globalMatch(tag, nameEnd < 0 ? tag.size() : nameEnd); m.hasNext();) {
        const QRegularExpressionMatch a = m.next();
        const QString name = a.captured(1).toLower();
        if (out.contains(name))
            continue; // the first of a doubled attribute counts, as in a browser
        QString value = a.captured(2);
        if (value.isNull())
            value = a.captured(3);
        if (value.isNull())
            value = a.captured(4);
        out.insert(name, entitiesDecoded(value));
    }
    return out;
}

bool isStyleSheetLink(const QHash<QString, QString> &a)
{
    const QStringList rel = a.value(QStringLiteral("rel")).toLower().split(QRegularExpression(QStringLiteral("\\s+")),
                                                                              Qt::SkipEmptyParts);
    return rel.contains(QLatin1String("stylesheet")) && a.contains(QStringLiteral("href"));
}

QString lineEnd(const QString &text)
{
    switch (DocumentText::DetectLineEnd(text)) {
    case DocumentText::LineEnd::LF: return QStringLiteral("\n");
    case DocumentText::LineEnd::CR: return QStringLiteral("\r");
    default: return QStringLiteral("\r\n");
    }
}

// --- The active page

QObject *sourceBox(QWidget *form) { return form ? form->findChild<QObject *>(QStringLiteral("srcTEXT")) : nullptr; }

// Step 2 of the insertion: the source takes the page editor's newest text.
void sourceRefresh(QWidget *form)
{
    platform::DHTMLEditInterface *e = ActiveDocument::PageEditor(form);
    QString html;
    if (e && platform::step([&] { html = e->FilterSourceCode(e->DocumentHTML()); }))
        ActiveDocument::SetSourceText(form, html);
}

void sourceShow(QWidget *form)
{
    QObject *src = sourceBox(form);
    if (!src)
        return;
    QMetaObject::invokeMethod(src, "Refresh");
    QMetaObject::invokeMethod(src, "ColorUpdate");
    if (auto *w = qobject_cast<QWidget *>(src))
        w->setFocus();
}

} // namespace

QString LinkTag(const QString &location)
{
    QString href = location;
    href.replace(u'%', QLatin1String("%25")).replace(u'#', QLatin1String("%23")).replace(u'?', QLatin1String("%3F"));
    return QStringLiteral("<link href=\"") + href.toHtmlEscaped() + QStringLiteral("\" rel=\"stylesheet\" type=\"text/css\"/>");
}

Result LinkInsert(const QString &source, const QString &location)
{
    const QString tag = LinkTag(location);
    const QString le = lineEnd(source);
    // The page's first style-sheet link written "<link href=" (any letter case), and the head
    // tags written exactly "<HEAD>" or "<head>". A link that is no style sheet (an icon, a
    // feed) is passed by: it is never replaced.
    QList<TagSpan> heads;
    QString oldLink;
    forEachTag(source, [&](const TagSpan &t) {
        const QString text = source.mid(t.start, t.end - t.start);
        if (t.name == QLatin1String("head") && (text == QLatin1String("<HEAD>") || text == QLatin1String("<head>")))
            heads << t;
        else if (t.name == QLatin1String("link") && oldLink.isEmpty()
                 && text.startsWith(QLatin1String("<link href="), Qt::CaseInsensitive) && isStyleSheetLink(attributes(text)))
            oldLink = text;
        return true;
    });
    Result r;
    r.text = source;
    if (!oldLink.isEmpty()) {
        // That link and every identical copy of it take the new link's place.
        QList<TagSpan> copies;
        forEachTag(source, [&](const TagSpan &t) {
            if (QStringView(source).mid(t.start, t.end - t.start) == oldLink)
                copies << t;
            return true;
        });
        for (auto t = copies.crbegin(); t != copies.crend(); ++t)
            r.text.replace(t->start, t->end - t->start, tag);
        r.change = Change::Replaced;
    } else if (!heads.isEmpty()) {
        // On a line of its own right after each head tag.
        for (auto t = heads.crbegin(); t != heads.crend(); ++t)
            r.text.insert(t->end, le + tag);
        r.change = Change::Added;
    }
    return r;
}

QWidget *ActivePage()
{
    MainWindow *m = PageEditSupport::Main();
    QWidget *form = m ? m->ActiveForm() : nullptr;
    if (PageEditSupport::IsPage(form))
        return form;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(kMessageNotPage);
    return nullptr;
}

bool Apply(Caller caller, const QString &cssPath)
{
    QWidget *form = ActivePage();
    if (!form)
        return false;
    const QString location = clsPAGEEDIT::HTMLFilePathLocator(form->windowTitle(), cssPath);
    const bool pageEditorShown = PageEditSupport::Checked("mnuVIEWPAGEEDITOR");
    // The manager brings the source up to date whenever the page editor holds the newest text.
    const bool refresh = caller == Caller::Manager
                             ? form->property("strLASTEDITED").toString() == QLatin1String("PAGEEDIT")
                             : pageEditorShown;
    if (refresh)
        sourceRefresh(form);
    QString source;
    if (location.isEmpty() || !ActiveDocument::SourceText(form, &source))
        return false;
    const Result r = LinkInsert(source, location);
    if (r.change == Change::NoHead) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageNoHead, form->windowTitle());
        return false;
    }
    ActiveDocument::SetSourceText(form, r.text);
    PageEditSupport::LastEdited(form, "SOURCEEDIT");
    if (pageEditorShown) {
        QMetaObject::invokeMethod(form, "ClickPageEdit");
    } else if (caller == Caller::Manager) {
        // The manager shows the result in the page editor, through the view's own switch, so
        // the view tabs and the View menu say what is shown.
        if (QAction *view = PageEditSupport::Main()->Item(QStringLiteral("mnuVIEWPAGEEDITOR")))
            view->trigger();
    } else {
        sourceShow(form);
    }
    return true;
}

bool StyleSheetChoose(QWidget *owner, QString *path)
{
    const QString chosen = StyleSheetList::SharedDialogAsk(owner, QStringLiteral("Insert Cascade Style Sheet"), false,
                                                           QString(), &clsDOCUMENTS::CMDialogFilterOpenCSS);
    if (chosen.isEmpty() || !path)
        return false;
    *path = chosen;
    return true;
}

} // namespace StyleSheetLink
