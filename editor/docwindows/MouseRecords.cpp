/*
 * Asks the page once, through mouseFacts, about the element under the mouse, its parent, the
 * selection and, on a release, the table. The answers become Markup values, either known or read
 * on demand. Hover passes them to HoverLinkAddress; Release sets three global records, at once
 * where the markup is known and otherwise through fnMOUSERECORDSPENDING. Page calls run inside
 * step, so a failed one leaves empty or null texts instead of throwing into the mouse handler.
 */
#include "MouseRecords.h"
#include "PageSelectionRecords.h"

#include "picinsert/clsPICTURES.h"
#include "platform/dhtmledit/ComponentStep.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"
#include "platform/dhtmledit/DomObject.h"
#include "startup/Services.h"
#include "startup/modGLOBALS.h"

#include <QPointer>
#include <QVariantMap>

using namespace platform;
using PageSelectionRecords::Markup;

namespace MouseRecords {
namespace {

// An element as the page told of it: its markup (the document's form) when it is small.
struct Part {
    DomObject element;
    QString tag;
    // True when the page sent the markup itself; otherwise markup stays empty and only href and
    // block describe the element.
    bool known = false;
    QString markup;
    bool href = false, block = false;
};

// One answer of mouseFacts; p counts only with hasParent, t only when the table was asked for.
struct Facts {
    Part e, p, t;
    bool hasParent = false;
    // The selection: null texts while an object is selected; of a large one the range.
    bool selKnown = true;
    QString selHtml, selText;
    DomObject selRange;
};

Part partOf(const QVariant &v)
{
    const QVariantMap m = v.toMap();
    Part p;
    p.element = m.value("h").value<DomObject>();
    p.tag = m.value("tag").toString();
    p.known = m.contains("o");
    p.markup = m.value("o").toString();
    p.href = m.value("href").toBool();
    p.block = m.value("block").toBool();
    return p;
}

bool readFacts(const DomObject &element, bool table, Facts *f)
{
    return step([&] {
        const QVariantMap m = element.call("mouseFacts", {table}).toMap();
        // An answer without the element counts as a failed call: step returns false and the caller
        // must not use the facts.
        if (!m.contains("e"))
            throw ComponentError("no answer");
        f->e = partOf(m.value("e"));
        f->hasParent = m.contains("p");
        if (f->hasParent)
            f->p = partOf(m.value("p"));
        if (table)
            f->t = partOf(m.value("t"));
        const QVariantMap s = m.value("s").toMap();
        // With neither r nor html, selKnown stays true and both texts stay null, the form of an
        // object selection.
        if (s.contains("r")) {
            f->selKnown = false;
            f->selRange = s.value("r").value<DomObject>();
        } else if (s.contains("html")) {
            f->selHtml = s.value("html").toString();
            f->selText = s.value("text").toString();
            // an empty text read from the page is not the null of an object selection
            if (f->selHtml.isNull())
                f->selHtml = QString("");
            if (f->selText.isNull())
                f->selText = QString("");
        }
    });
}

// The part's markup as the page saves it; of a big element read when needed.
Markup filtered(DHTMLEditInterface *editor, const Part &p)
{
    // The reader may run after the editor is gone; the guarded pointer is then null and the markup
    // comes out empty.
    QPointer<DHTMLEditInterface> ed(editor);
    if (p.known) {
        QString f;
        step([&] { f = editor->FilterSourceCode(p.markup); });
        return Markup(f);
    }
    const DomObject element = p.element;
    return Markup::Big(p.href, p.block, [ed, element] {
        QString f;
        if (ed)
            step([&] { f = ed->FilterSourceCode(element.outerHTML()); });
        return f;
    });
}

// The table record in the document's form.
Markup documentForm(const Part &p)
{
    if (p.known)
        return Markup(p.markup);
    const DomObject element = p.element;
    return Markup::Big(false, false, [element] {
        QString o;
        step([&] { o = element.outerHTML(); });
        return o;
    });
}

// The selection's markup and text; of a large selection read when needed.
struct Selection {
    Markup html, text;
};

Selection selectionOf(const Facts &f)
{
    if (f.selKnown)
        return {Markup(f.selHtml), Markup(f.selText)};
    // Both readers share this cell, so the first one asked fetches markup and text together and
    // the second takes its half from the cell. A failed fetch is stored too and not tried again.
    auto read = std::make_shared<std::optional<std::pair<QString, QString>>>();
    const DomObject range = f.selRange;
    auto both = [read, range] {
        if (!*read) {
            std::pair<QString, QString> r;
            step([&] {
                r.first = range.htmlText();
                r.second = range.text();
                if (r.first.isNull())
                    r.first = QString("");
                if (r.second.isNull())
                    r.second = QString("");
            });
            *read = r;
        }
        return **read;
    };
    return {Markup::Big(false, false, [both] { return both().first; }),
            Markup::Big(false, false, [both] { return both().second; })};
}

} // namespace

std::optional<QString> Hover(DHTMLEditInterface *editor, const DomObject &element)
{
    Facts f;
    // Null texts hold no href, so this result has no value.
    if (element.isNull() || !readFacts(element, false, &f))
        return PageSelectionRecords::HoverLinkAddress(QString(), QString(), QString(), QString());
    const Selection s = selectionOf(f);
    return PageSelectionRecords::HoverLinkAddress(filtered(editor, f.e),
                                                  f.hasParent ? filtered(editor, f.p) : Markup(QString()),
                                                  s.html, s.text);
}

void Release(DHTMLEditInterface *editor, const DomObject &element)
{
    // Work left by an earlier release has to go first, or it would later overwrite this release's
    // records with those of the old element.
    fnMOUSERECORDSPENDING = nullptr;
    Facts f;
    if (element.isNull() || !readFacts(element, true, &f)) {
        // No element to ask about: the link description is the selection's alone.
        strTABLESELECTED = QString();
        if (svc::clsPICTURES)
            svc::clsPICTURES->strIMGSELECTED = QString();
        QString html, text;
        step([&] {
            const DomObject range = editor->DOM().selection().createRange();
            html = range.htmlText();
            text = range.text();
            if (html.isNull())
                html = QString("");
            if (text.isNull())
                text = QString("");
        });
        strLINKTEXT = PageSelectionRecords::LinkText(QString(), QString(), html, text);
        return;
    }
    const Markup e = filtered(editor, f.e);
    const Markup p = f.hasParent ? filtered(editor, f.p) : Markup(QString());
    const QString parentTag = f.hasParent ? f.p.tag : QString();
    // With a link as parent the record takes the link's markup, the same choice PictureSelected
    // makes.
    const Markup &picture = parentTag == QLatin1String("A") ? p : e;
    const Markup table = documentForm(f.t);
    const Selection s = selectionOf(f);

    auto setTable = [table] { strTABLESELECTED = table.whole(); };
    auto setPicture = [picture] {
        if (svc::clsPICTURES)
            svc::clsPICTURES->strIMGSELECTED = picture.whole();
    };
    auto setLink = [e, p, s] { strLINKTEXT = PageSelectionRecords::LinkText(e.whole(), p.whole(), s.html.whole(), s.text.whole()); };
    std::vector<std::function<void()>> later;
    // Each record is decided on its own. Over a big element with a small table and a parent that
    // is no link, strTABLESELECTED is set here while the picture and the link description wait. A
    // waiting record keeps its former value until the pending function runs.
    for (const auto &[known, set] : {std::pair<bool, std::function<void()>>{table.known, setTable},
                                     {picture.known, setPicture},
                                     {e.known && p.known && s.html.known && s.text.known, setLink}}) {
        if (known)
            set();
        else
            later.push_back(set);
    }
    // Captures by value, here and in the setters, because the locals are gone when the function
    // runs.
    if (!later.empty())
        fnMOUSERECORDSPENDING = [later] {
            for (const auto &set : later)
                set();
        };
}

} // namespace MouseRecords
