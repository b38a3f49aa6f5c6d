// What the browser checks share: where the game's buttons are, how a point of the logical canvas
// lands on the page, starting the page and reading the save file out of the game's file system.

// The game's canvas is 1024x640 logical pixels, letterboxed into the page.
export const kLogical = { width: 1024, height: 640 };
export const kSaveFile = '/libsdl/SurgeKeno/SurgeKeno/savedata.ini';
// Button centres on the logical canvas.
export const kPlay = [512, 341];
export const kClassic = [428, 509];
export const kHorror = [597, 510];
export const kHelp = [58, 590];
export const kWelcomeOk = [512, 420];
export const kGo = [512, 598];
export const kBetOne = [526, 570];
export const kStart = [787, 592];
export const kHome = [102, 616];
export const kWeb = [140, 592];
// The board: ten columns of spots, the lower four rows below the prompt bar.
export const spotCentre = (k) => [210 + 65 * ((k - 1) % 10) + 30,
                                  100 + 50 * Math.floor((k - 1) / 10) + (k >= 41 ? 35 : 0) + 23];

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

// Where a logical point lands on the page, through the letterbox.
export async function pagePoint(page, [x, y]) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / kLogical.width, box.height / kLogical.height);
  const left = box.x + (box.width - kLogical.width * scale) / 2;
  const top = box.y + (box.height - kLogical.height * scale) / 2;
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
