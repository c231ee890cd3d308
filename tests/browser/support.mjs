// What the browser tests share: the browser, and the kolvrane process as a player starts it.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

const bin = process.env.KOLVRANE_BIN;
// The same process on the page-test scene, for the games started with --test-scene.
const testSceneBin = process.env.KOLVRANE_TEST_SCENE_BIN;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch { /* next */ }
    }
  }
  return null;
}

// Debian's chromium, headless, reaching nothing but this machine's own server.
export async function launchBrowser() {
  assert.ok(bin && fs.existsSync(bin), 'set KOLVRANE_BIN to the kolvrane binary');
  assert.ok(testSceneBin && fs.existsSync(testSceneBin), 'set KOLVRANE_TEST_SCENE_BIN to the kolvrane_test_scene binary');
  const executablePath = findChromium();
  assert.ok(executablePath, 'chromium not found: install Debian\'s chromium or set CHROMIUM');
  return chromium.launch({
    executablePath,
    headless: true,
    args: [
      '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
      '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1 , EXCLUDE localhost',
    ],
  });
}

// Starts KOLVRANE_BIN (KOLVRANE_TEST_SCENE_BIN on the page-test scene) and waits for the address it prints, key and all.
export async function startGame(args) {
  const proc = spawn(args.includes('--test-scene') ? testSceneBin : bin, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  proc.stderr.on('data', (d) => { err += d; });
  const url = await new Promise((resolve, reject) => {
    // Generous: a game booting beside a whole suite under the sanitizers can take a while. One that
    // never says where it is goes, so nothing outlives the test.
    const timer = setTimeout(() => {
      proc.kill('SIGKILL');
      reject(new Error(`kolvrane printed no address; stderr:\n${err}`));
    }, 120000);
    proc.stdout.on('data', (d) => {
      out += d;
      const m = /^Kolvrane is running at (http:\/\/127\.0\.0\.1:(\d+)\/\?key=[0-9a-f]{32})\n/.exec(out);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    });
    proc.once('exit', (code) => { clearTimeout(timer); reject(new Error(`kolvrane exited with ${code}; stderr:\n${err}`)); });
  });
  return { proc, url, port: Number(new URL(url).port), stderr: () => err };
}

export async function stopGame(game) {
  if (game.proc.exitCode !== null) return game.proc.exitCode;
  game.proc.kill('SIGTERM');
  const [code] = await once(game.proc, 'exit');
  return code;
}

// The page's object of that name, as the scene names it.
export const byName = (page, name) => page.locator(`[data-name="${name}"]`).first();

// Waits, generously, until the named object shows the text; says what it shows if it never does.
export async function waitText(page, name, expected) {
  await page.waitForFunction(
    ([n, t]) => document.querySelector(`[data-name="${n}"]`)?.textContent === t,
    [name, expected],
    { timeout: 30000 },
  ).catch(async () => {
    const now = await byName(page, name).evaluate((el) => el.textContent).catch(() => '(missing)');
    assert.fail(`${name} shows "${now}", not "${expected}"`);
  });
}

// Waits, generously, until the page's event stream is open (or, with false, lost).
export const connected = (page, yes = true) => page.waitForFunction(
  (want) => document.body.dataset.connected === want, yes ? 'true' : 'false', { timeout: 60000 });
