// The page: follows the game's event stream, draws its scene and sends the player's input.

import { SceneView } from './scene.js';
import { glide } from './motion.js';
import { playSound, unlockAudio } from './sounds.js';

const phone = document.getElementById('phone');
const stage = document.getElementById('stage');
const loading = document.getElementById('loading');
const reconnecting = document.getElementById('reconnecting');
const saveNotice = document.getElementById('save-notice');
const tapNotice = document.getElementById('tap-notice');
const startNotice = document.getElementById('start-notice');
const startNoticeText = document.getElementById('start-notice-text');
const reconnectingText = reconnecting.querySelector('.overlay-text');
const advert = document.getElementById('advert');
const advertClose = document.getElementById('advert-close');

let canvasW = 700;
let canvasH = 1400;

// Panels leave the canvas by sliding this far up, so a taller screen may show up to this much.
const MAX_EXTRA_HEIGHT = 100;
// A screen shorter than the canvas shows up to this much less of it, so that it is filled to its
// width and the type stays readable; the screens lay out in flex and scroll where they must.
const MAX_CUT_HEIGHT = 200;

// One reference unit in CSS pixels, so the canvas fills the phone-shaped view's width and, cut by
// at most MAX_CUT_HEIGHT or grown by at most MAX_EXTRA_HEIGHT, its height.
function fit() {
  const w = phone.clientWidth;
  const h = phone.clientHeight;
  const u = Math.min(w / canvasW, h / (canvasH - MAX_CUT_HEIGHT)) || 0.5;
  phone.style.setProperty('--u', `${u}px`);
  stage.style.width = `${canvasW * u}px`;
  stage.style.height = `${Math.min(h, (canvasH + MAX_EXTRA_HEIGHT) * u)}px`;
}
new ResizeObserver(fit).observe(phone);

// A tap, a typed text or a slider move the game failed to answer says so briefly; a refusal
// that only means the tap came late (the button was covered or gone by then) stays silent.
const SLOW_ANSWER_MS = 5000;
const GIVE_UP_MS = 30000;
const NOTICE_MS = 4000;
let noticeTimer = 0;

function showTapNotice(text) {
  tapNotice.textContent = text;
  tapNotice.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(clearTapNotice, NOTICE_MS);
}

function clearTapNotice() {
  clearTimeout(noticeTimer);
  tapNotice.hidden = true;
}

async function post(path, body) {
  const abort = new AbortController();
  const slow = setTimeout(() => showTapNotice('The game did not answer in time.'), SLOW_ANSWER_MS);
  const giveUp = setTimeout(() => abort.abort(), GIVE_UP_MS);
  let answer;
  try {
    const res = await fetch(path, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
      cache: 'no-store',
      signal: abort.signal,
    });
    answer = { ok: res.ok, status: res.status, body: await res.json().catch(() => null) };
  } catch {
    answer = { ok: false, status: 0, body: null };
  } finally {
    clearTimeout(slow);
    clearTimeout(giveUp);
  }
  if (answer.ok) clearTapNotice();
  else if (answer.status === 0) showTapNotice(abort.signal.aborted ? 'The game did not answer in time.' : 'The game could not be reached.');
  else if (answer.status !== 409) showTapNotice(`The game could not do that (error ${answer.status}).`);
  return answer;
}

// While the settings' haptics switch shows its object, a tap buzzes briefly where the device can.
function buzz() {
  const haptics = view.byName('HapticsObject');
  if (haptics && view.visible(haptics.id) && typeof navigator.vibrate === 'function') navigator.vibrate(15);
}

const view = new SceneView(stage, {
  tap: (name) => {
    buzz();
    return post('/api/tap', { name });
  },
  type: (name, text) => post('/api/input', { name, text }),
  slide: (name, value) => post('/api/slider', { name, value }),
  canvasSize: (w, h) => {
    canvasW = w;
    canvasH = h;
    fit();
  },
});
glide(view);

function openUrl(url) {
  let target;
  try {
    target = new URL(url, window.location.href);
  } catch {
    return;
  }
  if (target.protocol !== 'https:' && target.protocol !== 'http:') return;
  window.open(target.href, '_blank', 'noopener,noreferrer');
}

let advertTimer = 0;
function showAdvert() {
  advert.hidden = false;
  advertClose.focus({ preventScroll: true });
  clearTimeout(advertTimer);
  advertTimer = setTimeout(() => { advert.hidden = true; }, 8000);
}
advertClose.addEventListener('click', () => {
  clearTimeout(advertTimer);
  advert.hidden = true;
});

function runEffects(effects) {
  if (!Array.isArray(effects)) return;
  for (const e of effects) {
    if (e?.type === 'sound') playSound(e.clip, e.volume ?? 1, e.name);
    else if (e?.type === 'url' && typeof e.url === 'string') openUrl(e.url);
    else if (e?.type === 'advert') showAdvert();
  }
}

// The stream's first event is always the whole scene, so a reconnect is also a fresh start.
let source = null;
let retryDelay = 500;
let retryTimer = 0;

function connect() {
  clearTimeout(retryTimer);
  source?.close();
  source = new EventSource('/api/events');
  source.addEventListener('scene', (e) => {
    view.load(JSON.parse(e.data));
    saveNotice.hidden = true;
    retryDelay = 500;
    loading.hidden = true;
    reconnecting.hidden = true;
    document.body.dataset.connected = 'true';
  });
  source.addEventListener('change', (e) => {
    const change = JSON.parse(e.data);
    view.apply(change.objects ?? []);
    view.version = change.version ?? view.version;
    runEffects(change.effects);
  });
  // Plain text: the reason comes from the file system and is never markup.
  source.addEventListener('savenotice', (e) => {
    const text = JSON.parse(e.data).text ?? '';
    saveNotice.textContent = text;
    saveNotice.hidden = text === '';
  });
  // What happened to the save at the start, until the player taps it away.
  source.addEventListener('startnotice', (e) => {
    const text = JSON.parse(e.data).text ?? '';
    startNoticeText.textContent = text;
    startNotice.hidden = text === '';
  });
  source.addEventListener('error', () => {
    document.body.dataset.connected = 'false';
    loading.hidden = true;
    reconnecting.hidden = false;
    // A refused stream is not retried by the browser itself.
    if (source.readyState === EventSource.CLOSED) {
      retryTimer = setTimeout(connect, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 5000);
      explainRefusal();
    }
  });
}

// Without the player's key (a new key file, or another browser) no retry can get in: say how.
async function explainRefusal() {
  let status = 0;
  try {
    status = (await fetch('/api/state', { method: 'HEAD', cache: 'no-store' })).status;
  } catch { /* the game is away: keep trying */ }
  reconnectingText.textContent = status === 401
    ? 'This page has no key for the game: open the address the game printed, key included.'
    : 'Reconnecting...';
}

startNotice.querySelector('button').addEventListener('click', () => {
  startNotice.hidden = true;
  fetch('/api/notice', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{}' }).catch(() => {});
});

// Audio may only start from a gesture.
for (const type of ['pointerdown', 'keydown', 'touchstart']) {
  window.addEventListener(type, unlockAudio, { passive: true });
}

// Hidden and shown again, the page tells the game, as an application is paused and resumed; back
// from the background, the stream may have died quietly.
document.addEventListener('visibilitychange', () => {
  const hidden = document.visibilityState === 'hidden';
  fetch('/api/visibility', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ hidden }),
    keepalive: true,
  }).catch(() => {});
  if (!hidden && source?.readyState === EventSource.CLOSED) connect();
});

fit();
connect();
