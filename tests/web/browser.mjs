// Headless Chromium from Debian's package, driven over the DevTools protocol, and a
// static server for build/web on 127.0.0.1.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.woff2': 'font/woff2', '.svg': 'image/svg+xml', '.png': 'image/png',
};

// Serves `root` on 127.0.0.1 at a free port; resolves to {url, close}.
export function serve(root) {
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    if (rel === 'favicon.ico') {  // asked for by pages without an icon of their own
      res.writeHead(204);
      res.end();
      return;
    }
    const file = path.resolve(root, rel);
    if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'content-type': types[path.extname(file)] || 'application/octet-stream', 'cache-control': 'no-store'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r))});
    });
  });
}

// The system's Chromium; the sandbox needs an unprivileged user, so it is off only for root.
export function launch() {
  const args = ['--headless=new', '--disable-gpu', '--mute-audio', '--autoplay-policy=no-user-gesture-required',
                '--hide-scrollbars', '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.EQ_CHROMIUM || '/usr/bin/chromium', args, headless: true});
}

// Opens the app with `hash` (e.g. 'driver'), collecting console errors; waits until it runs
// (its first movie's art decoded; a game's is decoded when it is loaded).
export async function openApp(browser, url, hash = '', {viewport = {width: 800, height: 480}, emulate} = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
  if (emulate) await page.emulate(emulate);
  else await page.setViewport(viewport);
  await page.goto(url + (hash ? '#' + hash : ''));
  await untilReady(page);
  return {page, problems};
}

// Generous: a passing wait ends when its condition holds, and a loaded 2-core machine can
// take seconds to compile the module and decode the launcher's art.
const kWaitMs = 60000;

// Waits for a page expression to hold; one that fails says what it waited for and how far
// the page's start-up got.
export async function waitUntil(page, condition, what, timeout = kWaitMs) {
  try {
    await page.waitForFunction(condition, {timeout});
  } catch (e) {
    const progress = await page.evaluate(() => JSON.stringify({
      startMarks: window.eqStartMarks, firstFrameMs: window.eqFirstFrameMs,
      status: document.getElementById('status')?.textContent,
    })).catch((why) => `unknown (${why.message})`);
    throw new Error(`waited ${timeout / 1000} s for ${what} (${condition}): ${e.message}; the page so far: ${progress}`);
  }
}

// The app runs in the page: its module started and the launcher's art decoded.
export function untilReady(page) {
  return waitUntil(page, 'window.eqReady === true', 'the app to run in the page');
}

// One driver line in the page; returns its reply ("ok", output lines then "ok", or "error: ...").
// A line waits for the art asked for so far; one that does not answer in time says so.
export async function drive(page, line, timeout = kWaitMs) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(async () => {
      const stats = await page.evaluate(() => JSON.stringify(window.eqRenderStats())).catch((why) => why.message);
      reject(new Error(`the driver line "${line}" did not answer in ${timeout / 1000} s; the renderer: ${stats}`));
    }, timeout);
  });
  try {
    return await Promise.race([page.evaluate((l) => window.eqDriver(l), line), late]);
  } finally {
    clearTimeout(timer);
  }
}
