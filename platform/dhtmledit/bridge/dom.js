// The page editor's own script, in order: core, typing, mouse, text, commands, dom. The host
// loads them as one script inside a single function, so they share its names.
// The object model: one entry for every member the host reads, writes or calls; then the start.

// ---- the object model: one entry for every member the host reads, writes or calls ----
const DOC = 1, WIN = 2, SEL = 3;
function member(o, m, args, put) {
  const a0 = args[0];
  if (o === DOC) {
    switch (m) {
      case 'title': return document.title;
      case 'body': return handle(document.body);
      case 'selection': return { $h: SEL, k: 'selection' };
      case 'parentwindow': return { $h: WIN, k: 'window' };
      case 'querycommandvalue': return state(String(a0));
      case 'execcommand': {
        const name = String(a0);
        const ok = /^justify/i.test(name) ? keepingCaret(function () { return document.execCommand(name); })
                                          : document.execCommand(name);
        if (!ok) throw new Error('command did not run');
        return true;
      }
    }
  } else if (o === WIN) {
    if (m === 'focus') { window.focus(); if (document.body) document.body.focus(); return true; }
  } else if (o === SEL) {
    if (m === 'createrange') {
      if (objSel) return handle({ control: objSel });
      return handle(selRange().cloneRange());
    }
    if (m === 'clear') {
      // A selected object goes alone: the engine's delete would turn the blank before it into
      // a no-break space and leave a line break in a block it empties.
      if (objSel) {
        const o = objSel;
        setObjSel(null);
        const r = document.createRange();
        r.selectNode(o);
        r.deleteContents();
        selectRange(r);
      } else clearText();
      return true;
    }
  } else if (o instanceof Range) {
    switch (m) {
      case 'text':
        if (put) { writeText(o, String(a0 == null ? '' : a0), true); return true; }
        if (o.collapsed) return '';
        return coversBody(o) ? pageModel().text : textOf(o.cloneContents());
      case 'movestart': case 'moveend': {
        // by characters of the page text (a CR LF is two); answers how far it moved
        if (String(a0).toLowerCase() !== 'character') throw new Error('unit not supported');
        const count = Math.trunc(Number(args[1] === undefined ? 1 : args[1]));
        if (!isFinite(count)) throw new Error('bad count');
        const md = pageModel();
        const start = m === 'movestart';
        const was = start ? pointOffset(md, o.startContainer, o.startOffset, true)
                          : pointOffset(md, o.endContainer, o.endOffset, false);
        const to = Math.max(0, Math.min(md.text.length, was + count));
        const p = offsetPoint(md, to, !start);
        if (start) {
          o.setStart(p[0], p[1]);
        } else {
          // an end before the start takes the start along, as setting a start after the end does
          if (o.comparePoint(p[0], p[1]) < 0) o.setStart(p[0], p[1]);
          o.setEnd(p[0], p[1]);
        }
        return to - was;
      }
      case 'htmltext': return o.collapsed ? '' : rangeHtml(o);
      case 'casetext': return put ? caseTextWrite(o, a0) : caseText(o).text;
      case 'parentelement': return handle(elementOf(o.commonAncestorContainer));
      case 'pastehtml': {
        const after = insertHtml(String(a0 == null ? '' : a0), o);
        o.setStart(after.startContainer, after.startOffset);
        o.collapse(true);
        return true;
      }
      case 'findtext': return findIn(o, String(a0), args[1] === undefined ? 0 : Number(args[1]), args[2] === undefined ? 0 : Number(args[2]));
      case 'compareendpoints': {
        const other = deref(args[1]);
        if (!(other instanceof Range)) throw new Error('not a text range');
        const how = String(a0).toLowerCase();
        if (how === 'starttostart') return o.compareBoundaryPoints(Range.START_TO_START, other);
        if (how === 'endtoend') return o.compareBoundaryPoints(Range.END_TO_END, other);
        if (how === 'starttoend') return o.compareBoundaryPoints(Range.END_TO_START, other);
        if (how === 'endtostart') return o.compareBoundaryPoints(Range.START_TO_END, other);
        throw new Error('bad comparison');
      }
      case 'collapse': o.collapse(a0 === undefined ? true : !!a0); return true;
      // the selection gets a copy: moving the range afterwards leaves the selection where it is
      case 'select': setObjSel(null); selectRange(o.cloneRange()); send({ t: 'display' }); return true;
      case 'scrollintoview': {
        const el = elementOf(o.startContainer);
        if (el) el.scrollIntoView(a0 === undefined ? true : !!a0);
        return true;
      }
      case 'getbookmark': return getBookmark(o);
      case 'movetobookmark': return moveToBookmark(o, a0);
    }
  } else if (o && o.nodeType === 1) {
    switch (m) {
      case 'tagname': return o.tagName.toUpperCase();
      case 'outerhtml': return o.outerHTML;
      case 'innerhtml':
        if (put) {
          const r = document.createRange();
          r.selectNodeContents(o);
          r.deleteContents();
          r.insertNode(r.createContextualFragment(String(a0)));
          return true;
        }
        return o.innerHTML;
      case 'parentelement': {
        const p = o.parentElement;
        if (!p) throw new Error('no parent');
        return handle(p);
      }
      case 'getattribute': return o.getAttribute(String(a0));
      case 'setattribute': case 'removeattribute': {
        const name = String(a0);
        if (!/^[A-Za-z_:][-A-Za-z0-9_:.]*$/.test(name) || name.toLowerCase().indexOf('data-zav-') === 0 ||
            name.toLowerCase() === 'contenteditable')
          throw new Error('not an attribute of the page');
        if (m === 'setattribute') o.setAttribute(name, String(args[1] == null ? '' : args[1]));
        else o.removeAttribute(name);
        return true;
      }
      case 'getelementsbytagname':
        return Array.from(o.getElementsByTagName(String(a0))).filter(function (e) { return !e.closest('[' + AID + ']'); }).map(handle);
      case 'mousefacts': return mouseFacts(o, !!a0);
      // the markup of a small element; of a big one only its length as the engine writes it
      case 'markupsize':
        if (isSmall(o)) return { o: o.outerHTML };
        collect(observer.takeRecords());
        if (!sizeKept || sizeKept.el !== o) sizeKept = { el: o, size: o.outerHTML.length };
        return { n: sizeKept.size };
      case 'classname':
        if (put) { o.className = String(a0); return true; }
        return o.className;
      case 'createtextrange': { const r = document.createRange(); r.selectNodeContents(o); return handle(r); }
      // the page's scroll position, read and set through its body
      case 'scrolltop': case 'scrollleft': {
        if (o !== document.body) throw new Error('not the body');
        const se = document.scrollingElement || document.documentElement;
        if (!put) return m === 'scrolltop' ? se.scrollTop : se.scrollLeft;
        if (m === 'scrolltop') se.scrollTop = Number(a0) || 0; else se.scrollLeft = Number(a0) || 0;
        return true;
      }
      case 'bgcolor': case 'bordercolor': case 'bordercolorlight': case 'bordercolordark':
        if (o.tagName !== 'TABLE' && m !== 'bgcolor') throw new Error('not a table');
        if (put) { if (a0 === '' || a0 == null) o.removeAttribute(m); else o.setAttribute(m, String(a0)); return true; }
        return o.getAttribute(m) || '';
    }
  }
  throw new Error('no such member: ' + m);
}
function unwrap(r) {
  if (typeof r === 'string' || typeof r === 'number' || typeof r === 'boolean' || r === null || r === undefined) return r === undefined ? null : r;
  if (r.$h !== undefined) return r;
  return r;
}
// One call from the host: {f: function, a: args} or {h: handle, m: member, a: args, p: put}.
Z.call = function (json) {
  const q = JSON.parse(json);
  beginCall(q.n);
  try {
    let v;
    if (q.f) v = Z[q.f].apply(null, q.a || []);
    else {
      const o = q.h === DOC || q.h === WIN || q.h === SEL ? q.h : handles.get(q.h);
      if (o === undefined) throw new Error('stale handle');
      if (o && o.control) {
        // a control range holds one element: item(0) gives it
        if (String(q.m).toLowerCase() !== 'item' || q.p || Number((q.a || [0])[0] || 0) !== 0 || !o.control.isConnected)
          throw new Error('control range');
        v = handle(o.control);
      } else {
        v = member(o, String(q.m).toLowerCase(), (q.a || []).map(deref), !!q.p);
      }
    }
    return JSON.stringify({ ok: true, v: unwrap(v) });
  } catch (e) {
    return JSON.stringify({ ok: false, e: String(e && e.message || e) });
  } finally {
    endCall();
  }
};

// Design mode and the aids from the start: switched on after parsing, they would restyle
// the whole page once more.
try { document.designMode = 'on'; } catch (e) {}
aidStyle();
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();
