// The page editor's own script, in order: core, typing, mouse, text, commands, dom. The host
// loads them as one script inside a single function, so they share its names.
// Object selection, the caret a click gives, the mouse events and what their handlers read of
// the element under the mouse.

// ---- object selection ----
let objSel = null;
const OBJECT_TAGS = ['IMG', 'HR', 'INPUT', 'TEXTAREA', 'SELECT', 'BUTTON', 'MARQUEE', 'OBJECT', 'EMBED',
                     'IFRAME', 'FRAME', 'VIDEO', 'AUDIO', 'CANVAS'];
const FRAMES = 'iframe,frame,embed,object,video,audio';
// The frame shown at a point of the view: a click there reaches the element under the frame.
function frameAt(x, y) {
  let hit = null;
  for (const f of document.querySelectorAll(FRAMES)) {
    const b = f.getBoundingClientRect();
    if (b.width > 0 && b.height > 0 && x >= b.left && x < b.right && y >= b.top && y < b.bottom) hit = f;
  }
  return hit;
}
function isPositioned(el) {
  return el && el.nodeType === 1 && getComputedStyle(el).position === 'absolute';
}
function setObjSel(el) {
  if (objSel === el) return;
  if (objSel) objSel.removeAttribute('data-zav-selected');
  objSel = el;
  if (el) {
    el.setAttribute('data-zav-selected', '1');
    const r = document.createRange();
    r.selectNode(el);
    const s = getSelection();
    s.removeAllRanges();
    s.addRange(r);
  }
  collect(observer.takeRecords());
}
function objectTarget(ev) {
  let t = ev.target;
  if (t.nodeType !== 1) t = t.parentElement;
  if (!t) return null;
  const frame = frameAt(ev.clientX, ev.clientY);
  if (frame && t.contains(frame)) return frame;
  if (t === document.body || t === document.documentElement) return null;
  // A picture drawn in SVG belongs to the control or label it is the face of (a button's
  // icon); one of its own is an object where it is drawn, its blank box is the page's.
  let drawn = t.closest('svg');
  while (drawn && drawn.parentElement && drawn.parentElement.closest('svg')) drawn = drawn.parentElement.closest('svg');
  if (drawn) {
    for (let e = drawn.parentElement; e && e !== document.body; e = e.parentElement)
      if (OBJECT_TAGS.indexOf(e.tagName) >= 0) return e;
    if (t !== drawn && !drawn.closest('label')) return drawn;
    t = drawn;
  }
  if (OBJECT_TAGS.indexOf(t.tagName) >= 0) return t;
  if (t.tagName === 'TABLE') return t;
  for (let e = t; e && e !== document.body; e = e.parentElement)
    if (isPositioned(e)) return e;
  return null;
}

// ---- the caret a click gives ----
// The engine gives no caret for a click on a picture drawn in SVG and puts it into the blank
// source text between blocks for a click between paragraphs; the caret would stay where it
// was (at the start of the page after a load) or stand outside any paragraph, and what is
// typed next would go there. Such a click puts the caret into the text nearest to it.
function shownRects(n) {
  const r = document.createRange();
  r.selectNodeContents(n);
  return Array.from(r.getClientRects()).filter(function (b) { return b.width > 0 && b.height > 0; });
}
function typingText(n) {
  const p = n.parentElement;
  return !!p && !p.closest('svg,script,style,button,select,textarea,option,[' + AID + ']');
}
// The engine's own caret is taken where it stands by the click: on its line, not far to the
// side (beyond the end of a line it stands at the end); in an empty block, inside it.
function caretNearClick(r, x, y) {
  const b = r.getBoundingClientRect();
  if (b.height > 0)
    return y >= b.top - b.height / 2 && y <= b.bottom + b.height / 2 && Math.abs(x - b.left) <= 2 * b.height;
  const el = elementOf(r.startContainer);
  const e = el && el.getBoundingClientRect();
  return !!e && e.height > 0 && x >= e.left && x <= e.right && y >= e.top && y <= e.bottom;
}
function caretStandsInText(r, x, y) {
  const n = r.startContainer;
  const el = elementOf(n);
  if (!el || el.closest('svg,script,style') || !caretNearClick(r, x, y)) return false;
  return n.nodeType !== 3 || /\S/.test(n.data) || shownRects(n).length > 0;
}
// The text nearest to the click, by rows first: of the texts the engine finds along the
// click's row and the rows above and below it, out as far as the nearest found; only a view
// that shows no text at all has every text of the page looked at.
const PROBE_ROW = 8, PROBE_COLUMN = 16;
function nearestTextPoint(x, y) {
  let best = null, bestScore = Infinity;
  const seen = new Set();
  function consider(n) {
    if (seen.has(n)) return;
    seen.add(n);
    if (!typingText(n)) return;
    for (const b of shownRects(n)) {
      const dy = y < b.top ? b.top - y : (y > b.bottom ? y - b.bottom : 0);
      const dx = x < b.left ? b.left - x : (x > b.right ? x - b.right : 0);
      const score = dy * 100000 + dx;
      if (score < bestScore) { bestScore = score; best = { node: n, box: b }; }
    }
  }
  function probeRow(yy) {
    if (yy < 0 || yy > innerHeight) return;
    for (let xx = 1; xx < innerWidth; xx += PROBE_COLUMN) {
      const at = document.caretRangeFromPoint(xx, yy);
      const n = at && at.startContainer;
      if (n && n.nodeType === 3) {
        consider(n);
        // a short text beside it may fall between two probes
        if (n.previousSibling && n.previousSibling.nodeType === 3) consider(n.previousSibling);
        if (n.nextSibling && n.nextSibling.nodeType === 3) consider(n.nextSibling);
      }
    }
  }
  for (let d = 0; d <= innerHeight; d += PROBE_ROW) {
    if (best && d > bestScore / 100000 + PROBE_ROW) break;
    probeRow(y - d);
    if (d) probeRow(y + d);
  }
  if (!best)
    for (const n of textNodes()) consider(n);
  if (!best) return null;
  const b = best.box;
  const px = Math.min(Math.max(x, b.left + 1), b.right - 1), py = (b.top + b.bottom) / 2;
  const at = document.caretRangeFromPoint(px, py);
  const r = document.createRange();
  if (at && at.startContainer === best.node) r.setStart(best.node, at.startOffset);
  else r.setStart(best.node, x >= b.right ? best.node.length : 0);
  r.collapse(true);
  return r;
}
function caretFromClick(x, y) {
  const s = getSelection();
  if (s.rangeCount && !s.getRangeAt(0).collapsed) return;   // a selection made by dragging
  if (s.rangeCount && caretStandsInText(s.getRangeAt(0), x, y)) return;
  const r = nearestTextPoint(x, y);
  if (r) selectRange(r);
}

// ---- mouse: events, object selection, dragging of positioned elements ----
let drag = null;
Z.snap = { on: false, x: 50, y: 50 };
Z.setSnap = function (on, x, y) { Z.snap = { on: !!on, x: x, y: y }; return true; };
function mouseInfo(ev) {
  return { src: handle(ev.target.nodeType === 1 ? ev.target : ev.target.parentElement),
           ctrl: ev.ctrlKey, alt: ev.altKey, shift: ev.shiftKey, x: ev.clientX, y: ev.clientY };
}
function post(type, ev) { const m = mouseInfo(ev); m.t = type; send(m); }
// Where the pointer was at its last move. What comes under a pointer standing still by itself (an
// animation, a marquee) is no move of the user's: the engine tells the page as if the mouse had
// entered it, and that is not passed on, unless the page was scrolled meanwhile.
let pointerAt = null, scrolled = false;
function pointerMoved(ev) {
  const moved = scrolled || !pointerAt || pointerAt.x !== ev.clientX || pointerAt.y !== ev.clientY;
  if (moved) scrolled = false;
  return moved;
}
document.addEventListener('scroll', function () { scrolled = true; }, true);
document.addEventListener('mousedown', function (ev) {
  closeLoose();
  if (ev.button !== 0) {
    // A right click on a picture selects it, so that its context menu acts on it.
    if (ev.button === 2) { const p = objectTarget(ev); if (p && p.tagName === 'IMG') setObjSel(p); }
    return;
  }
  const t = objectTarget(ev);
  setObjSel(t);
  if (t && isPositioned(t) && !t.hasAttribute(LOCK)) {
    drag = { el: t, x0: ev.clientX, y0: ev.clientY, l0: t.offsetLeft, t0: t.offsetTop, moved: false };
  }
  if (t) ev.preventDefault();
}, true);
document.addEventListener('mousemove', function (ev) {
  if (drag && (ev.buttons & 1)) {
    let l = drag.l0 + ev.clientX - drag.x0, tp = drag.t0 + ev.clientY - drag.y0;
    if (Z.snap.on) {
      l = Math.round(l / Z.snap.x) * Z.snap.x;
      tp = Math.round(tp / Z.snap.y) * Z.snap.y;
    }
    drag.el.style.left = l + 'px';
    drag.el.style.top = tp + 'px';
    drag.moved = true;
  }
  const moved = pointerMoved(ev);
  pointerAt = { x: ev.clientX, y: ev.clientY };
  if (moved) post('mousemove', ev);
}, true);
document.addEventListener('mouseup', function (ev) {
  drag = null;
  closeLoose();
  if (ev.button === 0 && !ev.shiftKey && !objSel) {
    // The mark of a script or a style takes no caret inside: what is typed goes beside it.
    const t = ev.target && ev.target.nodeType === 1 ? ev.target : null;
    const mark = t && t.closest('script,style');
    if (mark && document.body && document.body.contains(mark)) {
      const r = document.createRange();
      r.setStartAfter(mark);
      r.collapse(true);
      selectRange(r);
    } else caretFromClick(ev.clientX, ev.clientY);
  }
  post('mouseup', ev);
}, true);
document.addEventListener('mouseover', function (ev) { if (pointerMoved(ev)) post('mouseover', ev); }, true);
document.addEventListener('click', function (ev) { ev.preventDefault(); post('click', ev); }, true);
document.addEventListener('dblclick', function (ev) {
  const t = objectTarget(ev);
  if (t) setObjSel(t);
  post('dblclick', ev);
}, true);
document.addEventListener('contextmenu', function (ev) { ev.preventDefault(); post('contextmenu', ev); }, true);
document.addEventListener('selectionchange', function () {
  const s = getSelection();
  if (objSel && !(s.rangeCount && s.getRangeAt(0).intersectsNode(objSel))) setObjSel(null);
  send({ t: 'display' });
});

// The editing settings are given before the first command or the first key or click, not
// at the start: a command there lays out a large page in full before it has loaded.
let editingSet = false;
function setEditing() {
  if (editingSet) return;
  editingSet = true;
  try { document.execCommand('defaultParagraphSeparator', false, 'p'); } catch (e) {}
  try { document.execCommand('styleWithCSS', false, false); } catch (e) {}
}
['keydown', 'mousedown', 'paste', 'drop', 'beforeinput'].forEach(function (type) {
  document.addEventListener(type, setEditing, true);
});
// The keys pressed so far: the host reads the page only once every key it handed on is in.
Z.keysSeen = 0;
document.addEventListener('keydown', function () { Z.keysSeen++; }, true);
// A key's text goes in after its keydown, as a separate input event; its keyup comes after it.
Z.keyupsSeen = 0;
document.addEventListener('keyup', function () { Z.keyupsSeen++; }, true);
// The mouse buttons pressed and let go, counted as the keys are.
Z.buttonsSeen = 0;
document.addEventListener('mousedown', function () { Z.buttonsSeen++; }, true);
document.addEventListener('mouseup', function () { Z.buttonsSeen++; }, true);
function start() {
  const preset = window.__zavPreset;
  if (preset) {
    const root = document.documentElement;
    if (preset.borders) root.setAttribute('data-zav-borders', '1'); else root.removeAttribute('data-zav-borders');
    if (preset.details) root.setAttribute('data-zav-details', '1'); else root.removeAttribute('data-zav-details');
    Z.setSnap(preset.snap, preset.x, preset.y);
  }
  document.designMode = 'on';
  editingSet = false;
  observer.disconnect();
  observer.observe(document, { subtree: true, childList: true, attributes: true, characterData: true,
                                attributeOldValue: true, characterDataOldValue: true });
  aidStyle();
  observer.takeRecords();
  loose = [];
  undoStack.length = redoStack.length = 0;
  typing = null;
  dirty = false;
  // a step left open belongs to the page that is gone
  callDepth -= stepDepth;
  stepDepth = 0;
  markClean();
}
Z.start = start;
Z.ready = function () { return document.readyState !== 'loading' && !!document.body; };

// ---- what the mouse handlers read of the element under the mouse ----
// The host's analyses look for a few texts in the markup of the element, of its parent and of
// the table around it. A small element gives its markup; of a large one (the body of a big
// page) the page itself tells whether a text is in its markup as the host would see it, and
// its markup is read only when a command needs it.
const SMALL_NODES = 400, SMALL_CHARS = 32768;
function isSmall(el) {
  let nodes = 0, chars = 0;
  const w = document.createTreeWalker(el, NodeFilter.SHOW_ALL);
  for (let n = el; n; n = w.nextNode()) {
    if (++nodes > SMALL_NODES) return false;
    if (n.nodeType === 1) {
      for (const a of n.attributes) chars += a.name.length + a.value.length;
    } else if (n.nodeType === 3 || n.nodeType === 8) {
      chars += n.data.length;
    }
    if (chars > SMALL_CHARS) return false;
  }
  return true;
}
// Whether the markup of the node as the host hands it out (the aids taken out; tag names in
// upper case, attribute names in lower case, text escaped but that of SCRIPT, STYLE and the
// like) holds one of the texts; with upper, the markup is compared in upper case. The texts
// either begin with "<" or are letters only, so no escaping makes or breaks one but "<".
// A child given as skip is known to hold none and is not looked at again. An element that
// shows one at once (a table for "<TABLE", an href for "HREF") answers without the walk.
const RAW_TEXT = /^(SCRIPT|STYLE|XMP|IFRAME|NOEMBED|NOFRAMES|NOSCRIPT|PLAINTEXT)$/;
const AT_ONCE = { '<TABLE': 'table', '<DIV': 'div', '<P': 'p,pre,picture,param,progress', '<HEAD': 'head', HREF: '[href]' };
function shownAtOnce(root, texts) {
  if (root.nodeType !== 1) return false;
  for (const t of texts) {
    const css = AT_ONCE[t];
    if (!css) continue;
    if (root.closest('[' + AID + ']')) return false;
    if (root.matches(css)) return true;
    // the first outside the aids, not a list of them all
    if (root.querySelector(css.split(',').map(function (c) { return c + ':not([' + AID + '] *)'; }).join(','))) return true;
  }
  return false;
}
// Whether the texts may stand in the markup at all, asked of the engine, which is quicker
// than a walk through a big element: false only when none can. Texts beside one another in
// the page run together here, so this finds more, never less.
const RAW_CSS = 'script,style,xmp,iframe,noembed,noframes,noscript,plaintext';
function mayHold(root, texts) {
  // the engine's search does not look into a template's content
  if (root.nodeType !== 1 || root.matches('template') || root.querySelector('template')) return true;
  const UP = "translate(%, 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ')";
  const up = function (x) { return UP.replace('%', x); };
  const tests = [];
  for (const t of texts) {
    const q = "'" + t + "'";
    if (t[0] === '<') tests.push('descendant-or-self::*[starts-with(' + up('name()') + ", '" + t.slice(1) + "')]");
    else tests.push('descendant-or-self::*[contains(' + up('name()') + ', ' + q + ')]');
    tests.push('.//@*[contains(' + up('name()') + ', ' + q + ') or contains(' + up('.') + ', ' + q + ')]');
    tests.push('.//comment()[contains(' + up('.') + ', ' + q + ')]');
  }
  const found = document.evaluate(tests.join(' | '), root, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null);
  if (found.singleNodeValue) return true;
  // text: the whole of it, or where it is not escaped
  const plain = texts.filter(function (t) { return t[0] !== '<'; });
  const upperText = function (s) { return s.toUpperCase(); };
  if (plain.length) {
    const all = upperText(root.textContent);
    if (plain.some(function (t) { return all.indexOf(t) >= 0; })) return true;
  }
  const raws = root.nodeType === 1 && root.matches(RAW_CSS) ? [root] : Array.from(root.querySelectorAll(RAW_CSS));
  for (const r of raws) {
    const all = upperText(r.textContent);
    if (texts.some(function (t) { return all.indexOf(t) >= 0; })) return true;
  }
  return false;
}
function markupHolds(root, texts, upper, skip) {
  if (upper && shownAtOnce(root, texts)) return true;
  if (!upper && texts.every(function (t) { return t === '<TABLE'; }) && shownAtOnce(root, texts)) return true;
  if (!mayHold(root, texts)) return false;
  const inText = texts.filter(function (t) { return t[0] !== '<'; });
  function has(s, list) {
    if (upper) s = s.toUpperCase();
    for (const t of list) if (s.indexOf(t) >= 0) return true;
    return false;
  }
  let run = '';   // neighbouring texts run together in the markup
  function endRun() { const r = run; run = ''; return !!r && has(r, inText); }
  function walk(n, raw) {
    if (n.nodeType === 3) {
      if (raw) return has(n.data, texts);
      if (inText.length) run += n.data;
      return false;
    }
    if (endRun()) return true;
    if (n === skip) return false;
    if (n.nodeType === 8) return has('<!--' + n.data + '-->', texts);
    if (n.nodeType !== 1 && n.nodeType !== 11) return false;
    let kids = n;
    if (n.nodeType === 1) {
      if (n.hasAttribute(AID)) return false;
      if (has('<' + n.tagName.toUpperCase(), texts)) return true;
      for (const a of n.attributes) {
        const name = a.name.toLowerCase();
        if (name.indexOf('data-zav-') === 0) continue;
        if (has(name, texts) || has(a.value, texts)) return true;
      }
      if (n.tagName === 'TEMPLATE' && n.content) kids = n.content;
    }
    const rawKids = n.nodeType === 1 && RAW_TEXT.test(n.tagName.toUpperCase());
    for (let c = kids.firstChild; c; c = c.nextSibling)
      if (walk(c, rawKids)) return true;
    return endRun();
  }
  return walk(root, false);
}
// The markup of an element when it is small, else what the host's analyses ask of it.
const BLOCK_TEXTS = ['<BODY', '<HEAD', '<TABLE', '<DIV', '<P'];
function elementPart(el) {
  const part = { h: handle(el), tag: el.tagName.toUpperCase() };
  if (isSmall(el)) part.o = el.outerHTML;
  else {
    part.href = markupHolds(el, ['HREF'], true);
    part.block = part.href && markupHolds(el, BLOCK_TEXTS, true);
  }
  return part;
}
// The table record: the element or the first of its ancestors, up to the ninth, whose markup
// holds "<TABLE"; without one, the last of them. A level's markup is that of the level below
// and the rest of its own, so only the rest is looked at.
function tableRecord(el) {
  let at = el, below = null;
  for (let level = 0; ; level++) {
    if (markupHolds(at, ['<TABLE'], false, below) || level === 9 || !at.parentElement) return at;
    below = at;
    at = at.parentElement;
  }
}
// The selection's markup and text, or the range to read them from when it is large; null
// for an object selection.
function selectionPart() {
  if (objSel) return null;
  const r = selRange();
  if (r.collapsed) return { html: '', text: '' };
  if (rangeSmall(r)) return { html: rangeHtml(r), text: textOf(r.cloneContents()) };
  return { r: handle(r.cloneRange()) };
}
function rangeSmall(r) {
  if (coversBody(r)) return false;
  const root = r.commonAncestorContainer;
  if (root.nodeType !== 1 || isSmall(root)) return true;
  let nodes = 0, chars = 0;
  const w = document.createTreeWalker(root, NodeFilter.SHOW_ALL);
  w.currentNode = r.startContainer;
  for (let n = r.startContainer; n; n = w.nextNode()) {
    if (r.comparePoint(n, 0) > 0) return true;
    if (n.nodeType === 3 || n.nodeType === 8) chars += n.data.length;
    if (++nodes > SMALL_NODES || chars > SMALL_CHARS) return false;
  }
  return true;
}
// What a mouse handler asks of the element: its part, its parent's, with table the table
// record's, and the selection's.
function mouseFacts(el, table) {
  const facts = { e: elementPart(el) };
  const p = el.parentElement;
  if (p) facts.p = elementPart(p);
  if (table) {
    const t = tableRecord(el);
    facts.t = t === el ? facts.e : t === p ? facts.p : elementPart(t);
  }
  facts.s = selectionPart();
  return facts;
}
