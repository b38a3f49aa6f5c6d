// What the browser checks share: where the game's buttons are, how a point of the logical canvas
// lands on the page, starting the page and reading the save file out of the game's file system.

// The game's canvas is 1024x640 logical pixels, or 640x1280 in a window held upright (the one
// that shows the game larger in the window), letterboxed into the page.
export const kLogical = { width: 1024, height: 640 };
export const kUpright = { width: 640, height: 1280 };
export const kSaveFile = '/libsdl/SurgeKeno/SurgeKeno/savedata.ini';

// The canvas the game lays itself out on in a window of this size.
export function canvasFor(width, height) {
  const shown = (canvas) => {
    const scale = Math.min(width / canvas.width, height / canvas.height);
    return scale * scale * canvas.width * canvas.height;
  };
  return shown(kUpright) > shown(kLogical) ? kUpright : kLogical;
}

// A button's centre on either canvas.
const place = (landscape, upright) => ({ landscape, upright });
export const kPlay = place([512, 341], [320, 515]);
export const kClassic = place([428, 509], [235, 728]);
export const kHorror = place([597, 510], [405, 728]);
export const kHelp = place([58, 590], [64, 1156]);
export const kWelcomeOk = place([512, 420], [320, 740]);
export const kGo = place([512, 598], [480, 1204]);
export const kBack = place([125, 600], [125, 1204]);
export const kBetOne = place([526, 570], [314, 1146]);
export const kStart = place([787, 592], [571, 1168]);
export const kHome = place([102, 616], [540, 1250]);
export const kWeb = place([140, 592], [148, 1156]);
// The board: ten columns of spots, the lower four rows below the prompt bar; upright the board
// spans the canvas, 64 x 74 a number.
export const spotCentre = (k) => place(
  [210 + 65 * ((k - 1) % 10) + 30, 100 + 50 * Math.floor((k - 1) / 10) + (k >= 41 ? 35 : 0) + 23],
  [2 + 64 * ((k - 1) % 10) + 30, 520 + 74 * Math.floor((k - 1) / 10) + (k >= 41 ? 14 : 0) + 23]);

export const gameRuns = () => typeof Module !== 'undefined' && Module.calledRun === true;

// Opens the page (or reloads it) and waits for the game to run; returns the milliseconds from
// asking for the page to the game's first two frames.
export async function startGame(page, address, { reload = false, settle = 1500 } = {}) {
  const asked = Date.now();
  if (reload)
    await page.reload();
  else
    await page.goto(address);
  await page.waitForFunction(gameRuns, null, { timeout: 120000 });
  await page.evaluate(() => new Promise((shown) =>
    requestAnimationFrame(() => requestAnimationFrame(shown))));
  const started = Date.now() - asked;
  await page.waitForTimeout(settle); // the title's first frames: sprites rasterised, music on
  return started;
}

// Where a button (or a point [x, y] of the landscape canvas) lands on the page, through the
// letterbox of the canvas the window gets.
export async function pagePoint(page, point) {
  const box = await page.locator('#canvas').boundingBox();
  const canvas = canvasFor(box.width, box.height);
  const [x, y] = Array.isArray(point) ? point : canvas === kUpright ? point.upright : point.landscape;
  const scale = Math.min(box.width / canvas.width, box.height / canvas.height);
  const left = box.x + (box.width - canvas.width * scale) / 2;
  const top = box.y + (box.height - canvas.height * scale) / 2;
  return [left + x * scale, top + y * scale];
}

// The save file as the game's file system holds it, as key -> value; null when there is none.
export async function saveFile(page) {
  const text = await page.evaluate((path) => {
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

export async function storageSettled(page) {
  await page.waitForFunction(() => Module.surgeKenoStorage.settled(), null, { timeout: 20000 });
}

// Waits until the save file counts `games` games won or lost.
export async function gamesCounted(page, games, timeout = 120000) {
  await page.waitForFunction(([path, wanted]) => {
    try {
      const text = new TextDecoder().decode(FS.readFile(path));
      const count = (key) => Number(new RegExp(`^${key}\\s*=\\s*(\\S+)`, 'm').exec(text)?.[1] ?? 0);
      return count('wins') + count('losses') === wanted;
    } catch {
      return false;
    }
  }, [kSaveFile, games], { timeout, polling: 250 });
}

// A finger on `page`, moved through the browser's protocol session `cdp` as a real touch is:
// `touch(type, point)` sends one step (no point for the lift), `drag(spots)` puts it down on
// spot `spots[0]`, draws it through the others in small moves a few frames apart, and lifts it.
export function finger(page, cdp) {
  const touch = async (type, point) => {
    const touchPoints = point ? [{ x: point[0], y: point[1] }] : [];
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await page.waitForTimeout(type === 'touchMove' ? 20 : 120);
  };
  const drag = async (spots) => {
    const points = await Promise.all(spots.map((k) => pagePoint(page, spotCentre(k))));
    await touch('touchStart', points[0]);
    for (let i = 1; i < points.length; ++i)
      for (let step = 1; step <= 4; ++step)
        await touch('touchMove', [points[i - 1][0] + (points[i][0] - points[i - 1][0]) * step / 4,
                                  points[i - 1][1] + (points[i][1] - points[i - 1][1]) * step / 4]);
    await touch('touchEnd');
  };
  return { touch, drag };
}
