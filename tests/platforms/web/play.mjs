// Plays the browser build of Surge Keno in headless Chromium: the page is served from 127.0.0.1,
// a game is played with mouse clicks and touch taps, the statistics are opened, a reload must
// bring back the same record from the browser's storage, the title's WEB button opens the
// game's own page, whose every link is served, a new version of the site replaces the one kept
// for offline play, and the sound starts at a finger's touch.
//
//   node play.mjs SITE OUT      SITE: the built page's folder; OUT: where screenshots go
import { chromium } from 'playwright-core';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { serveSite } from './serve.mjs';
import { finger, gameRuns, gamesCounted, kBetOne, kGo, kHome, kHorror, kPlay, kStart, kWeb, kWelcomeOk,
         kSaveFile, pagePoint, saveFile, spotCentre, startGame as openGame, storageSettled } from './game-page.mjs';

const [siteArg, outArg] = process.argv.slice(2);
if (!siteArg || !outArg) {
  console.error('usage: node play.mjs SITE OUT');
  process.exit(2);
}
const site = resolve(siteArg);
const out = resolve(outArg);
mkdirSync(out, { recursive: true });

const failures = [];
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures.push(what);
}

const server = await serveSite(site);
const address = server.address;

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

const startGame = (target, reload = false) => openGame(target, address, { reload });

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


// The sound starts again at a finger's touch as a phone's browser lets it: when the touch ends (a
// touch's start is not the player's consent on an iPhone), and at a click. The sound is stopped
// before each step through the browser's own protocol, never through a call that would lend the
// page a gesture, so only the page's handler for that very step can start it again.
async function checkSoundStartsAtATouch() {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 },
                                             isMobile: true, hasTouch: true });
  const phone = await context.newPage();
  phone.on('pageerror', (error) => problems.push(String(error)));
  const cdp = await context.newCDPSession(phone);
  const run = async (expression) => (await cdp.send('Runtime.evaluate', {
    expression, returnByValue: true, awaitPromise: true, userGesture: false })).result.value;
  const state = () => run('Module.SDL2?.audioContext?.state ?? "none"');
  const silence = () => run('Module.SDL2.audioContext.suspend().then(() => Module.SDL2.audioContext.state)');
  await phone.goto(address);
  for (let tries = 0; tries < 600 && !(await run('Module.calledRun === true')); ++tries)
    await phone.waitForTimeout(100);
  await phone.waitForTimeout(1500);
  // The middle of the title's logo: a touch there does nothing but touch the page.
  const [x, y] = [844 / 2, 390 * 0.2];
  const steps = [
    ['a touch\'s start', { method: 'Input.dispatchTouchEvent', params: { type: 'touchStart', touchPoints: [{ x, y }] } }],
    ['its end', { method: 'Input.dispatchTouchEvent', params: { type: 'touchEnd', touchPoints: [] } }],
    ['a mouse button going down', { method: 'Input.dispatchMouseEvent', params: { type: 'mousePressed', x, y, button: 'left', clickCount: 1 } }],
    ['its click', { method: 'Input.dispatchMouseEvent', params: { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 } }],
  ];
  for (const [what, { method, params }] of steps) {
    const before = await silence();
    await cdp.send(method, params);
    await phone.waitForTimeout(400);
    const after = await state();
    check(before === 'suspended' && after === 'running', `${what} starts the sound (${before}, then ${after})`);
  }
  await context.close();
}

// A new version of the site replaces the one the service worker keeps: once it is whole, its
// cache is the only one, and the next start is the new version.
async function checkNewVersion(target) {
  await target.evaluate(() => navigator.serviceWorker.ready);
  const kept = await target.evaluate(() => caches.keys());
  check(kept.length === 1 && kept[0].startsWith('surge-keno-'), `one version is kept for offline play (${kept})`);
  const next = mkdtempSync(join(tmpdir(), 'surge-keno-next-'));
  cpSync(site, next, { recursive: true });
  rmSync(join(next, 'sw.js.gz'), { force: true });
  rmSync(join(next, 'sw.js.br'), { force: true });
  rmSync(join(next, 'index.html.gz'), { force: true });
  rmSync(join(next, 'index.html.br'), { force: true });
  const worker = readFileSync(join(next, 'sw.js'), 'utf8');
  writeFileSync(join(next, 'sw.js'), worker.replace(/var kVersion = '[^']*'/, "var kVersion = 'next'"));
  writeFileSync(join(next, 'index.html'),
                readFileSync(join(next, 'index.html'), 'utf8').replace('<title>', '<meta name="surge-keno-next"><title>'));
  server.site = next;
  await startGame(target, true);
  let versions = [];
  for (let tries = 0; tries < 120 && versions.join() !== 'surge-keno-next'; ++tries) {
    await target.waitForTimeout(500);
    versions = await target.evaluate(() => caches.keys());
  }
  check(versions.join() === 'surge-keno-next', `the new version replaces the old one in the browser (${versions})`);
  await startGame(target, true);
  check(await target.locator('meta[name="surge-keno-next"]').count() === 1 && await target.evaluate(gameRuns),
        'and the next start plays the new version');
  server.site = site;
  rmSync(next, { recursive: true, force: true });
}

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
  const { touch, drag } = finger(phone, await phoneContext.newCDPSession(phone));
  const tapAt = async (point, settle) => {
    await touch('touchStart', await pagePoint(phone, point));
    await touch('touchEnd');
    await phone.waitForTimeout(settle);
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
  await tap(kHorror, 1000);
  const persisted = await page.evaluate(() => Module.surgeKenoStoragePersisted);
  check(typeof persisted === 'boolean', `the first touch asks the browser to keep the storage (kept: ${persisted})`);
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
  await gamesCounted(page, 1, 90000);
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
    check(backing[0] === width * 2 && backing[1] === height * 2,
          `${name}: the canvas draws two pixels a page pixel, not the phone's three (${backing})`);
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

  await checkNewVersion(second);
  await checkSoundStartsAtATouch();

  check(problems.length === 0, `no errors on the page${problems.length ? ': ' + problems.join(' | ') : ''}`);
} catch (error) {
  failures.push(String(error));
  console.log(`FAIL ${error}`);
  if (!page.isClosed())
    await shot(page, 'failure.png').catch(() => {});
} finally {
  writeFileSync(join(out, 'console.log'), consoleLines.join('\n') + '\n');
  await browser.close();
  await server.close();
}

console.log(failures.length === 0 ? 'the browser build plays' : `${failures.length} check(s) failed`);
process.exit(failures.length === 0 ? 0 : 1);
