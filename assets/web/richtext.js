// The game's rich text, drawn as DOM nodes from a whitelist of tags. Anything that is not one of
// them, typed by a player or not, stays literal text: no game text ever reaches innerHTML.

// Named colours, brightened where the plain value would vanish on the dark background.
const NAMED = {
  aqua: '#33f0ff', black: '#9aa3b8', blue: '#6ea8ff', brown: '#d2955b', cyan: '#33f0ff',
  darkblue: '#7d8cff', fuchsia: '#ff5cf0', green: '#3ee08f', grey: '#aab2c5', gray: '#aab2c5',
  lightblue: '#9fd3ff', lime: '#a6ff4d', magenta: '#ff5cf0', maroon: '#ff6b7d', navy: '#8a9bff',
  olive: '#d6d66a', orange: '#ffa94d', purple: '#c58cff', red: '#ff5d6c', silver: '#d5dbe6',
  teal: '#3fd6c4', white: '#ffffff', yellow: '#ffd84d',
};

const TAG = /<(\/?)(b|i|color|size)(?:=("?)([^<>"]{1,32})\3)?>|<br\s*\/?>|\r?\n/gi;

function colorOf(value) {
  const v = value.trim().toLowerCase();
  if (Object.hasOwn(NAMED, v)) return NAMED[v];
  if (/^#(?:[0-9a-f]{3}|[0-9a-f]{4}|[0-9a-f]{6}|[0-9a-f]{8})$/.test(v)) return v;
  return null;
}

// A size is in the canvas's reference units, or a percentage of the surrounding size.
function sizeOf(value) {
  const v = value.trim();
  let m = /^(\d{1,3}(?:\.\d+)?)%$/.exec(v);
  if (m) return `${Math.min(Number(m[1]), 400)}%`;
  m = /^(\d{1,3}(?:\.\d+)?)(?:px)?$/.exec(v);
  if (m) return `calc(var(--u) * ${Math.min(Number(m[1]), 200) * 0.75})`;
  return null;
}

// Parses `text` into a DocumentFragment. Tags nest; a closing tag that closes nothing open, or a
// tag with a value it does not accept, is shown as written.
export function richText(text, doc = document) {
  const root = doc.createDocumentFragment();
  const stack = [{ tag: null, node: root }];
  const top = () => stack[stack.length - 1].node;
  const literal = (s) => { if (s) top().appendChild(doc.createTextNode(s)); };

  let last = 0;
  const source = String(text ?? '');
  for (const m of source.matchAll(TAG)) {
    literal(source.slice(last, m.index));
    last = m.index + m[0].length;
    const whole = m[0];
    if (whole === '\n' || whole === '\r\n' || /^<br/i.test(whole)) {
      top().appendChild(doc.createElement('br'));
      continue;
    }
    const closing = m[1] === '/';
    const tag = m[2].toLowerCase();
    const value = m[4];
    if (closing) {
      if (value !== undefined) { literal(whole); continue; }
      const at = stack.map((s) => s.tag).lastIndexOf(tag);
      if (at <= 0) { literal(whole); continue; }
      stack.length = at;
      continue;
    }
    let el = null;
    if (tag === 'b' && value === undefined) el = doc.createElement('b');
    else if (tag === 'i' && value === undefined) el = doc.createElement('i');
    else if (tag === 'color' && value !== undefined) {
      const c = colorOf(value);
      if (c) { el = doc.createElement('span'); el.style.color = c; }
    } else if (tag === 'size' && value !== undefined) {
      const s = sizeOf(value);
      if (s) { el = doc.createElement('span'); el.style.fontSize = s; }
    }
    if (!el) { literal(whole); continue; }
    top().appendChild(el);
    stack.push({ tag, node: el });
  }
  literal(source.slice(last));
  return root;
}

// The text exactly as written, tags and all, for what a player typed; only line breaks break.
export function literalText(text, doc = document) {
  const root = doc.createDocumentFragment();
  String(text ?? '').split(/\r?\n/).forEach((line, i) => {
    if (i > 0) root.appendChild(doc.createElement('br'));
    if (line) root.appendChild(doc.createTextNode(line));
  });
  return root;
}

// The text without its tags, for labels and tests.
export function plainText(text) {
  const frag = richText(text);
  return frag.textContent;
}
