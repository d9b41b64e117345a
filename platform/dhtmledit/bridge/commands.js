// The page editor's own script, in order: core, typing, mouse, text, commands, dom. The host
// loads them as one script inside a single function, so they share its names.
// Tables, positioning, block formats, colours and fonts, unlink, the command states, and what
// the host needs for copy, paste and the page text.

// ---- tables ----
function cellOf() {
  const el = selElement();
  return el ? el.closest('td,th') : null;
}
function tableOf() {
  const el = selElement();
  if (el && el.tagName === 'TABLE') return el;
  return el ? el.closest('table') : null;
}
function cellsTouched() {
  const t = tableOf();
  if (!t) return [];
  const r = selRange();
  const list = Array.from(t.querySelectorAll('td,th')).filter(function (c) {
    return c.closest('table') === t && r.intersectsNode(c);
  });
  const c = cellOf();
  if (!list.length && c) list.push(c);
  return list;
}
function newCell(like) {
  const c = document.createElement(like && like.tagName === 'TH' ? 'th' : 'td');
  return c;
}
function removeEmpty(t) {
  for (const row of Array.from(t.rows)) if (!row.cells.length) row.remove();
  if (!t.rows.length) t.remove();
}
// After cells, rows or columns are gone the caret stands where they were: at the start of
// the cell now in their place (or the one before it), else where the table stood.
function caretAfterTableEdit(t, row, col, before, after) {
  const r = document.createRange();
  if (t.isConnected && t.rows.length) {
    const tr = t.rows[Math.min(row, t.rows.length - 1)];
    if (!tr.cells.length) return;
    r.setStart(tr.cells[Math.min(col, tr.cells.length - 1)], 0);
  } else if (after && after.isConnected) {
    r.setStart(after, 0);
  } else if (before && before.isConnected) {
    r.setStart(before, before.childNodes.length);
  } else {
    return;
  }
  r.collapse(true);
  setObjSel(null);
  selectRange(r);
}
// Runs a removal on the cells touched by the selection, then places the caret.
function removeCells(remove) {
  const cells = cellsTouched(); if (!cells.length) throw new Error('no cell');
  const t = cells[0].closest('table');
  const row = cells[0].parentElement.rowIndex, col = cells[0].cellIndex;
  const before = t.previousElementSibling, after = t.nextElementSibling;
  remove(cells, t);
  removeEmpty(t);
  caretAfterTableEdit(t, row, col, before, after);
}
const tableCmd = {
  5019: function () { const c = cellOf(); if (!c) throw new Error('no cell'); c.parentElement.insertBefore(newCell(c), c); },
  // A new row's or column's cells hold a line break, so that each stands a line tall and
  // takes the caret; typing in the cell replaces it.
  5021: function () {
    const c = cellOf(); if (!c) throw new Error('no cell');
    const row = c.parentElement, nr = document.createElement('tr');
    for (let i = 0; i < row.cells.length; i++) {
      const n = nr.appendChild(newCell(row.cells[i]));
      n.appendChild(document.createElement('br'));
    }
    row.parentElement.insertBefore(nr, row);
  },
  5020: function () {
    const c = cellOf(); if (!c) throw new Error('no cell');
    const idx = c.cellIndex, t = c.closest('table');
    for (const row of Array.from(t.rows)) {
      const ref = row.cells[idx] || null;
      const n = row.insertBefore(newCell(ref), ref);
      n.appendChild(document.createElement('br'));
    }
  },
  5005: function () {
    removeCells(function (cells) { cells.forEach(function (c) { c.remove(); }); });
  },
  5006: function () {
    removeCells(function (cells, t) {
      const cols = Array.from(new Set(cells.map(function (c) { return c.cellIndex; }))).sort(function (a, b) { return b - a; });
      for (const row of Array.from(t.rows)) {
        for (const i of cols) {
          const c = row.cells[i];
          if (!c) continue;
          if (c.colSpan > 1) c.colSpan = c.colSpan - 1; else c.remove();
        }
      }
    });
  },
  5007: function () {
    removeCells(function (cells) {
      Array.from(new Set(cells.map(function (c) { return c.parentElement; }))).forEach(function (r) { r.remove(); });
    });
  },
  5029: function () {
    const cells = cellsTouched();
    if (cells.length < 2) throw new Error('fewer than two cells');
    const rows = Array.from(new Set(cells.map(function (c) { return c.parentElement; })));
    const first = cells[0];
    const perRow = cells.filter(function (c) { return c.parentElement === first.parentElement; });
    let span = 0;
    perRow.forEach(function (c) { span += c.colSpan; });
    for (const c of cells.slice(1)) {
      while (c.firstChild) first.appendChild(c.firstChild);
      c.remove();
    }
    if (span > 1) first.colSpan = span;
    if (rows.length > 1) first.rowSpan = rows.length;
  },
  5047: function () {
    const c = cellOf(); if (!c) throw new Error('no cell');
    const n = newCell(c);
    if (c.colSpan > 1) {
      const a = Math.ceil(c.colSpan / 2), b = c.colSpan - a;
      c.colSpan = a;
      if (b > 1) n.colSpan = b;
      if (a === 1) c.removeAttribute('colspan');
    }
    c.parentElement.insertBefore(n, c.nextSibling);
  }
};

// ---- positioning ----
function posTarget() {
  if (objSel) return objSel;
  for (let e = selElement(); e && e !== document.body && e !== document.documentElement; e = e.parentElement)
    if (isPositioned(e)) return e;
  return null;
}
function positioned() {
  return Array.from(document.body.querySelectorAll('*')).filter(isPositioned);
}
function z(el) { const v = parseInt(el.style.zIndex, 10); return isNaN(v) ? 0 : v; }
function order(el, how) {
  if (!el || !isPositioned(el)) throw new Error('no positioned element');
  const others = positioned().filter(function (e) { return e !== el; }).map(z);
  const mine = z(el);
  let v = mine;
  if (how === 'front') v = others.length ? Math.max.apply(null, others) + 1 : mine + 1;
  if (how === 'back') v = others.length ? Math.min.apply(null, others) - 1 : mine - 1;
  if (how === 'forward') { const up = others.filter(function (o) { return o >= mine; }); v = up.length ? Math.min.apply(null, up) + 1 : mine + 1; }
  if (how === 'backward') { const dn = others.filter(function (o) { return o <= mine; }); v = dn.length ? Math.max.apply(null, dn) - 1 : mine - 1; }
  if (how === 'belowtext') v = mine < 0 ? mine : -1;
  if (how === 'abovetext') v = mine >= 0 ? mine : 0;
  el.style.zIndex = String(v);
}
function makeAbsolute() {
  const t = objSel || (function () {
    for (let e = selElement(); e && e !== document.body; e = e.parentElement) if (isPositioned(e)) return e;
    return null;
  })();
  if (!t) throw new Error('no target');
  if (isPositioned(t)) {
    t.style.removeProperty('position');
    t.style.removeProperty('left');
    t.style.removeProperty('top');
    t.style.removeProperty('z-index');
    if (!t.getAttribute('style')) t.removeAttribute('style');
  } else {
    const l = t.offsetLeft, tp = t.offsetTop;
    t.style.position = 'absolute';
    t.style.left = l + 'px';
    t.style.top = tp + 'px';
  }
}

// ---- block formats ----
const BLOCK_FORMATS = [
  ['Normal', 'P'], ['Formatted', 'PRE'], ['Address', 'ADDRESS'], ['Heading 1', 'H1'], ['Heading 2', 'H2'],
  ['Heading 3', 'H3'], ['Heading 4', 'H4'], ['Heading 5', 'H5'], ['Heading 6', 'H6'],
  ['Numbered List', 'OL'], ['Bulleted List', 'UL'], ['Directory List', 'DIR'], ['Menu List', 'MENU'],
  ['Definition Term', 'DT'], ['Definition', 'DD'], ['Paragraph', 'P']];
Z.blockFormatNames = function () { return BLOCK_FORMATS.map(function (b) { return b[0]; }); };
function blockOf(n) {
  for (let e = elementOf(n); e && e !== document.body; e = e.parentElement) {
    if (e.tagName === 'LI') return e.parentElement ? e.parentElement : e;
    if (/^(P|DIV|PRE|ADDRESS|H[1-6]|DT|DD|OL|UL|DIR|MENU)$/.test(e.tagName)) return e;
  }
  return null;
}
function blockName(b) {
  if (!b) return 'Normal';
  const tag = b.tagName === 'DIV' ? 'P' : b.tagName;
  for (const f of BLOCK_FORMATS) if (f[1] === tag) return f[0];
  return null;
}
function getBlockFmt() {
  const r = selRange();
  const a = blockName(blockOf(r.startContainer)), b = blockName(blockOf(r.endContainer));
  return a === b ? a : null;
}
// The engine leaves a list it makes of a paragraph inside that paragraph, which no page
// can hold (read again, the paragraph ends before the list): the list goes after it, and
// what followed the list in the paragraph into a paragraph of its own.
function listCommand(name) {
  // The engine knows no directory, menu or definition lists (it made their items lines of
  // text): their items go into a list of the kind asked.
  const sel = selectedBlocks();
  if (sel.items && !sel.other && sel.blocks.every(function (b) { return /^(DIR|MENU|DL)$/.test(b.parentElement.tagName); }))
    return blocksAs(sel.blocks, name === 'insertOrderedList' ? 'OL' : 'UL');
  const kept = blocksWithAttributes();
  const ok = document.execCommand(name);
  const lists = Array.from(document.body.querySelectorAll('p > ol, p > ul'));
  if (!lists.length && !kept.length) return ok;
  const caret = selInfo();
  for (const l of lists) {
    const p = l.parentElement;
    if (!p || !p.parentNode) continue;
    const rest = p.cloneNode(false);
    while (l.nextSibling) rest.appendChild(l.nextSibling);
    p.parentNode.insertBefore(l, p.nextSibling);
    if (rest.firstChild) p.parentNode.insertBefore(rest, l.nextSibling);
    if (!p.firstChild || (!p.textContent.trim() && !p.querySelector('img,input,hr,table,object,embed,iframe')))
      p.remove();
  }
  if (kept.length) attributesBack(kept);
  restoreSel(caret);
  return ok;
}
// The list commands make a paragraph an item, an item one of another list or a line of its own,
// afresh and without the block's attributes: its alignment, style, class and id were lost (the
// style of an item went to a span, where an alignment does nothing). The paragraphs and items of
// the selection are kept with the place of their characters among the page's (blanks left out:
// the engine moves and changes them), and what holds those characters afterwards gets the
// attributes back: an item, or a paragraph made for a line that stands among others.
function pageCharacters() {
  const list = [];
  const w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  let at = 0;
  for (let n = w.nextNode(); n; n = w.nextNode()) {
    const k = n.data.replace(/\s+/g, '').length;
    if (k) { list.push({ node: n, at: at, k: k }); at += k; }
  }
  return list;
}
function ownAttributes(el) {
  return Array.from(el.attributes).filter(function (a) { return a.name.indexOf('data-zav-') !== 0; });
}
function blocksWithAttributes() {
  const r = selRange();
  const root = r.commonAncestorContainer;
  const blocks = new Set();
  for (let e = elementOf(root); e && e !== document.body; e = e.parentElement)
    if (/^(P|LI)$/.test(e.tagName) && ownAttributes(e).length) blocks.add(e);
  if (root.nodeType === 1)
    for (const e of root.querySelectorAll('p, li')) if (r.intersectsNode(e) && ownAttributes(e).length) blocks.add(e);
  if (!blocks.size) return [];
  const found = new Map();
  for (const c of pageCharacters()) {
    for (let e = c.node.parentElement; e && e !== document.body; e = e.parentElement) {
      if (!blocks.has(e)) continue;
      const k = found.get(e);
      if (k) k.to = c.at + c.k; else found.set(e, { block: e, from: c.at, to: c.at + c.k });
    }
  }
  return Array.from(found.values());
}
function attributesBack(kept) {
  const chars = pageCharacters();
  for (const k of kept) {
    // the texts that hold the kept block's characters now: chars[i] to chars[j - 1]
    let i = 0, hi = chars.length;
    while (i < hi) { const m = (i + hi) >> 1; if (chars[m].at + chars[m].k <= k.from) i = m + 1; else hi = m; }
    let j = i;
    while (j < chars.length && chars[j].at < k.to) j++;
    const lines = new Map();   // each block now holding them, with its first and last text of them
    for (let n = i; n < j; n++) {
      const box = containerOf(chars[n].node);
      if (box === k.block) continue;
      const line = lines.get(box);
      if (line) line.last = chars[n].node; else lines.set(box, { first: chars[n].node, last: chars[n].node });
    }
    for (const [box, line] of lines) {
      const alone = !(i > 0 && box.contains(chars[i - 1].node)) && !(j < chars.length && box.contains(chars[j].node));
      let to = box;
      if (box.tagName === 'P' ? !alone : box.tagName !== 'LI') {
        if (/^(P|H[1-6]|PRE|ADDRESS|DT|DD|OL|UL|DIR|MENU|DL)$/.test(box.tagName)) continue;
        to = lineToParagraph(box, line.first, line.last);
      }
      giveAttributes(k.block, to);
    }
  }
}
function lineToParagraph(box, first, last) {
  let a = first, b = last;
  while (a.parentNode !== box) a = a.parentNode;
  while (b.parentNode !== box) b = b.parentNode;
  const p = document.createElement('p');
  box.insertBefore(p, a);
  for (let n = a; n;) {
    const next = n.nextSibling;
    p.appendChild(n);
    if (n === b) break;
    n = next;
  }
  const br = p.nextSibling;
  if (br && br.nodeType === 1 && br.tagName === 'BR') br.remove();
  return p;
}
// An item's place in its list (type, value) is not the block's; an alignment is an item's style,
// as the engine's own alignment of an item writes it; an id no other element has taken.
function giveAttributes(from, to) {
  for (const a of ownAttributes(from)) {
    if (a.name === 'type' || a.name === 'value' || a.name === 'style' || (a.name === 'align' && to.tagName === 'LI') ||
        to.hasAttribute(a.name) || (a.name === 'id' && document.getElementById(a.value)))
      continue;
    to.setAttribute(a.name, a.value);
  }
  if (from.hasAttribute('style')) {
    if (!to.hasAttribute('style')) to.setAttribute('style', from.getAttribute('style'));
    else for (let i = 0; i < from.style.length; i++) {
      const name = from.style[i];
      if (!to.style.getPropertyValue(name)) to.style.setProperty(name, from.style.getPropertyValue(name), from.style.getPropertyPriority(name));
    }
  }
  const align = from.getAttribute('align');
  if (align && to.tagName === 'LI' && !to.style.textAlign) to.style.textAlign = align.toLowerCase();
  // the span the engine put the item's style into says it again
  for (const sp of Array.from(to.querySelectorAll('span[style]'))) {
    if (sp.attributes.length !== 1) continue;
    const st = sp.style;
    let same = st.length > 0;
    for (let i = 0; i < st.length && same; i++) same = to.style.getPropertyValue(st[i]) === st.getPropertyValue(st[i]);
    if (!same) continue;
    while (sp.firstChild) sp.parentNode.insertBefore(sp.firstChild, sp);
    sp.remove();
  }
}
// The engine keeps a selection through its block commands, but a caret it leaves at the start
// of a block it makes afresh (a list item), so that what is typed next goes before the words.
// A caret therefore goes into the command as the character beside it, in its own line, and
// comes back to that character's side afterwards.
function keepingCaret(run) {
  const s = getSelection();
  if (objSel || !s.rangeCount || !s.getRangeAt(0).collapsed) return run();
  const caret = s.getRangeAt(0).cloneRange();
  const home = containerOf(caret.startContainer);
  function oneCharacter(dir) {
    selectRange(caret.cloneRange());
    try { s.modify('extend', dir, 'character'); } catch (e) { return false; }
    if (!s.rangeCount) return false;
    const r = s.getRangeAt(0);
    const f = r.cloneContents();
    return !r.collapsed && !/[\r\n]/.test(r.toString()) && !f.querySelector('br,' + OBJECTS) &&
      !Array.from(f.querySelectorAll('*')).some(function (e) { return BLOCKS.test(e.tagName); }) &&
      containerOf(r.startContainer) === home && containerOf(r.endContainer) === home;
  }
  const back = oneCharacter('backward');
  if (!back && !oneCharacter('forward')) {
    selectRange(caret);
    return run();
  }
  try { return run(); } finally {
    if (s.rangeCount && !s.getRangeAt(0).collapsed) {
      const r = s.getRangeAt(0).cloneRange();
      r.collapse(!back);
      selectRange(r);
    }
  }
}
// The blocks of the selection: list items, terms and definitions whose own lines it touches (an
// item that holds a paragraph is that paragraph's), and paragraphs, headings, preformatted text,
// addresses and divisions of lines only; whether it touches an item, and anything else.
function selectedBlocks() {
  const r = selRange();
  const blocks = [], seen = new Set();
  let items = false, other = false;
  const look = function (n) {
    const b = blockOf(n);
    let block = null;
    if (b && /^(OL|UL|DIR|MENU)$/.test(b.tagName)) block = elementOf(n).closest('li');
    else if (b && /^(DT|DD)$/.test(b.tagName)) block = b;
    if (block) items = true;
    else if (b && /^(P|DIV|H[1-6]|PRE|ADDRESS)$/.test(b.tagName) &&
             !Array.from(b.children).some(function (c) { return BLOCKS.test(c.tagName); })) block = b;
    if (!block) other = true;
    else if (!seen.has(block)) { seen.add(block); blocks.push(block); }
  };
  const root = r.commonAncestorContainer;
  if (!r.collapsed && root.nodeType === 1) {
    const w = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let t = w.nextNode(); t; t = w.nextNode())
      if (r.intersectsNode(t) && /[^ \t\r\n\f]/.test(t.data)) look(t);
  } else if (!r.collapsed) {
    look(root);
  }
  if (!blocks.length && !other)
    look(r.startContainer.nodeType === 1 ? r.startContainer.childNodes[r.startOffset] || r.startContainer : r.startContainer);
  return { blocks: blocks, items: items, other: other };
}
// A block format given to list items takes them out of their lists as blocks of that format, the
// lists split around them: a heading or a paragraph made of an item, not the item's list inside
// one (which a paragraph cannot hold: read again, it ended before the list). A list format puts
// them into a list of its kind (terms and definitions into a definition list), the blocks of one
// run into one list; a term or a definition becomes the other in its list. The other blocks of
// the selection become blocks of the format in their places. What an item holds after its own
// line (a list inside it) follows the new block.
function blocksAs(blocks, tag) {
  const sel = selInfo();
  const holder = /^(OL|UL|DIR|MENU)$/.test(tag) ? tag : tag === 'DT' || tag === 'DD' ? 'DL' : null;
  const itemTag = holder && holder !== 'DL' ? 'LI' : tag;
  const touched = new Set(), made = new Set();
  const into = new Map();   // the block made of each one
  for (const b of blocks) {
    const list = b.parentElement;
    if (!list) continue;
    const inList = /^(LI|DT|DD)$/.test(b.tagName) && /^(OL|UL|DIR|MENU|DL)$/.test(list.tagName);
    if (inList && holder && list.tagName === holder) {
      if (b.tagName !== itemTag) into.set(b, renamed(b, itemTag));
      continue;
    }
    if (!inList && !holder && b.tagName === tag) continue;
    let at = b;   // what the new block goes before
    if (inList) {
      const rest = list.cloneNode(false);
      rest.removeAttribute('id');
      while (b.nextSibling) rest.appendChild(b.nextSibling);
      list.parentNode.insertBefore(rest, list.nextSibling);
      touched.add(list);
      touched.add(rest);
      at = rest;
    }
    const el = document.createElement(itemTag);
    const kids = Array.from(b.childNodes);
    let k = 0;
    for (; k < kids.length && !(inList && kids[k].nodeType === 1 && BLOCKS.test(kids[k].tagName)); k++) el.appendChild(kids[k]);
    let block = el;
    if (holder) {
      let before = at.previousSibling;
      while (before && isBlankText(before)) before = before.previousSibling;
      if (before && made.has(before)) block = before; else { block = document.createElement(holder); made.add(block); }
      block.appendChild(el);
    }
    if (!block.parentNode) at.parentNode.insertBefore(block, at);
    for (; k < kids.length; k++) at.parentNode.insertBefore(kids[k], at);
    b.remove();
    giveAttributes(b, el);
    into.set(b, el);
  }
  // lists left without items go, the comments in them before them
  for (const l of touched) {
    if (!l.parentNode || Array.from(l.children).some(function (c) { return /^(LI|DT|DD)$/.test(c.tagName); })) continue;
    for (const c of Array.from(l.childNodes)) if (c.nodeType === 8) l.parentNode.insertBefore(c, l);
    const before = l.previousSibling, after = l.nextSibling;
    l.remove();
    // two lists of one run made on either side of it are one
    if (before && after && made.has(before) && made.has(after)) {
      while (after.firstChild) before.appendChild(after.firstChild);
      after.remove();
    }
  }
  // a caret in an empty block stands in the one made of it
  if (sel && !sel.obj) {
    if (into.has(sel.sc)) sel.sc = into.get(sel.sc);
    if (into.has(sel.ec)) sel.ec = into.get(sel.ec);
  }
  restoreSel(sel);
  return true;
}
function renamed(el, tag) {
  const to = document.createElement(tag);
  for (const a of Array.from(el.attributes)) to.setAttribute(a.name, a.value);
  while (el.firstChild) to.appendChild(el.firstChild);
  el.parentNode.replaceChild(to, el);
  return to;
}
function setBlockFmt(name) {
  const f = BLOCK_FORMATS.find(function (x) { return x[0] === name; });
  if (!f) throw new Error('unknown block format');
  const tag = f[1];
  if (tag === 'OL') return listCommand('insertOrderedList');
  if (tag === 'UL') return listCommand('insertUnorderedList');
  const sel = selectedBlocks();
  if (sel.items && !sel.other) return blocksAs(sel.blocks, tag);
  if (tag === 'DIR' || tag === 'MENU' || tag === 'DT' || tag === 'DD') {
    // the block's own nodes move into the new one, so the caret stays in the text
    const sel = selInfo();
    const b = blockOf(selRange().startContainer);
    const dl = tag === 'DT' || tag === 'DD';
    const outer = document.createElement(dl ? 'dl' : tag.toLowerCase());
    const itemTag = dl ? tag.toLowerCase() : 'li';
    const froms = b && /^(OL|UL|DIR|MENU|DL)$/.test(b.tagName) ? Array.from(b.children) : [b || document.body];
    for (const from of froms) {
      const item = document.createElement(itemTag);
      while (from.firstChild) item.appendChild(from.firstChild);
      outer.appendChild(item);
    }
    if (b) b.parentNode.replaceChild(outer, b); else document.body.appendChild(outer);
    restoreSel(sel);
    return true;
  }
  return document.execCommand('formatBlock', false, '<' + tag.toLowerCase() + '>');
}

// ---- colours and fonts of the selection ----
function hex(c) {
  const m = /rgba?\((\d+),\s*(\d+),\s*(\d+)(?:,\s*([\d.]+))?\)/.exec(c || '');
  if (!m || (m[4] !== undefined && parseFloat(m[4]) === 0)) return null;
  return '#' + [m[1], m[2], m[3]].map(function (x) { return ('0' + parseInt(x, 10).toString(16)).slice(-2); }).join('').toUpperCase();
}
function selElements() {
  if (objSel) return [objSel];
  const r = selRange();
  if (r.collapsed) return [elementOf(r.startContainer) || document.body];
  const list = textNodes().filter(function (n) { return r.intersectsNode(n) && n.data.trim(); }).map(elementOf);
  return list.length ? list : [elementOf(r.startContainer) || document.body];
}
function same(values) {
  for (const v of values) if (v !== values[0]) return null;
  return values.length ? values[0] : null;
}
function backOf(el) {
  for (let e = el; e; e = e.parentElement) {
    const h = hex(getComputedStyle(e).backgroundColor);
    if (h) return h;
    if (e === document.body && e.getAttribute('bgcolor')) return null;
  }
  return '#FFFFFF';
}
const SIZES = [10, 13, 16, 18, 24, 32, 48];
function htmlSize(px) {
  let best = 1, diff = 1e9;
  SIZES.forEach(function (s, i) { const d = Math.abs(s - px); if (d < diff) { diff = d; best = i + 1; } });
  return best;
}
function firstFamily(f) { return (f || '').split(',')[0].trim().replace(/^["']|["']$/g, ''); }
function gets(id) {
  const els = selElements();
  if (id === 5010) return same(els.map(backOf));
  if (id === 5015) return same(els.map(function (e) { return hex(getComputedStyle(e).color) || '#000000'; }));
  if (id === 5013) return same(els.map(function (e) { return firstFamily(getComputedStyle(e).fontFamily); }));
  if (id === 5014) return same(els.map(function (e) { return htmlSize(parseFloat(getComputedStyle(e).fontSize)); }));
  if (id === 5011) return getBlockFmt();
  return null;
}

// ---- unlink ----
function unlink() {
  const r = selRange();
  let links = Array.from(document.body.querySelectorAll('a[href]')).filter(function (a) { return r.intersectsNode(a); });
  const el = selElement();
  const up = el && el.closest('a');
  if (up && links.indexOf(up) < 0) links.push(up);
  // Moving the link's content out would collapse a selection inside it; the content stays
  // selected, so what replaces the selection next replaces that content.
  const sel = selInfo();
  links.forEach(function (a) {
    const p = a.parentNode;
    while (a.firstChild) p.insertBefore(a.firstChild, a);
    a.remove();
  });
  if (links.length) restoreSel(sel);
}

// ---- the commands ----
const BROWSER = {
  5000: 'bold', 5023: 'italic', 5048: 'underline', 5018: 'indent', 5031: 'outdent',
  5024: 'justifyCenter', 5025: 'justifyLeft', 5026: 'justifyRight', 5030: 'insertOrderedList',
  5051: 'insertUnorderedList', 5034: 'removeFormat', 5035: 'selectAll',
  5042: 'backColor', 5044: 'fontName', 5045: 'fontSize', 5046: 'foreColor' };
// the commands that act on whole blocks
const BLOCK_COMMANDS = new Set([5018, 5024, 5025, 5026, 5030, 5031, 5051]);
const ORDER = { 5036: 'backward', 5037: 'forward', 5038: 'belowtext', 5039: 'abovetext', 5040: 'back', 5041: 'front' };

function exec(id, value) {
  if (ORDER[id]) { order(posTarget(), ORDER[id]); return null; }
  if (tableCmd[id]) { tableCmd[id](); return null; }
  switch (id) {
    case 5004:
      if (objSel) removeObject();
      else if (!selRange().collapsed) document.execCommand('delete');
      return null;
    case 5010: case 5011: case 5013: case 5014: case 5015: return gets(id);
    case 5027: {
      const t = posTarget();
      if (!t || !isPositioned(t)) throw new Error('no positioned element');
      if (t.hasAttribute(LOCK)) t.removeAttribute(LOCK); else t.setAttribute(LOCK, '1');
      return null;
    }
    case 5028: makeAbsolute(); return null;
    case 5033: redo(); return null;
    case 5049: undo(); return null;
    case 5035: setObjSel(null); document.execCommand('selectAll'); return null;
    case 5043: keepingCaret(function () { return setBlockFmt(String(value)); }); return null;
    case 5050: unlink(); return null;
  }
  const name = BROWSER[id];
  if (!name) throw new Error('unknown command');
  if (objSel) throw new Error('object selection');
  if (id === 5046 && selRange().collapsed) {
    // only the typing colour: no change to the page
    const before = dirty;
    document.execCommand(name, false, value);
    collect(observer.takeRecords());
    dirty = before;
    return null;
  }
  const emptyBefore = new Set(document.querySelectorAll('[style=""]'));
  const run = function () {
    return id === 5030 || id === 5051 ? listCommand(name)
      : value === undefined || value === null ? document.execCommand(name) : document.execCommand(name, false, value);
  };
  const ok = BLOCK_COMMANDS.has(id) ? keepingCaret(run) : run();
  // Where the engine takes a property out of an element it leaves style="" behind: markup
  // nobody asked for. The page's own empty attributes stay.
  for (const e of document.querySelectorAll('[style=""]')) if (!emptyBefore.has(e)) e.removeAttribute('style');
  if (!ok) throw new Error('command did not run');
  return null;
}
Z.exec = exec;

function state(name) { try { return document.queryCommandState(name); } catch (e) { return false; } }
function status(id) {
  if (!document.body) return 0;
  const text = editableText();
  switch (id) {
    case 5000: case 5023: case 5048:
      return !text ? 1 : (state(BROWSER[id]) ? 7 : 3);
    case 5024: case 5026: case 5030: case 5051:
      return !text ? 1 : (state(BROWSER[id]) ? 7 : 3);
    case 5025:
      if (!text) return 1;
      return state('justifyLeft') || !(state('justifyCenter') || state('justifyRight') || state('justifyFull')) ? 7 : 3;
    case 5018: case 5031: return text ? 3 : 1;
    case 5003: return objSel || !selRange().collapsed ? 3 : 1;
    case 5021: return tableOf() ? 3 : 1;
    case 5028: { const t = posTarget() || (objSel ? objSel : null); return !t ? 1 : (isPositioned(t) ? 7 : 3); }
    case 5036: case 5037: case 5038: case 5039: case 5040: case 5041: case 5027:
      return isPositioned(posTarget()) ? 3 : 1;
    case 5035: return 3;
    case 5033: return redoStack.length ? 3 : 1;
    case 5049: return undoStack.length ? 3 : 1;
    case 5043: return text ? 3 : 1;
    case 5019: case 5020: case 5005: case 5006: case 5007: case 5047: return cellOf() ? 3 : 1;
    case 5029: return cellsTouched().length > 1 ? 3 : 1;
    case 5050: return 3;
    default: return 3;
  }
}
Z.status = status;
Z.statusMany = function (list) { return list.map(status); };

// ---- what the host needs for copy, paste and the page text ----
Z.selectionForCopy = function () {
  if (objSel) return { text: '', html: objSel.outerHTML };
  const r = selRange();
  if (r.collapsed) return null;
  return { text: textOf(r.cloneContents()), html: rangeHtml(r) };
};
// What the clipboard holds, as it goes into the page: without what a clipboard wraps around
// a fragment (its charset, its fragment marks), and a lone block pasted inside a paragraph or
// heading gives that block its content, as text pasted inside a block stays in it.
function clipboardMarkup(html) {
  const t = document.createElement('template');
  t.innerHTML = html;
  const f = t.content;
  Array.from(f.querySelectorAll('meta')).forEach(function (n) { n.remove(); });
  const walker = document.createTreeWalker(f, NodeFilter.SHOW_COMMENT);
  const marks = [];
  for (let c = walker.nextNode(); c; c = walker.nextNode())
    if (/^\s*(Start|End)Fragment\s*$/.test(c.data)) marks.push(c);
  marks.forEach(function (c) { c.remove(); });
  const shown = Array.from(f.childNodes).filter(function (n) {
    return !(n.nodeType === 3 && !/\S/.test(n.data));
  });
  const lone = shown.length === 1 && shown[0].nodeType === 1 && /^(P|H[1-6]|DIV|ADDRESS)$/.test(shown[0].tagName) &&
    !Array.from(shown[0].querySelectorAll('*')).some(function (e) { return CLOSES_P.test(e.tagName) || e.tagName === 'LI'; });
  if (lone && !objSel) {
    for (let el = elementOf(selRange().startContainer); el && el !== document.body; el = el.parentElement) {
      if (PHRASING_BLOCK.test(el.tagName)) return shown[0].innerHTML;
      if (!INLINE.test(el.tagName)) break;
    }
  }
  return t.innerHTML;
}
Z.paste = function (html) { if (objSel) exec(5004); insertHtml(clipboardMarkup(html)); return true; };
// The whole document: the doctype, the root element and the comments the page has before
// or after its root element, which are part of the user's text too.
Z.documentHtml = function () {
  const parts = [];
  for (const n of document.childNodes) {
    if (n.nodeType === Node.DOCUMENT_TYPE_NODE) {
      let t = '<!DOCTYPE ' + n.name;
      if (n.publicId) t += ' PUBLIC "' + n.publicId + '"';
      if (n.systemId) t += (n.publicId ? '' : ' SYSTEM') + ' "' + n.systemId + '"';
      parts.push(t + '>');
    } else if (n.nodeType === Node.COMMENT_NODE) {
      parts.push('<!--' + n.data + '-->');
    } else if (n.nodeType === Node.ELEMENT_NODE) {
      parts.push(n.outerHTML);
    }
  }
  return parts.join('\r\n');
};
// The page's state of change: the host keeps the page text it got and asks again only when
// this has moved on.
Z.version = function () { collect(observer.takeRecords()); return pageVersion; };
Z.replaceDocument = function (html) {
  const d = new DOMParser().parseFromString(html, 'text/html');
  setObjSel(null);
  const keepBase = document.querySelector('base[' + AID + ']');
  // The comments around the root element come along with it.
  const around = [];
  let before = true;
  for (const n of Array.from(d.childNodes)) {
    if (n.nodeType === Node.ELEMENT_NODE) before = false;
    else if (n.nodeType === Node.COMMENT_NODE) around.push([before, n.data]);
  }
  const root = document.adoptNode(d.documentElement);
  document.replaceChild(root, document.documentElement);
  for (const n of Array.from(document.childNodes))
    if (n.nodeType === Node.COMMENT_NODE) document.removeChild(n);
  for (const [first, text] of around) {
    const c = document.createComment(text);
    if (first) document.insertBefore(c, root); else document.appendChild(c);
  }
  // The new page's DOCTYPE comes along too (the object model keeps its name and identifiers).
  const type = d.doctype && document.implementation.createDocumentType(d.doctype.name, d.doctype.publicId, d.doctype.systemId);
  if (document.doctype && type) document.replaceChild(type, document.doctype);
  else if (document.doctype) document.removeChild(document.doctype);
  else if (type) document.insertBefore(type, document.firstChild);
  if (keepBase) (document.head || root).insertBefore(keepBase, (document.head || root).firstChild);
  start();
  return true;
};
Z.isDirty = flushDirty;
Z.clean = function () { collect(observer.takeRecords()); dirty = false; markClean(); return true; };

// The first TITLE of the page as the engine writes it, "" when it has none.
Z.titleHtml = function () {
  for (const t of document.getElementsByTagName('title'))
    if (!t.closest('[' + AID + ']')) return t.outerHTML;
  return '';
};
Z.forPrint = function (on) {
  const root = document.documentElement;
  if (on) {
    Z.saved = [root.getAttribute('data-zav-borders'), root.getAttribute('data-zav-details')];
    root.removeAttribute('data-zav-borders'); root.removeAttribute('data-zav-details');
    if (objSel) objSel.removeAttribute('data-zav-selected');
  } else if (Z.saved) {
    if (Z.saved[0]) root.setAttribute('data-zav-borders', '1');
    if (Z.saved[1]) root.setAttribute('data-zav-details', '1');
    if (objSel) objSel.setAttribute('data-zav-selected', '1');
  }
  collect(observer.takeRecords());
  return true;
};
Z.insertTable = function (rows, cols, tableAttrs, cellAttrs) {
  if (!(rows >= 1) || !(cols >= 1)) throw new Error('bad size');
  const ta = tableAttrs ? ' ' + tableAttrs.replace(/^\s+/, '') : '';
  const ca = cellAttrs ? ' ' + cellAttrs.replace(/^\s+/, '') : '';
  let html = '<table' + ta + ' data-zav-new="1">';
  for (let i = 0; i < rows; i++) {
    html += '<tr>';
    for (let j = 0; j < cols; j++) html += '<td' + ca + '></td>';
    html += '</tr>';
  }
  html += '</table>';
  if (objSel) exec(5004);
  insertHtml(html);
  const t = document.querySelector('table[data-zav-new]');
  if (t) {
    t.removeAttribute('data-zav-new');
    const r = document.createRange();
    r.setStart(t.rows[0].cells[0], 0);
    r.collapse(true);
    selectRange(r);
  }
  return true;
};

// Tab in a table cell: the caret goes to the end of the next cell of that cell's own table
// (back: of the one before); from the last cell (or the first) it goes nowhere. False when the
// caret is in no cell.
Z.cellStep = function (forward) {
  if (objSel) return false;
  const el = elementOf(selRange().startContainer);
  const cell = el && el.closest('td,th');
  const table = cell && cell.closest('table');
  if (!table) return false;
  const cells = [];
  for (const row of Array.from(table.rows)) cells.push.apply(cells, Array.from(row.cells));
  const next = cells[cells.indexOf(cell) + (forward ? 1 : -1)];
  if (next) {
    const r = document.createRange();
    r.selectNodeContents(next);
    r.collapse(false);
    selectRange(r);
  }
  return true;
};
