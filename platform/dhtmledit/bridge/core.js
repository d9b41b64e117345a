// The page editor's own script, in order: core, typing, mouse, text, commands, dom. The host
// loads them as one script inside a single function, so they share its names.
// Handles for the objects the host holds, the events towards it, change tracking for IsDirty and
// undo, and the page as it was at its last clean point.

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
// The host's calls for one action of the user's (a dialog's OK, say) come with its number and
// make one step: the step they began grows while the action's calls follow one another. Once
// anything else came between, the action's calls make steps of their own.
let action = null;   // { n, step }
let actionsOver = 0;
function actionOver() {
  if (action) actionsOver = Math.max(actionsOver, action.n);
  action = null;
}
function pushStep(step) {
  actionOver();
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
  actionOver();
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
// Every call from the host that changes the page is one step, the calls of one action one.
let callAction = 0;
function beginCall(n) {
  setEditing();
  if (callDepth++ === 0) { closeLoose(); callSel = selInfo(); callAction = n || 0; }
}
function endCall() {
  if (--callDepth > 0) return;
  const recs = takeLoose();
  if (!recs.length) return;
  const last = undoStack[undoStack.length - 1];
  if (callAction && action && action.n === callAction && action.step === last) {
    last.recs = last.recs.concat(recs);
    last.after = selInfo();
    return;
  }
  const step = { recs: recs, before: callSel, after: selInfo() };
  pushStep(step);
  if (callAction > actionsOver) action = { n: callAction, step: step };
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
  lineBesideObject(ev);
  blankBeginsNewLine(ev);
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
  if (typeBesideObject(ev) || typeBetweenElements(ev) || joinKeepsLoose(ev)) {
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
