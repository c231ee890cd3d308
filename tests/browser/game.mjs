// Starting and stopping the real kolvrane process, and finding the browser, for the page's tests.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';

export function findChromium() {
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

// Starts kolvrane and waits for its one line, "Kolvrane is running at URL".
export async function startGame(bin, args) {
  const proc = spawn(bin, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  proc.stderr.on('data', (d) => { err += d; });
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`kolvrane printed no address; stderr:\n${err}`)), 20000);
    proc.stdout.on('data', (d) => {
      out += d;
      const m = /^Kolvrane is running at (http:\/\/127\.0\.0\.1:(\d+)\/)\n/.exec(out);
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
