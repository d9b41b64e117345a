// The page editor's own script, in order: core, typing, mouse, text, commands, dom. The host
// loads them as one script inside a single function, so they share its names.
// Typing between elements, and the editing aids: a style sheet, a base, marks.

// ---- typing between elements ----
// Between the elements of a page stand its source's blanks and line ends, comments, scripts and
// styles. The engine's typing there turns those blanks into no-break spaces, and its BackSpace
// takes a comment or a script along with the letter before it, since neither shows. So text
// typed there, and BackSpace and Delete beside it, are done here: the typed text goes in as it
// is, next to the blanks it was typed between, and a deletion removes what the user sees go.
function isBlankText(n) { return !!n && n.nodeType === 3 && /^[ \t\r\n\f]*$/.test(n.data); }
function isMark(n) { return !!n && n.nodeType === 1 && (n.tagName === 'SCRIPT' || n.tagName === 'STYLE'); }
function marksShown() { return document.documentElement.hasAttribute('data-zav-details'); }
// Nodes that show nothing of their own between elements (a script's or a style's mark shows).
function isLoose(n) { return !!n && (n.nodeType === 8 || isBlankText(n) || isMark(n)); }
// The caret, when it stands between elements: {between: true} in blank text or beside a loose
// node at an element's place, {beside: true} in text that has a loose node next to it.
function looseCaret() {
  if (objSel || !document.body) return null;
  const s = getSelection();
  if (!s.rangeCount || !s.getRangeAt(0).collapsed) return null;
  const r = s.getRangeAt(0);
  const node = r.startContainer, off = r.startOffset;
  const el = elementOf(node);
  if (!el || !document.body.contains(el) || el.closest('script,style,textarea,svg')) return null;
  if (getComputedStyle(el).whiteSpace.indexOf('pre') === 0) return null;   // blanks there are text
  if (node.nodeType === 3) {
    if (isBlankText(node)) return afterBreak(node) ? null : { node: node, off: off, between: true };
    if (isLoose(node.previousSibling) || isLoose(node.nextSibling)) return { node: node, off: off, beside: true };
    return null;
  }
  if (node.nodeType === 1 && (isLoose(node.childNodes[off - 1]) || isLoose(node.childNodes[off])))
    return afterBreak(node.childNodes[off - 1]) ? null : { node: node, off: off, between: true };
  return null;
}
// A key can move the caret into the mark of a script or a style (End on the mark's line puts
// it at the end of the script's text), where the mark shows it beside the mark: what is typed
// there goes beside the mark, never into the script.
function caretOutOfMark() {
  const s = getSelection();
  if (objSel || !s.rangeCount || !s.getRangeAt(0).collapsed || !document.body) return;
  const r = s.getRangeAt(0);
  const el = elementOf(r.startContainer);
  const mark = el && el.closest('script,style');
  if (!mark || !document.body.contains(mark)) return;
  const atStart = r.startOffset === 0 && (r.startContainer === mark || r.startContainer === mark.firstChild);
  const out = document.createRange();
  if (atStart) out.setStartBefore(mark); else out.setStartAfter(mark);
  out.collapse(true);
  selectRange(out);
}
// Blanks after a line break show on no line of their own: the caret there stands at the end
// of the break's line, where the engine types.
function afterBreak(n) {
  while (n && isLoose(n)) n = n.previousSibling;
  return !!n && n.nodeType === 1 && n.tagName === 'BR';
}
function caretAt(node, off) {
  const r = document.createRange();
  r.setStart(node, off);
  r.collapse(true);
  selectRange(r);
}
// A typed blank shows where the blanks beside it would swallow it: there it is a no-break space.
function typedText(data, before, after) {
  let out = '';
  for (const ch of data) {
    const prev = out.length ? out[out.length - 1] : before;
    out += ch === ' ' && (!prev || /[ \t\r\n\f\u00a0]/.test(prev) || !after || /[ \t\r\n\f]/.test(after)) ? '\u00a0' : ch;
  }
  return out;
}
// A key on a selected object: Delete and BackSpace take the object away, as the Delete command
// does; a letter, a blank or Enter goes beside it, the caret standing after it, as after a
// click there; the arrows to either side put the caret on that side. The other keys act as on
// any selection (commands act on the object, Up and Down go to the lines around it).
let besideObject = null;   // the object a caret was put after
function caretBesideObject(before) {
  const o = objSel;
  if (!o || !o.parentNode) return false;
  setObjSel(null);
  const r = document.createRange();
  if (before) r.setStartBefore(o); else r.setStartAfter(o);
  r.collapse(true);
  selectRange(r);
  besideObject = before ? null : o;
  return true;
}
// The selected object, or the one the caret was put after while it still stands there.
function objectTypedOn() {
  if (objSel) return objSel;
  const o = besideObject, s = getSelection();
  if (!o || !o.parentNode || !s.rangeCount || !s.getRangeAt(0).collapsed) return null;
  const r = s.getRangeAt(0), after = document.createRange();
  after.setStartAfter(o);
  return r.startContainer === after.startContainer && r.startOffset === after.startOffset ? o : null;
}
Z.caretBesideObject = function () { return caretBesideObject(false); };
function removeObject() {
  const o = objSel;
  if (!o || !o.parentNode) return;
  setObjSel(null);
  const r = document.createRange();
  r.selectNode(o);
  selectRange(r);
  document.execCommand('delete');
  if (o.isConnected) o.remove();
  // The engine keeps the object's own style (a button's font) for what is typed next: a
  // selection set anew drops it.
  const s = getSelection();
  if (s.rangeCount) selectRange(s.getRangeAt(0).cloneRange());
}
document.addEventListener('keydown', function (ev) {
  if (!objSel || ev.defaultPrevented || ev.isComposing) return;
  // A key that moved the caret away (Ctrl+End) ended the object selection; the page's
  // report of that may not have come yet.
  const s = getSelection();
  if (!s.rangeCount || !s.getRangeAt(0).intersectsNode(objSel)) { setObjSel(null); return; }
  const mods = ev.ctrlKey || ev.altKey || ev.metaKey;
  if (!mods && (ev.key === 'Delete' || ev.key === 'Backspace')) {
    ev.preventDefault();
    removeObject();
    send({ t: 'display' });
  } else if (!mods && !ev.shiftKey && (ev.key === 'ArrowLeft' || ev.key === 'ArrowRight')) {
    ev.preventDefault();
    caretBesideObject(ev.key === 'ArrowLeft');
    send({ t: 'display' });
  } else if (ev.key === 'Enter') {
    caretBesideObject(false);
  }
}, true);
// A new line typed on a selected object begins after it.
function lineBesideObject(ev) {
  if (objSel && (ev.inputType === 'insertParagraph' || ev.inputType === 'insertLineBreak')) caretBesideObject(false);
}
// A blank right after the caret begins the line that Enter makes, where a plain blank shows
// nothing and the next letter typed would take it along: it goes there as a no-break space, as
// the engine makes it where it splits a text in two. A blank that ends the line stays as it is.
function blankBeginsNewLine(ev) {
  if ((ev.inputType !== 'insertParagraph' && ev.inputType !== 'insertLineBreak') || objSel) return;
  const s = getSelection();
  if (!s.rangeCount || !s.getRangeAt(0).collapsed) return;
  const r = s.getRangeAt(0);
  const at = onLineAfter(r.startContainer, r.startOffset);
  if (!at.text) return;
  const run = /^[ \t\r\n\f]+/.exec(at.text.data.slice(at.off));
  if (!run || getComputedStyle(at.text.parentElement).whiteSpace.indexOf('pre') === 0) return;
  // what follows the blank on its line: more text, or an object
  let t = at.text, from = at.off + run[0].length;
  for (;;) {
    if (/[^ \t\r\n\f]/.test(t.data.slice(from))) break;
    const next = onLineAfter(t, t.length);
    if (!next.text) {
      if (next.stop && next.stop.matches(OBJECTS)) break;
      return;
    }
    t = next.text;
    from = next.off;
  }
  at.text.replaceData(at.off, run[0].length, '\u00a0');
}
// What comes first after a point on its line, through the starts and ends of inline elements and
// past comments: {text, off} for a text's characters, {stop} for any other element (an object, a
// line break, a block), {} at the end of the block.
function onLineAfter(node, off) {
  const box = containerOf(node);
  const after = function (n) {
    while (n && n !== box && !n.nextSibling) n = n.parentNode;
    return n && n !== box ? n.nextSibling : null;
  };
  let n;
  if (node.nodeType === 3) {
    if (off < node.length) return { text: node, off: off };
    n = after(node);
  } else {
    n = off < node.childNodes.length ? node.childNodes[off] : node === box ? null : after(node);
  }
  while (n) {
    if (n.nodeType === 3) {
      if (n.length) return { text: n, off: 0 };
      n = after(n);
    } else if (n.nodeType === 1) {
      if (!INLINE.test(n.tagName)) return { stop: n };
      n = n.firstChild || after(n);
    } else {
      n = after(n);
    }
  }
  return {};
}
// A letter typed on a selected object goes right after it, in its line: where the engine would
// put it, after a button or a marquee, is their own text. After a block (a line, a table) that a
// paragraph follows, it begins that paragraph, where the caret after the block stands.
function typeBesideObject(ev) {
  if (ev.inputType !== 'insertText' || !ev.data || /[\r\n]/.test(ev.data)) return false;
  const o = objectTypedOn();
  besideObject = null;
  if (!o) return false;
  setObjSel(null);
  if (!/^inline/.test(getComputedStyle(o).display)) {
    let line = o.nextSibling;
    while (line && (line.nodeType === 8 || isBlankText(line))) line = line.nextSibling;
    if (line && line.nodeType === 1 && /^(P|H[1-6]|DIV|PRE|ADDRESS|BLOCKQUOTE|CENTER|DT|DD)$/.test(line.tagName)) {
      caretAt(line, 0);
      return false;
    }
  }
  const next = o.nextSibling;
  const prev = o.previousSibling;
  const before = prev && prev.nodeType === 3 ? prev.data.slice(-1) : '';
  if (next && next.nodeType === 3) {
    const text = typedText(ev.data, before, next.data.charAt(0));
    next.insertData(0, text);
    caretAt(next, text.length);
  } else {
    const tn = document.createTextNode(typedText(ev.data, before, ''));
    o.parentNode.insertBefore(tn, next);
    caretAt(tn, tn.length);
  }
  return true;
}
function typeBetweenElements(ev) {
  const t = ev.inputType;
  if (t !== 'insertText' && t !== 'deleteContentBackward' && t !== 'deleteContentForward' && t !== 'insertParagraph')
    return false;
  const c = looseCaret();
  if (!c) return false;
  if (t === 'insertParagraph') return !engineBreaks(c) && breakBetweenElements(c);
  if (t === 'insertText') {
    if (!ev.data || /[\r\n]/.test(ev.data)) return false;
    if (c.beside) {
      const d = c.node.data;
      const text = typedText(ev.data, c.off > 0 ? d[c.off - 1] : '', d[c.off] || '');
      // A blank typed last went in as a no-break space; between two words it is a blank again.
      if (c.off > 1 && d[c.off - 1] === '\u00a0' && !/[ \t\r\n\f\u00a0]/.test(d[c.off - 2]) && !/^[ \u00a0]/.test(text))
        c.node.replaceData(c.off - 1, 1, ' ');
      c.node.insertData(c.off, text);
      caretAt(c.node, c.off + text.length);
      return true;
    }
    // Blank text keeps its blanks on both sides of the new text, which is a text of its own.
    const tn = document.createTextNode(typedText(ev.data, '', ''));
    if (c.node.nodeType === 3) {
      if (c.off <= 0) c.node.parentNode.insertBefore(tn, c.node);
      else if (c.off >= c.node.length) c.node.parentNode.insertBefore(tn, c.node.nextSibling);
      else c.node.parentNode.insertBefore(tn, c.node.splitText(c.off));
    } else {
      c.node.insertBefore(tn, c.node.childNodes[c.off] || null);
    }
    caretAt(tn, tn.length);
    return true;
  }
  return deleteBetweenElements(c, t === 'deleteContentBackward');
}
// The block a node stands in: a cell, a block element, or the body.
function containerOf(n) {
  let el = elementOf(n);
  while (el && el !== document.body && !BLOCKS.test(el.tagName) && !/^(TD|TH)$/.test(el.tagName)) el = el.parentElement;
  return el || document.body;
}
// Enter splits a block as the engine splits it, the text beside a comment or a script too; a
// new paragraph goes in at the caret only among the blocks of the page, a division's or a
// section's, and in text that stands loose in the body, which the engine would wrap.
function engineBreaks(c) {
  const el = containerOf(c.node);
  if (el === document.body) return false;
  return c.beside || !/^(DIV|CENTER|FORM|BLOCKQUOTE|FIELDSET|SECTION|ARTICLE|HEADER|FOOTER|NAV|ASIDE|MAIN)$/.test(el.tagName);
}
// Enter there: the engine would wrap the loose nodes around the caret into paragraphs, and split
// a script's mark into a script of its own. A new paragraph goes in at the caret instead, with
// the words after the caret in the same text, and takes the caret; the blanks of the source
// stay where they were.
function breakBetweenElements(c) {
  const p = document.createElement('p');
  let at = c.node, off = c.off;
  if (at.nodeType === 3) {
    const tail = at.data.slice(off);
    const words = tail.replace(/[ \t\r\n\f]+$/, '');
    if (words.length) {
      const moved = at.splitText(off);
      if (moved.length > words.length) moved.splitText(words.length);
      at.parentNode.insertBefore(p, moved);
      p.appendChild(moved);
    } else {
      p.appendChild(document.createElement('br'));
      at.parentNode.insertBefore(p, off <= 0 ? at : off >= at.length ? at.nextSibling : at.splitText(off));
    }
    if (!at.length) at.remove();
  } else {
    p.appendChild(document.createElement('br'));
    at.insertBefore(p, at.childNodes[off] || null);
  }
  caretAt(p.firstChild.nodeType === 3 ? p.firstChild : p, 0);
  return true;
}
// The character before (back) or after the caret goes, or the mark of a script or a style when
// it is the next thing shown; blanks, comments and marks not shown in between stay. Anything
// else (the end of a block, a table) is the engine's.
function deleteBetweenElements(c, back) {
  let node = c.node, off = c.off;
  if (node.nodeType === 3 && !isBlankText(node)) {
    const d = node.data;
    if (back ? off > 0 : off < d.length) {
      deleteChar(node, off, back);
      return true;
    }
  }
  // Walk the siblings from the caret's place.
  let from;
  if (node.nodeType === 3) from = back ? node.previousSibling : node.nextSibling;
  else from = back ? node.childNodes[off - 1] : node.childNodes[off];
  for (let n = from; n; n = back ? n.previousSibling : n.nextSibling) {
    if (n.nodeType === 8 || isBlankText(n)) continue;
    if (isMark(n)) {
      if (!marksShown()) continue;
      const parent = n.parentNode, at = Array.prototype.indexOf.call(parent.childNodes, n);
      n.remove();
      caretAt(parent, at);
      return true;
    }
    if (n.nodeType === 3) {
      deleteChar(n, back ? n.length : 0, back);
      return true;
    }
    if (n.nodeType === 1 && (OBJECT_TAGS.indexOf(n.tagName) >= 0 || n.tagName === 'BR' || n.tagName === 'svg')) {
      const parent = n.parentNode, at = Array.prototype.indexOf.call(parent.childNodes, n);
      n.remove();
      caretAt(parent, at);
      return true;
    }
    return false;
  }
  return false;
}
// BackSpace at the start of a block, or Delete at its end, joins it with the block beside it.
// The engine's join drops the comments between the two and unwraps the block beside a script.
// A script's or a style's mark shown there is what the key takes, as one step; otherwise the
// comments, scripts and styles between go after the joined blocks, where the join leaves them.
// Whether the key takes something between the caret and the block's edge before it would join:
// a no-break space is a character it takes, as text and objects are, and so is a line break
// that shows a line; the one that only holds the block open, or ends it, is not.
function keyTakesSomething(r) {
  if (/[^ \t\r\n\f]/.test(r.toString()) || r.cloneContents().querySelector(OBJECT_TAGS.join(',') + ',svg,table'))
    return true;
  const root = r.commonAncestorContainer;
  if (root.nodeType !== 1) return false;
  return Array.prototype.some.call(root.getElementsByTagName('br'), function (br) {
    return r.intersectsNode(br) && lineGoesOn(br);
  });
}
function joinKeepsLoose(ev) {
  const t = ev.inputType;
  if ((t !== 'deleteContentBackward' && t !== 'deleteContentForward') || objSel || !document.body) return false;
  const s = getSelection();
  if (!s.rangeCount || !s.getRangeAt(0).collapsed) return false;
  const r = s.getRangeAt(0), back = t === 'deleteContentBackward';
  const at = elementOf(r.startContainer);
  let blk = at;
  while (blk && blk !== document.body && !BLOCKS.test(blk.tagName)) blk = blk.parentElement;
  if (!blk || blk === document.body || !document.body.contains(blk) || /^(TABLE|TR|TBODY|THEAD|TFOOT)$/.test(blk.tagName))
    return false;
  const cell = at.closest('td,th');
  if (cell && !cell.contains(blk)) return false;
  const edge = document.createRange();
  edge.selectNodeContents(blk);
  if (back) edge.setEnd(r.startContainer, r.startOffset); else edge.setStart(r.startContainer, r.startOffset);
  if (keyTakesSomething(edge)) return false;
  const kept = [];
  let n = back ? blk.previousSibling : blk.nextSibling;
  for (; n && isLoose(n); n = back ? n.previousSibling : n.nextSibling) {
    if (isMark(n) && marksShown()) {
      n.remove();
      return true;
    }
    if (!isBlankText(n)) kept.push(n);
  }
  if (!n || n.nodeType !== 1 || !BLOCKS.test(n.tagName) || /^(TABLE|HR)$/.test(n.tagName) || !kept.length) return false;
  const last = back ? blk : n;
  const ref = last.nextSibling;
  if (back) kept.reverse();
  for (const k of kept) last.parentNode.insertBefore(k, ref);
  return false;
}
// Deletes the character before or after an offset of a text (a run of blanks shows as one and
// goes as one); a text left empty goes, and the texts on either side of it join again.
function deleteChar(node, off, back) {
  const d = node.data;
  let a = off, b = off;
  if (back) {
    a = off - 1;
    if (a > 0 && /[\udc00-\udfff]/.test(d[a]) && /[\ud800-\udbff]/.test(d[a - 1])) a--;
    if (/[ \t\r\n\f]/.test(d[a])) while (a > 0 && /[ \t\r\n\f]/.test(d[a - 1])) a--;
  } else {
    b = off + 1;
    if (b < d.length && /[\ud800-\udbff]/.test(d[off]) && /[\udc00-\udfff]/.test(d[b])) b++;
    if (/[ \t\r\n\f]/.test(d[off])) while (b < d.length && /[ \t\r\n\f]/.test(d[b])) b++;
  }
  node.deleteData(a, b - a);
  if (node.length) {
    caretAt(node, a);
    return;
  }
  const prev = node.previousSibling, next = node.nextSibling, parent = node.parentNode;
  const at = Array.prototype.indexOf.call(parent.childNodes, node);
  node.remove();
  if (prev && prev.nodeType === 3 && next && next.nodeType === 3) {
    const len = prev.length;
    prev.appendData(next.data);
    next.remove();
    caretAt(prev, len);
  } else {
    caretAt(parent, at);
  }
}

// ---- editing aids: a style sheet, a base, marks ----
// The aids' style sheet is adopted by the document, not put into it: it is in force from
// the first element parsed (no restyling of a large page afterwards) and never serialized.
const AID_CSS =
  'html[data-zav-borders] table:not([border]), html[data-zav-borders] table[border="0"]' +
  '{outline:1px dotted #808080; outline-offset:-1px}' +
  // A cell's line is a shadow inside it: an outline on each of the thousands of cells of a big
  // page costs the engine tens of megabytes more in design mode.
  'html[data-zav-borders] table:not([border]) td, html[data-zav-borders] table[border="0"] td,' +
  'html[data-zav-borders] table:not([border]) th, html[data-zav-borders] table[border="0"] th' +
  '{box-shadow:inset 0 0 0 1px #c8c8c8}' +
  'html[data-zav-details] a[name]:not([href])::before{content:"\\2693"; color:#808080}' +
  'html[data-zav-details] script, html[data-zav-details] style{display:inline-block; width:10px; height:10px;' +
  ' overflow:hidden; font-size:0; border:1px solid #808080; background:#ffffc0}' +
  'html[data-zav-details] input[type=hidden]{display:inline-block!important; width:10px; height:10px; border:1px dashed #808080}' +
  // A selected object is drawn in the colours of a selection, whatever its kind; the engine's
  // own marks of the selection (a tint on pictures and frames, the text inside a field or a
  // table) would make a field look as if it had the caret.
  '[data-zav-selected]{outline:2px solid #3070ff!important;' +
  ' filter:contrast(0.5) sepia(1) hue-rotate(190deg) saturate(4) brightness(0.95)!important}' +
  '[data-zav-selected]::selection, [data-zav-selected] ::selection{background:transparent!important}' +
  // A frame's own document never gets a click, so never the focus and the keys after it: the
  // click goes to the page, which selects the frame as an object.
  'iframe, frame, embed, object, video, audio{pointer-events:none!important}';
let aidSheet = null;
function aidStyle() {
  try {
    if (!aidSheet) {
      aidSheet = new CSSStyleSheet();
      aidSheet.replaceSync(AID_CSS);
    }
    if (document.adoptedStyleSheets.indexOf(aidSheet) < 0)
      document.adoptedStyleSheets = document.adoptedStyleSheets.concat([aidSheet]);
    return;
  } catch (e) { /* an engine without adopted sheets gets a style element */ }
  if (document.getElementById('zav-aid-style') || !document.documentElement) return;
  const el = document.createElement('style');
  el.id = 'zav-aid-style';
  el.setAttribute(AID, '1');
  el.textContent = AID_CSS;
  (document.head || document.documentElement).appendChild(el);
}
Z.setAids = function (borders, details, base) {
  aidStyle();
  const root = document.documentElement;
  if (borders) root.setAttribute('data-zav-borders', '1'); else root.removeAttribute('data-zav-borders');
  if (details) root.setAttribute('data-zav-details', '1'); else root.removeAttribute('data-zav-details');
  let b = document.querySelector('base[' + AID + ']');
  if (base) {
    if (!b) {
      b = document.createElement('base');
      b.setAttribute(AID, '1');
      const head = document.head || root;
      head.insertBefore(b, head.firstChild);
    }
    b.setAttribute('href', base);
  } else if (b) {
    b.remove();
  }
  collect(observer.takeRecords());
  return true;
};
