#pragma once
#include <QPointer>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace platform {

// A call of the page editor or of its object model that did not work. Callers skip the step.
class ComponentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class DHTMLEditInterface;

// A handle into one page editor's current page: the document, its window, the event object,
// an element, the selection, a text range or an object (control) range. Handles stay valid
// until that editor loads another page; a call on a stale handle fails. Member names are
// the object model's and compare without case.
class DomObject
{
public:
    enum Kind { None, Document, Window, Event, Selection, Element, TextRange, ControlRange };

    DomObject() = default;
    DomObject(DHTMLEditInterface *owner, Kind kind, qint64 id, int generation)
        : m_owner(owner), m_kind(kind), m_id(id), m_generation(generation) {}

    bool isNull() const { return m_kind == None; }
    Kind kind() const { return m_kind; }
    qint64 id() const { return m_id; }
    int generation() const { return m_generation; }
    DHTMLEditInterface *owner() const { return m_owner; }

    // Late-bound access, as the callers' object model works: read, write, call.
    QVariant get(const QString &member) const;
    void put(const QString &member, const QVariant &value) const;
    QVariant call(const QString &member, const QVariantList &args = {}) const;

    // document
    DomObject parentWindow() const { return object(get("parentWindow")); }
    DomObject selection() const { return object(get("selection")); }
    DomObject body() const { return object(get("body")); }
    QString title() const { return get("title").toString(); }
    bool queryCommandValue(const QString &name) const { return call("queryCommandValue", {name}).toBool(); }
    void execCommand(const QString &name) const { call("execCommand", {name}); }
    // window
    DomObject event() const { return object(get("event")); }
    void focus() const { call("focus"); }
    // event object
    DomObject srcElement() const { return object(get("srcElement")); }
    int keyCode() const { return get("keyCode").toInt(); }
    void setKeyCode(int code) const { put("keyCode", code); }
    bool ctrlKey() const { return get("ctrlKey").toBool(); }
    bool altKey() const { return get("altKey").toBool(); }
    // selection
    DomObject createRange() const { return object(call("createRange")); }
    void Clear() const { call("Clear"); }
    // control range: the selected element (index 0)
    DomObject item(int index = 0) const { return object(call("item", {index})); }
    // element
    QString tagName() const { return get("tagName").toString(); }
    QString outerHTML() const { return get("outerHTML").toString(); }
    QString innerHTML() const { return get("innerHTML").toString(); }
    void setInnerHTML(const QString &html) const { put("innerHTML", html); }
    DomObject parentElement() const { return object(m_kind == TextRange ? call("parentElement") : get("parentElement")); }
    QVariant getAttribute(const QString &name) const { return call("getAttribute", {name}); }
    // The page's own attributes only: the editor's aids cannot be written.
    void setAttribute(const QString &name, const QString &value) const { call("setAttribute", {name, value}); }
    void removeAttribute(const QString &name) const { call("removeAttribute", {name}); }
    // The elements of that tag below this one, in document order.
    QList<DomObject> getElementsByTagName(const QString &tag) const;
    void setClassName(const QString &name) const { put("className", name); }
    DomObject createTextRange() const { return object(call("createTextRange")); }
    void setBgColor(const QString &c) const { put("bgColor", c); }
    void setBorderColor(const QString &c) const { put("borderColor", c); }
    void setBorderColorLight(const QString &c) const { put("borderColorLight", c); }
    void setBorderColorDark(const QString &c) const { put("borderColorDark", c); }
    // text range
    QString text() const { return get("text").toString(); }
    void setText(const QString &t) const { put("text", t); }
    QString htmlText() const { return get("htmlText").toString(); }
    void pasteHTML(const QString &html) const { call("pasteHTML", {html}); }
    // The range's part of the page text (as a body range's text gives it), and the same text
    // with other letter cases written back into the text nodes it came from: the elements stay
    // as they are. The text written must keep its length.
    QString caseText() const { return get("caseText").toString(); }
    void setCaseText(const QString &t) const { put("caseText", t); }
    bool findText(const QString &t, int count = 1073741823, int flags = 0) const
    {
        return call("findText", {t, count, flags}).toBool();
    }
    int compareEndPoints(const QString &how, const DomObject &other) const
    {
        return call("compareEndPoints", {how, QVariant::fromValue(other)}).toInt();
    }
    // Unit "character": characters of the range's text, a line end being two; the answer is
    // how far the point moved.
    int moveStart(const QString &unit, int count) const { return call("moveStart", {unit, count}).toInt(); }
    int moveEnd(const QString &unit, int count) const { return call("moveEnd", {unit, count}).toInt(); }
    void collapse(bool start = true) const { call("collapse", {start}); }
    void select() const { call("select"); }
    void scrollIntoView(bool top = true) const { call("scrollIntoView", {top}); }
    // A text naming the range's place, which moveToBookmark finds again in the same text
    // loaded anew, or as near as it can in an edited one; false when the text names none.
    QString getBookmark() const { return call("getBookmark").toString(); }
    bool moveToBookmark(const QString &bookmark) const { return call("moveToBookmark", {bookmark}).toBool(); }
    // body: the page's scroll position in pixels
    int scrollTop() const { return get("scrollTop").toInt(); }
    void setScrollTop(int y) const { put("scrollTop", y); }
    int scrollLeft() const { return get("scrollLeft").toInt(); }
    void setScrollLeft(int x) const { put("scrollLeft", x); }

    // A handle from a member's answer; fails when the answer holds none.
    static DomObject object(const QVariant &v);

private:
    QPointer<DHTMLEditInterface> m_owner;
    Kind m_kind = None;
    qint64 m_id = 0;
    int m_generation = 0;
};

}

Q_DECLARE_METATYPE(platform::DomObject)
