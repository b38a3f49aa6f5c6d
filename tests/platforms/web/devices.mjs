// Plays the browser build on five phones and tablets in headless Chromium, with touch, as a
// player holds them: the back gesture on every screen and during a draw, the game offline after
// one visit, the first entry of each screen on a slow phone (the CPU slowed four times) without
// a frame longer than 100 ms, nothing presented while nothing moves, and screenshots of each
// device in both themes.
//
//   node devices.mjs SITE OUT      SITE: the built page's folder; OUT: where screenshots go
import { chromium } from 'playwright-core';
import { mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serveSite } from './serve.mjs';
import { canvasFor, finger, gamesCounted, gameRuns, kBack, kBetOne, kClassic, kGo, kHelp, kHome, kHorror,
         kPlay, kSaveFile, kStart, kUpright, kWelcomeOk, pagePoint, saveFile, spotCentre, startGame,
         storageSettled } from './game-page.mjs';

const [siteArg, outArg] = process.argv.slice(2);
if (!siteArg || !outArg) {
  console.error('usage: node devices.mjs SITE OUT');
  process.exit(2);
}
const site = resolve(siteArg);
const out = resolve(outArg);
mkdirSync(out, { recursive: true });
const probeScript = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'probe.js'), 'utf8');

export const kDevices = [
  { name: 'small-phone', width: 667, height: 375, scale: 2 },
  { name: 'big-phone', width: 844, height: 390, scale: 3 },
  { name: 'upright-phone', width: 390, height: 844, scale: 3 },
  { name: 'tablet', width: 1024, height: 768, scale: 2 },
  { name: 'big-tablet', width: 1366, height: 1024, scale: 2 },
];
const kLongestFrameMs = 100;
const kSlowdown = 4;

const failures = [];
function check(condition, what) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
  if (!condition) failures.push(what);
}

const server = await serveSite(site);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--autoplay-policy=user-gesture-required', '--enable-unsafe-swiftshader'],
  ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
});

// The longest gap between two animation frames while `act` runs and `settle` ms after.
async function longestFrame(page, act, settle = 2500) {
  const from = await page.evaluate(() => performance.now());
  await act();
  await page.waitForTimeout(settle);
  return page.evaluate((start) => {
    const stamps = window.surgeKenoProbe.stamps.filter((stamp) => stamp >= start);
    let longest = 0;
    for (let i = 1; i < stamps.length; ++i)
      longest = Math.max(longest, stamps[i] - stamps[i - 1]);
    return Math.round(longest);
  }, from);
}

// Waits while the title rasterises the sprites of the screens to come (the raster folder grows);
// returns how long that took, in milliseconds.
async function rastersSettled(page) {
  const started = Date.now();
  let last = -1;
  let still = 0;
  while (still < 4 && Date.now() - started < 90000) {
    const count = await page.evaluate(() => FS.readdir(Module.surgeKenoRasters.folder).length);
    still = count === last ? still + 1 : 0;
    last = count;
    await page.waitForTimeout(500);
  }
  return Date.now() - started - 2000;
}

// The WebGL calls drawing into the frames of one second.
async function drawsInASecond(page) {
  const before = await page.evaluate(() => window.surgeKenoProbe.draws);
  await page.waitForTimeout(1000);
  return (await page.evaluate(() => window.surgeKenoProbe.draws)) - before;
}

// CPU time of the browser's every process (the page's, the GPU's, the browser's own), in
// milliseconds, from /proc: the GPU is emulated on the CPU here, so this is the whole cost.
function browserCpuMs() {
  const ticks = new Map();
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry))
      continue;
    try {
      const fields = readFileSync(`/proc/${entry}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone meanwhile
    }
  }
  const root = process.pid; // the browser this check started, and its children
  const inTree = (pid) => {
    for (let at = pid; at > 1; at = parents.get(at) ?? 0)
      if (at === root)
        return true;
    return false;
  };
  let total = 0;
  for (const [pid, used] of ticks)
    if (inTree(pid))
      total += used;
  return total * 10; // 100 ticks a second
}

// CPU milliseconds per animation frame of `page` over two seconds.
async function costPerFrame(page) {
  const frames = () => page.evaluate(() => window.surgeKenoProbe.stamps.at(-1));
  const [cpu, from] = [browserCpuMs(), await frames()];
  await page.waitForTimeout(2000);
  const [cpuAfter, to] = [browserCpuMs(), await frames()];
  return (cpuAfter - cpu) / Math.max(1, (to - from) / (1000 / 60));
}

// A trivial WebGL page of the same size: the whole canvas cleared and one triangle drawn at each
// frame, the least a page that draws every frame can cost.
const kTrivialWebGl = `<!doctype html><style>html,body{margin:0;height:100%;overflow:hidden}
canvas{width:100vw;height:100vh;display:block}</style><canvas></canvas><script>
const canvas = document.querySelector('canvas');
const density = Math.max(1, Math.min(devicePixelRatio, 2, 2 / Math.min(innerWidth / 1024, innerHeight / 640)));
canvas.width = innerWidth * density; canvas.height = innerHeight * density;
const gl = canvas.getContext('webgl');
const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER, 'attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision mediump float; uniform float t; void main() { gl_FragColor = vec4(t, 0.2, 0.4, 1.0); }'));
gl.linkProgram(program); gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 3, -1, -1, 3]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0); gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
const t = gl.getUniformLocation(program, 't');
const frame = (time) => { gl.clear(gl.COLOR_BUFFER_BIT); gl.uniform1f(t, (time % 1000) / 1000); gl.drawArrays(gl.TRIANGLES, 0, 3); requestAnimationFrame(frame); };
requestAnimationFrame(frame);
</script>`;

const costs = [];

async function playDevice(device) {
  const context = await browser.newContext({
    viewport: { width: device.width, height: device.height }, deviceScaleFactor: device.scale,
    isMobile: true, hasTouch: true,
  });
  await context.addInitScript(probeScript);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error' || /^(WARN|ERROR|CRITICAL):/.test(message.text()))
      problems.push(message.text());
  });
  const cdp = await context.newCDPSession(page);
  const name = device.name;
  const tap = async (point, settle = 900) => {
    const [x, y] = await pagePoint(page, point);
    await page.touchscreen.tap(x, y);
    await page.waitForTimeout(settle);
  };
  const shot = (what) => page.screenshot({ path: join(out, `${name}-${what}.png`) });
  const theme = async () => Number((await saveFile(page))?.theme);
  // The title is the screen whose theme switches answer: a tap on one saves that theme.
  const onTitle = async () => {
    const was = await theme();
    await tap(was === 2 ? kClassic : kHorror, 600);
    const now = await theme();
    await tap(was === 2 ? kHorror : kClassic, 600);
    return now !== was && (await theme()) === was;
  };
  const { drag } = finger(page, cdp);
  // Held upright the game is laid out on its upright canvas: a whole game by touch on it, two
  // numbers marked by taps and five by a drag along a row, drawn to its settlement, then the
  // statistics and their BACK.
  const playUpright = async () => {
    const before = await saveFile(page);
    await tap(kBetOne, 300);
    await tap(kBetOne, 300);
    for (const k of [3, 18]) await tap(spotCentre(k), 250);
    await drag([41, 42, 43, 44, 45]);
    await page.waitForTimeout(300);
    await shot('game-marked-classic');
    await tap(kStart, 500);
    const settled = await gamesCounted(page, 1).then(() => true, () => false);
    await page.waitForTimeout(2500); // the result's show
    await shot('game-settled-classic');
    const played = await page.evaluate((path) => {
      try {
        return new TextDecoder().decode(FS.readFile(path));
      } catch {
        return '';
      }
    }, kSaveFile.replace('savedata.ini', 'history.ini'));
    const after = await saveFile(page);
    check(settled && / marks=3,18,41,42,43,44,45 bet=2 /.test(played),
          `${name}: upright, a game of two numbers tapped and five dragged over, bet 2, is drawn ` +
          `and kept in the history (${played.split('\n').find((line) => / marks=/.test(line))})`);
    console.log(`     ${name}: upright, credit ${before.credit} -> ${after.credit} after the game`);
    await tap(kHome, 1200);
    await tap(kPlay, 1500);
    await shot('statistics-record-classic');
    await tap(kBack, 1200);
    check(await onTitle(), `${name}: upright, BACK on the statistics leads to the title`);
    await tap(kPlay, 1200);
    await tap(kGo, 1500);
  };
  const back = async (settle = 900) => {
    await page.goBack({ waitUntil: 'commit' }).catch(() => {});
    await page.waitForTimeout(settle);
  };

  await page.goto('about:blank');
  await startGame(page, server.address, { settle: 2500 });
  check(page.url() === server.address, `${name}: the game runs`);
  const backing = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const table = Math.min(device.width / 1024, device.height / 640);
  const density = Math.max(1, Math.min(device.scale, 2, 2 / table));
  check(backing[0] === Math.floor(device.width * density) && backing[1] === Math.floor(device.height * density),
        `${name}: the canvas draws at ${density} pixels a page pixel (${backing})`);
  await tap(kClassic, 1200); // the first touch: the history entry, full screen on a phone
  const full = await page.evaluate(() => document.fullscreenElement !== null);
  const phone = Math.min(device.width, device.height) < 600;
  check(full === phone, `${name}: ${phone ? 'the first tap asks for full screen' : 'a tablet keeps its window'}`);
  await shot('title-classic');
  console.log(`     ${name}: the title rasterised the sprites to come in ${await rastersSettled(page)} ms`);
  const titleDraws = await drawsInASecond(page);
  const cost = { device: name, title: await costPerFrame(page) };

  // First entries, the phone slowed down as a mid-range one.
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: kSlowdown });
  const entries = {};
  entries.statistics = await longestFrame(page, () => tap(kPlay, 0));
  await shot('statistics-welcome-classic');
  await tap(kWelcomeOk, 600);
  entries.game = await longestFrame(page, () => tap(kGo, 0));
  await shot('game-classic');
  const restingDraws = await drawsInASecond(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  cost.resting = await costPerFrame(page);
  if (canvasFor(device.width, device.height) === kUpright)
    await playUpright();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: kSlowdown });
  await back();
  check(await onTitle(), `${name}: back on the game screen leads to the title`);
  entries.help = await longestFrame(page, () => tap(kHelp, 0));
  await shot('help-classic');
  await back();
  check(await onTitle(), `${name}: back on help leads to the title`);
  entries.horror = await longestFrame(page, () => tap(kHorror, 0));
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  for (const [screen, longest] of Object.entries(entries))
    check(longest <= kLongestFrameMs,
          `${name}: the first ${screen === 'horror' ? 'Horror title' : screen} comes up at ${kSlowdown}x slower, its longest frame ${longest} ms`);
  console.log(`     ${name}: WebGL calls in a second: ${titleDraws} on the title, ${restingDraws} on the game screen at rest`);
  check(restingDraws === 0, `${name}: the game screen at rest presents nothing`);

  // Horror: every screen again, then a game left by the back gesture during its draw.
  await shot('title-horror');
  await tap(kPlay, 1200);
  await shot('statistics-horror');
  await back();
  check(await onTitle(), `${name}: back on the statistics leads to the title`);
  await tap(kHelp, 1200);
  await shot('help-horror');
  await back();
  await tap(kPlay, 1200);
  await tap(kGo, 1500);
  const before = await saveFile(page);
  const gamesBefore = Number(before.wins ?? 0) + Number(before.losses ?? 0);
  await tap(kBetOne, 300);
  for (const k of [5, 23, 47, 68]) await tap(spotCentre(k), 250);
  await shot('game-marked-horror');
  await tap(kStart, 1200);
  await shot('game-drawing-horror');
  await back(1500);
  check(page.url() === server.address && await page.evaluate(gameRuns),
        `${name}: back during a draw stays in the game`);
  check(await onTitle(), `${name}: back during a draw leads to the title`);
  const after = await saveFile(page);
  console.log(`     ${name}: the game's back key during a draw left credit ${before.credit} -> ${after.credit}, ` +
              `games counted ${gamesBefore} -> ${Number(after.wins ?? 0) + Number(after.losses ?? 0)}`);

  // The title's back ends the game; the next one leaves the page, and forward brings it back alive.
  await back();
  check(await page.locator('#ended').isVisible(), `${name}: back on the title ends the game`);
  await storageSettled(page);
  await back();
  check(page.url() === 'about:blank', `${name}: the next back leaves the page (${page.url()})`);
  await page.goForward({ waitUntil: 'commit' }).catch(() => {});
  await page.waitForFunction(gameRuns, null, { timeout: 60000 });
  await page.waitForTimeout(1500);
  check(!(await page.locator('#ended').isVisible()), `${name}: forward again brings the game back alive`);
  // The same as the browser's back-forward cache brings back a page whose game had ended.
  await back(400);
  await page.goto(server.address);
  await page.waitForFunction(gameRuns, null, { timeout: 60000 });

  // Offline after that one visit: a reload, and a fresh visit to the first screen.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  const record = await saveFile(page);
  await context.setOffline(true);
  await startGame(page, server.address, { reload: true });
  check(await page.evaluate(gameRuns), `${name}: offline, a reload plays`);
  check((await saveFile(page))?.credit === record.credit, `${name}: offline, the record is there`);
  await page.close();
  const fresh = await context.newPage();
  fresh.on('pageerror', (error) => problems.push(String(error)));
  await startGame(fresh, server.address);
  const [x, y] = await pagePoint(fresh, kPlay);
  await fresh.touchscreen.tap(x, y);
  await fresh.waitForTimeout(1500);
  await fresh.screenshot({ path: join(out, `${name}-offline-statistics.png`) });
  check(await fresh.evaluate(gameRuns), `${name}: offline, a fresh visit opens the statistics`);
  await context.setOffline(false);
  const trivial = await context.newPage();
  await trivial.setContent(kTrivialWebGl);
  await trivial.addScriptTag({ content: probeScript });
  await trivial.waitForTimeout(500);
  cost.trivial = await costPerFrame(trivial);
  costs.push(cost);
  check(problems.length === 0, `${name}: no errors on the page${problems.length ? ': ' + problems.join(' | ') : ''}`);
  await context.close();
}

try {
  for (const device of kDevices)
    await playDevice(device);
  console.log('     CPU ms per frame, every browser process: the title (animated), the game screen at rest, a trivial WebGL page');
  for (const cost of costs)
    console.log(`     ${cost.device.padEnd(14)} ${cost.title.toFixed(2).padStart(6)} ${cost.resting.toFixed(2).padStart(6)} ${cost.trivial.toFixed(2).padStart(6)}`);
} catch (error) {
  failures.push(String(error));
  console.log(`FAIL ${error.stack ?? error}`);
} finally {
  await browser.close();
  await server.close();
}
console.log(failures.length === 0 ? 'the browser build holds up on phones and tablets'
                                  : `${failures.length} check(s) failed`);
process.exit(failures.length === 0 ? 0 : 1);
