// The page editor's own script. It runs in the application world, beside the page (whose own
// scripts never run), and does for the C++ side what the engine's editing commands do not.
(function () {
  'use strict';
  if (window.__zav) return;
  const Z = (window.__zav = {});
  const AID = 'data-zav-aid';
  const LOCK = 'data-zav-locked';

  // ---- handles: ids for the objects C++ holds ----
  const handles = new Map();
  const ids = new WeakMap();
  let nextId = 100;
  function kindOf(o) {
    if (o instanceof Range) return 'range';
    if (o && o.control) return 'control';
    return 'element';
  }
  function handle(o) {
    if (o == null) return null;
    let id = ids.get(o);
    if (!id) { id = nextId++; ids.set(o, id); handles.set(id, o); }
    return { $h: id, k: kindOf(o) };
  }
  function deref(v) {
    if (v && typeof v === 'object' && v.$h !== undefined) {
      const o = handles.get(v.$h);
      if (!o) throw new Error('stale handle');
      return o;
    }
    return v;
  }

  // ---- events towards the host ----
  let host = null;
  const pending = [];
  function send(m) {
    if (host) host.post(JSON.stringify(m)); else pending.push(m);
  }
  if (typeof QWebChannel !== 'undefined' && window.qt && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, function (ch) {
      host = ch.objects.zavhost;
      pending.splice(0).forEach(send);
    });
  }

  // ---- change tracking: every change of the page's own markup, for IsDirty and undo ----
  let dirty = false;
  function isAidNode(n) {
    return n && n.nodeType === 1 && n.hasAttribute(AID);
  }
  function isAidRecord(r) {
    if (r.type === 'attributes' && r.attributeName && r.attributeName.indexOf('data-zav-') === 0) return true;
    if (r.type === 'childList') {
      const all = Array.from(r.addedNodes).concat(Array.from(r.removedNodes));
      if (all.length && all.every(isAidNode)) return true;
    }
    const el = r.target.nodeType === 1 ? r.target : r.target.parentElement;
    return !!(el && el.closest('[' + AID + ']'));
  }
  let loose = [];   // changes not yet part of an undo step
  let pageVersion = 0;   // moves on with every change, so the page text is made again
  // The length of a big element's markup as the engine writes it, kept through the changes of
  // plain text that typing makes, so that it is not written out whole after every pause in the
  // typing; any other change inside it, or a text that the writing escapes, drops it.
  let sizeKept = null;   // { el, size }
  function keepSize(recs) {
    if (!sizeKept || !recs.length) return;
    const after = new Map();   // a text's value after the change at hand
    for (let i = recs.length - 1; i >= 0 && sizeKept; i--) {
      const r = recs[i];
      if (r.type !== 'characterData') {
        if (sizeKept.el.contains(r.target) || r.target.contains(sizeKept.el)) sizeKept = null;
        continue;
      }
      const now = after.has(r.target) ? after.get(r.target) : r.target.data;
      after.set(r.target, r.oldValue);
      if (!r.target.isConnected) { sizeKept = null; break; }
      if (!sizeKept.el.contains(r.target)) continue;
      if (/[&<>\u00a0]/.test(now) || /[&<>\u00a0]/.test(r.oldValue || '')) { sizeKept = null; break; }
      sizeKept.size += now.length - (r.oldValue || '').length;
    }
  }
  function collect(recs) {
    if (recs.length) pageVersion++;
    keepSize(recs);
    const own = [];
    for (const r of recs) {
      // the design lock is not saved, so it leaves IsDirty alone, but it can be undone
      if (r.type === 'attributes' && r.attributeName === LOCK) { loose.push(r); continue; }
      if (isAidRecord(r)) continue;
      loose.push(r);
      own.push(r);
      dirty = true;
    }
    if (own.length) noteClean(own);
  }

  // ---- the page as it was at its last clean point (loaded, handed over, saved) ----
  // Of every node changed since, what it was then: a text's data, an element's attributes, a
  // node's children. The page is as it was when each of them is as it was again (a letter and
  // its BackSpace, an undo), which tells it without writing the page out.
  let cleanData = new Map(), cleanAttrs = new Map(), cleanKids = new Map();
  function markClean() { cleanData = new Map(); cleanAttrs = new Map(); cleanKids = new Map(); }
  function noteClean(recs) {
    const first = new Map();   // the records of a node whose children were not changed before
    for (const r of recs) {
      if (r.type === 'characterData') {
        if (!cleanData.has(r.target)) cleanData.set(r.target, r.oldValue == null ? '' : r.oldValue);
      } else if (r.type === 'attributes') {
        let was = cleanAttrs.get(r.target);
        if (!was) cleanAttrs.set(r.target, (was = new Map()));
        const key = (r.attributeNamespace || '') + ' ' + r.attributeName;
        if (!was.has(key)) was.set(key, r.oldValue);
      } else if (!cleanKids.has(r.target)) {
        if (!first.has(r.target)) first.set(r.target, []);
        first.get(r.target).push(r);
      }
    }
    // the children now, with the changes of these records taken back, last first
    // (null where they cannot be told: the page then counts as changed)
    for (const [parent, list] of first) {
      let kids = Array.from(parent.childNodes);
      for (let i = list.length - 1; i >= 0 && kids; i--) {
        const r = list[i];
        for (const n of r.addedNodes) {
          const k = kids.indexOf(n);
          if (k >= 0) kids.splice(k, 1);
        }
        const at = r.previousSibling ? kids.indexOf(r.previousSibling) + 1 : 0;
        if (r.previousSibling && at === 0) kids = null;
        else kids.splice(at, 0, ...r.removedNodes);
      }
      cleanKids.set(parent, kids);
    }
  }
  function ownKids(list) { return list.filter(function (n) { return !isAidNode(n); }); }
  Z.sameAsClean = function () {
    if (!flushDirty()) return true;
    for (const [parent, kids] of cleanKids) {
      if (!kids) return false;
      const now = ownKids(Array.from(parent.childNodes)), was = ownKids(kids);
      if (now.length !== was.length || now.some(function (n, i) { return n !== was[i]; })) return false;
    }
    // a node out of the page now was put in since: its parent's children said so already
    for (const [n, data] of cleanData)
      if (n.isConnected && n.data !== data) return false;
    for (const [el, was] of cleanAttrs) {
      if (!el.isConnected) continue;
      for (const [key, value] of was) {
        const sp = key.indexOf(' ');
        if (el.getAttributeNS(key.slice(0, sp) || null, key.slice(sp + 1)) !== value) return false;
      }
    }
    return true;
  };
  const observer = new MutationObserver(collect);
  function takeLoose() { collect(observer.takeRecords()); const l = loose; loose = []; return l; }
  function flushDirty() { collect(observer.takeRecords()); return dirty; }

  // The engine's own history does not see what this script changes, and script changes would
  // corrupt it, so the editor keeps one history of its own for all edits: a step is the list
  // of changes the page went through, undone by reverting them in reverse order, which gives
  // back the very same nodes. Reverting records the changes that redo the step.
  const MAX_STEPS = 1000;
  const undoStack = [], redoStack = [];
  let typing = null;      // the last step, while typing goes on where it left off
  let callDepth = 0, callSel = null;
  function nodeLength(n) { return n.nodeType === 1 || n.nodeType === 9 || n.nodeType === 11 ? n.childNodes.length : n.length; }
  function selInfo() {
    if (objSel) return { obj: objSel };
    const s = getSelection();
    if (!s.rangeCount) return null;
    const r = s.getRangeAt(0);
    return { sc: r.startContainer, so: r.startOffset, ec: r.endContainer, eo: r.endOffset };
  }
  function sameCaret(a, b) {
    return !!(a && b && !a.obj && !b.obj && a.sc === b.sc && a.so === b.so && a.ec === b.ec && a.eo === b.eo);
  }
  function restoreSel(info) {
    if (!info) return;
    try {
      if (info.obj) { if (info.obj.isConnected) setObjSel(info.obj); return; }
      if (!info.sc.isConnected || !info.ec.isConnected) return;
      setObjSel(null);
      const r = document.createRange();
      r.setStart(info.sc, Math.min(info.so, nodeLength(info.sc)));
      r.setEnd(info.ec, Math.min(info.eo, nodeLength(info.ec)));
      selectRange(r);
    } catch (e) { /* a selection that cannot be had again stays as it is */ }
  }
  function pushStep(step) {
    undoStack.push(step);
    if (undoStack.length > MAX_STEPS) undoStack.shift();
    redoStack.length = 0;
    typing = null;
  }
  // What changed since the last step (a drag, say) becomes a step of its own.
  function closeLoose() {
    const recs = takeLoose();
    if (recs.length) pushStep({ recs: recs, before: null, after: selInfo() });
  }
  function revert(recs) {
    for (let i = recs.length - 1; i >= 0; i--) {
      const r = recs[i], t = r.target;
      if (r.type === 'characterData') {
        t.data = r.oldValue == null ? '' : r.oldValue;
      } else if (r.type === 'attributes') {
        if (r.oldValue === null) t.removeAttributeNS(r.attributeNamespace, r.attributeName);
        else t.setAttributeNS(r.attributeNamespace, r.attributeName, r.oldValue);
      } else {
        for (let k = r.addedNodes.length - 1; k >= 0; k--)
          if (r.addedNodes[k].parentNode === t) t.removeChild(r.addedNodes[k]);
        let ref;
        if (r.nextSibling === null) ref = null;
        else if (r.nextSibling.parentNode === t) ref = r.nextSibling;
        else if (r.previousSibling && r.previousSibling.parentNode === t) ref = r.previousSibling.nextSibling;
        else ref = t.firstChild;
        for (const n of Array.from(r.removedNodes)) t.insertBefore(n, ref);
      }
    }
  }
  // Takes the last step of one history back and gives the reverse step to the other.
  function replay(from, to) {
    closeLoose();
    typing = null;
    const step = from.pop();
    if (!step) return false;
    revert(step.recs);
    const back = { recs: takeLoose(), before: step.after, after: step.before };
    to.push(back);
    restoreSel(back.after);
    return true;
  }
  function undo() { return replay(undoStack, redoStack); }
  function redo() { return replay(redoStack, undoStack); }
  // Every call from the host that changes the page is one step.
  function beginCall() {
    setEditing();
    if (callDepth++ === 0) { closeLoose(); callSel = selInfo(); }
  }
  function endCall() {
    if (--callDepth > 0) return;
    const recs = takeLoose();
    if (recs.length) pushStep({ recs: recs, before: callSel, after: selInfo() });
  }
  // Several calls from the host as one step: the outer pair of begin and end makes it.
  let stepDepth = 0;
  Z.stepBegin = function () { beginCall(); stepDepth++; return true; };
  Z.stepEnd = function () { if (stepDepth > 0) { stepDepth--; endCall(); } return true; };
  // Typing: one step per input, characters typed on from where the last ones ended joined.
  let inputSel = null;
  document.addEventListener('beforeinput', function (ev) {
    if (ev.inputType === 'historyUndo' || ev.inputType === 'historyRedo') {
      ev.preventDefault();
      if (ev.inputType === 'historyUndo') undo(); else redo();
      send({ t: 'display' });
      return;
    }
    if (callDepth) return;
    closeLoose();
    caretOutOfMark();
    inputSel = selInfo();
    const placeholder = ev.inputType === 'insertText' && ev.data && /\S/.test(ev.data) ? cellPlaceholder() : null;
    if (placeholder) {
      ev.preventDefault();
      placeholder.data = ev.data;
      const r = document.createRange();
      r.setStart(placeholder, placeholder.data.length);
      r.collapse(true);
      selectRange(r);
      takeInput(ev.inputType);
      send({ t: 'display' });
      return;
    }
    if (typeOverObject(ev) || typeBetweenElements(ev) || joinKeepsLoose(ev)) {
      ev.preventDefault();
      takeInput(ev.inputType);
      send({ t: 'display' });
    }
  }, true);
  document.addEventListener('input', function (ev) {
    send({ t: 'display' });
    if (!callDepth) takeInput(ev.inputType);
  }, true);
  // What one input changed becomes a step of the history: characters typed on from where the
  // last ones ended join; a new paragraph or any other element made or removed is a step of its own.
  function takeInput(inputType) {
    const recs = takeLoose();
    if (!recs.length) return;
    const textOnly = inputType === 'insertText' && !recs.some(function (r) {
      return r.type === 'childList' && Array.from(r.addedNodes).concat(Array.from(r.removedNodes)).some(function (n) {
        return n.nodeType === 1 && n.tagName !== 'BR';
      });
    });
    const last = undoStack[undoStack.length - 1];
    if (textOnly && typing && typing === last && sameCaret(typing.after, inputSel)) {
      typing.recs = typing.recs.concat(recs);
      typing.after = selInfo();
      return;
    }
    const step = { recs: recs, before: inputSel, after: selInfo() };
    pushStep(step);
    if (textOnly) typing = step;
  }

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
  // A letter typed over a selected object takes its place, as over any selection; the engine's
  // own typing there would take neighbouring elements along, or go into the next paragraph.
  function typeOverObject(ev) {
    if (!objSel || ev.inputType !== 'insertText' || !ev.data || /[\r\n]/.test(ev.data)) return false;
    // A key that moved the caret away (Ctrl+End) ended the object selection; the page's
    // report of that may not have come yet.
    const s = getSelection();
    if (!s.rangeCount || !s.getRangeAt(0).intersectsNode(objSel)) { setObjSel(null); return false; }
    const o = objSel, prev = o.previousSibling, next = o.nextSibling;
    if (!o.parentNode) return false;
    setObjSel(null);
    const before = prev && prev.nodeType === 3 ? prev.data.slice(-1) : '';
    const after = next && next.nodeType === 3 ? next.data.charAt(0) : '';
    const tn = document.createTextNode(typedText(ev.data, before, after));
    o.parentNode.replaceChild(tn, o);
    caretAt(tn, tn.length);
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
  function showsSomething(r) {
    return /[^ \t\r\n\f]/.test(r.toString()) ||
      !!r.cloneContents().querySelector(OBJECT_TAGS.join(',') + ',br,svg,table');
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
    if (showsSomething(edge)) return false;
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
    '[data-zav-selected]{outline:2px solid #3070ff!important}' +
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
    post('mousemove', ev);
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
  document.addEventListener('mouseover', function (ev) { post('mouseover', ev); }, true);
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
    const after = document.createRange();
    if (last && last.parentNode) after.setStartAfter(last); else after.setStart(at.startContainer, at.startOffset);
    after.collapse(true);
    selectRange(after);
    return after;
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
    const ok = document.execCommand(name);
    const lists = Array.from(document.body.querySelectorAll('p > ol, p > ul'));
    if (!lists.length) return ok;
    const sel = selInfo();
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
    restoreSel(sel);
    return ok;
  }
  function setBlockFmt(name) {
    const f = BLOCK_FORMATS.find(function (x) { return x[0] === name; });
    if (!f) throw new Error('unknown block format');
    const tag = f[1];
    if (tag === 'OL') return listCommand('insertOrderedList');
    if (tag === 'UL') return listCommand('insertUnorderedList');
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
  const ORDER = { 5036: 'backward', 5037: 'forward', 5038: 'belowtext', 5039: 'abovetext', 5040: 'back', 5041: 'front' };

  function exec(id, value) {
    if (ORDER[id]) { order(posTarget(), ORDER[id]); return null; }
    if (tableCmd[id]) { tableCmd[id](); return null; }
    switch (id) {
      case 5004:
        if (objSel) { const o = objSel; setObjSel(null); const r = document.createRange(); r.selectNode(o); selectRange(r); document.execCommand('delete'); if (o.isConnected) o.remove(); }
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
      case 5043: setBlockFmt(String(value)); return null;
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
    const ok = id === 5030 || id === 5051 ? listCommand(name)
      : value === undefined || value === null ? document.execCommand(name) : document.execCommand(name, false, value);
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
          const ok = document.execCommand(String(a0));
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
    beginCall();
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
})();
