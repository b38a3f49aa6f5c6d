// Plays the browser build of Surge Keno in headless Chromium: the page is served from 127.0.0.1,
// a game is played with mouse clicks and touch taps, the statistics are opened, a reload must
// bring back the same record from the browser's storage, and the title's WEB button opens the
// game's own page, whose every link is served.
//
//   node play.mjs SITE OUT      SITE: the built page's folder; OUT: where screenshots go
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { extname, join, normalize, relative, resolve } from 'node:path';

const [siteArg, outArg] = process.argv.slice(2);
if (!siteArg || !outArg) {
  console.error('usage: node play.mjs SITE OUT');
  process.exit(2);
}
const site = resolve(siteArg);
const out = resolve(outArg);
mkdirSync(out, { recursive: true });

// The game's canvas is 1024x640 logical pixels, letterboxed into the page.
const kLogical = { width: 1024, height: 640 };
const kSaveFile = '/libsdl/SurgeKeno/SurgeKeno/savedata.ini';
// Button centres on the logical canvas.
const kPlay = [512, 341];
const kHorror = [597, 510];
const kWelcomeOk = [512, 420];
const kGo = [512, 598];
const kBetOne = [526, 570];
const kStart = [787, 592];
const kHome = [102, 616];
const kWeb = [140, 592];
// The board: ten columns of spots, the lower four rows below the prompt bar.
const spotCentre = (k) => [210 + 65 * ((k - 1) % 10) + 30,
                           100 + 50 * Math.floor((k - 1) / 10) + (k >= 41 ? 35 : 0) + 23];

const failures = [];
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures.push(what);
}

// A static server for the site folder, on loopback only.
const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const file = normalize(join(site, path === '/' ? 'index.html' : path));
  if (!file.startsWith(site + '/') || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' });
  response.end(readFileSync(file));
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const address = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  // As on a phone: no sound until the page is touched. And as in any browser, a page opens a
  // window only in answer to the player's touch: the popup blocker stays on.
  args: ['--autoplay-policy=user-gesture-required', '--enable-unsafe-swiftshader'],
  ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required', '--disable-popup-blocking'],
});
const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, hasTouch: true });
const page = await context.newPage();
const problems = [];
page.on('pageerror', (error) => problems.push(String(error)));
// What the game logs arrives as console messages; a warning from it (a sound that would not
// load, a save that failed) counts as a problem too.
const consoleLines = [];
page.on('console', (message) => {
  consoleLines.push(`${message.type()}: ${message.text()}`);
  if (message.type() === 'error' || /^(WARN|ERROR|CRITICAL):/.test(message.text()))
    problems.push(message.text());
});

// Opens the page and waits for the game to run; returns the milliseconds from asking for the page
// to the game's first two frames.
async function startGame(target, reload = false) {
  const asked = Date.now();
  if (reload)
    await target.reload();
  else
    await target.goto(address);
  await target.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true,
                               null, { timeout: 60000 });
  await target.evaluate(() => new Promise((shown) =>
    requestAnimationFrame(() => requestAnimationFrame(shown))));
  const started = Date.now() - asked;
  await target.waitForTimeout(1500); // the title's first frames: sprites rasterised, music on
  return started;
}

// Where a logical point lands on the page, through the letterbox.
async function pagePoint(target, [x, y]) {
  const box = await target.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / kLogical.width, box.height / kLogical.height);
  const left = box.x + (box.width - kLogical.width * scale) / 2;
  const top = box.y + (box.height - kLogical.height * scale) / 2;
  return [left + x * scale, top + y * scale];
}

async function click(point, settle = 700) {
  const [x, y] = await pagePoint(page, point);
  await page.mouse.click(x, y);
  await page.waitForTimeout(settle);
}

async function tap(point, settle = 700) {
  const [x, y] = await pagePoint(page, point);
  await page.touchscreen.tap(x, y);
  await page.waitForTimeout(settle);
}

async function shot(target, name) {
  await target.screenshot({ path: join(out, name) });
}

// The save file as the game's file system holds it, as key -> value.
async function saveFile(target) {
  const text = await target.evaluate((path) => {
    try {
      return new TextDecoder().decode(FS.readFile(path));
    } catch {
      return null;
    }
  }, kSaveFile);
  if (text === null)
    return null;
  const values = {};
  for (const line of text.split(/\r?\n/)) {
    const pair = /^\s*([^=\[;#]+?)\s*=\s*(.*?)\s*$/.exec(line);
    if (pair)
      values[pair[1]] = pair[2];
  }
  return values;
}

async function storageSettled(target) {
  await target.waitForFunction(() => Module.surgeKenoStorage.settled(), null, { timeout: 20000 });
}

const audioState = () => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');

// The title's WEB button opens the game's own page in a new window, beside the game's page; the
// page names this build, and every licence text of the site is linked from it and served.
async function checkGamePage() {
  const opening = page.waitForEvent('popup', { timeout: 10000 }).catch(() => null);
  await click(kWeb, 300);
  const popup = await opening;
  check(popup !== null, 'WEB opens a window');
  if (popup === null)
    return;
  const failed = [];
  popup.on('requestfailed', (request) => failed.push(request.url()));
  popup.on('pageerror', (error) => problems.push(`the game's page: ${error}`));
  await popup.waitForLoadState('load');
  check(popup.url() === `${address}page/index.html`, `WEB opened ${popup.url()}`);
  check(/^Surge Keno \d+\.\d+\.\d+$/.test(await popup.title()), `the page is titled ${await popup.title()}`);
  check(await popup.getByText(/^Version \d+\.\d+\.\d+, for the browser$/).count() === 1,
        'the page names the browser build and its version');
  check(await popup.locator('.spot-card').count() === 9, 'the paytable shows 2 to 10 spots');
  const links = await popup.$$eval('a[href]', (anchors) => anchors.map((a) => a.href));
  const served = [];
  for (const link of links.filter((href) => !href.includes('#'))) {
    const response = await popup.request.get(link);
    if (response.status() !== 200)
      failed.push(`${link} (${response.status()})`);
    served.push(decodeURIComponent(new URL(link).pathname).slice(1));
  }
  const licenceTexts = (folder) => readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? licenceTexts(join(folder, entry.name))
                        : entry.name.endsWith('.txt') ? [relative(site, join(folder, entry.name))] : []);
  const unlinked = licenceTexts(join(site, 'licences')).filter((text) => !served.includes(text));
  check(unlinked.length === 0, `the page links every licence text of the site${unlinked.length ? ', not ' + unlinked.join(', ') : ''}`);
  check(failed.length === 0, `every part and link of the page is served${failed.length ? ', not ' + failed.join(', ') : ''}`);
  await popup.setViewportSize({ width: 1280, height: 900 });
  await popup.screenshot({ path: join(out, '14-game-page-desktop.png'), fullPage: true });
  await popup.setViewportSize({ width: 390, height: 844 });
  await popup.waitForTimeout(200);
  const width = await popup.evaluate(() => document.documentElement.scrollWidth);
  check(width <= 390, `on a phone the page fits its width (${width} px)`);
  await popup.screenshot({ path: join(out, '15-game-page-phone.png'), fullPage: true });
  await popup.close();
}

// On the small phone, held sideways, a finger drawn across the board marks every number it
// crosses and one drawn back from a marked number unmarks: seven marked, two taken back, and the
// game played is counted as a 5-spot game.
async function checkDragMarking() {
  const phoneContext = await browser.newContext({
    viewport: { width: 667, height: 375 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const phone = await phoneContext.newPage();
  phone.on('pageerror', (error) => problems.push(`drag-marking: ${error}`));
  const finger = await phoneContext.newCDPSession(phone);
  const touch = async (type, point) => {
    const touchPoints = point ? [{ x: point[0], y: point[1] }] : [];
    await finger.send('Input.dispatchTouchEvent', { type, touchPoints });
    await phone.waitForTimeout(type === 'touchMove' ? 20 : 120);
  };
  const tapAt = async (point, settle) => {
    await touch('touchStart', await pagePoint(phone, point));
    await touch('touchEnd');
    await phone.waitForTimeout(settle);
  };
  // Down on the first spot, through the others in small moves a few frames apart, and up.
  const drag = async (spots) => {
    const points = await Promise.all(spots.map((k) => pagePoint(phone, spotCentre(k))));
    await touch('touchStart', points[0]);
    for (let i = 1; i < points.length; ++i)
      for (let step = 1; step <= 4; ++step)
        await touch('touchMove', [points[i - 1][0] + (points[i][0] - points[i - 1][0]) * step / 4,
                                  points[i - 1][1] + (points[i][1] - points[i - 1][1]) * step / 4]);
    await touch('touchEnd');
  };
  await startGame(phone);
  await tapAt(kPlay, 1500);
  await tapAt(kWelcomeOk, 700);
  await tapAt(kGo, 1500);
  await tapAt(kBetOne, 300);
  await drag([1, 7]);
  await drag([7, 6]);
  await phone.waitForTimeout(300);
  await shot(phone, '18-phone-drag-marked.png');
  await tapAt(kStart, 500);
  const counted = await phone.waitForFunction((path) => {
    try {
      const text = new TextDecoder().decode(FS.readFile(path));
      const count = (key) => Number(new RegExp(`^${key}\\s*=\\s*(\\S+)`, 'm').exec(text)?.[1] ?? 0);
      return count('wins') + count('losses') === 1;
    } catch {
      return false;
    }
  }, kSaveFile, { timeout: 90000, polling: 500 }).then(() => true, () => false);
  const record = await saveFile(phone);
  check(counted && Number(record?.ball5 ?? 0) !== 0,
        `on a phone a drag marks seven numbers and one back unmarks two: a 5-spot game (ball5=${record?.ball5})`);
  await phoneContext.close();
}

try {
  console.log(`     the title is up ${await startGame(page)} ms after the page was asked for`);
  await shot(page, '01-title.png');
  check(await page.title() === 'Surge Keno', 'the page is titled Surge Keno');
  const canvas = await page.locator('#canvas').boundingBox();
  check(canvas.width === 1280 && canvas.height === 800, 'the canvas fills the window');
  check(await saveFile(page) !== null, 'the first start wrote savedata.ini');
  // A phone's browser keeps the page silent until it is touched. Headless Chromium may not, so
  // the silence is made here: the first touch must bring the sound on.
  const soundBefore = await page.evaluate(async () => {
    const audio = Module.SDL2?.audioContext;
    if (audio?.state === 'running')
      await audio.suspend();
    return audio?.state ?? 'none';
  });
  check(soundBefore === 'suspended', `the game's sound waits for a touch (${soundBefore})`);

  await tap(kHorror, 1000);
  const soundAfter = await audioState();
  check(soundAfter === 'running', `sound once the page is touched (${soundAfter})`);
  await shot(page, '02-title-horror.png');
  // A page sent to the background goes quiet, and sounds again when it is back.
  const seen = (hidden) => page.evaluate(async (hide) => {
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((later) => setTimeout(later, 300));
    return Module.SDL2.audioContext.state;
  }, hidden);
  const inBackground = await seen(true);
  const inFront = await seen(false);
  check(inBackground === 'suspended' && inFront === 'running',
        `the sound pauses while the page is hidden (${inBackground}, then ${inFront})`);
  await click(kPlay, 1200);
  await shot(page, '03-statistics-welcome.png');
  const granted = await saveFile(page);
  check(Number(granted?.credit) === 100, `a new player is granted $100 (credit=${granted?.credit})`);
  check(Number(granted?.theme) === 2, `the Horror theme is saved (theme=${granted?.theme})`);

  await click(kWelcomeOk);
  await tap(kGo, 1500);
  await shot(page, '04-game.png');
  await click(kBetOne, 300);
  for (const k of [3, 17, 28]) await tap(spotCentre(k), 250);
  for (const k of [44, 71]) await click(spotCentre(k), 250);
  await shot(page, '05-marked.png');
  await tap(kStart, 500);

  // The game ends when its result is saved: one game won or lost.
  await page.waitForFunction((path) => {
    try {
      const text = new TextDecoder().decode(FS.readFile(path));
      const count = (key) => Number(new RegExp(`^${key}\\s*=\\s*(\\S+)`, 'm').exec(text)?.[1] ?? 0);
      return count('wins') + count('losses') === 1;
    } catch {
      return false;
    }
  }, kSaveFile, { timeout: 90000, polling: 500 });
  await page.waitForTimeout(3000);
  await shot(page, '06-game-over.png');
  const played = await saveFile(page);
  check(Number(played.wins ?? 0) + Number(played.losses ?? 0) === 1, 'one game is counted');
  check(Number(played.ball5 ?? 0) !== 0, `the 5-spot record took the game (ball5=${played.ball5})`);
  check(Number(played.credit) !== 100, `the bet and the pay changed the credit (${played.credit})`);

  await tap(kHome, 1000);
  await click(kPlay, 1500);
  await shot(page, '07-statistics.png');
  await storageSettled(page);

  console.log(`     after a reload, the title is up in ${await startGame(page, true)} ms`);
  const kept = await saveFile(page);
  check(kept !== null, 'after a reload the save file is back');
  for (const key of ['credit', 'ball5', 'overall', 'wins', 'losses', 'bestwin', 'theme', 'denom'])
    check(kept?.[key] === played[key], `after a reload ${key} is kept (${kept?.[key]})`);
  check(Number(kept?.firstlaunch) === Number(played.firstlaunch) + 1,
        `the reload counts as a launch (${played.firstlaunch} -> ${kept?.firstlaunch})`);
  await click(kPlay, 1500);
  await shot(page, '08-statistics-after-reload.png');

  // The back key leads to the title, and on the title ends the game: the page offers a new one.
  await page.keyboard.press('Escape');
  await page.waitForTimeout(800);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(800);
  check(await page.locator('#ended').isVisible(), 'the back key on the title ends the game');
  await shot(page, '10-ended.png');
  await page.locator('#ended button').click();
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true,
                             null, { timeout: 60000 });
  await page.waitForTimeout(1500);
  check(!(await page.locator('#ended').isVisible()), 'PLAY AGAIN starts the game afresh');

  await checkGamePage();

  // The window changes size: the canvas follows it, letterboxed.
  await page.setViewportSize({ width: 1100, height: 560 });
  await page.waitForTimeout(1200);
  const resized = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(resized[0] === 1100 && resized[1] === 560, `the canvas follows the window (${resized})`);
  await shot(page, '11-title-resized.png');

  // Phones held sideways and upright, at a phone's pixel density: the game letterboxes into
  // either, sharp, and a touch through the letterbox presses the button under the finger.
  for (const [name, width, height] of [['12-phone-landscape', 844, 390],
                                       ['13-phone-portrait', 390, 844]]) {
    const phoneContext = await browser.newContext({
      viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    });
    const phone = await phoneContext.newPage();
    phone.on('pageerror', (error) => problems.push(String(error)));
    await startGame(phone);
    await shot(phone, `${name}-title.png`);
    const backing = await phone.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(backing[0] === width * 3 && backing[1] === height * 3,
          `${name}: the canvas has the phone's pixels (${backing})`);
    const [x, y] = await pagePoint(phone, kPlay);
    await phone.touchscreen.tap(x, y);
    await phone.waitForTimeout(1500);
    await shot(phone, `${name}-statistics.png`);
    const phoneSave = await saveFile(phone);
    check(Number(phoneSave?.credit) === 100, `${name}: a tap on PLAY opened the statistics`);
    await phoneContext.close();
  }

  await checkDragMarking();

  // A second tab of the page plays on the same record: it waits, saying so, until the first is
  // closed, and then starts by itself on what the first one saved.
  const second = await context.newPage();
  second.on('pageerror', (error) => problems.push(`the second tab: ${error}`));
  await second.goto(address);
  await second.waitForTimeout(4000);
  check(await second.locator('#elsewhere').isVisible(), 'a second tab says the game is open in another');
  check(!(await second.evaluate(() => Module.calledRun === true)), 'and does not start beside it');
  await shot(second, '16-second-tab-waits.png');
  const firstRecord = await saveFile(page);
  await storageSettled(page);
  await page.close();
  await second.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true,
                               null, { timeout: 60000 });
  await second.waitForTimeout(1500);
  check(!(await second.locator('#elsewhere').isVisible()), 'once the first tab is closed the second starts');
  const secondRecord = await saveFile(second);
  check(secondRecord?.credit === firstRecord?.credit && secondRecord?.wins === firstRecord?.wins,
        `and plays on the first one's record (credit ${secondRecord?.credit})`);
  await shot(second, '17-second-tab-plays.png');

  check(problems.length === 0, `no errors on the page${problems.length ? ': ' + problems.join(' | ') : ''}`);
} catch (error) {
  failures.push(String(error));
  console.log(`FAIL ${error}`);
  if (!page.isClosed())
    await shot(page, 'failure.png').catch(() => {});
} finally {
  writeFileSync(join(out, 'console.log'), consoleLines.join('\n') + '\n');
  await browser.close();
  server.close();
}

console.log(failures.length === 0 ? 'the browser build plays' : `${failures.length} check(s) failed`);
process.exit(failures.length === 0 ? 0 : 1);
