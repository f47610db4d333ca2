// Figures for docs/browser.md, not a test: the browser build's download size, start to
// first frame, tap to title for each game, CPU on a still screen, the busy screen's render
// times at two sizes, and the page's memory playing a walkthrough at two sizes.
// Needs build/web and the benchmark page: scripts/build-web.sh --bench && node tests/web/measure.mjs
// `node tests/web/measure.mjs tap memory` measures only those parts (also: first, still, busy).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {serve, launch, openApp, drive} from './browser.mjs';
import {games} from './games.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = path.join(root, 'build/web');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p99 = (xs) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * 0.99))];
const wait = (ms) => new Promise((r) => setTimeout(r, ms));
const parts = process.argv.slice(2);
const want = (part) => parts.length === 0 || parts.includes(part);

// Peak and current resident memory of the browser's renderer and GPU processes (the app
// is the biggest renderer), from /proc, in MB.
function browserMemory(browser) {
  const children = new Map();
  for (const p of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(p)) continue;
    try {
      const ppid = Number(fs.readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(p));
    } catch (e) { /* gone meanwhile */ }
  }
  const out = {renderer: {rss: 0, peak: 0}, gpu: {rss: 0, peak: 0}};
  const visit = (pid) => {
    for (const child of children.get(pid) || []) {
      try {
        const cmd = fs.readFileSync(`/proc/${child}/cmdline`, 'utf8');
        const status = fs.readFileSync(`/proc/${child}/status`, 'utf8');
        const mb = (key) => Number(new RegExp(key + ':\\s+(\\d+)').exec(status)[1]) / 1024;
        const kind = cmd.includes('--type=renderer') ? 'renderer' : cmd.includes('--type=gpu-process') ? 'gpu' : null;
        if (kind && mb('VmRSS') > out[kind].rss) out[kind] = {rss: mb('VmRSS'), peak: mb('VmHWM')};
      } catch (e) { /* gone meanwhile */ }
      visit(child);
    }
  };
  visit(browser.process().pid);
  return out;
}

let bytes = 0, gzipped = 0;
for (const f of fs.readdirSync(web, {recursive: true})) {
  const file = path.join(web, f);
  if (!fs.statSync(file).isFile()) continue;
  const data = fs.readFileSync(file);
  bytes += data.length;
  gzipped += zlib.gzipSync(data, {level: 9}).length;
}
console.log(`download: ${bytes} bytes, ${gzipped} gzipped (each file gzip -9)`);

const bench = fs.mkdtempSync(path.join(os.tmpdir(), 'eq-bench-'));
if (want('busy')) {
  for (const f of ['escape-quartet-bench.js', 'escape-quartet-bench.wasm'])
    fs.copyFileSync(path.join(root, 'build/web-build/web', f), path.join(bench, f));
  fs.copyFileSync(path.join(root, 'web/bench.html'), path.join(bench, 'index.html'));
}

const server = await serve(web), benchServer = await serve(bench);
const browser = await launch();
try {
  if (want('first')) {
    const firsts = [];
    for (let i = 0; i < 5; ++i) {
      const context = await browser.createBrowserContext();
      const {page} = await openApp(context, server.url);
      await page.waitForFunction('window.eqFirstFrameMs !== undefined');
      firsts.push(await page.evaluate(() => window.eqFirstFrameMs));
      await context.close();
    }
    console.log(`first frame: median ${median(firsts)} ms of ${firsts.join(', ')} (from navigation start)`);
  }

  // Tap to title: a fresh profile each run, the menu's buttons clicked as a player would.
  if (want('tap')) {
    const probe = await openApp(await browser.createBrowserContext(), server.url, 'driver');
    const centre = async (name) => {
      const [x, y, w, h] = JSON.parse((await drive(probe.page, `dump ${name}`)).split('\n')[0]).bounds;
      return {x: x + w / 2, y: y + h / 2};  // the page is the stage's 800x480
    };
    const next = await centre('nextbtn');
    await drive(probe.page, 'tap nextbtn');
    await drive(probe.page, 'wait 1000');
    const buttons = {Ostrel: await centre('b1'), Vantor: await centre('b2'), Pimbly: await centre('b3'), Quenby: await centre('b4')};
    await probe.page.browserContext().close();
    for (const game of games) {
      const times = [];
      for (let i = 0; i < 5; ++i) {
        const context = await browser.createBrowserContext();
        const {page} = await openApp(context, server.url);
        await page.mouse.click(next.x, next.y);
        await wait(1500);
        await page.mouse.click(buttons[game.name].x, buttons[game.name].y);
        await page.waitForFunction('window.eqShown && window.eqShown.length > 0', {timeout: 60000});
        times.push(Math.round(await page.evaluate(() => window.eqShown[0].sinceTap)));
        await context.close();
      }
      console.log(`tap to title, ${game.name}: median ${median(times)} ms of ${times.join(', ')}`);
    }
  }

  // Memory: the first game's walkthrough through the page's driver, at each size.
  if (want('memory')) {
    for (const [width, height] of [[1920, 1080], [800, 480]]) {
      const own = await launch();
      const {page} = await openApp(own, server.url, 'driver', {viewport: {width, height}});
      let cacheMax = 0;
      const lines = fs.readFileSync(path.join(root, games[0].scripts[0]), 'utf8').split('\n');
      for (const line of lines) {
        await drive(page, line);
        cacheMax = Math.max(cacheMax, (await page.evaluate(() => window.eqRenderStats().cacheBytes)));
      }
      const m = browserMemory(own);
      console.log(`memory, ${games[0].name}'s walkthrough at ${width}x${height}: renderer process peak ${m.renderer.peak.toFixed(1)} MB` +
                  ` (now ${m.renderer.rss.toFixed(1)}), GPU process peak ${m.gpu.peak.toFixed(1)} MB; rasters at most ${(cacheMax / 1048576).toFixed(1)} MB`);
      await own.close();
    }
  }

  if (want('still')) {
    const context = await browser.createBrowserContext();
    const {page} = await openApp(context, server.url);
    await wait(2000);
    const client = await page.createCDPSession();
    await client.send('Performance.enable');
    const metric = async (name) => (await client.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
    await page.evaluate(() => { window.eqFrameTimes = []; });
    const t0 = await metric('TaskDuration');
    await wait(10000);
    const busy = (await metric('TaskDuration')) - t0;
    const ticks = await page.evaluate(() => window.eqFrameTimes.length);
    console.log(`still screen (opening screen, 10 s): page main thread busy ${(busy / 10 * 100).toFixed(2)} % of a core, ${ticks} ticks`);
    await context.close();
  }

  for (const [width, height] of want('busy') ? [[1920, 1080], [800, 480]] : []) {
    const own = await launch();
    const p = await own.newPage();
    await p.setViewport({width, height});
    await p.goto(benchServer.url);
    await p.waitForFunction('window.eqBench !== undefined', {timeout: 120000});
    const {render, interval, cacheBytes} = await p.evaluate(() => window.eqBench);
    const m = browserMemory(own);
    console.log(`busy screen ${width}x${height}: render median ${median(render).toFixed(2)} ms, p99 ${p99(render).toFixed(2)} ms;` +
                ` frame interval median ${median(interval).toFixed(1)} ms, p99 ${p99(interval).toFixed(1)} ms;` +
                ` rasters ${(cacheBytes / 1048576).toFixed(1)} MB, renderer process peak ${m.renderer.peak.toFixed(1)} MB`);
    await own.close();
  }
} finally {
  await browser.close();
  await server.close();
  await benchServer.close();
  fs.rmSync(bench, {recursive: true, force: true});
}
