// The browser build in headless Chromium: the games' scripts through the page's driver,
// touch and mouse taps, the screens beside the desktop renderer's, records in local
// storage across reloads, and a console without errors. Needs build/web (scripts/build-web.sh)
// and the desktop app (EQ_DESKTOP_APP, default build/debug/app/escape-quartet).
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve, launch, openApp, drive, untilReady} from './browser.mjs';
import {games} from './games.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const desktopApp = process.env.EQ_DESKTOP_APP || path.join(root, 'build/debug/app/escape-quartet');
// Mean difference per colour channel (0..255) allowed between the canvas and Cairo
// renderers on one screen: anti-aliasing and text rasterisation differ, the picture must not.
const kMaxMeanDifference = 2.5;

let server, browser;
before(async () => {
  assert.ok(fs.existsSync(path.join(root, 'build/web/index.html')), 'build/web is missing: run scripts/build-web.sh');
  server = await serve(path.join(root, 'build/web'));
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function scriptLines(files) {
  return files.flatMap((f) => fs.readFileSync(path.join(root, f), 'utf8').split('\n').map((text, i) => ({text, where: `${f}:${i + 1}`})));
}

// Runs lines through the page's driver, failing at the first error with its place.
async function play(page, lines) {
  for (const {text, where} of lines) {
    const reply = await drive(page, text);
    const last = reply.split('\n').pop();
    assert.equal(last, 'ok', `${where}: ${text}\n${reply}`);
  }
}

// A fresh profile (its own local storage) for each test.
async function fresh(hash, options) {
  const context = await browser.createBrowserContext();
  const app = await openApp(context, server.url, hash, options);
  return {...app, context};
}
// A game not written yet is logged as a load error when its button is pressed; that one is
// expected until its movie lands.
const missingGame = (line) => {
  const m = /\/(Game\d+)\.movie\.json: cannot be opened/.exec(line);
  return m && !fs.existsSync(path.join(root, 'assets/movies', m[1] + '.movie.json'));
};
async function done(app) {
  assert.deepEqual(app.problems.filter((p) => !missingGame(p)), [], 'the console shows errors');
  await app.context.close();
}

for (const game of games) {
  test(`${game.name}: its scripts pass in the page`, async () => {
    const app = await fresh('driver');
    await play(app.page, scriptLines([game.scripts[0]]));
    // A classic game's end screen links to more games: a new tab, cut off from this page.
    if ((await drive(app.page, 'expect moregames visible true')) === 'ok') {
      await app.page.evaluate(() => { window.eqOpened = []; window.open = (...a) => { window.eqOpened.push(a); return null; }; });
      assert.equal(await drive(app.page, 'tap moregames'), 'ok');
      const [[url, target, features]] = await app.page.evaluate(() => window.eqOpened);
      assert.match(url, /^https:\/\/[^/]+\/store\/apps\/developer\?id=[^&]+&hl=/);
      assert.equal(target, '_blank');
      assert.match(features, /noopener/);
    }
    await play(app.page, scriptLines(game.scripts.slice(1)));
    await done(app);
  });
}

test('the launcher walk passes in the page, screenshots included', async () => {
  const app = await fresh('driver');
  const lines = scriptLines(['tests/launcher/walk.eqs']).map((l) => ({...l, text: l.text.replaceAll('SHOTS/', 'shots/')}));
  await play(app.page, lines);
  const shots = await app.page.evaluate(() => Object.keys(window.eqShots || {}));
  assert.ok(shots.includes('shots/launcher-menu.png'), shots.join(', '));
  await done(app);
});

// Mean difference per colour channel between two pictures (data URLs) of one size, within
// `area` ([x, y, w, h] in pixels; all of it if not given), worked out in the page; {size}
// when their sizes differ.
function meanDifference(page, a, b, area) {
  return page.evaluate(async (a, b, area) => {
    const load = (src) => new Promise((ok, fail) => { const i = new Image(); i.onload = () => ok(i); i.onerror = fail; i.src = src; });
    const [x, y] = await Promise.all([load(a), load(b)]);
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = img.width, c.height = img.height;
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      return ctx.getImageData(0, 0, img.width, img.height).data;
    };
    if (x.width !== y.width || x.height !== y.height) return {size: `${x.width}x${x.height} vs ${y.width}x${y.height}`};
    const p = pixels(x), q = pixels(y);
    const [left, top, w, h] = area ? area.map(Math.round) : [0, 0, x.width, x.height];
    let sum = 0;
    for (let row = top; row < top + h; ++row) {
      for (let i = (row * x.width + left) * 4, end = i + w * 4; i < end; i += 4)
        sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
    }
    return {mean: sum / (w * h * 3)};
  }, a, b, area);
}

// The menu and one room of each game, drawn by both renderers from the same script.
test('screens match the desktop renderer', async () => {
  const screens = [{name: 'menu', lines: scriptLines(['tests/launcher/walk.eqs']).slice(0, 8)}];
  for (const game of games) {
    const lines = scriptLines([game.scripts[0]]);
    const at = lines.findIndex((l) => l.text.trim() === game.roomAfter);
    assert.ok(at >= 0, `${game.name}: no line "${game.roomAfter}" in ${game.scripts[0]}`);
    screens.push({name: game.name.toLowerCase(), lines: lines.slice(0, at + 1)});
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'eq-web-screens-'));
  try {
    for (const screen of screens) {
      const script = path.join(work, screen.name + '.eqs');
      const shot = path.join(work, screen.name + '.png');
      fs.writeFileSync(script, screen.lines.map((l) => l.text).filter((t) => !t.startsWith('screenshot')).join('\n') +
                       `\nscreenshot ${shot}\n`);
      execFileSync(desktopApp, ['--headless', '--script', script, '--data', path.join(work, 'data-' + screen.name)],
                   {stdio: ['ignore', 'ignore', 'pipe']});
      const app = await fresh('driver');
      await play(app.page, screen.lines.filter((l) => !l.text.startsWith('screenshot')));
      assert.equal(await drive(app.page, 'screenshot page.png'), 'ok');
      const desktop = 'data:image/png;base64,' + fs.readFileSync(shot).toString('base64');
      const result = await meanDifference(app.page, await app.page.evaluate(() => window.eqShots['page.png']), desktop);
      assert.equal(result.size, undefined, `${screen.name}: sizes differ: ${result.size}`);
      console.log(`# ${screen.name}: mean pixel difference ${result.mean.toFixed(2)} of 255`);
      if (process.env.EQ_WEB_SHOTS) {
        const png = await app.page.evaluate(() => window.eqShots['page.png']);
        fs.mkdirSync(process.env.EQ_WEB_SHOTS, {recursive: true});
        fs.writeFileSync(path.join(process.env.EQ_WEB_SHOTS, screen.name + '-web.png'), Buffer.from(png.split(',')[1], 'base64'));
        fs.copyFileSync(shot, path.join(process.env.EQ_WEB_SHOTS, screen.name + '-desktop.png'));
      }
      assert.ok(result.mean <= kMaxMeanDifference, `${screen.name}: mean difference ${result.mean.toFixed(2)} > ${kMaxMeanDifference}`);
      await done(app);
    }
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
});

// The stage point of an object's centre, in the page's CSS pixels.
async function centreOf(page, name) {
  const reply = await drive(page, `dump ${name}`);
  const [x, y, w, h] = JSON.parse(reply.split('\n')[0]).bounds;
  const box = await page.evaluate(() => { const r = document.getElementById('stage').getBoundingClientRect(); return [r.width, r.height]; });
  return {x: (x + w / 2) * box[0] / 800, y: (y + h / 2) * box[1] / 480};
}

test('a touch on an emulated phone is one tap, and so is a mouse click', async () => {
  // Open and close sit on the same spot: a tap that fired twice would shut the door again.
  const phone = {viewport: {width: 851, height: 393, deviceScaleFactor: 2.75, isMobile: true, hasTouch: true, isLandscape: true},
                 userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36'};
  const app = await fresh('driver&movie=Sample', {emulate: phone});
  const {page} = app;
  const size = await page.evaluate(() => { const c = document.getElementById('stage'); return [c.width, c.height]; });
  assert.deepEqual(size, [Math.round(851 * 2.75), Math.round(393 * 2.75)], 'the canvas is drawn at the device pixel ratio');
  const open = await centreOf(page, 'openButton');
  await page.touchscreen.tap(open.x, open.y);
  assert.equal(await drive(page, 'frames 2'), 'ok');
  assert.equal(await drive(page, 'expect closeButton exists true'), 'ok');
  const close = await centreOf(page, 'closeButton');
  await page.touchscreen.tap(close.x, close.y);
  assert.equal(await drive(page, 'frames 2'), 'ok');
  assert.equal(await drive(page, 'expect openButton exists true'), 'ok');
  await done(app);

  const desk = await fresh('driver&movie=Sample');
  const at = await centreOf(desk.page, 'openButton');
  await desk.page.mouse.click(at.x, at.y);
  assert.equal(await drive(desk.page, 'frames 2'), 'ok');
  assert.equal(await drive(desk.page, 'expect closeButton exists true'), 'ok');
  await done(desk);
});

test('losing focus or being hidden sends the app to the background, and coming back brings it forward', async () => {
  const app = await fresh('');
  const {page} = app;
  const active = () => page.evaluate(() => new Promise((ok) => setTimeout(() => ok(Module._eq_web_is_active()), 200)));
  assert.equal(await active(), 1);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  assert.equal(await active(), 0);
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  assert.equal(await active(), 1);
  // Hidden: the page's visibility as a tab switch reports it.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.equal(await active(), 0);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => false});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  assert.equal(await active(), 1);
  await done(app);
});

test('records live in local storage across reloads; a corrupt one is set aside for the last good copy', async () => {
  const app = await fresh('');
  const {page} = app;
  assert.equal(await page.evaluate(() => window.eqRecord('webtest', 'score', '41')), 'ok');
  assert.equal(await page.evaluate(() => window.eqRecord('webtest', 'score', '42')), 'ok');
  assert.equal(await page.evaluate(() => window.eqRecord('webtest', 'path', '["hall",2,true]')), 'ok');
  await page.reload();
  await untilReady(page);
  const read = async (key) => JSON.parse(await page.evaluate((k) => window.eqRecord('webtest', k), key));
  assert.equal(await read('score'), 42);
  assert.deepEqual(await read('path'), ['hall', 2, true]);

  // Spoil the stored record while no page of the app runs (another page of the same site).
  await page.goto(server.url + 'icon.svg');
  const backup = await page.evaluate(() => {
    localStorage.setItem('escape-quartet/webtest.record.json', '{"format": 1, "values": {');
    return JSON.parse(localStorage.getItem('escape-quartet/webtest.record.json.bak')).values;
  });
  await page.goto(server.url);
  await untilReady(page);
  // The last good copy is read instead, and the spoilt one is kept aside.
  assert.equal(await read('score'), 42);
  assert.deepEqual(await read('path'), backup.path ?? null);
  const kept = await page.evaluate(() => localStorage.getItem('escape-quartet/webtest.record.json.corrupt-1'));
  assert.equal(kept, '{"format": 1, "values": {');
  await done(app);
});

test('a Quenby game continues after a page reload', async (t) => {
  if (!fs.existsSync(path.join(root, 'assets/movies/Game4.movie.json'))) {
    t.skip('Quenby (Game4) is not in this build yet; this runs once its movie is in assets/movies');
    return;
  }
  const app = await fresh('driver');
  await play(app.page, scriptLines(['tests/web/quenby_reload_before.eqs']));
  await app.page.reload();
  await untilReady(app.page);
  await play(app.page, scriptLines(['tests/web/quenby_reload_after.eqs']));
  await done(app);
});

// Ostrel's first room, through the launcher, on the page's driver.
const ostrelFirstRoom = ['tap nextbtn', 'wait 20', 'tap b1', 'wait 100', 'tap playbtn', 'wait 100', 'expect hit1 visible true']
  .map((text) => ({text, where: 'Ostrel first room'}));

test('the wheel over the stage scrolls the walkthrough text a notch a step, and never the page', async () => {
  const app = await fresh('driver');
  const {page} = app;
  await play(page, [...ostrelFirstRoom, 'tap walkthrough', 'wait 1100', 'tap walkBg.textBtn', 'wait 1100']
    .map((l) => (typeof l === 'string' ? {text: l, where: 'walkthrough window'} : l)));
  const thumbY = async () => JSON.parse((await drive(page, 'dump walk.thumb')).split('\n')[0]).bounds[1];
  await page.evaluate(() => window.addEventListener('wheel', (e) => { window.eqWheelPrevented = e.defaultPrevented; }));
  const top = await thumbY();
  const over = await centreOf(page, 'walk.window');
  await page.mouse.move(over.x, over.y);
  await page.mouse.wheel({deltaY: 100});  // one notch toward the player, as a mouse wheel gives it
  assert.equal(await drive(page, 'frames 1'), 'ok');
  const down = await thumbY();
  assert.ok(down > top, `the text did not scroll down: thumb at ${top}, then ${down}`);
  assert.equal(await page.evaluate(() => window.eqWheelPrevented), true, 'the page would scroll too');
  // The long text is drawn from squares, made before the scroll and now placed higher: in
  // the window, the frame matches one drawn afresh.
  assert.equal(await drive(page, 'screenshot fresh.png'), 'ok');
  const frame = await page.evaluate(() => document.getElementById('stage').toDataURL('image/png'));
  const textBox = JSON.parse((await drive(page, 'dump walk.window')).split('\n')[0]).bounds;  // the page is the stage's 800x480
  const {mean, size} = await meanDifference(page, frame, await page.evaluate(() => window.eqShots['fresh.png']), textBox);
  assert.equal(size, undefined, size);
  assert.ok(mean < 0.1, `the scrolled text differs from a fresh picture of it by ${mean.toFixed(2)} of 255`);
  // The driver's notch back up lands where the page's notch started.
  assert.equal(await drive(page, 'wheel walk.window -1'), 'ok');
  assert.equal(await thumbY(), top);
  await done(app);
});

test('the rooms next to the one shown are drawn ahead while the screen is still', async () => {
  const app = await fresh('driver');
  const {page} = app;
  await play(page, ostrelFirstRoom);
  // Each line leaves a slice of work ahead to the page, as a still screen does.
  for (let i = 0; i < 100 && (await page.evaluate(() => window.eqRenderStats().workingAhead)); ++i) {
    assert.equal(await drive(page, 'frames 1'), 'ok');
  }
  assert.equal(await drive(page, 'tap right_btn'), 'ok');
  const stats = await page.evaluate(() => window.eqRenderStats());
  assert.ok(stats.prepared > 0, `nothing of the next room was made ahead: ${JSON.stringify(stats)}`);
  assert.ok(stats.cacheBytes <= stats.cacheBudget, JSON.stringify(stats));
  await done(app);
});
