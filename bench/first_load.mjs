// The first load of the shipped game in Debian's chromium: how long until the game is drawn. One
// cold load, then five warm loads (browser and game already running); the figure is the median of
// the warm ones. Budget: 300 ms. (The bytes on the wire are the tests' to count: the browser leaves
// out a stream that is still open.)
//
//   node bench/first_load.mjs [path/to/kolvrane]   (default: build/r/kolvrane)
//   CHROMIUM   the browser (default: chromium or chromium-browser found on PATH)

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const bin = process.argv[2] || path.resolve(here, '../build/r/kolvrane');
const WARM_LOADS = 5;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('chromium not found: install Debian\'s chromium or set CHROMIUM');
}

async function startGame(save) {
  const proc = spawn(bin, ['--port', '0', '--save', save, '--seed', '1'], { stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  const url = await new Promise((resolve, reject) => {
    proc.stdout.on('data', (d) => {
      out += d;
      const m = /^Kolvrane is running at (http:\/\/127\.0\.0\.1:\d+\/\?key=[0-9a-f]{32})\n/.exec(out);
      if (m) resolve(m[1]);
    });
    proc.once('exit', (code) => reject(new Error(`kolvrane exited with ${code}`)));
  });
  return { proc, url };
}

// Milliseconds from the start of the navigation until the game's scene is drawn.
async function load(page, url) {
  await page.goto(url, { waitUntil: 'commit' });
  const drawn = await page.waitForFunction(() => {
    const stage = document.getElementById('stage');
    return document.body.dataset.connected === 'true' && stage && stage.childElementCount > 0 ? performance.now() : false;
  }, null, { polling: 'raf', timeout: 20000 });
  const ms = await drawn.jsonValue();
  // Whatever is still arriving for this load.
  await page.waitForTimeout(200);
  return ms;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kolvrane-first-load-'));
const game = await startGame(path.join(tmp, 'save.db'));
const browser = await chromium.launch({
  executablePath: findChromium(),
  headless: true,
  args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1'],
});
try {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const cold = await load(page, game.url);
  const times = [];
  for (let i = 0; i < WARM_LOADS; i++) times.push(await load(page, game.url));
  console.log(`cold load: ${cold.toFixed(1)} ms`);
  console.log(`warm loads: ${times.map((t) => t.toFixed(1)).join(', ')} ms`);
  console.log(`first_load_median_ms ${median(times).toFixed(1)} (budget 300)`);
} finally {
  await browser.close();
  game.proc.kill('SIGTERM');
  await once(game.proc, 'exit');
  fs.rmSync(tmp, { recursive: true, force: true });
}
