// The page keeps its player's key: opened once at the printed address, it plays on across the
// game's restarts, hears what happened to the save, and tells the game when it is hidden.
//
//   KOLVRANE_BIN   the kolvrane binary (required)
//   KOLVRANE_TEST_SCENE_BIN  the same process on the page-test scene (required)
//   CHROMIUM       the browser (default: chromium or chromium-browser found on PATH)

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { byName, connected, launchBrowser, startGame, stopGame, waitText } from './support.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const testScene = path.resolve(here, '../app/scene');

let browser;
let tmp;
const games = [];

before(async () => {
  browser = await launchBrowser();
  tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kolvrane-restart-'));
});

after(async () => {
  await browser?.close();
  for (const g of games) await stopGame(g);
  if (tmp) fs.rmSync(tmp, { recursive: true, force: true });
});

// The page as the browser shows it when hidden or shown again (a tab switched, a phone locked).
async function setHidden(page, hidden) {
  const told = page.waitForResponse((r) => r.url().endsWith('/api/visibility'));
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const answer = await told;
  assert.equal(answer.status(), 200);
  assert.deepEqual(JSON.parse(answer.request().postData()), { hidden });
}

test('opened once, the page plays on across restarts and hears of the save', async () => {
  const save = path.join(tmp, 'save.db');
  const args = (port) => ['--port', String(port), '--save', save, '--test-scene', testScene, '--seed', '1'];
  let game = await startGame(args(0));
  games.push(game);
  const { port } = game;
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));

  // The printed address hands the key over and leaves the address bar.
  await page.goto(game.url);
  assert.equal(page.url(), `http://127.0.0.1:${port}/`);
  await connected(page);
  await waitText(page, 'countDisplay', 'Taps: 0');
  await byName(page, 'CountButton').click();
  await waitText(page, 'countDisplay', 'Taps: 1');
  await setHidden(page, true);
  await setHidden(page, false);

  // Another browser, without the key, reads what to do and gets nothing of the game.
  const stranger = await browser.newContext();
  const strangerPage = await stranger.newPage();
  const refused = await strangerPage.goto(`http://127.0.0.1:${port}/`);
  assert.equal(refused.status(), 401);
  assert.match(await strangerPage.textContent('body'), /Open the address the game printed/);
  await stranger.close();

  // Stopped and started again, the game lets the same page in: no address opened again.
  const restart = async () => {
    assert.equal(await stopGame(game), 0);
    await connected(page, false);
    game = await startGame(args(port));
    games.push(game);
    await connected(page);
  };
  await restart();
  await waitText(page, 'countDisplay', 'Taps: 1');
  await byName(page, 'CountButton').click();
  await waitText(page, 'countDisplay', 'Taps: 2');
  assert.equal(page.url(), `http://127.0.0.1:${port}/`);

  // A save that cannot be read: the page names the kept file until the player taps it away,
  // and a reload does not bring it back.
  assert.equal(await stopGame(game), 0);
  fs.writeFileSync(save, Buffer.alloc(4096, 0x5a));
  fs.rmSync(`${save}-wal`, { force: true });
  fs.rmSync(`${save}-shm`, { force: true });
  game = await startGame(args(port));
  games.push(game);
  await connected(page);
  const notice = page.locator('#start-notice');
  await notice.waitFor({ state: 'visible', timeout: 15000 });
  const kept = fs.readdirSync(tmp).find((n) => /^save\.db\.corrupt-\d{8}-\d{6}$/.test(n));
  assert.ok(kept, `no kept file in ${fs.readdirSync(tmp)}`);
  assert.ok((await notice.textContent()).includes(kept));
  assert.ok((await notice.textContent()).includes('a new game was started'));
  await waitText(page, 'countDisplay', 'Taps: 0');
  await notice.getByRole('button').click();
  await notice.waitFor({ state: 'hidden' });
  await page.reload();
  await connected(page);
  await byName(page, 'CountButton').click();
  await waitText(page, 'countDisplay', 'Taps: 1');
  assert.equal(await notice.isHidden(), true);

  // The key file gone, the game makes a new key: the page says to open the printed address.
  assert.equal(await stopGame(game), 0);
  fs.rmSync(`${save}.key`);
  game = await startGame(args(port));
  games.push(game);
  await page.waitForFunction(() => /open the address the game printed/.test(document.getElementById('reconnecting').textContent),
    null, { timeout: 20000 });
  await page.goto(game.url);
  await connected(page);
  assert.deepEqual(errors, []);
  await context.close();
  assert.equal(await stopGame(game), 0);
});
