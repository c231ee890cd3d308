// The page in Debian's chromium, driven by playwright-core, against the real kolvrane process.
//
//   KOLVRANE_BIN          the kolvrane binary (required)
//   KOLVRANE_TEST_SCENE_BIN  the same process on the page-test scene (required)
//   KOLVRANE_SCREENSHOTS  where screenshots go (default: screenshots/ beside the binary)
//   CHROMIUM              the browser (default: chromium or chromium-browser found on PATH)

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { byName, connected, launchBrowser, startGame, stopGame, waitText } from './support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const testScene = path.resolve(here, '../app/scene');
const bin = process.env.KOLVRANE_BIN;
const shots = process.env.KOLVRANE_SCREENSHOTS || (bin ? path.join(path.dirname(bin), 'screenshots') : 'screenshots');

let browser;
let tmp;
const games = [];

before(async () => {
  browser = await launchBrowser();
  fs.mkdirSync(shots, { recursive: true });
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kolvrane-page-'));
});

after(async () => {
  await browser?.close();
  for (const g of games) await stopGame(g);
  if (tmp) fs.rmSync(tmp, { recursive: true, force: true });
});

// Console errors and uncaught exceptions, which a healthy page never has.
function watch(page) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  return errors;
}

const textOf = (page, name) => byName(page, name).evaluate((el) => el.textContent);

test('plays the test scene: taps, typing, sliders, effects, reload', async () => {
  const save = path.join(tmp, 'save.db');
  const game = await startGame(['--port', '0', '--save', save, '--test-scene', testScene, '--seed', '1']);
  games.push(game);
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true });
  const page = await context.newPage();
  const errors = watch(page);

  await page.goto(game.url);
  await connected(page);
  await waitText(page, 'countDisplay', 'Taps: 0');

  // Rich text from the whitelist; anything else literal.
  assert.equal(await byName(page, 'countDisplay').locator('b').textContent(), 'Taps:');
  const rich = byName(page, 'richDisplay');
  assert.equal(await rich.locator('i').textContent(), 'slanted');
  assert.equal(await rich.locator('br').count(), 1);
  assert.equal(await rich.locator('.label > span', { hasText: 'Red' }).evaluate((e) => getComputedStyle(e).color), 'rgb(255, 93, 108)');
  assert.match(await rich.textContent(), /<blink>kept<\/blink>/);

  // Real buttons, disabled when not interactable, big enough to touch.
  const count = byName(page, 'CountButton');
  assert.equal(await count.evaluate((e) => e.tagName), 'BUTTON');
  assert.equal(await byName(page, 'LockedButton').isDisabled(), true);
  const box = await count.boundingBox();
  assert.ok(box.height >= 44 && box.width >= 44, `the button is ${box.width} x ${box.height}`);
  // Sprites: an emoji for a known name, a badge for an unknown one, never an <img>.
  assert.equal(await byName(page, 'countIcon').textContent(), '🌿');
  assert.equal(await byName(page, 'mysteryIcon').locator('.spr-badge').count(), 1);
  assert.equal(await page.locator('img').count(), 0);
  await page.screenshot({ path: path.join(shots, 'page-test-phone.png') });

  // A scale (a heart's pulse) is drawn about the object's centre and moves nothing around it; once
  // it is back to 1, and so no longer sent, the object is drawn at its size again.
  const pulse = await page.evaluate(async () => {
    const { SceneView } = await import('./scene.js');
    const stage = document.createElement('div');
    stage.style.cssText = 'position: fixed; left: 0; top: 0; width: 400px; height: 400px; --u: 1px';
    document.body.append(stage);
    const view = new SceneView(stage, {});
    const heart = (scale) => ({ id: 3, parent: 2, kind: 'image', name: 'pulseHeart', active: true, sprite: 'heart',
      ui: { w: 40, h: 40 }, ...(scale ? { scale } : {}) });
    view.load({ version: 1, objects: [
      { id: 0, parent: null, kind: 'object', name: 'pulseScene', active: true },
      { id: 1, parent: 0, kind: 'object', name: 'pulseCanvas', active: true },
      { id: 2, parent: 1, kind: 'object', name: 'pulseRow', active: true, ui: { layout: 'row' } },
      heart(null),
      { id: 4, parent: 2, kind: 'text', name: 'pulseLabel', active: true, text: '100%' },
    ] });
    const rect = (n) => stage.querySelector(`[data-name="${n}"]`).getBoundingClientRect().toJSON();
    const rest = { heart: rect('pulseHeart'), label: rect('pulseLabel') };
    view.apply([heart([1.2, 1.2])]);
    const pulsed = { heart: rect('pulseHeart'), label: rect('pulseLabel') };
    view.apply([heart(null)]);
    const back = rect('pulseHeart');
    stage.remove();
    return { rest, pulsed, back };
  });
  const near = (a, b, what) => assert.ok(Math.abs(a - b) < 0.5, `${what}: ${a}, not ${b}`);
  near(pulse.pulsed.heart.width, pulse.rest.heart.width * 1.2, 'pulsed width');
  near(pulse.pulsed.heart.height, pulse.rest.heart.height * 1.2, 'pulsed height');
  near(pulse.pulsed.heart.x + pulse.pulsed.heart.width / 2, pulse.rest.heart.x + pulse.rest.heart.width / 2, 'centre');
  assert.deepEqual(pulse.pulsed.label, pulse.rest.label);
  assert.deepEqual(pulse.back, pulse.rest.heart);

  await count.click();
  await waitText(page, 'countDisplay', 'Taps: 1');

  // What a player types is never HTML (the field keeps 40 characters).
  const typed = '<img src=x onerror=pwned=1>Bob<script>';
  await byName(page, 'NameInput').locator('input').fill(typed);
  await waitText(page, 'echoDisplay', `Hello, ${typed}`);
  assert.equal(await page.locator('img').count(), 0);
  assert.equal(await byName(page, 'echoDisplay').locator('.label *').count(), 0);
  assert.equal(await page.evaluate(() => window.pwned), undefined);

  await byName(page, 'VolumeSlider').locator('input').fill('7');
  await waitText(page, 'volumeDisplay', 'Volume: 7');

  // A group shown by the game shows its children.
  assert.equal(await byName(page, 'HiddenButton').isVisible(), false);
  await byName(page, 'ToggleButton').click();
  await byName(page, 'HiddenButton').waitFor({ state: 'visible' });

  // The side panel slides in from the right to its resting place.
  const stage = await page.locator('#stage').boundingBox();
  await byName(page, 'SlideButton').click();
  await page.waitForFunction(() => {
    const s = document.getElementById('stage').getBoundingClientRect();
    return Math.abs(document.querySelector('[data-name="sidePanel"]').getBoundingClientRect().left - s.left) < 1;
  }, null, { timeout: 15000 });
  await page.screenshot({ path: path.join(shots, 'page-test-side-panel.png') });
  await byName(page, 'SlideBackButton').click();
  await page.waitForFunction((left) => document.querySelector('[data-name="sidePanel"]').getBoundingClientRect().left >= left - 1,
    stage.x + stage.width, { timeout: 15000 });

  // Effects: an advert overlay with a close button, a link in a new tab.
  await byName(page, 'AdvertButton').click();
  await page.locator('#advert').waitFor({ state: 'visible' });
  assert.equal(await page.locator('#advert-title').textContent(), 'Advert');
  await page.screenshot({ path: path.join(shots, 'page-test-advert.png') });
  await page.locator('#advert-close').click();
  await page.locator('#advert').waitFor({ state: 'hidden' });
  // Nothing outside this machine is reachable: the tab gets a stand-in page.
  await context.route('https://example.com/**', (route) => route.fulfill({ contentType: 'text/html', body: '<title>x</title>' }));
  const [popup] = await Promise.all([context.waitForEvent('page'), byName(page, 'LinkButton').click()]);
  await popup.waitForLoadState();
  assert.equal(popup.url(), 'https://example.com/kolvrane');
  assert.equal(await popup.evaluate(() => window.opener).catch(() => null), null);
  await popup.close();

  // The game keeps the state: a reload shows it again.
  await page.reload();
  await connected(page);
  await waitText(page, 'countDisplay', 'Taps: 1');
  assert.equal(await byName(page, 'NameInput').locator('input').inputValue(), typed);
  assert.equal(await byName(page, 'VolumeSlider').locator('input').inputValue(), '7');
  assert.deepEqual(errors, []);

  // The stream drops when the game stops; the page says so, then recovers by itself.
  assert.equal(await stopGame(game), 0);
  await page.getByText('Reconnecting...').waitFor({ state: 'visible', timeout: 20000 });
  await page.screenshot({ path: path.join(shots, 'page-test-reconnecting.png') });
  const seen = errors.length;
  const again = await startGame(['--port', String(game.port), '--save', save, '--test-scene', testScene]);
  games.push(again);
  await page.getByText('Reconnecting...').waitFor({ state: 'hidden', timeout: 15000 });
  await waitText(page, 'countDisplay', 'Taps: 1');
  // Only the refused connections of the outage itself may have complained.
  assert.deepEqual(errors.slice(seen).filter((e) => !/ERR_CONNECTION_REFUSED|Failed to load resource/.test(e)), []);
  await byName(page, 'CountButton').click();
  await waitText(page, 'countDisplay', 'Taps: 2');
  await context.close();
});

// A tap the game failed to answer says so in a short notice; a late tap's refusal says nothing.
test('a failed answer shows a notice, a late tap none', async () => {
  const game = await startGame(['--port', '0', '--save', path.join(tmp, 'notice.db'), '--test-scene', testScene, '--seed', '1']);
  games.push(game);
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(game.url);
  await connected(page);
  await waitText(page, 'countDisplay', 'Taps: 0');
  const notice = page.locator('#tap-notice');
  // Generous where it only has to happen; under the notice's own 4 s where it must be the answer's doing.
  const waitNotice = (state, timeout = 10000) => notice.waitFor({ state, timeout });
  const hangs = [];
  const cases = [
    { what: 'a 500', api: 'tap', answer: (r) => r.fulfill({ status: 500, contentType: 'application/json', body: '{"error":"x"}' }), text: /error 500/ },
    { what: 'a 409', api: 'tap', answer: (r) => r.fulfill({ status: 409, contentType: 'application/json', body: '{"error":"hidden"}' }), text: null },
    { what: 'a dropped connection', api: 'tap', answer: (r) => r.abort('connectionrefused'), text: /could not be reached/ },
    { what: 'no answer', api: 'tap', answer: (r) => { hangs.push(r); }, text: /did not answer in time/, wait: 20000 },
    { what: 'a slider\'s 500', api: 'slider', answer: (r) => r.fulfill({ status: 500, body: '' }), text: /error 500/ },
  ];
  for (const c of cases) {
    await page.route(`**/api/${c.api}`, c.answer);
    if (c.api === 'tap') await byName(page, 'CountButton').click();
    else await byName(page, 'VolumeSlider').locator('input').fill('3');
    if (c.text) {
      await waitNotice('visible', c.wait).catch(() => assert.fail(`${c.what} shows no notice`));
      assert.match(await notice.textContent(), c.text, c.what);
      // Plain text only.
      assert.equal(await notice.locator('*').count(), 0);
    } else {
      await page.waitForTimeout(600);
      assert.equal(await notice.isVisible(), false, `${c.what} shows a notice`);
    }
    // A late good answer takes it away too.
    for (const r of hangs.splice(0)) {
      await r.fulfill({ status: 200, contentType: 'application/json', body: '{}' });
      await waitNotice('hidden', 3000).catch(() => assert.fail('a late answer leaves the notice'));
    }
    await page.unrouteAll({ behavior: 'ignoreErrors' });
    // The next good answer takes it away at once.
    await byName(page, 'CountButton').click();
    await waitNotice('hidden', 3000).catch(() => assert.fail(`after ${c.what} a good answer leaves the notice`));
  }
  // The notice also goes away by itself, and nothing was counted twice or lost.
  await page.route('**/api/tap', (r) => r.fulfill({ status: 500, body: '' }));
  await byName(page, 'CountButton').click();
  await waitNotice('visible');
  await waitNotice('hidden', 15000).catch(() => assert.fail('the notice stays'));
  await page.unrouteAll({ behavior: 'ignoreErrors' });
  await waitText(page, 'countDisplay', `Taps: ${cases.length}`);
  await context.close();
  assert.equal(await stopGame(game), 0);
});

test('shows the shipped game, on a phone and on a desktop', async () => {
  const game = await startGame(['--port', '0', '--save', path.join(tmp, 'game.db'), '--seed', '7']);
  games.push(game);
  for (const [name, viewport] of [['phone', { width: 390, height: 844 }], ['desktop', { width: 1280, height: 800 }]]) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: name === 'phone' ? 2 : 1 });
    const page = await context.newPage();
    const errors = watch(page);
    await page.goto(game.url);
    await connected(page);
    // The phone-shaped view stays inside the window, centred on a desktop.
    const phone = await page.locator('#phone').boundingBox();
    assert.ok(phone.width <= viewport.width && phone.height <= viewport.height);
    if (name === 'desktop') {
      assert.ok(Math.abs(phone.x + phone.width / 2 - viewport.width / 2) < 2, 'centred');
      assert.ok(phone.height > phone.width * 1.5, 'portrait');
    }
    await page.waitForTimeout(400);
    await page.screenshot({ path: path.join(shots, `game-${name}.png`) });
    const buttons = page.locator('button:visible');
    if (await buttons.count() > 0) {
      for (const b of await buttons.all()) {
        const bb = await b.boundingBox();
        if (bb) assert.ok(bb.height >= 44, `a ${bb.height}px tall button`);
      }
    }
    assert.deepEqual(errors, []);
    await context.close();
  }
  assert.equal(await stopGame(game), 0);
});

test('a typed name shows as typed on every screen, never as markup', async () => {
  const game = await startGame(['--port', '0', '--save', path.join(tmp, 'name.db'), '--seed', '3']);
  games.push(game);
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  const errors = watch(page);
  await page.goto(game.url);
  await connected(page);
  // A first start announces the update over the title.
  const announcement = byName(page, 'CloseAnnouncementButton');
  if (await announcement.isVisible()) await announcement.click();
  await byName(page, 'CloseTitleButton').click();
  const first = byName(page, 'firstNameInputField').locator('input');
  await first.waitFor({ state: 'visible' });
  await first.fill('<b>Al</b>');
  await byName(page, 'lastNameInputField').locator('input').fill('<i>Capone</i>');
  // The typed texts reach the game before the tap does.
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(shots, 'game-create-player.png') });
  await byName(page, 'CloseCreatePlayerButton').click();
  // A hidden screen's texts reach the page as it shows: the home screen's is read on the page,
  // the profile, fight and jail screens' from the game's own state.
  await waitText(page, 'playerNameDisplay', '<b>Al</b> <i>Capone</i>');
  assert.equal(await byName(page, 'playerNameDisplay').locator('.label *').count(), 0, 'playerNameDisplay holds markup');
  const state = await (await page.request.get(new URL('api/state', game.url).href)).json();
  for (const name of ['playerProfileNameDisplay', 'playerFightNameDisplay', 'playerJailNameDisplay']) {
    const o = state.objects.find((x) => x.name === name);
    assert.equal(o?.text, '<b>Al</b> <i>Capone</i>', name);
    assert.equal(o?.plain, true, `${name} is shown as written`);
  }
  assert.deepEqual(errors, []);
  await context.close();
  assert.equal(await stopGame(game), 0);
});

// Every picture the shipped scene names, and every portrait a player can choose, is in the page's
// sprite table: none falls back to a lettered badge.
test('every sprite of the shipped scene has a picture', async () => {
  const { lookupSprite } = await import('../../assets/web/sprites.js');
  const root = path.resolve(here, '../..');
  const names = new Set();
  const walk = (v, key) => {
    if (typeof v === 'string') { if (key === 'image' || key === 'sprite') names.add(v); return; }
    if (Array.isArray(v)) { for (const x of v) walk(x, key === 'portraits' ? 'sprite' : undefined); return; }
    if (v && typeof v === 'object') for (const [k, x] of Object.entries(v)) walk(x, k);
  };
  const parse = (file) => JSON.parse(fs.readFileSync(file, 'utf8').replace(/^\s*\/\/.*$/gm, ''));
  const sceneDir = path.join(root, 'assets/scene');
  for (const f of fs.readdirSync(sceneDir).filter((f) => f.endsWith('.json'))) walk(parse(path.join(sceneDir, f)));
  walk({ portraits: Object.values(parse(path.join(root, 'assets/content/portraits.json'))).flat() });
  assert.ok(names.size > 150, `only ${names.size} sprite names found`);
  const missing = [...names].filter((n) => lookupSprite(n).badge !== undefined);
  assert.deepEqual(missing, []);
  // Each city and each enemy is drawn as itself.
  const cities = [...names].filter((n) => n.startsWith('city-'));
  assert.equal(cities.length, 21);
  const look = (n) => JSON.stringify(lookupSprite(n));
  assert.equal(new Set(cities.map(look)).size, 21, 'two cities look alike');
  const enemies = ['police', 'fbi', 'dea', 'cia', 'border', 'gang-member-1', 'gang-member-2', 'gang-member-3',
    'gang-member-4', 'gang-member-5'];
  assert.equal(new Set(enemies.map(look)).size, enemies.length, 'two enemies look alike');
});

// Where an element sits, and whether it is what a tap at its centre reaches.
async function placed(page, name) {
  return byName(page, name).evaluate((el) => {
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { top: r.top, bottom: r.bottom, left: r.left, right: r.right, cx: r.left + r.width / 2, cy: r.top + r.height / 2,
      onTop: !!hit && (el === hit || el.contains(hit)) };
  });
}

const settle = (page) => page.waitForTimeout(700);
const money = (text) => Number(text.replace(/[^\d-]/g, ''));
const DRUG_STEMS = ['Crack', 'Cocaine', 'Ecstasy', 'Hashish', 'Heroin', 'Ice', 'Ketamine', 'Lean', 'Lsd', 'Mushrooms',
  'Morphine', 'Speed', 'Weed', 'Xanax'];

// The month loop on each screen given as [name, viewport, hasTouch].
async function monthLoop(...screens) {
  for (const [name, viewport, hasTouch] of screens) {
    const game = await startGame(['--port', '0', '--save', path.join(tmp, `loop-${name}.db`), '--seed', '11']);
    games.push(game);
    const context = await browser.newContext({ viewport, deviceScaleFactor: 1, hasTouch });
    const page = await context.newPage();
    const errors = watch(page);
    const shot = (step) => page.screenshot({ path: path.join(shots, `loop-${name}-${step}.png`) });
    const inView = async (n) => {
      const p = await placed(page, n);
      assert.ok(p.top >= 0 && p.bottom <= viewport.height && p.onTop, `${n} is out of view: ${JSON.stringify(p)}`);
    };
    const homeInView = async () => { for (const n of ['cashHomeDisplay', 'AdvanceButton']) await inView(n); };
    // A month or a flight can bring a pop-up; it is a card, and its own close or way on dismisses it.
    const dismissCards = async (step) => {
      for (let i = 0; i < 3; i++) {
        const card = page.locator('.role-panel.u-card:visible').last();
        if (await card.count() === 0) break;
        await shot(`${step}-card-${i}`);
        await card.locator('button:visible').last().click();
        await settle(page);
      }
    };
    // The cash counts up or down to a new amount: the amount it comes to rest at.
    const restingCash = async () => {
      let last = '';
      for (let i = 0; i < 40; i++) {
        const now = await textOf(page, 'cashHomeDisplay');
        if (now === last) return money(now);
        last = now;
        await page.waitForTimeout(250);
      }
      return assert.fail(`the cash never comes to rest: ${last}`);
    };
    await page.goto(game.url);
    await connected(page);
    await settle(page);

    // The update announcement is a card centred over the dimmed title.
    const stage = await page.locator('#stage').boundingBox();
    if (await byName(page, 'CloseAnnouncementButton').isVisible()) {
      const card = await placed(page, 'announcementWindow');
      assert.ok(Math.abs(card.cx - (stage.x + stage.width / 2)) < 2 && Math.abs(card.cy - (stage.y + stage.height / 2)) < 2,
        `the announcement is not centred: ${JSON.stringify(card)}`);
      await shot('1-announcement');
      await byName(page, 'CloseAnnouncementButton').click();
      await settle(page);
    }
    // The way on is primary, a close is outlined.
    assert.match(await byName(page, 'CloseTitleButton').getAttribute('class'), /\bbtn-primary\b/);
    await byName(page, 'CloseTitleButton').click();
    await byName(page, 'firstNameInputField').locator('input').fill('Rosa');
    await byName(page, 'lastNameInputField').locator('input').fill('Kell');
    await page.waitForTimeout(300);
    assert.match(await byName(page, 'CloseCreatePlayerButton').getAttribute('class'), /\bbtn-primary\b/);
    await byName(page, 'CloseCreatePlayerButton').click();
    await settle(page);
    // A new player is offered the first daily reward on reaching the menu.
    if (await byName(page, 'CloseDailyRewardsButton').isVisible()) {
      await shot('2-daily-reward');
      await byName(page, 'CloseDailyRewardsButton').click();
      await settle(page);
    }
    await shot('2-home');

    // Home: the bar and Next Month in view without scrolling; the market between them, labelled.
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    for (const n of ['cashHomeDisplay', 'dateDisplay', 'ageDisplay', 'locationDisplay', 'inventorySpaceText', 'AdvanceButton',
      'OpenShoppingMenuButton', 'OpenMoreMenuButton']) await inView(n);
    assert.deepEqual(await Promise.all(['buyMarketPriceHead', 'buyMarketQtyHead', 'sellMarketPriceHead', 'sellMarketQtyHead']
      .map((n) => textOf(page, n))), ['Price', 'Stock', 'Avg Paid', 'Held']);
    // Row text: 15 px at 390 wide and in the desktop's frame, which is as tall as the window; 13 px
    // on a small phone.
    const rowText = async (least) => {
      for (const n of ['buyCrackDrugNameDisplay', 'buyCrackPriceDisplay', 'buyCrackQtyDisplay']) {
        const px = await byName(page, n).evaluate((el) => parseFloat(getComputedStyle(el.querySelector('.label')).fontSize));
        assert.ok(px >= least, `${n} is ${px}px at ${JSON.stringify(page.viewportSize())}`);
      }
    };
    await rowText(15);
    if (name === 'desktop') {
      const frame = await page.locator('#phone').boundingBox();
      assert.ok(frame.height >= viewport.height - 20, `the frame is ${frame.height}px tall`);
      await page.setViewportSize({ width: 360, height: 640 });
      await page.waitForTimeout(200);
      await rowText(13);
      for (const n of ['cashHomeDisplay', 'AdvanceButton']) {
        const p = await placed(page, n);
        assert.ok(p.top >= 0 && p.bottom <= 640 && p.onTop, `${n} is out of view at 360x640`);
      }
      await shot('2-home-360x640');
      await page.setViewportSize(viewport);
      await page.waitForTimeout(200);
    }
    // The column heads line up with the rows.
    const head = await byName(page, 'buyMarketPriceHead').boundingBox();
    const price = await byName(page, 'buyCrackPriceDisplay').boundingBox();
    assert.ok(Math.abs(head.x + head.width - (price.x + price.width)) < 1.5, 'the price column is not aligned');

    // A few month turns: the date changes in view; scrolled to its end, the market leaves the bar
    // and Next Month where they were.
    const date = await textOf(page, 'dateDisplay');
    for (let turn = 0; turn < 3; turn++) {
      await byName(page, 'AdvanceButton').click();
      await settle(page);
      await dismissCards(`3-turn-${turn}`);
    }
    assert.notEqual(await textOf(page, 'dateDisplay'), date);
    await byName(page, 'homeMarketplace').evaluate((el) => { el.scrollTop = el.scrollHeight; });
    await page.waitForTimeout(200);
    assert.ok(await byName(page, 'homeMarketplace').evaluate((el) => el.scrollTop > 0), 'the market does not scroll');
    for (const n of ['cashHomeDisplay', 'dateDisplay', 'AdvanceButton']) await inView(n);
    await shot('4-market-scrolled');

    // Buying: one close on the screen, though the drug's own and the screen's would both close it.
    await byName(page, 'openBuyCrackScreenButton').evaluate((el) => el.scrollIntoView());
    await byName(page, 'openBuyCrackScreenButton').click();
    await settle(page);
    assert.equal(await page.locator('[data-name="buyMarketplaceScreen"] .btn-close:visible').count(), 1);
    await shot('5-buy');
    await page.locator('[data-name="buyMarketplaceScreen"] .btn-close:visible').click();
    await settle(page);

    // Buy one of the first drug the cash can pay for, and confirm it; then sell it.
    let cash = await restingCash();
    let stem;
    let cost = 0;
    for (const s of DRUG_STEMS) {
      cost = money(await textOf(page, `buy${s}PriceDisplay`));
      if (cost <= cash && Number(await textOf(page, `buy${s}QtyDisplay`)) > 0) { stem = s; break; }
    }
    assert.ok(stem, `nothing to buy with ${cash}`);
    const lower = stem[0].toLowerCase() + stem.slice(1);
    // Opens a drug's trade from its market row, asks for one, and confirms it.
    const tradeOne = async (opener, field, confirm, step) => {
      await byName(page, opener).evaluate((el) => el.scrollIntoView());
      await byName(page, opener).click();
      await settle(page);
      await byName(page, field).locator('input').fill('1');
      await page.waitForFunction((n) => !document.querySelector(`[data-name="${n}"]`)?.disabled, confirm, { timeout: 15000 });
      await shot(step);
      await byName(page, confirm).click();
      await settle(page);
    };
    await tradeOne(`openBuy${stem}ScreenButton`, `buy${stem}InputField`, `${lower}BuyButton`, '5-buy-one');
    await waitText(page, `sell${stem}QtyDisplay`, '1');
    assert.equal(await restingCash(), cash - cost);
    await homeInView();
    await shot('5-bought');

    await tradeOne(`${lower}InventoryButton`, `sell${stem}InputField`, `${lower}SellButton`, '5-sell-one');
    await waitText(page, `sell${stem}QtyDisplay`, '0');
    assert.ok(await restingCash() > cash - cost, 'the sale paid nothing');
    await homeInView();
    await shot('5-sold');

    // Fly to the first city the fare can be paid for: the player lands there, the fare paid.
    cash = await restingCash();
    const from = await textOf(page, 'locationDisplay');
    await byName(page, 'OpenAirportButton').click();
    await settle(page);
    await shot('5-airport');
    const cities = await page.locator('[data-name$="DeparturesButton"][data-name^="open"]:visible')
      .evaluateAll((els) => els.map((el) => el.dataset.name.slice('open'.length, -'DeparturesButton'.length)));
    let flown = false;
    for (const city of cities) {
      await byName(page, `open${city}DeparturesButton`).click();
      await settle(page);
      const fly = byName(page, `travelTo${city}DisableButton`);
      if (await fly.isDisabled()) {
        await byName(page, 'CloseDeparturesButton').click();
        await settle(page);
        continue;
      }
      await shot('5-departures');
      await fly.click();
      await settle(page);
      flown = true;
      break;
    }
    assert.ok(flown, `no flight could be paid with ${cash}`);
    await dismissCards('5-flown');
    // Searched at customs with nothing on them, a player who gives up is let go.
    if (await byName(page, 'surrenderButton').isVisible()) {
      await shot('5-flown-fight');
      await byName(page, 'surrenderButton').click();
      await settle(page);
      await byName(page, 'fightOkButton').click();
      await settle(page);
    }
    assert.notEqual(await textOf(page, 'locationDisplay'), from);
    assert.ok(await restingCash() < cash, 'the flight cost nothing');
    await homeInView();
    await shot('5-flown');

    // A rank pop-up is a card centred over the dimmed screen it came from, which stays beneath.
    await byName(page, 'OpenLabMenuButton').click();
    await settle(page);
    await byName(page, 'mainCocaineLabButton').click();
    await settle(page);
    const card = await placed(page, 'rankNeededScreen');
    assert.ok(card.onTop, 'the card is not on top');
    assert.ok(Math.abs(card.cx - (stage.x + stage.width / 2)) < 2 && Math.abs(card.cy - (stage.y + stage.height / 2)) < 2,
      `the card is not centred: ${JSON.stringify(card)}`);
    const layer = await byName(page, 'rankNeededScreenIsActive').evaluate((el) => {
      const r = el.getBoundingClientRect();
      return { w: r.width, h: r.height, bg: getComputedStyle(el).backgroundColor };
    });
    assert.ok(Math.abs(layer.w - stage.width) < 1 && Math.abs(layer.h - stage.height) < 1, 'the dimming does not cover the canvas');
    assert.match(layer.bg, /^rgba\(\d+, \d+, \d+, 0\.\d+\)$/);
    assert.equal(await byName(page, 'labMenuScreenIsActive').isVisible(), true);
    await shot('6-card');
    await byName(page, 'CloseRankNeededButton').click();
    await settle(page);
    // The player's own labs: none yet.
    await byName(page, 'OpenMyLabMenuButton').click();
    await settle(page);
    assert.ok((await placed(page, 'CloseMyLabMenuButton')).onTop, 'My Labs opens under the lab menu');
    await shot('6-my-labs');
    await byName(page, 'CloseMyLabMenuButton').click();
    await settle(page);
    await byName(page, 'CloseLabMenuButton').click();
    await settle(page);
    await homeInView();

    // Settings: switches say ON or OFF and follow their setting.
    await byName(page, 'OpenMoreMenuButton').click();
    await settle(page);
    await byName(page, 'OpenSettingsButton').click();
    await settle(page);
    const haptics = page.locator('[data-name="hapticToggle"]').locator('xpath=..').locator('.switch');
    assert.equal(await haptics.textContent(), 'ON');
    await byName(page, 'ToggleHapticsButton').click();
    await page.waitForFunction(() => document.querySelector('[data-name="hapticToggle"]')?.parentElement
      ?.querySelector('.switch')?.textContent === 'OFF', null, { timeout: 15000 });
    assert.match(await byName(page, 'OpenConfirmNewGameButton').getAttribute('class'), /\bbtn-danger\b/);
    await shot('7-settings');
    await byName(page, 'CloseSettingsButton').click();
    await settle(page);

    // The tutorial opens over the menu it is chosen from; its disabled Previous looks disabled.
    await byName(page, 'OpenTutorialMenuButton').click();
    await settle(page);
    assert.ok((await placed(page, 'tutorialMenuScreen')).onTop, 'the tutorial opens under the menu');
    const colour = (n) => byName(page, n).evaluate((el) => getComputedStyle(el.querySelector('.label')).color);
    assert.equal(await byName(page, 'previousBtn').isDisabled(), true);
    assert.notEqual(await colour('previousBtn'), await colour('resetTutorialBtn'));
    await shot('8-tutorial');

    // No placeholder badge anywhere; the background covers the canvas; hover only where it hovers.
    assert.equal(await page.locator('.spr-badge').count(), 0);
    for (const n of ['Background', 'fadeOverlay']) {
      const box = await byName(page, n).evaluate((el) => {
        const r = el.getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      });
      assert.ok(['x', 'y', 'width', 'height'].every((k) => Math.abs(box[k] - stage[k]) < 1), `${n} does not cover the canvas`);
    }
    const looseHover = await page.evaluate(() => {
      const loose = [];
      const visit = (rules, hover) => {
        for (const r of rules) {
          if (r.cssRules) visit(r.cssRules, hover || (r.conditionText ?? '').includes('hover: hover'));
          else if (r.selectorText?.includes(':hover') && !hover) loose.push(r.selectorText);
        }
      };
      for (const s of document.styleSheets) visit(s.cssRules, false);
      return loose;
    });
    assert.deepEqual(looseHover, []);
    assert.deepEqual(errors, []);
    await context.close();
    assert.equal(await stopGame(game), 0);
  }
}

// A test a screen, so that they run side by side.
test('the month loop on a phone: pinned bar, cards, roles, switches',
  () => monthLoop(['phone', { width: 390, height: 844 }, true]));
test('the month loop on a desktop: pinned bar, cards, roles, switches',
  () => monthLoop(['desktop', { width: 1280, height: 800 }, false]));

// What the wire carries, as the kernel counts it for the game's port: the first load, and an idle home
// screen. (The browser's own count leaves out a stream that is still open.)
function sentByPort(port) {
  const out = execFileSync('ss', ['-tinH', 'state', 'all', `sport = :${port}`]).toString();
  return [...out.matchAll(/bytes_sent:(\d+)/g)].reduce((sum, m) => sum + Number(m[1]), 0);
}

test('the first load and an idle home screen take few bytes on the wire', async () => {
  const game = await startGame(['--port', '0', '--save', path.join(tmp, 'wire.db'), '--seed', '5']);
  games.push(game);
  const port = new URL(game.url).port;
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  const page = await context.newPage();
  const errors = watch(page);

  await page.goto(game.url);
  await connected(page);
  await page.waitForTimeout(500);
  const firstLoad = sentByPort(port);
  console.log(`first load: ${firstLoad} bytes on the wire`);
  assert.ok(firstLoad > 10 * 1024, `only ${firstLoad} bytes counted`);
  assert.ok(firstLoad <= 60 * 1024, `the first load took ${firstLoad} bytes`);

  const announcement = byName(page, 'CloseAnnouncementButton');
  if (await announcement.isVisible()) await announcement.click();
  await byName(page, 'CloseTitleButton').click();
  await byName(page, 'firstNameInputField').locator('input').fill('Ida');
  await byName(page, 'lastNameInputField').locator('input').fill('Marsh');
  await page.waitForTimeout(300);
  await byName(page, 'CloseCreatePlayerButton').click();
  await settle(page);
  if (await byName(page, 'CloseDailyRewardsButton').isVisible()) await byName(page, 'CloseDailyRewardsButton').click();
  await byName(page, 'AdvanceButton').waitFor({ state: 'visible' });
  // Idle kept-alive connections close within seconds; the stream stays, and is all that is counted.
  await page.waitForTimeout(7000);

  // Ten idle seconds on the home screen, the decorative car driving.
  const before = sentByPort(port);
  await page.waitForTimeout(10000);
  const idle = sentByPort(port) - before;
  console.log(`idle home screen: ${idle} bytes in 10 s`);
  assert.ok(idle >= 0 && idle <= 10 * 1024, `an idle home screen took ${idle} bytes in 10 s`);
  assert.deepEqual(errors, []);
  await context.close();
  assert.equal(await stopGame(game), 0);
});
