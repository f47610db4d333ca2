// Figures for docs/performance.md, not a test: the browser build's download size, start to
// first frame, CPU on a still screen, and the busy screen's render times at two sizes.
// Needs build/web (scripts/build-web.sh) and the benchmark page:
//   cmake --build build/web-build --target escape-quartet-bench && node tests/web/measure.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {serve, launch, openApp} from './browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = path.join(root, 'build/web');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p99 = (xs) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * 0.99))];
const wait = (ms) => new Promise((r) => setTimeout(r, ms));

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
for (const f of ['escape-quartet-bench.js', 'escape-quartet-bench.wasm'])
  fs.copyFileSync(path.join(root, 'build/web-build/web', f), path.join(bench, f));
fs.copyFileSync(path.join(root, 'web/bench.html'), path.join(bench, 'index.html'));

const server = await serve(web), benchServer = await serve(bench);
const browser = await launch();
try {
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext();
    const {page} = await openApp(context, server.url);
    await page.waitForFunction('window.eqFirstFrameMs !== undefined');
    firsts.push(await page.evaluate(() => window.eqFirstFrameMs));
    await context.close();
  }
  console.log(`first frame: median ${median(firsts)} ms of ${firsts.join(', ')} (from navigation start)`);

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

  for (const [width, height] of [[1920, 1080], [800, 480]]) {
    const ctx = await browser.createBrowserContext();
    const p = await ctx.newPage();
    await p.setViewport({width, height});
    await p.goto(benchServer.url);
    await p.waitForFunction('window.eqBench !== undefined', {timeout: 120000});
    const {render, interval} = await p.evaluate(() => window.eqBench);
    console.log(`busy screen ${width}x${height}: render median ${median(render).toFixed(2)} ms, p99 ${p99(render).toFixed(2)} ms;` +
                ` frame interval median ${median(interval).toFixed(1)} ms, p99 ${p99(interval).toFixed(1)} ms`);
    await ctx.close();
  }
} finally {
  await browser.close();
  await server.close();
  await benchServer.close();
  fs.rmSync(bench, {recursive: true, force: true});
}
