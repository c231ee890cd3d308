// The page: follows the game's event stream, draws its scene and sends the player's input.

import { SceneView } from './scene.js';
import { glide } from './motion.js';
import { playSound, unlockAudio } from './sounds.js';

const phone = document.getElementById('phone');
const stage = document.getElementById('stage');
const loading = document.getElementById('loading');
const reconnecting = document.getElementById('reconnecting');
const saveNotice = document.getElementById('save-notice');
const advert = document.getElementById('advert');
const advertClose = document.getElementById('advert-close');

let canvasW = 700;
let canvasH = 1400;

// Panels leave the canvas by sliding this far up, so a taller screen may show up to this much.
const MAX_EXTRA_HEIGHT = 100;

// One reference unit in CSS pixels, so the whole canvas fits the phone-shaped view. A phone
// taller than the canvas gets a little more canvas below rather than bars.
function fit() {
  const w = phone.clientWidth;
  const h = phone.clientHeight;
  const u = Math.min(w / canvasW, h / canvasH) || 0.5;
  phone.style.setProperty('--u', `${u}px`);
  stage.style.width = `${canvasW * u}px`;
  stage.style.height = `${Math.min(h, (canvasH + MAX_EXTRA_HEIGHT) * u)}px`;
}
new ResizeObserver(fit).observe(phone);

async function post(path, body) {
  try {
    const res = await fetch(path, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
      cache: 'no-store',
    });
    return { ok: res.ok, status: res.status, body: await res.json().catch(() => null) };
  } catch {
    return { ok: false, status: 0, body: null };
  }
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
  source.addEventListener('error', () => {
    document.body.dataset.connected = 'false';
    loading.hidden = true;
    reconnecting.hidden = false;
    // A refused stream is not retried by the browser itself.
    if (source.readyState === EventSource.CLOSED) {
      retryTimer = setTimeout(connect, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 5000);
    }
  });
}

// Audio may only start from a gesture.
for (const type of ['pointerdown', 'keydown', 'touchstart']) {
  window.addEventListener(type, unlockAudio, { passive: true });
}

// Back from the background: the stream may have died quietly.
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'visible' && source?.readyState === EventSource.CLOSED) connect();
});

fit();
connect();
