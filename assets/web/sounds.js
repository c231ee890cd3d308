// Each sound the game plays is a short effect synthesized with the Web Audio API: no audio files.
// Browsers only start audio after a user gesture, so the context is made on the first one and
// sounds before it are skipped.

let ctx = null;
let master = null;

export function unlockAudio() {
  if (ctx) {
    if (ctx.state === 'suspended') ctx.resume().catch(() => {});
    return;
  }
  const AC = window.AudioContext || window.webkitAudioContext;
  if (!AC) return;
  ctx = new AC();
  master = ctx.createGain();
  master.gain.value = 0.5;
  master.connect(ctx.destination);
}

let noiseBuffer = null;
function noiseSource() {
  if (!noiseBuffer) {
    noiseBuffer = ctx.createBuffer(1, ctx.sampleRate, ctx.sampleRate);
    const data = noiseBuffer.getChannelData(0);
    for (let i = 0; i < data.length; i++) data[i] = Math.random() * 2 - 1;
  }
  const src = ctx.createBufferSource();
  src.buffer = noiseBuffer;
  return src;
}

function envelope(start, attack, length, peak) {
  const g = ctx.createGain();
  g.gain.setValueAtTime(0.0001, start);
  g.gain.exponentialRampToValueAtTime(Math.max(peak, 0.0002), start + attack);
  g.gain.exponentialRampToValueAtTime(0.0001, start + attack + length);
  return g;
}

// A pitched note, optionally gliding to another frequency.
function tone(out, at, { freq, to, len = 0.15, type = 'sine', gain = 0.5, attack = 0.005, vibrato = 0 }) {
  const t = ctx.currentTime + at;
  const osc = ctx.createOscillator();
  osc.type = type;
  osc.frequency.setValueAtTime(freq, t);
  if (to) osc.frequency.exponentialRampToValueAtTime(to, t + attack + len);
  if (vibrato) {
    const lfo = ctx.createOscillator();
    const depth = ctx.createGain();
    lfo.frequency.value = vibrato;
    depth.gain.value = freq * 0.08;
    lfo.connect(depth).connect(osc.frequency);
    lfo.start(t);
    lfo.stop(t + attack + len + 0.05);
  }
  const env = envelope(t, attack, len, gain);
  osc.connect(env).connect(out);
  osc.start(t);
  osc.stop(t + attack + len + 0.05);
}

// A burst of filtered noise: shots, thumps, whooshes.
function noise(out, at, { len = 0.1, filter = 'lowpass', freq = 2000, to, q = 1, gain = 0.5, attack = 0.002 }) {
  const t = ctx.currentTime + at;
  const src = noiseSource();
  const f = ctx.createBiquadFilter();
  f.type = filter;
  f.frequency.setValueAtTime(freq, t);
  if (to) f.frequency.exponentialRampToValueAtTime(to, t + attack + len);
  f.Q.value = q;
  const env = envelope(t, attack, len, gain);
  src.connect(f).connect(env).connect(out);
  src.start(t, Math.random() * 0.5);
  src.stop(t + attack + len + 0.05);
}

const shot = (o, at, freq, len, gain = 0.8) => {
  noise(o, at, { len, filter: 'bandpass', freq, q: 0.8, gain });
  tone(o, at, { freq: 140, to: 45, len: len * 0.8, gain: gain * 0.6 });
};

// Keyed by words in the clip's (or the source's) name, most specific first.
const RECIPES = [
  ['noammo', (o) => { tone(o, 0, { freq: 1400, len: 0.02, type: 'square', gain: 0.2 }); tone(o, 0.09, { freq: 1100, len: 0.02, type: 'square', gain: 0.2 }); }],
  ['popupalert', (o) => { [880, 660, 880].forEach((f, i) => tone(o, i * 0.11, { freq: f, len: 0.09, type: 'triangle', gain: 0.35 })); }],
  ['advance', (o) => { tone(o, 0, { freq: 523, len: 0.12, type: 'triangle', gain: 0.4 }); tone(o, 0.1, { freq: 784, len: 0.25, type: 'triangle', gain: 0.4 }); }],
  ['dice', (o) => { for (let i = 0; i < 6; i++) noise(o, i * 0.05 + Math.random() * 0.02, { len: 0.03, filter: 'highpass', freq: 2500, gain: 0.5 }); }],
  ['punch', (o) => { tone(o, 0, { freq: 160, to: 45, len: 0.16, gain: 0.9 }); noise(o, 0, { len: 0.06, freq: 900, gain: 0.5 }); }],
  ['shotgun', (o) => { shot(o, 0, 900, 0.35, 1); noise(o, 0.42, { len: 0.05, filter: 'highpass', freq: 3000, gain: 0.25 }); }],
  ['sniper', (o) => { noise(o, 0, { len: 0.05, filter: 'highpass', freq: 4000, gain: 0.9 }); noise(o, 0.03, { len: 0.6, freq: 700, to: 150, gain: 0.4 }); }],
  ['submachine', (o) => { for (let i = 0; i < 8; i++) shot(o, i * 0.06, 2200, 0.045, 0.6); }],
  ['raygun', (o) => { tone(o, 0, { freq: 1600, to: 180, len: 0.35, type: 'sawtooth', gain: 0.25, vibrato: 30 }); }],
  ['ak47', (o) => { for (let i = 0; i < 5; i++) shot(o, i * 0.09, 1600, 0.07, 0.8); }],
  ['machine', (o) => { for (let i = 0; i < 5; i++) shot(o, i * 0.09, 1600, 0.07, 0.8); }],
  ['handgun', (o) => shot(o, 0, 1800, 0.14)],
  ['pistol', (o) => shot(o, 0, 1800, 0.14)],
  ['buy', (o) => { tone(o, 0, { freq: 988, len: 0.07, type: 'square', gain: 0.2 }); tone(o, 0.07, { freq: 1319, len: 0.22, type: 'square', gain: 0.2 }); }],
  ['click', (o) => tone(o, 0, { freq: 1800, len: 0.012, type: 'triangle', gain: 0.3, attack: 0.001 })],
  ['popup', (o) => tone(o, 0, { freq: 600, to: 950, len: 0.08, gain: 0.35 })],
  ['plane', (o) => noise(o, 0, { len: 1.1, filter: 'bandpass', freq: 300, to: 1800, q: 2, gain: 0.5, attack: 0.3 })],
  ['carselect', (o) => { tone(o, 0, { freq: 70, to: 170, len: 0.35, type: 'sawtooth', gain: 0.3 }); noise(o, 0, { len: 0.35, freq: 400, gain: 0.2 }); }],
  ['carrun', (o) => { tone(o, 0, { freq: 55, to: 230, len: 0.8, type: 'sawtooth', gain: 0.3 }); noise(o, 0.1, { len: 0.7, freq: 500, gain: 0.2 }); }],
  ['begingame', (o) => { tone(o, 0, { freq: 110, to: 55, len: 0.3, gain: 0.8 }); [220, 277, 330].forEach((f) => tone(o, 0.12, { freq: f, len: 0.4, type: 'sawtooth', gain: 0.12 })); }],
  ['siren', (o) => { for (let i = 0; i < 4; i++) tone(o, i * 0.3, { freq: i % 2 ? 950 : 700, len: 0.27, type: 'sawtooth', gain: 0.15 }); }],
  ['heal', (o) => { [523, 659, 784, 1047].forEach((f, i) => tone(o, i * 0.07, { freq: f, len: 0.18, gain: 0.3 })); }],
  ['changeweapon', (o) => { noise(o, 0, { len: 0.03, filter: 'highpass', freq: 3000, gain: 0.5 }); tone(o, 0.08, { freq: 300, len: 0.05, type: 'square', gain: 0.2 }); noise(o, 0.12, { len: 0.04, filter: 'bandpass', freq: 2000, gain: 0.5 }); }],
  ['transition', (o) => noise(o, 0, { len: 0.25, filter: 'bandpass', freq: 400, to: 3000, q: 1.5, gain: 0.4, attack: 0.06 })],
  ['upgrade', (o) => { [392, 523, 659, 784].forEach((f, i) => tone(o, i * 0.09, { freq: f, len: i === 3 ? 0.4 : 0.1, type: 'triangle', gain: 0.35 })); }],
  ['jail', (o) => { tone(o, 0, { freq: 90, len: 0.5, type: 'square', gain: 0.25 }); noise(o, 0, { len: 0.2, filter: 'bandpass', freq: 1200, q: 4, gain: 0.6 }); }],
  ['door', (o) => { tone(o, 0, { freq: 90, len: 0.5, type: 'square', gain: 0.25 }); noise(o, 0, { len: 0.2, filter: 'bandpass', freq: 1200, q: 4, gain: 0.6 }); }],
  ['correct', (o) => { tone(o, 0, { freq: 660, len: 0.1, gain: 0.4 }); tone(o, 0.1, { freq: 990, len: 0.25, gain: 0.4 }); }],
  ['wrong', (o) => { tone(o, 0, { freq: 180, to: 120, len: 0.35, type: 'sawtooth', gain: 0.25 }); }],
];

const PENTATONIC = [523, 587, 659, 784, 880, 1047];

const normal = (s) => String(s ?? '').toLowerCase().replace(/[^a-z0-9]/g, '');

// The clip's name decides; failing that the audio source's name ("advanceSound").
function recipeFor(clip, sourceName) {
  for (const key of [normal(clip), normal(sourceName)]) {
    const found = key && RECIPES.find(([word]) => key.includes(word));
    if (found) return found[1];
  }
  // A sound nobody named here still gets a blip of its own pitch.
  const key = normal(clip) || normal(sourceName);
  let h = 0;
  for (const ch of key) h = (h * 31 + ch.codePointAt(0)) >>> 0;
  const f = PENTATONIC[h % PENTATONIC.length];
  return (o) => tone(o, 0, { freq: f, len: 0.12, type: 'triangle', gain: 0.3 });
}

export function playSound(clip, volume = 1, sourceName = '') {
  if (!ctx || ctx.state !== 'running') return false;
  const out = ctx.createGain();
  out.gain.value = Math.max(0, Math.min(1, Number(volume) || 0));
  out.connect(master);
  recipeFor(clip, sourceName)(out);
  return true;
}
