// Draws the game's scene as DOM: one element per object, nested as the scene nests them, so the
// page's stacking is the scene's order and hiding an object hides everything under it.
//
// Roles, by depth under the canvas:
//   layer  - a child of the canvas (a screen's container, the background): covers the canvas;
//   panel  - a screen's panel (class "panel", or a group inside a layer): covers the canvas, or is
//            centred at its "w" x "h", and is moved to its anchored position so slides show;
//   flow   - everything else, laid out by CSS flex inside its parent.
//
// The scene's "ui" hints:
//   layout  "column" (default) | "row" | "grid"   how the object lays out its children
//   class   space-separated names, styled as .u-NAME in style.css
//   w, h    size in reference units                cols   grid columns
//   gap     space between children in units        grow   flex-grow in a row or column
//   align   "start" | "center" | "end" | "stretch" cross-axis alignment of the children
//
// A text marked plain (typed by a player) is shown as written: its tags are never markup.

import { richText, literalText, plainText } from './richtext.js';
import { lookupSprite } from './sprites.js';

const DEFAULT_TEXT_SIZE = 36;
// Reference units of type are a little large for a phone's screen.
const TYPE_SCALE = 0.75;
const MAX_TYPED = 8000;

const units = (n) => `calc(var(--u) * ${Number(n)})`;
const MONEY = /^\s*(?:[A-Za-z ]+:\s*)?-?\$-?\d[\d,]*(?:\.\d+)?\s*$/;
const FIGURE = /-?\$-?\d[\d,]*(?:\.\d+)?/g;
// A money text or a menu's label is shrunk to fit its box, never below this share of its size,
// and never cut.
const MIN_FIT = 0.5;

// Each money figure in a label stays on one line: it is never broken inside.
function keepFiguresWhole(root) {
  const doc = root.ownerDocument ?? document;
  const walker = doc.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const texts = [];
  for (let t = walker.nextNode(); t; t = walker.nextNode()) texts.push(t);
  for (const t of texts) {
    const parts = t.data.split(FIGURE);
    const figures = t.data.match(FIGURE);
    if (!figures) continue;
    const frag = doc.createDocumentFragment();
    parts.forEach((part, i) => {
      if (part) frag.append(part);
      if (i < figures.length) {
        const fig = doc.createElement('span');
        fig.className = 'fig';
        fig.textContent = figures[i];
        frag.append(fig);
      }
    });
    t.replaceWith(frag);
  }
}

// "sx sy" for the stylesheet, or nothing for the usual 1 (which the game does not send).
export function scaleOf(s) {
  if (!Array.isArray(s) || s.length < 2) return '';
  const [sx, sy] = s.map((v) => Number(v));
  if (!Number.isFinite(sx) || !Number.isFinite(sy) || (sx === 1 && sy === 1)) return '';
  return `${Math.max(0, sx)} ${Math.max(0, sy)}`;
}

function rgba(c) {
  if (!Array.isArray(c) || c.length < 3) return null;
  const [r, g, b, a = 1] = c.map((v) => Math.max(0, Math.min(1, Number(v) || 0)));
  return { r, g, b, a, css: `rgba(${Math.round(r * 255)}, ${Math.round(g * 255)}, ${Math.round(b * 255)}, ${a})` };
}

// Dark colours meant for a light panel would vanish on this page: those fall back to the theme.
function readable(c) {
  const lum = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
  return lum >= 0.28;
}

// Buttons and texts both draw an optional sprite icon before their (rich) label.
function addIconAndLabel(el, node) {
  node.icon = document.createElement('span');
  node.icon.className = 'icon';
  node.icon.hidden = true;
  node.label = document.createElement('span');
  node.label.className = 'label';
  el.append(node.icon, node.label);
}

// A button's role, from what its label says and what it is bound to: the way on is primary, a
// close or a cancel is outlined, and starting afresh is outlined as a warning.
const PRIMARY_WORDS = new Set(['play', 'start', 'ok', 'buy', 'sell', 'fly', 'confirm', 'collect', 'upgrade',
  'inherit', 'claim', 'fight', 'next']);
const CLOSE_WORDS = new Set(['close', 'cancel', 'back', 'no']);
const CLOSE_ACTION = /\.(?:Close[A-Z]\w*|CloseScreen|ScreenClose\w*)$/;

export function buttonRole(label, actions, classes) {
  const words = String(label ?? '').trim().toLowerCase().split(/\s+/);
  if (words.join(' ') === 'new game') return 'danger';
  // A menu's entries lead somewhere, not on: they stay plain whatever they say.
  if (classes.includes('entry')) return 'plain';
  // "Play" leads into the game; "Play the Sequel" leads out of it.
  if (PRIMARY_WORDS.has(words[0]) && !(words[0] === 'play' && words.length > 1)) return 'primary';
  if (CLOSE_WORDS.has(words[0])) return 'close';
  if (Array.isArray(actions) && actions.some((a) => CLOSE_ACTION.test(String(a)))) return 'close';
  if (classes.some((c) => c === 'primary' || c === 'confirm' || c === 'advance')) return 'primary';
  return 'plain';
}

export class SceneView {
  constructor(stage, handlers) {
    this.stage = stage;
    this.handlers = handlers; // { tap(name), type(name, text), slide(name, value), canvasSize(w, h) }
    this.objects = new Map();
    this.nodes = new Map();
    this.childCount = new Map();
    // Hidden parts the game has not sent yet: a part's root comes alone, with its count of
    // children, and the rest when it first shows.
    this.awaiting = new Set();
    this.signature = '';
    this.version = 0;
    // Money texts shown whole at any width: fitted again whenever the stage changes size.
    this.fitting = new Set();
    this.fitFrame = 0;
    if (typeof ResizeObserver === 'function') new ResizeObserver(() => this.refit()).observe(stage);
  }

  // Money texts, and the labels of a menu's buttons, which share a row of equal cells.
  fits(node) {
    return !!node.label && (node.el.classList.contains('money') || !!node.el.parentElement?.classList.contains('u-menu'));
  }

  refit(node) {
    if (node) this.fitting.add(node);
    else for (const n of this.nodes.values()) if (this.fits(n)) this.fitting.add(n);
    if (!this.fitFrame) this.fitFrame = requestAnimationFrame(() => this.fitNow());
  }

  fitNow() {
    this.fitFrame = 0;
    const nodes = [...this.fitting].filter((n) => n.el.isConnected);
    this.fitting.clear();
    // Reset all first, then measure all: one layout for the lot.
    for (const n of nodes) n.label.style.fontSize = '';
    const over = nodes.filter((n) => n.label.clientWidth > 0 && n.label.scrollWidth > n.label.clientWidth + 0.5)
      .map((n) => ({ n, scale: Math.max(MIN_FIT, n.label.clientWidth / n.label.scrollWidth) }));
    for (const { n, scale } of over) n.label.style.fontSize = `${Math.floor(scale * 1000) / 10}%`;
  }

  // The whole scene: a stream's first event. A different scene (a restarted game) is rebuilt.
  load(scene) {
    const list = Array.isArray(scene?.objects) ? scene.objects : [];
    const signature = list.map((o) => `${o.id}:${o.parent}:${o.kind}:${o.name}`).join('|');
    if (signature !== this.signature) {
      this.stage.replaceChildren();
      this.objects.clear();
      this.nodes.clear();
      this.childCount.clear();
      this.awaiting.clear();
      this.signature = signature;
    }
    this.apply(list);
    this.version = scene?.version ?? 0;
  }

  // Changed objects, each complete. Descendants of a shown or hidden object are not listed:
  // their visibility follows from the nesting. A part that shows for the first time comes whole,
  // in scene order, so its objects are added under their parents in the order they stack.
  apply(list) {
    const sorted = [...list].sort((a, b) => a.id - b.id);
    // Every object is known before any is drawn: a panel's role depends on its children.
    const before = new Map();
    for (const o of sorted) {
      const old = this.objects.get(o.id);
      before.set(o.id, old);
      if (!old && !this.awaiting.has(o.parent)) this.childCount.set(o.parent, (this.childCount.get(o.parent) ?? 0) + 1);
      if (o.unsent > 0 && !this.awaiting.has(o.id)) {
        this.awaiting.add(o.id);
        this.childCount.set(o.id, Number(o.unsent));
      }
      this.objects.set(o.id, o);
    }
    for (const o of sorted) if (!(o.unsent > 0)) this.awaiting.delete(o.id);
    for (const o of sorted) {
      let node = this.nodes.get(o.id);
      if (!node) {
        node = this.create(o);
        if (!node) continue;
        this.nodes.set(o.id, node);
      }
      this.update(node, o, before.get(o.id));
    }
  }

  byName(name) {
    for (const o of this.objects.values()) if (o.name === name) return o;
    return null;
  }

  // Active in hierarchy: the object's own flag and every ancestor's.
  visible(id) {
    for (let o = this.objects.get(id); o; o = this.objects.get(o.parent)) {
      if (!o.active) return false;
      if (o.parent === null || o.parent === undefined) return true;
    }
    return false;
  }

  depth(o) {
    let d = 0;
    for (let p = this.objects.get(o.parent); p; p = this.objects.get(p.parent)) d++;
    return d;
  }

  role(o, classes) {
    const d = this.depth(o);
    if (d <= 1) return d === 0 ? 'root' : 'canvas';
    if (d === 2) return 'layer';
    const parent = this.objects.get(o.parent);
    const hasChildren = (this.childCount.get(o.id) ?? 0) > 0;
    if (classes.includes('panel')) return 'panel';
    if (d === 3 && o.kind === 'object' && parent?.kind === 'object' && hasChildren && !parent?.ui?.layout) return 'panel';
    return 'flow';
  }

  create(o) {
    if (o.parent === null || o.parent === undefined) {
      return { el: this.stage, box: this.stage, role: 'root', kind: 'root' };
    }
    const parentNode = this.nodes.get(o.parent);
    if (!parentNode) return null;
    const classes = typeof o.ui?.class === 'string' ? o.ui.class.split(/\s+/).filter((c) => /^[A-Za-z0-9_-]{1,40}$/.test(c)) : [];
    const role = this.role(o, classes);
    const node = { id: o.id, role, kind: o.kind, name: o.name, pending: 0, classes };
    let el;
    switch (o.kind) {
      case 'button': {
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'btn';
        addIconAndLabel(el, node);
        el.addEventListener('click', () => {
          if (!el.disabled && this.visible(o.id)) this.handlers.tap(o.name);
        });
        break;
      }
      case 'input': {
        el = document.createElement('label');
        el.className = 'field';
        const input = document.createElement('input');
        input.type = 'text';
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.setAttribute('aria-label', o.name);
        input.dataset.name = o.name;
        input.addEventListener('input', () => this.sendText(node, input.value));
        input.addEventListener('keydown', (e) => { if (e.key === 'Enter') input.blur(); });
        el.append(input);
        node.control = input;
        break;
      }
      case 'slider': {
        el = document.createElement('label');
        el.className = 'range';
        const input = document.createElement('input');
        input.type = 'range';
        input.setAttribute('aria-label', o.name);
        input.dataset.name = o.name;
        input.addEventListener('input', () => this.sendValue(node, Number(input.value)));
        el.append(input);
        node.control = input;
        // An on/off setting: drawn as a switch; where the game sets it itself, a tap on it is a tap
        // on the button beside it.
        if (classes.includes('toggle')) {
          node.toggle = document.createElement('span');
          node.toggle.className = 'switch';
          node.toggle.setAttribute('aria-hidden', 'true');
          el.classList.add('is-switch');
          el.append(node.toggle);
          el.addEventListener('click', (e) => {
            if (!input.disabled) return;
            e.preventDefault();
            const row = el.parentElement;
            const buttons = row ? [...row.children].filter((c) => c.classList.contains('btn')) : [];
            if (buttons.length === 1) buttons[0].click();
          });
        }
        break;
      }
      case 'text': {
        el = document.createElement('div');
        el.className = 'txt';
        addIconAndLabel(el, node);
        break;
      }
      case 'image': {
        el = document.createElement('div');
        el.className = 'img';
        el.setAttribute('role', 'img');
        el.setAttribute('aria-label', o.name);
        node.glyph = document.createElement('span');
        node.glyph.className = 'glyph';
        node.glyph.setAttribute('aria-hidden', 'true');
        el.append(node.glyph);
        break;
      }
      default:
        el = document.createElement('div');
        el.className = 'obj';
    }
    el.classList.add(`role-${role}`);
    for (const c of classes) el.classList.add(`u-${c}`);
    el.dataset.name = o.name;
    node.el = el;
    node.box = el;
    this.layout(node, o);
    parentNode.box.append(el);
    if (role === 'canvas') {
      const w = Number(o.ui?.width) || 700;
      const h = Number(o.ui?.height) || 1400;
      this.handlers.canvasSize?.(w, h);
    }
    // A card dims the screen it opens over.
    if (role === 'panel' && (classes.includes('card') || o.ui?.w || o.ui?.h) && parentNode.role === 'layer') {
      parentNode.el.classList.add('has-popup');
    }
    return node;
  }

  layout(node, o) {
    const ui = o.ui ?? {};
    const el = node.el;
    const layout = ui.layout === 'row' || ui.layout === 'grid' ? ui.layout : 'column';
    el.classList.add(`lay-${layout}`);
    if (layout === 'grid') {
      const count = this.childCount.get(o.id) ?? 0;
      const cols = Math.max(1, Math.min(6, Number(ui.cols) || (count > 6 ? 3 : 2)));
      el.style.gridTemplateColumns = `repeat(${cols}, minmax(0, 1fr))`;
    }
    if (node.role === 'canvas' || node.role === 'root') return;
    const w = Number(ui.w ?? (node.role === 'canvas' ? undefined : ui.width));
    const h = Number(ui.h ?? (node.role === 'canvas' ? undefined : ui.height));
    if (w > 0) el.style.width = units(w);
    if (h > 0) el.style.height = units(h);
    if (w > 0 || h > 0) el.classList.add('sized');
    if (Number(ui.gap) >= 0 && ui.gap !== undefined) el.style.gap = units(ui.gap);
    if (Number(ui.grow) > 0) el.style.flexGrow = String(Number(ui.grow));
    const align = { start: 'flex-start', center: 'center', end: 'flex-end', stretch: 'stretch' }[ui.align];
    if (align) el.style.alignItems = align;
  }

  update(node, o, before) {
    const el = node.el;
    if (node.role === 'root') return;
    el.hidden = !o.active;
    // A money text first measured while hidden is fitted as it shows.
    if (o.active && before && !before.active && this.fitting.size === 0) this.refit();

    const x = Number(o.x) || 0;
    const y = Number(o.y) || 0;
    if (!before || before.x !== o.x || before.y !== o.y) {
      // y is upward in the scene, downward on the page.
      el.style.transform = x || y ? `translate(${units(x)}, ${units(-y)})` : '';
    }
    // The scale has a property of its own, so a glide writing the position frame by frame keeps it;
    // it grows the object about its centre and leaves the layout around it as it is.
    if (!before || String(before.scale) !== String(o.scale)) el.style.scale = scaleOf(o.scale);

    if (o.kind === 'text' || o.kind === 'button') this.updateLabel(node, o, before);
    if (o.kind === 'image' || ((o.kind === 'text' || o.kind === 'button') && o.sprite)) this.updateImage(node, o, before);

    if (o.kind === 'button') {
      el.disabled = o.interactable === false;
      el.setAttribute('aria-label', plainText(o.text ?? '') || o.name);
    } else if (o.kind === 'input') {
      const input = node.control;
      input.disabled = o.interactable === false;
      input.maxLength = o.limit > 0 ? o.limit : MAX_TYPED;
      input.inputMode = o.numeric ? 'numeric' : 'text';
      input.placeholder = o.numeric ? '0' : '';
      this.syncControl(node);
    } else if (o.kind === 'slider') {
      const input = node.control;
      input.min = String(o.min ?? 0);
      input.max = String(o.max ?? 1);
      input.step = o.whole ? '1' : 'any';
      input.disabled = o.interactable === false;
      this.syncControl(node);
      if (node.toggle) {
        const on = Number(o.value) >= (Number(o.min ?? 0) + Number(o.max ?? 1)) / 2;
        node.el.classList.toggle('on', on);
        node.toggle.textContent = on ? 'ON' : 'OFF';
      }
    }
  }

  updateLabel(node, o, before) {
    const text = o.text ?? '';
    if (!before || before.text !== text || before.plain !== o.plain) {
      const frag = o.plain ? literalText(text) : richText(text);
      keepFiguresWhole(frag);
      node.label.replaceChildren(frag);
      const plain = node.label.textContent;
      node.el.classList.toggle('money', MONEY.test(plain));
      if (this.fits(node)) this.refit(node);
      node.el.classList.toggle('negative', /-\$|\$-/.test(plain));
      node.el.classList.toggle('empty', plain.trim() === '' && !o.sprite);
      if (o.kind === 'button') {
        const role = buttonRole(plain, o.actions, node.classes);
        for (const r of ['primary', 'close', 'danger', 'plain']) node.el.classList.toggle(`btn-${r}`, r === role);
      }
    }
    const c = rgba(o.color);
    const custom = c && !(c.r === 1 && c.g === 1 && c.b === 1) && readable(c);
    node.label.style.color = custom ? c.css : '';
    const size = Number(o.size) || DEFAULT_TEXT_SIZE;
    node.el.style.fontSize = size !== DEFAULT_TEXT_SIZE ? units(size * TYPE_SCALE) : '';
  }

  updateImage(node, o, before) {
    const target = node.glyph ?? node.icon;
    if (!before || before.sprite !== o.sprite) {
      const s = lookupSprite(o.sprite);
      target.hidden = false;
      target.className = node.glyph ? 'glyph' : 'icon';
      target.textContent = '';
      target.style.removeProperty('--badge-hue');
      target.style.removeProperty('--sky');
      target.style.removeProperty('--sky-2');
      if (s.css) target.classList.add(s.css);
      else if (s.sky) {
        // A place: its landmark over a sky of its own colours.
        target.classList.add('spr-place');
        target.style.setProperty('--sky', s.sky[0]);
        target.style.setProperty('--sky-2', s.sky[1]);
        target.textContent = s.emoji;
      } else if (s.emoji) target.textContent = s.emoji;
      else {
        target.classList.add('spr-badge');
        target.style.setProperty('--badge-hue', String(s.hue));
        target.textContent = s.badge;
      }
      node.sprite = s;
      node.el.classList.toggle('is-bar', s.css === 'spr-bar');
    }
    // White is the engine's "untinted": the stylesheet's colour stays.
    const tint = rgba(o.tint);
    const tinted = node.sprite?.css && tint && !(tint.r === 1 && tint.g === 1 && tint.b === 1);
    target.style.backgroundColor = tinted ? `rgb(${Math.round(tint.r * 255)}, ${Math.round(tint.g * 255)}, ${Math.round(tint.b * 255)})` : '';
    const fill = Number.isFinite(o.fill) ? Math.max(0, Math.min(1, o.fill)) : 1;
    target.style.clipPath = fill < 1 ? `inset(0 ${((1 - fill) * 100).toFixed(2)}% 0 0)` : '';
    const alpha = Number.isFinite(o.alpha) ? Math.max(0, Math.min(1, o.alpha)) : 1;
    node.el.style.opacity = alpha < 1 ? String(alpha) : '';
  }

  // The game's value wins, except while the player's own edits are still on their way.
  syncControl(node) {
    const o = this.objects.get(node.id);
    if (!o || node.pending > 0) return;
    const input = node.control;
    if (node.kind === 'input') {
      const text = o.text ?? '';
      if (input.value !== text) input.value = text;
    } else {
      const v = String(o.value ?? 0);
      if (input.value !== v) input.value = v;
    }
  }

  sendText(node, text) {
    node.pending++;
    Promise.resolve(this.handlers.type(node.name, text)).finally(() => {
      node.pending--;
      this.syncControl(node);
    });
  }

  // One value on its way at a time; moves in the meantime collapse into the latest.
  sendValue(node, value) {
    if (node.pending > 0) {
      node.queued = value;
      return;
    }
    node.pending++;
    Promise.resolve(this.handlers.slide(node.name, value)).finally(() => {
      node.pending--;
      if (node.queued !== undefined) {
        const next = node.queued;
        node.queued = undefined;
        this.sendValue(node, next);
      } else {
        this.syncControl(node);
      }
    });
  }
}
