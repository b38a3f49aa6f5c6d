// The download on a slow phone connection: the page opened in headless Chromium over an
// emulated 1.6 Mbit/s line with 150 ms of latency, from a server that sends the site's
// pre-compressed files (or, with --plain, every file as it is). Prints the bytes that crossed
// the line and the time to the title, on a first visit and on the next one.
//
//   node download.mjs SITE [--plain]
import { chromium } from 'playwright-core';
import { resolve } from 'node:path';
import { serveSite } from './serve.mjs';
import { gameRuns } from './game-page.mjs';

const [siteArg, mode] = process.argv.slice(2);
if (!siteArg) {
  console.error('usage: node download.mjs SITE [--plain]');
  process.exit(2);
}
const kLine = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const server = await serveSite(resolve(siteArg), { plain: mode === '--plain' });
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--enable-unsafe-swiftshader'],
});
let failed = false;
try {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
                                             isMobile: true, hasTouch: true });
  for (const visit of ['first visit', 'next visit']) {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, ...kLine });
    let bytes = 0;
    cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
    const asked = Date.now();
    await page.goto(server.address);
    await page.waitForFunction(gameRuns, null, { timeout: 300000, polling: 100 });
    await page.evaluate(() => new Promise((shown) => requestAnimationFrame(() => requestAnimationFrame(shown))));
    const seconds = (Date.now() - asked) / 1000;
    console.log(`     ${visit}: ${(bytes / 1e6).toFixed(2)} MB over the line, the title up after ${seconds.toFixed(1)} s`);
    // The service worker, when there is one, takes its copy before the next visit.
    await page.evaluate(async () => {
      if (await navigator.serviceWorker?.getRegistration())
        await navigator.serviceWorker.ready;
    });
    await page.waitForTimeout(3000);
    await page.close();
  }
} catch (error) {
  console.log(`FAIL ${error}`);
  failed = true;
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
