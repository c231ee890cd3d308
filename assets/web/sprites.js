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
  job: {
    gardener: '🧑‍🌾', plumber: '🔧', retail: '🛒', office: '🗂️', construction: '👷', garbage: '🗑️', bar: '🍸',
  },
  portrait: {
    bearded: '🧔', man: '👨', woman: '👩', person: '🧑', blond: '👱', oldman: '👴', oldwoman: '👵',
    elder: '🧓', redhairedman: '👨‍🦰', redhairedwoman: '👩‍🦰', curlyman: '👨‍🦱', curlywoman: '👩‍🦱',
    whitehairedman: '👨‍🦳', whitehairedwoman: '👩‍🦳', baldman: '👨‍🦲', baldwoman: '👩‍🦲', headscarf: '🧕',
    cap: '👲', tuxedo: '🤵', detective: '🕵️',
    vampire: '🧛', zombie: '🧟', robot: '🤖', alien: '👽', clown: '🤡', ninja: '🥷', wizard: '🧙',
    villain: '🦹', skull: '💀',
  },
  dice: { 1: '⚀', 2: '⚁', 3: '⚂', 4: '⚃', 5: '⚄', 6: '⚅' },
  // The enemies a month can bring: the local gang member, the gang member, the boss, and the
  // gangs of the random events.
  gangmember: { 1: '🥷', 2: '🦹', 3: '🤵', 4: '💀', 5: '👺' },
  // The tutorial's pages, in reading order: trade, the month, flying, earning, the ranks.
  tutorialandroid: { 1: '📈', 2: '📅', 3: '🛫', 4: '🏭', 5: '👑' },
  tutorialios: { 1: '📈', 2: '📅', 3: '🛫', 4: '🏭', 5: '👑' },
  car: {
    bicycle: '🚲', scooter: '🛵', skateboard: '🛹', rollerskates: '🛼', golfcart: '⛳', rangerover: '🚙',
    bmwx3: '🚙', mustanggt: '🏎️', ferrarif8: '🏎️', buggativeyron: '🏎️', mclarenmp4: '🏎️', audir8: '🏎️',
  },
  house: {
    apartment: '🏢', boathouse: '🛥️', bungalow: '🏡', caravan: '🚐', cottage: '🛖', hostel: '🛏️', house: '🏠',
    island: '🏝️', luxuryapartment: '🌇', mansion: '🏰', motel: '🏩', penthouse: '🏙️', shack: '🏚️',
    studioapartment: '🏬', town: '🏘️', villa: '🏡',
  },
};

// Whole families drawn alike where an item has no picture of its own.
const FAMILY_DEFAULT = {
  car: '🚗', melee: '🔪', handgun: '🔫', shotgun: '🔫', smg: '🔫', rifle: '🔫', sniper: '🎯',
  helicopter: '🚁', plane: '🛩️', jet: '✈️', ring: '💍', watch: '⌚', necklace: '📿', house: '🏠',
};

// Names drawn as they are, before any keyword.
const EXACT = {
  police: '🚓', fbi: '🕵️', dea: '🐕‍🦺', cia: '🕶️', border: '🛂', gang: '🤘', siren: '🚨',
  'risk-box': '🎲', walking: '🚶', player: '🧑', 'melee-axe': '🪓', 'melee-sword': '⚔️',
  'melee-knuckleduster': '👊', 'melee-baseballbat': '🏏',
};

// Each city: a landmark over its own sky, so no two look alike.
const CITIES = {
  amsterdam: ['🌷', '#ff7a59', '#3b1f4a'], birmingham: ['⚙️', '#6d7b8f', '#1c2230'],
  chicago: ['🌭', '#3f8efc', '#0d1b3d'], edinburgh: ['🏰', '#8c7ae6', '#221a3f'],
  glasgow: ['🚢', '#4a6fa5', '#0f1a2c'], houston: ['🚀', '#ff9f43', '#3a1c08'],
  istanbul: ['🕌', '#e84393', '#2a0b26'], 'las-vegas': ['🎰', '#fd79a8', '#1e0830'],
  leeds: ['🦉', '#55efc4', '#0b2a24'], liverpool: ['🎸', '#d63031', '#2b0909'],
  london: ['🎡', '#74b9ff', '#1b2738'], 'los-angeles': ['🎬', '#fdcb6e', '#4b1d3f'],
  manchester: ['🐝', '#f9ca24', '#2d2405'], 'mexico-city': ['🌮', '#00b894', '#3d1f0a'],
  miami: ['🌴', '#00cec9', '#4a0e4e'], moscow: ['🪆', '#ff4757', '#1a1d3b'],
  'new-york': ['🗽', '#81ecec', '#10243a'], philadelphia: ['🔔', '#e1b12c', '#2c1a0a'],
  'rio-de-janeiro': ['⛰️', '#26de81', '#06334a'], 'san-diego': ['🦭', '#48dbfb', '#0a2e3f'],
  sydney: ['🦘', '#ffbe76', '#0c3b5e'],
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

// { css } for a shape drawn by the stylesheet, { emoji } for a glyph, { emoji, sky } for a place,
// or { badge, hue } for a lettered stand-in.
export function lookupSprite(name) {
  const key = String(name ?? '').trim().toLowerCase();
  if (cache.has(key)) return cache.get(key);
  let found = null;
  if (key === '') found = { css: 'spr-plain' };
  else if (Object.hasOwn(CSS, key)) found = { css: CSS[key] };
  else if (Object.hasOwn(EXACT, key)) found = { emoji: EXACT[key] };
  else if (key.startsWith('city-') && Object.hasOwn(CITIES, key.slice(5))) {
    const [emoji, sky, sky2] = CITIES[key.slice(5)];
    found = { emoji, sky: [sky, sky2] };
  } else {
    // The family is the first word ("portrait-old-man") or all but the last ("gang-member-2").
    const flat = (t) => t.replace(/[^a-z0-9]/g, '');
    const splits = [key.indexOf('-'), key.lastIndexOf('-')].filter((d) => d > 0)
      .map((d) => [flat(key.slice(0, d)), flat(key.slice(d + 1))]);
    const hit = splits.find(([stem, item]) => Object.hasOwn(FAMILIES, stem) && Object.hasOwn(FAMILIES[stem], item));
    const stem = splits.map(([st]) => st).find((st) => Object.hasOwn(FAMILY_DEFAULT, st));
    if (hit) found = { emoji: FAMILIES[hit[0]][hit[1]] };
    else if (stem) found = { emoji: FAMILY_DEFAULT[stem] };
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
