// The page editor's own script, in order: core, typing, mouse, text, commands, dom. The host
// loads them as one script inside a single function, so they share its names.
// Selection helpers, the plain text of a range, inserting markup, find, the page text and its
// offsets, bookmarks, letter case.

// ---- selection helpers ----
function selRange() {
  const s = getSelection();
  if (s.rangeCount) return s.getRangeAt(0);
  const r = document.createRange();
  r.setStart(document.body, 0);
  r.collapse(true);
  return r;
}
function selectRange(r) {
  const s = getSelection();
  s.removeAllRanges();
  s.addRange(r);
}
function elementOf(n) { return n && n.nodeType !== 1 ? n.parentElement : n; }
function selElement() {
  if (objSel) return objSel;
  return elementOf(selRange().commonAncestorContainer) || document.body;
}
function editableText() { return !objSel && !!document.body; }

// ---- plain text of a range: blocks and BR as CR LF, cells by a blank, nbsp as blank ----
const BLOCKS = /^(P|DIV|H[1-6]|LI|UL|OL|DL|DT|DD|PRE|BLOCKQUOTE|ADDRESS|TABLE|TR|FORM|HR|CENTER|FIELDSET|DIR|MENU|CAPTION|TBODY|THEAD|TFOOT|SECTION|ARTICLE|HEADER|FOOTER|NAV|ASIDE|MAIN)$/;
// segs, when given, receives where each piece of the text came from: {node, start, len}, a
// text node's characters one for one, a BR its CR LF; the breaks and blanks between blocks
// and cells belong to no node.
function textOf(root, segs) {
  // The pieces are joined once at the end: asking a growing string about its end would copy
  // it whole every time. No piece but a break holds a CR or LF.
  const parts = [];
  let length = 0, endsInBreak = false;
  let needBreak = false;
  function add(s) { parts.push(s); length += s.length; endsInBreak = s === '\r\n'; }
  function brk() { if (length) needBreak = true; }
  function put(s, node) {
    if (!s) return;
    if (needBreak) { if (!endsInBreak) add('\r\n'); needBreak = false; }
    if (segs && node) segs.push({ node: node, start: length, len: s.length });
    add(s);
  }
  // Blank source text beside a block, or at the edge of its parent, is not shown.
  function blankBesideBlock(n) {
    if (!/^[ \t\r\n\f]*$/.test(n.data)) return false;
    const side = (s) => !s || (s.nodeType === 1 && BLOCKS.test(s.tagName)) || s.nodeType === 8;
    return side(n.previousSibling) || side(n.nextSibling);
  }
  function walk(n) {
    if (n.nodeType === 3) {
      if (!blankBesideBlock(n)) put(n.data.replace(/[\u00a0\r\n]/g, ' '), n);
      return;
    }
    if (n.nodeType !== 1 && n.nodeType !== 11) return;
    const tag = n.nodeType === 1 ? n.tagName : '';
    if (tag === 'SCRIPT' || tag === 'STYLE' || tag === 'HEAD' || tag === 'TITLE' || isAidNode(n)) return;
    if (tag === 'BR') {
      needBreak = false;
      if (segs) segs.push({ node: n, start: length, len: 2 });
      add('\r\n');
      return;
    }
    const block = BLOCKS.test(tag);
    if (block) brk();
    let first = true;
    for (let c = n.firstChild; c; c = c.nextSibling) {
      if ((c.tagName === 'TD' || c.tagName === 'TH') && !first) put(' ');
      walk(c);
      if (c.nodeType === 1) first = false;
    }
    if (block) brk();
  }
  walk(root);
  return parts.join('');
}
function rangeHtml(r) {
  const d = document.createElement('div');
  d.appendChild(r.cloneContents());
  return d.innerHTML;
}

// ---- inserting markup where the selection is (joins the engine's undo history) ----
// The engine's insertHTML drops on... attributes, so the markup goes in as parsed, whole.
function insertHtml(html, r) {
  if (r) selectRange(r);
  const range = selRange();
  if (!range.collapsed) range.deleteContents();
  const at = range;
  if (!html) return at;
  const frag = at.createContextualFragment(html);
  const last = frag.lastChild;
  const shows = /\S/.test(frag.textContent) || !!frag.querySelector(OBJECTS);
  if (Array.from(frag.childNodes).some(function (n) { return n.nodeType === 1 && CLOSES_P.test(n.tagName); }))
    outOfParagraph(at);
  const holder = shows ? heldOpenBy(at) : null;
  at.insertNode(frag);
  if (holder && holder.isConnected) holder.remove();
  if (last && last.parentNode) holdLineOpen(last);
  const after = document.createRange();
  if (last && last.parentNode) after.setStartAfter(last); else after.setStart(at.startContainer, at.startOffset);
  after.collapse(true);
  selectRange(after);
  return after;
}

// A line break that ends its line shows no new line, and a caret after it stands at the end of
// the line before: a second one holds the new line open, as the engine's own line break does,
// and the caret goes there; the first letter typed takes its place.
// A blank that begins the new line would not show there: it becomes a no-break space, as
// the engine's own line break makes it.
function holdLineOpen(br) {
  if (br.nodeType !== 1 || br.tagName !== 'BR') return;
  const next = br.nextSibling;
  if (next && next.nodeType === 3 && /^[ \t\r\n\f]/.test(next.data) && /[^ \t\r\n\f]/.test(next.data) &&
      getComputedStyle(br.parentElement).whiteSpace.indexOf('pre') !== 0)
    next.replaceData(0, next.data.search(/[^ \t\r\n\f]/), '\u00a0');
  if (!lineGoesOn(br)) br.parentNode.insertBefore(document.createElement('br'), br.nextSibling);
}
// Whether anything shows after a node before its line ends (at a block, or its block's end).
function lineGoesOn(node) {
  const box = containerOf(node);
  for (let n = node; n && n !== box; n = n.parentNode) {
    for (let s = n.nextSibling; s; s = s.nextSibling) {
      if (s.nodeType === 3) { if (/\S/.test(s.data)) return true; continue; }
      if (s.nodeType !== 1 || isMark(s)) continue;
      if (BLOCKS.test(s.tagName)) return false;
      if (s.matches('br,' + OBJECTS) || /\S/.test(s.textContent) || s.querySelector('br,' + OBJECTS)) return true;
    }
  }
  return false;
}

// A block that the engine's delete left empty keeps a lone <br> to hold it open; what goes
// in takes that line break's place.
function heldOpenBy(at) {
  const el = elementOf(at.startContainer);
  if (!el) return null;
  let br = null;
  for (const n of Array.from(el.childNodes)) {
    if (n.nodeType === 3 && !/\S/.test(n.data)) continue;
    if (n.nodeType === 1 && n.tagName === 'BR' && !br) { br = n; continue; }
    return null;
  }
  return br;
}

// A table or another block cannot stand in a paragraph (a reload would move it out and leave
// an empty paragraph behind), so it goes before or after the paragraph, splitting it when the
// place is in its middle; inline formatting around the place is split with it.
const CLOSES_P = /^(ADDRESS|ARTICLE|ASIDE|BLOCKQUOTE|CENTER|DETAILS|DIR|DIV|DL|FIELDSET|FIGURE|FOOTER|FORM|H[1-6]|HEADER|HR|MAIN|MENU|NAV|OL|P|PRE|SECTION|TABLE|UL)$/;
const PHRASING_BLOCK = /^(P|H[1-6]|PRE)$/;
const INLINE = /^(A|ABBR|ACRONYM|B|BDO|BIG|CITE|CODE|DFN|EM|FONT|I|KBD|LABEL|MARK|NOBR|Q|S|SAMP|SMALL|SPAN|STRIKE|STRONG|SUB|SUP|TT|U|VAR)$/;
const OBJECTS = 'img,input,select,textarea,button,iframe,object,embed,video,audio,canvas,svg,hr,table,marquee';
// Whether a range shows anything beside the place of a block: a line break that holds a paragraph
// open and a no-break space that fills an empty one do not.
function showsSomething(r) {
  const f = r.cloneContents();
  return /\S/.test(f.textContent) || !!f.querySelector(OBJECTS);
}
function outOfParagraph(at) {
  let root = null;
  for (let el = elementOf(at.startContainer); el && el !== document.body; el = el.parentElement) {
    if (PHRASING_BLOCK.test(el.tagName)) { root = el; break; }
    if (!INLINE.test(el.tagName)) return;
  }
  if (!root || !root.parentNode) return;
  const before = document.createRange();
  before.setStart(root, 0);
  before.setEnd(at.startContainer, at.startOffset);
  const after = document.createRange();
  after.setStart(at.startContainer, at.startOffset);
  after.setEnd(root, root.childNodes.length);
  if (!showsSomething(before)) { at.setStartBefore(root); at.collapse(true); return; }
  if (showsSomething(after)) {
    const rest = root.cloneNode(false);
    rest.removeAttribute('id');
    rest.appendChild(after.extractContents());
    root.parentNode.insertBefore(rest, root.nextSibling);
  }
  at.setStartAfter(root);
  at.collapse(true);
}

// What replaces a selection goes exactly where the selection was: the engine's delete takes
// a blank along with a double-clicked word, turns blanks into no-break spaces and moves the
// caret into the formatting before it. Across blocks (or cells) the engine's delete keeps the
// structure sound, as Delete does.
function clearText() {
  const r = selRange();
  if (r.collapsed) return;
  const blocks = Array.from(r.cloneContents().querySelectorAll('*')).some(function (e) {
    return BLOCKS.test(e.tagName) || e.tagName === 'TD' || e.tagName === 'TH';
  });
  if (blocks) {
    selectRange(r.cloneRange());   // a plain selection, so no word-wise delete
    document.execCommand('delete');
    return;
  }
  const c = r.cloneRange();
  const endSide = elementOf(c.endContainer);
  c.deleteContents();
  // formatting the selection ended inside and that is left empty goes with it
  for (let e = endSide; e && e.isConnected && !e.contains(c.startContainer);) {
    const up = e.parentElement;
    if (INLINE.test(e.tagName) && e.textContent === '' && !e.querySelector(OBJECTS)) e.remove();
    e = up;
  }
  selectRange(c);
}

// A new cell holds a no-break space only so that it shows: the first text typed into it
// takes its place.
function cellPlaceholder() {
  if (objSel) return null;
  const r = selRange();
  if (!r.collapsed) return null;
  const el = elementOf(r.startContainer);
  const cell = el && el.closest('td,th');
  if (!cell || cell.childNodes.length !== 1) return null;
  const t = cell.firstChild;
  return t.nodeType === 3 && t.data === '\u00a0' ? t : null;
}

// ---- find ----
function textNodes() {
  const w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
    acceptNode: function (n) {
      const p = n.parentElement;
      return p && p.closest('script,style,[' + AID + ']') ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT;
    } });
  const list = [];
  let n;
  while ((n = w.nextNode())) list.push(n);
  return list;
}
// ---- the page text: what a body range's text is, with a way between its offsets and the
// points of the page. Ranges search it and move through it, so a hit, a move and the text
// agree to the character. Made again only after the page changed.
let pageModel_ = null;
function pageModel() {
  collect(observer.takeRecords());
  const m = pageModel_;
  if (m && m.version === pageVersion && m.body === document.body) return m;
  const segs = [];
  const text = document.body ? textOf(document.body, segs) : '';
  const index = new Map();
  segs.forEach(function (g, i) { index.set(g.node, i); });
  pageModel_ = { version: pageVersion, body: document.body, text: text, segs: segs, index: index, search: null };
  return pageModel_;
}
// Writes a range's text into the text the range begins in, so the word keeps its formatting
// and no node is added beside it; the range ends collapsed behind the new text. Inside one
// text node, with keep, the page text is brought up to date in place rather than made again
// at the next read: Replace on a large page then reads the page once.
function writeText(r, t, keep) {
  const n = r.startContainer;
  if (n.nodeType === 3 && r.endContainer === n) {
    const m = pageModel_;
    collect(observer.takeRecords());
    const i = keep && m && m.version === pageVersion && m.body === document.body ? m.index.get(n) : undefined;
    const a = r.startOffset, b = r.endOffset;
    n.replaceData(a, b - a, t);
    r.setStart(n, a + t.length);
    r.collapse(true);
    // a text left blank may no longer show: then the page text is made again
    if (i === undefined || /^[ \t\r\n\f]*$/.test(n.data)) return;
    collect(observer.takeRecords());
    const g = m.segs[i], delta = t.length - (b - a);
    m.text = m.text.slice(0, g.start + a) + t.replace(/[\u00a0\r\n]/g, ' ') + m.text.slice(g.start + b);
    g.len += delta;
    for (let k = i + 1; k < m.segs.length; k++) m.segs[k].start += delta;
    m.search = null;
    m.version = pageVersion;
    return;
  }
  r.deleteContents();
  const c = r.startContainer, at = r.startOffset;
  if (c.nodeType === 3) {
    c.insertData(at, t);
    r.setStart(c, at + t.length);
  } else if (t) {
    const tn = document.createTextNode(t);
    r.insertNode(tn);
    r.setStartAfter(tn);
  }
  r.collapse(true);
}
function coversBody(r) {
  const b = document.body;
  return !!b && r.startContainer === b && r.startOffset === 0 && r.endContainer === b && r.endOffset === b.childNodes.length;
}
// The offset of a point: inside a text of the page its own character; elsewhere the start of
// the next piece (forward) or the end of the one before.
function pointOffset(m, node, off, forward) {
  const i = node.nodeType === 3 ? m.index.get(node) : undefined;
  if (i !== undefined) return m.segs[i].start + Math.min(off, m.segs[i].len);
  const probe = document.createRange();
  probe.setStart(node, off);
  let lo = 0, hi = m.segs.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1, n = m.segs[mid].node;
    // the piece ends at or before the point
    const before = n.nodeType === 3 ? probe.comparePoint(n, n.length) <= 0 : probe.comparePoint(n, 0) < 0;
    if (before) lo = mid + 1; else hi = mid;
  }
  if (forward) return lo < m.segs.length ? m.segs[lo].start : m.text.length;
  return lo > 0 ? m.segs[lo - 1].start + m.segs[lo - 1].len : 0;
}
function beforeNode(n) { const r = document.createRange(); r.setStartBefore(n); return [r.startContainer, r.startOffset]; }
function afterNode(n) { const r = document.createRange(); r.setStartAfter(n); return [r.startContainer, r.startOffset]; }
// The point of an offset: as a start in the next piece that reaches past it, as an end in the
// last piece that begins before it.
function offsetPoint(m, o, asEnd) {
  const segs = m.segs;
  let lo = 0, hi = segs.length;
  if (!asEnd) {
    while (lo < hi) { const mid = (lo + hi) >> 1; if (segs[mid].start + segs[mid].len <= o) lo = mid + 1; else hi = mid; }
    if (lo === segs.length) return [document.body, document.body.childNodes.length];
    const g = segs[lo];
    return g.node.nodeType === 3 ? [g.node, Math.max(0, o - g.start)] : beforeNode(g.node);
  }
  while (lo < hi) { const mid = (lo + hi) >> 1; if (segs[mid].start < o) lo = mid + 1; else hi = mid; }
  if (lo === 0) return [document.body, 0];
  const g = segs[lo - 1];
  const k = Math.min(g.len, o - g.start);
  if (g.node.nodeType === 3) return [g.node, k];
  return k >= g.len ? afterNode(g.node) : beforeNode(g.node);
}
function setOffsets(r, m, from, to) {
  const s = offsetPoint(m, from, false), e = offsetPoint(m, Math.max(from, to), true);
  r.setStart(s[0], s[1]);
  if (to <= from) r.collapse(true); else r.setEnd(e[0], e[1]);
}
// Lower case that keeps every character where it was, so offsets stay true.
function lowerKeepingPlaces(t) {
  const l = t.toLowerCase();
  if (l.length === t.length) return l;
  let out = '';
  for (const ch of t) { const c = ch.toLowerCase(); out += c.length === ch.length ? c : ch; }
  return out;
}
// Letters, digits and marks of every script make words.
const WORD_CHAR = /[\p{L}\p{N}\p{M}]/u;
function wordCharBefore(t, i) {
  if (i <= 0) return false;
  let c = t[i - 1];
  if (i >= 2 && /[\udc00-\udfff]/.test(c) && /[\ud800-\udbff]/.test(t[i - 2])) c = t[i - 2] + c;
  return WORD_CHAR.test(c);
}
function wordCharAt(t, i) {
  if (i >= t.length) return false;
  return WORD_CHAR.test(String.fromCodePoint(t.codePointAt(i)));
}
// What a search reads: the characters of the page's texts one after another, without the
// breaks and blanks between blocks and cells (a search may run across them, as the
// engine's own find does), each knowing its offset in the page text.
function searchText(m) {
  if (m.search) return m.search;
  const parts = [], at = [], starts = [];
  let n = 0;
  for (const g of m.segs) {
    if (g.node.nodeType !== 3) continue;
    at.push(g.start);
    starts.push(n);
    parts.push(m.text.substr(g.start, g.len));
    n += g.len;
  }
  const text = parts.join('');
  m.search = { text: text, folded: null, at: at, starts: starts };
  return m.search;
}
// The page-text offset of a search offset, and back.
function pageOffset(q, c, asEnd) {
  let lo = 0, hi = q.starts.length;
  while (lo < hi) { const mid = (lo + hi) >> 1; if (asEnd ? q.starts[mid] < c : q.starts[mid] <= c) lo = mid + 1; else hi = mid; }
  return lo === 0 ? 0 : q.at[lo - 1] + (c - q.starts[lo - 1]);
}
function searchOffset(m, q, o) {
  let lo = 0, hi = q.at.length;
  while (lo < hi) { const mid = (lo + hi) >> 1; if (q.at[mid] <= o) lo = mid + 1; else hi = mid; }
  if (lo === 0) return 0;
  const i = lo - 1, len = (i + 1 < q.starts.length ? q.starts[i + 1] : q.text.length) - q.starts[i];
  return q.starts[i] + Math.min(len, o - q.at[i]);
}
// Searches the page forward from the range's start, at most count characters (0: to the
// end); a hit moves the range onto it. Flags: 2 whole words (the page text around the hit,
// breaks between blocks included, holds no letter or digit beside it), 4 match case.
function findIn(r, text, count, flags) {
  if (!text || !document.body) return false;
  const m = pageModel(), q = searchText(m);
  let from = 0;
  try { from = searchOffset(m, q, pointOffset(m, r.startContainer, r.startOffset, true)); } catch (e) { from = 0; }
  const matchCase = (flags & 4) !== 0, whole = (flags & 2) !== 0;
  const hay = matchCase ? q.text : (q.folded || (q.folded = lowerKeepingPlaces(q.text)));
  const needle = matchCase ? text : lowerKeepingPlaces(text);
  const limit = count > 0 ? Math.min(q.text.length, from + count) : q.text.length;
  for (let pos = hay.indexOf(needle, from); pos >= 0 && pos + needle.length <= limit; pos = hay.indexOf(needle, pos + 1)) {
    const a = pageOffset(q, pos, false), b = pageOffset(q, pos + needle.length, true);
    if (whole && (wordCharBefore(m.text, a) || wordCharAt(m.text, b))) continue;
    setOffsets(r, m, a, b);
    return true;
  }
  return false;
}
// ---- bookmarks: a place in the page that outlives a reload of the same text. A point is
// kept by its way down from the body, by its offset in the page text and by the text on
// either side; it is found again by its way when the text around it is still the same, else
// by the text around it nearest to where it stood (a reload after an edit of the source).
const MARK_CONTEXT = 24;
function pathOf(node) {
  const path = [];
  for (let n = node; n !== document.body; n = n.parentNode) {
    if (!n || !n.parentNode) return null;
    path.unshift(Array.prototype.indexOf.call(n.parentNode.childNodes, n));
  }
  return path;
}
function nodeAt(path) {
  let n = document.body;
  for (const i of path || []) {
    if (!n || !n.childNodes || i < 0 || i >= n.childNodes.length) return null;
    n = n.childNodes[i];
  }
  return n;
}
function pointMark(m, node, off) {
  const atEnd = node.nodeType === 3 && off > 0 && off === node.length;
  const t = pointOffset(m, node, off, !atEnd);
  return { p: pathOf(node), o: off, t: t, e: atEnd,
           b: m.text.substring(Math.max(0, t - MARK_CONTEXT), t), a: m.text.substr(t, MARK_CONTEXT) };
}
function contextAt(m, t, k) {
  return m.text.substring(t - k.b.length, t) === k.b && m.text.substr(t, k.a.length) === k.a;
}
// The occurrence of a text nearest to an offset, the offset measured from its start plus shift.
function nearest(hay, needle, target, shift) {
  if (!needle) return -1;
  let best = -1;
  for (let i = hay.indexOf(needle); i >= 0; i = hay.indexOf(needle, i + 1))
    if (best < 0 || Math.abs(i + shift - target) < Math.abs(best + shift - target)) best = i;
  return best < 0 ? -1 : best + shift;
}
function pointFind(m, k) {
  const n = nodeAt(k.p);
  if (n && k.o <= nodeLength(n) && contextAt(m, pointOffset(m, n, k.o, !k.e), k)) return [n, k.o];
  let t = nearest(m.text, k.b + k.a, k.t, k.b.length);
  if (t < 0) t = nearest(m.text, k.a, k.t, 0);
  if (t < 0) t = nearest(m.text, k.b, k.t, k.b.length);
  if (t < 0) t = Math.min(k.t, m.text.length);
  return offsetPoint(m, t, k.e);
}
function getBookmark(r) {
  const m = pageModel();
  return JSON.stringify({ s: pointMark(m, r.startContainer, r.startOffset),
                          e: r.collapsed ? null : pointMark(m, r.endContainer, r.endOffset) });
}
function moveToBookmark(r, text) {
  let b;
  try { b = JSON.parse(String(text)); } catch (e) { return false; }
  if (!b || !b.s || !document.body) return false;
  const m = pageModel();
  const s = pointFind(m, b.s);
  r.setStart(s[0], s[1]);
  r.collapse(true);
  if (b.e) {
    const e = pointFind(m, b.e);
    if (r.comparePoint(e[0], e[1]) > 0) r.setEnd(e[0], e[1]);
  }
  return true;
}

// ---- letter case of a range, the markup kept: the range's part of the page text, and that
// part written back into the very text nodes it came from, character for character ----
function caseText(r) {
  const m = pageModel();
  const from = pointOffset(m, r.startContainer, r.startOffset, true);
  const to = Math.max(from, pointOffset(m, r.endContainer, r.endOffset, false));
  return { m: m, from: from, to: to, text: m.text.substring(from, to) };
}
function caseTextWrite(r, t) {
  const p = caseText(r);
  if (typeof t !== 'string' || t.length !== p.text.length) throw new Error('the text must keep its length');
  const sel = selInfo();
  const own = { sc: r.startContainer, so: r.startOffset, ec: r.endContainer, eo: r.endOffset };
  for (const g of p.m.segs) {
    if (g.node.nodeType !== 3) continue;
    const a = Math.max(g.start, p.from), b = Math.min(g.start + g.len, p.to);
    if (a >= b) continue;
    const old = g.node.data;
    let out = old.substring(0, a - g.start);
    // Only letters that changed are written: no-break spaces and line ends stay as they are.
    for (let k = a; k < b; k++) {
      const c = t[k - p.from];
      out += c === p.m.text[k] ? old[k - g.start] : c;
    }
    out += old.substring(b - g.start);
    if (out !== old) g.node.data = out;
  }
  restoreSel(sel);
  r.setStart(own.sc, Math.min(own.so, nodeLength(own.sc)));
  r.setEnd(own.ec, Math.min(own.eo, nodeLength(own.ec)));
  return true;
}
// Every hit of a search from the top (flags as findIn's), one after another: where they
// stand in the page text.
function hitsOf(m, text, flags) {
  const q = searchText(m), out = [];
  const matchCase = (flags & 4) !== 0, whole = (flags & 2) !== 0;
  const hay = matchCase ? q.text : (q.folded || (q.folded = lowerKeepingPlaces(q.text)));
  const needle = matchCase ? text : lowerKeepingPlaces(text);
  for (let pos = hay.indexOf(needle, 0); pos >= 0; ) {
    const a = pageOffset(q, pos, false), b = pageOffset(q, pos + needle.length, true);
    if (whole && (wordCharBefore(m.text, a) || wordCharAt(m.text, b))) { pos = hay.indexOf(needle, pos + 1); continue; }
    out.push([a, b]);
    pos = hay.indexOf(needle, pos + needle.length);
  }
  return out;
}
// Replace All as one edit, so one undo step: the hits are found in the page as it stands,
// then written from the last to the first, so that each one's place is still where it was
// found. The number replaced.
Z.replaceAll = function (text, replacement, flags) {
  if (!text || !document.body) return 0;
  const m = pageModel(), hits = hitsOf(m, String(text), Number(flags) || 0);
  for (let k = hits.length - 1; k >= 0; k--) {
    const r = document.createRange();
    setOffsets(r, m, hits[k][0], hits[k][1]);
    writeText(r, String(replacement), false);
  }
  return hits.length;
};
Z.findFromSelection = function (text, flags) {
  const r = selRange().cloneRange();
  r.collapse(false);
  if (!findIn(r, text, 0, flags)) return false;
  setObjSel(null);
  selectRange(r);
  const el = elementOf(r.startContainer);
  if (el) el.scrollIntoView({ block: 'center' });
  return true;
};
