// Every image the scene names is drawn from this table, as an emoji or a CSS shape, so the page
// never shows a missing-image icon. Unknown names fall back to a keyword, then to a lettered badge.

const CSS = {
  background: 'spr-background',
  panel: 'spr-panel',
  white: 'spr-plain',
  square: 'spr-plain',
  bar: 'spr-bar',
  'health-bar': 'spr-bar',
  'rank-bar': 'spr-bar',
  'progress-bar': 'spr-bar',
  fill: 'spr-bar',
};

const FAMILIES = {
  drug: {
    crack: '💎', cocaine: '❄️', ecstasy: '💊', weed: '🌿', heroin: '💉', ice: '🧊', ketamine: '🐴',
    lean: '🥤', lsd: '🌈', morphine: '🩸', mushrooms: '🍄', speed: '⚡', xanax: '😴', hashish: '🍫',
  },
  business: {
    airline: '✈️', arcade: '🕹️', artmuseum: '🖼️', bar: '🍺', barbershop: '💈', burgervan: '🍔',
    carwash: '🧽', casino: '🎰', cigarettecompany: '🚬', clothingstore: '👔', coffeeshop: '☕',
    constructioncompany: '🏗️', cornerstore: '🏪', courier: '📦', doughnut: '🍩', estateagency: '🏘️',
    factory: '🏭', fightclub: '🥊', golfclub: '⛳', hairsalon: '💇', hotel: '🏨', icecreamvan: '🍦',
    laundrette: '🧺', lawfirm: '⚖️', liquorstore: '🍾', motorcarcompany: '🚘', newspaperstand: '📰',
    nightclub: '🪩', oilcompany: '🛢️', petshop: '🐶', pharmacy: '💊', restaurant: '🍽️',
    rumfactory: '🥃', snookerclub: '🎱', softdrinkcompany: '🧃', spa: '🧖', sportsbar: '🏈',
    tattoostudio: '🖋️', taxioffice: '🚕', travelagency: '🧳', warehouse: '🏬', zoo: '🦁',
  },
  lab: { weed: '🌱', ecstasy: '⚗️', ice: '🧪', cocaine: '🔬' },
  portrait: {
    bearded: '🧔', man: '👨', woman: '👩', person: '🧑', blond: '👱', oldman: '👴', oldwoman: '👵',
    elder: '🧓', redhairedman: '👨‍🦰', redhairedwoman: '👩‍🦰', curlyman: '👨‍🦱', curlywoman: '👩‍🦱',
    whitehairedman: '👨‍🦳', whitehairedwoman: '👩‍🦳', baldman: '👨‍🦲', baldwoman: '👩‍🦲', headscarf: '🧕',
    cap: '👲', tuxedo: '🤵', detective: '🕵️',
    vampire: '🧛', zombie: '🧟', robot: '🤖', alien: '👽', clown: '🤡', ninja: '🥷', wizard: '🧙',
    villain: '🦹', skull: '💀',
  },
  dice: { 1: '⚀', 2: '⚁', 3: '⚂', 4: '⚃', 5: '⚄', 6: '⚅' },
};

// First match wins: the more specific words come first.
const KEYWORDS = [
  ['helicopter', '🚁'], ['plane', '✈️'], ['jet', '🛩️'], ['aircraft', '✈️'], ['boat', '🚤'],
  ['bike', '🏍️'], ['motor', '🏍️'], ['car', '🚗'], ['truck', '🚚'], ['van', '🚐'],
  ['sniper', '🎯'], ['shotgun', '🔫'], ['handgun', '🔫'], ['pistol', '🔫'], ['gun', '🔫'], ['rifle', '🔫'],
  ['knife', '🔪'], ['bat', '🏏'], ['melee', '🔪'], ['ammo', '🧨'], ['weapon', '🗡️'],
  ['ring', '💍'], ['watch', '⌚'], ['necklace', '📿'], ['chain', '⛓️'], ['diamond', '💎'], ['gold', '🥇'],
  ['jewel', '💍'], ['house', '🏠'], ['home', '🏠'], ['apartment', '🏢'], ['mansion', '🏰'],
  ['safehouse', '🏚️'], ['residential', '🏠'], ['warehouse', '🏬'],
  ['cash', '💵'], ['money', '💰'], ['coin', '🪙'], ['dollar', '💵'], ['bank', '🏦'],
  ['health', '❤️'], ['heart', '❤️'], ['doctor', '🩺'], ['heal', '🩹'],
  ['star', '⭐'], ['rank', '👑'], ['crown', '👑'], ['trophy', '🏆'], ['achievement', '🏆'],
  ['lock', '🔒'], ['jail', '🚔'], ['police', '🚓'], ['cop', '🚓'], ['siren', '🚨'], ['fbi', '🕵️'],
  ['cia', '🕵️'], ['dea', '🕵️'], ['border', '🛂'], ['gang', '🕶️'], ['thug', '🕶️'], ['player', '🧑'],
  ['lawyer', '⚖️'], ['court', '⚖️'], ['job', '💼'], ['lotto', '🎟️'], ['ticket', '🎟️'], ['dice', '🎲'],
  ['clock', '⏰'], ['time', '⏳'], ['calendar', '📅'], ['city', '🌆'], ['airport', '🛫'], ['map', '🗺️'],
  ['settings', '⚙️'], ['sound', '🔊'], ['music', '🎵'], ['tick', '✅'], ['check', '✅'], ['cross', '❌'],
  ['close', '✖️'], ['warning', '⚠️'], ['info', 'ℹ️'], ['gift', '🎁'], ['reward', '🎁'], ['upgrade', '⬆️'],
  ['arrow', '➡️'], ['drug', '💊'], ['lab', '🧪'], ['business', '🏢'], ['shop', '🛍️'], ['store', '🛍️'],
];

const cache = new Map();

function hue(name) {
  let h = 0;
  for (const ch of name) h = (h * 31 + ch.codePointAt(0)) >>> 0;
  return h % 360;
}

// { css } for a shape drawn by the stylesheet, { emoji } for a glyph, or { badge, hue } for a
// lettered stand-in.
export function lookupSprite(name) {
  const key = String(name ?? '').trim().toLowerCase();
  if (cache.has(key)) return cache.get(key);
  let found = null;
  if (key === '') found = { css: 'spr-plain' };
  else if (Object.hasOwn(CSS, key)) found = { css: CSS[key] };
  else {
    const dash = key.indexOf('-');
    const family = dash > 0 ? FAMILIES[key.slice(0, dash)] : undefined;
    const item = key.slice(dash + 1).replace(/[^a-z0-9]/g, '');
    if (family && Object.hasOwn(family, item)) found = { emoji: family[item] };
    else if (/background|backdrop|^bg\b|panel/.test(key)) found = { css: 'spr-background' };
    else if (/(^|-)bar$|progress/.test(key)) found = { css: 'spr-bar' };
    else {
      const flat = key.replace(/[^a-z0-9]/g, '');
      const word = KEYWORDS.find(([k]) => flat.includes(k));
      if (word) found = { emoji: word[1] };
    }
  }
  if (!found) {
    const words = key.split(/[^a-z0-9]+/).filter(Boolean);
    const letter = (words[words.length - 1] ?? '?').charAt(0).toUpperCase();
    found = { badge: letter, hue: hue(key) };
  }
  cache.set(key, found);
  return found;
}
