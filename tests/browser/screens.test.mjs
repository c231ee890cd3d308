// Every screen the home screen leads to, walked through the page's own taps on two phones, with a
// rich player: nothing runs past its box, no money figure breaks, titles are a player's words, the
// stores' rows show their prices and the "My" screens only what the player owns.
//
//   KOLVRANE_BIN          the kolvrane binary (required)
//   KOLVRANE_SCREENSHOTS  where screenshots go (default: screenshots/ beside the binary)
//   KOLVRANE_SCREEN_SIZES the sizes to walk at, comma-separated (default: all of them); the walk
//                         taps at the first, so each size can be a run of its own, side by side
//   KOLVRANE_SCREEN_PART  weapons, vehicles, business, rest or all (the default): the part of
//                         the walk to take
//   CHROMIUM              the browser (default: chromium or chromium-browser found on PATH)

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { byName, connected, launchBrowser, startGame, stopGame } from './support.mjs';

const bin = process.env.KOLVRANE_BIN;
const part = process.env.KOLVRANE_SCREEN_PART || 'all';
const shots = path.join(process.env.KOLVRANE_SCREENSHOTS || (bin ? path.join(path.dirname(bin), 'screenshots') : 'screenshots'),
  'screens', part);

// What the rich player has: a fortune whose figure is long, and one of each kind of thing.
const RICH = 50_000_000_000;
const RANKS = ['Street Rat', 'On The Rise', 'Dealer', 'Boss', 'Kingpin'];
const OWNED = ['Scooter', 'BaseballBat', 'GoldWatch', 'Hostel', 'WeedLab', 'NightClub', 'AugustaWestland139'];

// The stores' lists, by the panel that shows them: every row says what it costs.
const STORES = ['standardCarMenuScreen', 'midRangeCarMenuScreen', 'eliteCarMenuScreen', 'alternativeTransportMenuScreen',
  'helicopterScreen', 'smallPlaneScreen', 'jetPlaneScreen', 'meleeWeaponsScreen', 'handgunWeaponsScreen',
  'shotgunWeaponsScreen', 'submachinegunWeaponsScreen', 'machinegunWeaponsScreen', 'sniperRifleWeaponsScreen',
  'jewleryMenuScreen', 'residentialMenuScreen', 'labMenuScreen', 'businessMenuScreen'];
// The player's own things: each row is one the save says is owned, and an empty list says so.
const MINE = ['myCarsScreen', 'myAircraftScreen', 'myGunsScreen', 'myJewleryMenuScreen', 'myResidentialMenuScreen',
  'myLabMenuScreen', 'myBusinessMenuScreen'];
// A title built from a field's name rather than said for a player.
const FIELD_WORDS = /\b(?:Pop Up|Info|Screen|Menu|Int|Display|Is Active)\b|[a-z][A-Z]/;

// The walk comes in parts of about the same length that run side by side. `home` and `shop`
// choose the ways taken from the home screen and the shopping menu; `reaches` names the stores' and
// "My" screens the part must reach; the new player's locked rows and the fight each go with one.
const VEHICLES = /^Open(?:MicksMotors|Aircraft)Button$/;
const BUSINESS = /^Open(?:Lab|Business|Crime|Gang)\w*Button$/;
const SHOPPING = 'OpenShoppingMenuButton';
const PARTS = {
  weapons: { home: (way) => way === SHOPPING, shop: (way) => !VEHICLES.test(way),
    reaches: (panel) => !/lab|business|car|aircraft|plane|helicopter|transport/i.test(panel) },
  vehicles: { home: (way) => way === SHOPPING, shop: (way) => VEHICLES.test(way),
    reaches: (panel) => /car|aircraft|plane|helicopter|transport/i.test(panel) },
  business: { home: (way) => BUSINESS.test(way), shop: () => true, reaches: (panel) => /lab|business/i.test(panel), locks: true },
  rest: { home: (way) => way !== SHOPPING && !BUSINESS.test(way), shop: () => true, reaches: () => false, fight: true },
  all: { home: () => true, shop: () => true, reaches: () => true, locks: true, fight: true },
};
const PART = PARTS[part];
if (!PART) throw new Error(`no part ${part}`);

let browser;
let tmp;
let game;

before(async () => {
  browser = await launchBrowser();
  // Runs of this part at other sizes may be writing beside this one: only this run's own pictures go.
  fs.mkdirSync(shots, { recursive: true });
  for (const f of fs.readdirSync(shots)) {
    if (SIZES.some(([size]) => f.endsWith(`-${size}.png`))) fs.rmSync(path.join(shots, f), { force: true });
  }
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kolvrane-screens-'));
});

after(async () => {
  await browser?.close();
  if (game) await stopGame(game);
  if (tmp) fs.rmSync(tmp, { recursive: true, force: true });
});

// The screen on top: the last panel shown, as the page stacks them.
function topPanel(page) {
  return page.evaluate(() => {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const shown = [...document.querySelectorAll('#stage .role-panel')].filter((p) => {
      if (!p.checkVisibility()) return false;
      const r = p.getBoundingClientRect();
      return r.right > stage.left + 1 && r.left < stage.right - 1 && r.bottom > stage.top + 1 && r.top < stage.bottom - 1;
    });
    const top = shown.at(-1);
    return top ? { name: top.dataset.name } : null;
  });
}

// The page's taps still waiting for their answer. A tap's changes reach the page before its answer,
// so once none waits, what the taps changed is there to be seen, however slow the machine.
const inFlight = new WeakMap();
const INPUT = /\/api\/(?:tap|input|slider)$/;
function trackTaps(page) {
  let n = 0;
  const done = (r) => { if (INPUT.test(new URL(r.url()).pathname)) n--; };
  page.on('request', (r) => { if (INPUT.test(new URL(r.url()).pathname)) n++; });
  page.on('requestfinished', done);
  page.on('requestfailed', done);
  inFlight.set(page, () => n);
}

// Waits until every tap is answered and the panels stop moving: nothing shown, hidden or moved for
// 120 ms.
async function settle(page) {
  const pending = inFlight.get(page);
  for (const until = Date.now() + 30000; pending && pending() > 0 && Date.now() < until;) {
    await new Promise((r) => setTimeout(r, 10));
  }
  await page.evaluate(() => new Promise((resolve) => {
    const look = () => [...document.querySelectorAll('#stage .role-panel')].map((p) => {
      const r = p.getBoundingClientRect();
      return p.checkVisibility() ? `${p.dataset.name}@${Math.round(r.x)},${Math.round(r.y)}` : '';
    }).join('|');
    let last = look();
    let since = performance.now();
    const started = since;
    const step = (now) => {
      const sig = look();
      if (sig !== last) { last = sig; since = now; }
      if (now - since >= 120 || now - started > 5000) resolve();
      else requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }));
  return topPanel(page);
}

// What is wrong with the screen on top, as a list of plain sentences.
function faultsOf(page, panel, owned) {
  return page.evaluate(([name, stores, mine, fieldWords, ownedKeys]) => {
    const faults = [];
    const el = document.querySelector(`[data-name="${name}"]`);
    const box = el.getBoundingClientRect();
    const seen = (e) => e.checkVisibility({ visibilityProperty: true });
    const labels = [...el.querySelectorAll('.label')].filter((l) => seen(l) && l.textContent.trim() !== '');
    for (const label of labels) {
      const what = `"${label.textContent.trim().slice(0, 40)}" (${label.parentElement.dataset.name})`;
      const owner = label.parentElement.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(label);
      const r = range.getBoundingClientRect();
      if (r.width === 0) continue;
      if (label.scrollWidth > label.clientWidth + 1) faults.push(`${what} is cut off`);
      if (r.left < owner.left - 1 || r.right > owner.right + 1) faults.push(`${what} runs out of its box`);
      if (owner.left < box.left - 1 || owner.right > box.right + 1) faults.push(`${what} runs out of the screen`);
      // Nor out of any box it sits in (a decoration crossing its strip moves as it should).
      if (!label.closest('.u-scroller')) {
        for (let a = label.parentElement.parentElement; a && a !== el; a = a.parentElement) {
          const ar = a.getBoundingClientRect();
          if (ar.width > 0 && (owner.left < ar.left - 1 || owner.right > ar.right + 1)) {
            faults.push(`${what} runs out of ${a.dataset.name ?? a.className}`);
            break;
          }
        }
      }
      // Each money figure on one line.
      const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
      for (let t = walker.nextNode(); t; t = walker.nextNode()) {
        for (const m of t.data.matchAll(/-?\$-?\d[\d,]*/g)) {
          const fig = document.createRange();
          fig.setStart(t, m.index);
          fig.setEnd(t, m.index + m[0].length);
          const tops = new Set([...fig.getClientRects()].filter((q) => q.width > 0).map((q) => Math.round(q.top)));
          if (tops.size > 1) faults.push(`${m[0]} in ${what} breaks over ${tops.size} lines`);
        }
      }
    }
    const title = el.querySelector(':scope > .u-title');
    if (title && seen(title) && new RegExp(fieldWords).test(title.textContent)) faults.push(`the title "${title.textContent}" is a field's name`);
    const rows = [...el.querySelectorAll('.u-list .btn.u-entry')].filter(seen);
    if (stores.includes(name)) {
      if (rows.length === 0) faults.push('the store lists nothing');
      for (const row of rows) if (!/\$\d/.test(row.textContent)) faults.push(`the row "${row.textContent}" has no price`);
    }
    if (mine.includes(name)) {
      const things = rows.filter((row) => !/OnFoot/i.test(row.dataset.name));
      for (const row of things) {
        // What has no owned key of its own (the starting weapon) is the player's from the start.
        const stem = row.dataset.name.replace(/^(?:my|equipted|owned)/, '').replace(/Button$/, '');
        if (ownedKeys[`PlayerOwned${stem}`] === 0) faults.push(`"${row.textContent}" (${row.dataset.name}) is listed but not owned`);
      }
      const empty = [...el.querySelectorAll('.u-none-yet')].some(seen);
      if (rows.length === 0 && !empty) faults.push('an empty list does not say so');
      if (things.length > 0 && empty) faults.push('a list with rows says it is empty');
    }
    return faults;
  }, [panel, STORES, MINE, FIELD_WORDS.source, owned]);
}

// The buttons of a screen that lead to another screen, and the first row of each of its lists.
function waysOn(page, panel, actionsOf) {
  return page.evaluate(([name, actions]) => {
    const el = document.querySelector(`[data-name="${name}"]`);
    const ways = [];
    const lists = new Set();
    for (const b of el.querySelectorAll('button.btn')) {
      if (!b.checkVisibility() || b.disabled || b.closest('.role-panel') !== el) continue;
      const bound = actions[b.dataset.name] ?? [];
      // A crime job starts as its screen opens: it is played, not looked at.
      // Links leave the game for the browser: they are not screens of it.
      const leads = bound.some((a) => /^UiAnimationManager\.Open|^RankSystem\.|^SaveData\.OpenConfirmNewGame$|Check(?:er)?$/.test(a))
        && !bound.some((a) => /^CrimeManager\.|^UiAnimationManager\.OpenGameMenuScreen$/.test(a));
      if (!leads) continue;
      const list = b.closest('.u-list');
      if (list) {
        if (lists.has(list)) continue;
        lists.add(list);
      }
      ways.push(b.dataset.name);
    }
    return ways;
  }, [panel, actionsOf]);
}

async function closeTop(page, panel) {
  const close = page.locator(`[data-name="${panel}"] .btn-close:visible`).last();
  if (await close.count() > 0) await close.click();
  else await page.locator(`[data-name="${panel}"] button:visible`).last().click();
  return settle(page);
}

// The panel over a button that would take its tap, or null when the button is uncovered.
const coverOf = (page, name) => page.evaluate((n) => {
  const el = document.querySelector(`[data-name="${n}"]`);
  const r = el.getBoundingClientRect();
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  if (!hit || el.contains(hit)) return null;
  return hit.closest('.role-panel')?.dataset.name ?? hit.closest('[data-name]')?.dataset.name ?? null;
}, name);

// Whether a screen is still shown (a way on may close the screen it was on).
const shown = (page, panel) => page.evaluate((n) => document.querySelector(`[data-name="${n}"]`)?.checkVisibility() ?? false, panel);

// The sizes each screen is checked at: the phone the walk taps on first, then a small phone and a
// desktop window (checked, not photographed: its phone-shaped view is the first phone's).
const ALL_SIZES = [['390x844', { width: 390, height: 844 }], ['360x640', { width: 360, height: 640 }],
  ['desktop', { width: 1280, height: 800 }]];
const chosen = process.env.KOLVRANE_SCREEN_SIZES?.split(',').filter(Boolean);
const SIZES = chosen ? ALL_SIZES.filter(([size]) => chosen.includes(size)) : ALL_SIZES;
if (SIZES.length === 0) throw new Error(`no size among ${process.env.KOLVRANE_SCREEN_SIZES}`);

async function resize(page, viewport) {
  await page.setViewportSize(viewport);
  // The stage refits, then its money texts.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(r)))));
}

// Checks the screen on top at every size, with a screenshot of each.
async function check(page, panel, owned, faults, shot = panel) {
  for (const [size, viewport] of SIZES) {
    if (size !== SIZES[0][0]) await resize(page, viewport);
    if (size !== 'desktop') await page.screenshot({ path: path.join(shots, `${shot}-${size}.png`) });
    for (const f of await faultsOf(page, panel, owned)) faults.push(`${panel} at ${size}: ${f}`);
  }
  await resize(page, SIZES[0][1]);
}

// Walks from the screen on top through every way on it has and back, checking each screen once.
async function walk(page, from, pass) {
  const { actionsOf, owned, checked, faults } = pass;
  checked.add(from);
  await check(page, from, owned, faults);
  for (const way of await waysOn(page, from, actionsOf)) {
    if (from === 'gameMenuScreen' && !PART.home(way)) continue;
    if (from === 'shoppingMenuScreen' && !PART.shop(way)) continue;
    if (!(await shown(page, from))) return;
    // A screen's opener seen before leads where it led then: once walked, it is not opened again.
    const opener = (actionsOf[way] ?? []).find((a) => /^UiAnimationManager\.Open/.test(a));
    if (opener && checked.has(pass.opened.get(opener))) continue;
    const target = byName(page, way);
    if (!(await target.isVisible()) || await target.isDisabled()) continue;
    await target.scrollIntoViewIfNeeded();
    await target.click({ timeout: 15000 });
    let top = await settle(page);
    if (opener && top?.name && top.name !== from) pass.opened.set(opener, top.name);
    if (top?.name && top.name !== from && !checked.has(top.name)) {
      await walk(page, top.name, pass);
      top = await topPanel(page);
    }
    // Back to this screen, whatever opened over it.
    for (let i = 0; i < 4 && top?.name && top.name !== from && await shown(page, from); i++) top = await closeTop(page, top.name);
  }
}

// From the title, past whatever a start shows over it, to the home screen.
async function toHome(page) {
  for (let i = 0; i < 8; i++) {
    const top = await settle(page);
    if (top?.name === 'gameMenuScreen') return;
    if (top?.name === 'titleScreen') await byName(page, 'CloseTitleButton').click();
    else await closeTop(page, top.name);
  }
  assert.fail('the home screen never shows');
}

// The save's owned flags: key -> 0 or 1.
function ownedKeys(save) {
  const out = execFileSync('sqlite3', [save, "SELECT key, value FROM kv WHERE key LIKE 'PlayerOwned%' AND type = 0"]).toString();
  return Object.fromEntries(out.split('\n').filter(Boolean).map((line) => line.split('|')).map(([k, v]) => [k, Number(v)]));
}

test('every screen fits a phone, says what it is and shows what is owned', async () => {
  const save = path.join(tmp, 'rich.db');
  game = await startGame(['--port', '0', '--save', save, '--seed', '7']);
  // Less motion: the panels stand where they go at once, so the walk need not wait for them.
  const context = await browser.newContext({ viewport: SIZES[0][1], deviceScaleFactor: 1, hasTouch: true,
    reducedMotion: 'reduce' });
  const page = await context.newPage();
  trackTaps(page);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));

  // A new player with a long name, through the title and create-player screens; a month's turn saves it.
  await page.goto(game.url);
  await connected(page);
  await settle(page);
  if (await byName(page, 'CloseAnnouncementButton').isVisible()) await byName(page, 'CloseAnnouncementButton').click();
  await byName(page, 'CloseTitleButton').click();
  await settle(page);
  await byName(page, 'firstNameInputField').locator('input').fill('Maximiliana');
  await byName(page, 'lastNameInputField').locator('input').fill('Vanderbilt-Castellano');
  await page.waitForTimeout(300);
  const startFaults = [];
  await check(page, 'createPlayerScreen', {}, startFaults);
  assert.deepEqual(startFaults, []);
  await byName(page, 'CloseCreatePlayerButton').click();
  await settle(page);
  await toHome(page);
  // A new player's rank: the rows behind a rank show their lock and the rank that opens them; a
  // new player's own labs are none, and the screen says so.
  const lockFaults = [];
  for (const [menu, opener, locks] of !PART.locks ? [] : [['labMenuScreen', ['OpenLabMenuButton'], true],
    ['myLabMenuScreen', ['OpenLabMenuButton', 'OpenMyLabMenuButton'], false],
    ['residentialMenuScreen', ['OpenShoppingMenuButton', 'OpenResidentialMenuButton'], true]]) {
    for (const way of opener) {
      await byName(page, way).click();
      await settle(page);
    }
    const locked = await page.evaluate((n) => [...document.querySelectorAll(`[data-name="${n}"] .btn.u-entry`)]
      .filter((b) => b.querySelector('.u-lock-icon')?.checkVisibility()).map((b) => b.textContent), menu);
    if (locks && locked.length === 0) lockFaults.push(`${menu} shows no locked row`);
    for (const row of locked) if (!RANKS.some((r) => row.includes(r))) lockFaults.push(`the locked row "${row}" names no rank`);
    await check(page, menu, {}, lockFaults, `${menu}-locked`);
    for (let top = await topPanel(page); top?.name !== 'gameMenuScreen';) top = await closeTop(page, top.name);
  }
  assert.deepEqual(lockFaults, []);

  await byName(page, 'AdvanceButton').click();
  await settle(page);
  await stopGame(game);

  // Rich, and one of each kind of thing.
  const sql = [`UPDATE kv SET value = '${RICH}' WHERE key IN ('PlayerCash', 'PlayerNetWorth')`,
    ...OWNED.map((s) => `UPDATE kv SET value = 1 WHERE key = 'PlayerOwned${s}'`),
    "UPDATE kv SET value = 1 WHERE key IN ('PlayerHasAircraftLicence', 'PlayerHasDrivingLicence')"];
  execFileSync('sqlite3', [save, sql.join('; ')]);
  const owned = ownedKeys(save);
  for (const s of OWNED) assert.equal(owned[`PlayerOwned${s}`], 1, `the save has no key PlayerOwned${s}`);
  game = await startGame(['--port', '0', '--save', save, '--seed', '7']);
  await page.goto(game.url);
  await connected(page);
  await settle(page);
  await toHome(page);
  const state = await (await page.request.get(new URL('api/state', game.url).href)).json();
  const actionsOf = Object.fromEntries(state.objects.filter((o) => o.kind === 'button').map((o) => [o.name, o.actions ?? []]));

  const faults = [];
  const checked = new Set();
  await walk(page, 'gameMenuScreen', { actionsOf, owned, checked, faults, opened: new Map() });
  console.log(`${checked.size} screens walked`);
  for (const must of [...STORES, ...MINE].filter(PART.reaches)) assert.ok(checked.has(must), `the walk never reached ${must}`);

  // A fight comes by chance: customs search one flight in four, so a walk flies until one does
  // (64 flights all unsearched: one walk in a hundred million).
  let fought = !PART.fight;
  for (let flight = 0; flight < 64 && !fought; flight++) {
    await byName(page, 'OpenAirportButton').click();
    await settle(page);
    const cities = await page.locator('[data-name$="DeparturesButton"][data-name^="open"]:visible')
      .evaluateAll((els) => els.map((el) => el.dataset.name.slice('open'.length, -'DeparturesButton'.length)));
    const city = cities[flight % cities.length];
    await byName(page, `open${city}DeparturesButton`).click();
    await settle(page);
    await byName(page, `travelTo${city}DisableButton`).click();
    // Whatever else the arrival shows over the encounter (a rumour, a rank) is tapped away first,
    // as a player would.
    for (let i = 0; i < 8; i++) {
      const top = await settle(page);
      if (top?.name === 'gameMenuScreen') break;
      const inFight = await byName(page, 'fightButton').isVisible();
      const way = inFight ? 'surrenderButton' : await byName(page, 'startFightButton').isVisible() ? 'startFightButton' : null;
      const cover = way && await coverOf(page, way);
      if (!way || cover) {
        await closeTop(page, cover || top.name);
      } else if (!inFight) {
        await check(page, 'randomEventScreen', owned, faults);
        await byName(page, way).click();
      } else {
        fought = true;
        await check(page, 'fightScreen', owned, faults);
        await byName(page, way).click();
        await settle(page);
        await check(page, 'fightScreen', owned, faults, 'fightScreen-ended');
        for (const end of ['fightOkButton', 'courtButton', 'winButton']) {
          if (await byName(page, end).isVisible()) await byName(page, end).click();
        }
        await toHome(page);
        break;
      }
    }
  }
  assert.ok(fought, 'no flight was searched');

  // Hidden, the home screen leaves the backdrop and a way to show it again, named for what it does.
  await byName(page, 'CloseGameMenuButton').click();
  await settle(page);
  assert.equal(await topPanel(page), null);
  const launcher = byName(page, 'OpenGameMenuButton');
  assert.equal(await launcher.textContent(), 'Show Menu');
  assert.ok(await launcher.isVisible(), 'nothing shows the home screen again');
  await page.screenshot({ path: path.join(shots, `homeHidden-${SIZES[0][0]}.png`) });
  await launcher.click();
  assert.equal((await settle(page))?.name, 'gameMenuScreen');
  assert.deepEqual(faults, []);
  // Only the refused connections of the game's restart may have complained.
  assert.deepEqual(errors.filter((e) => !/ERR_CONNECTION_REFUSED|Failed to load resource/.test(e)), []);
  await context.close();
});
