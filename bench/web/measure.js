// Measures the browser edition in headless Chromium: sizes of the outputs,
// time to the first frame, Go's frame rate, the page's main-thread busy share
// while a menu waits, and one integration step at N = 50 in the browser against
// the native build. Run by scripts/measure-web.sh, which builds what it needs.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const h = require('../../tests/web/harness');

const benchFolder = process.argv[2];   // step.html + step.js + step.wasm
const nativeStep = process.argv[3];    // the same timing, built natively

function Sizes() {
  const site = h.siteFolder;
  const out = {};
  for (const name of ['index.wasm', 'index.js', 'index.html']) {
    const data = fs.readFileSync(path.join(site, name));
    out[name] = { bytes: data.length, gzipped: zlib.gzipSync(data, { level: 9 }).length };
  }
  out['ventaris.html (single)'] = { bytes: fs.statSync(h.singleFile).size,
    gzipped: zlib.gzipSync(fs.readFileSync(h.singleFile), { level: 9 }).length };
  return out;
}

const range = (values, digits = 1) => {
  const v = [...values].sort((a, b) => a - b);
  return `${v[0].toFixed(digits)} .. ${v[v.length - 1].toFixed(digits)} (median ${v[Math.floor(v.length / 2)].toFixed(digits)})`;
};

async function FirstFrame(browser, url) {
  const times = [];
  for (let i = 0; i < 7; i++) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => typeof ventarisPage !== 'undefined' && ventarisPage.firstContentMs !== null);
    times.push(await page.evaluate(() => ventarisPage.firstContentMs));
    await page.close();
  }
  return times;
}

async function MainThreadBusy(page, seconds) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = await taskTime(), w0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const t1 = await taskTime(), w1 = Date.now();
  return (t1 - t0) / ((w1 - w0) / 1000);
}

async function GoRate(page, seconds) {
  const sample = () => page.evaluate(() => [ventarisPage.presentCount, performance.now()]);
  const [c0, t0] = await sample();
  await page.waitForTimeout(seconds * 1000);
  const [c1, t1] = await sample();
  return (c1 - c0) / ((t1 - t0) / 1000);
}

async function Run(page, batches) {
  for (const b of batches) { await h.SendBatch(page, b); await h.Settle(page); }
}

async function BrowserStep(browser) {
  const server = await h.ServeFolder(benchFolder);
  const page = await browser.newPage();
  page.on('crash', () => Note('the step page crashed'));
  const line = new Promise((resolve) => page.on('console', (m) => { if (m.text().startsWith('step_ns')) resolve(m.text()); }));
  await page.goto(`${server.url}step.html`);
  const text = await line;
  await page.close();
  await server.close();
  return Number(text.split(' ')[1]);
}

const Note = (what) => process.stderr.write(`measuring ${what}\n`);

(async () => {
  Note('sizes');
  const report = { sizes: Sizes() };
  const b = await h.LaunchBrowser();
  const server = await h.ServeFolder(h.siteFolder);
  Note('the first frame');
  report.firstFrameMs = range(await FirstFrame(b.browser, server.url));

  Note('Go');
  const { page } = await h.OpenPage(b.browser, server.url);
  await h.Settle(page);
  await Run(page, [['char N'], ['code 13']]);  // the options screen, then the data screen
  await h.SendBatch(page, ['code 13']);          // accepted: Go runs until Escape
  await page.waitForTimeout(1000);
  const rates = [], goBusy = [];
  for (let i = 0; i < 3; i++) rates.push(await GoRate(page, 2));
  goBusy.push(await MainThreadBusy(page, 3));
  report.goFps = range(rates);
  report.goMainThreadBusy = `${(100 * goBusy[0]).toFixed(1)} %`;
  Note('a waiting menu');
  await Run(page, [['code 27'], ['char R']]);  // the main menu waits
  await page.waitForTimeout(1500);              // past the first quiet second
  const idle = [];
  for (let i = 0; i < 3; i++) idle.push(100 * await MainThreadBusy(page, 4));
  report.menuMainThreadBusyPercent = range(idle, 2);

  Note('one step at N = 50');
  const web = [], native = [];
  for (let i = 0; i < 3; i++) {
    web.push(await BrowserStep(b.browser));
    native.push(Number(execFileSync(nativeStep, { encoding: 'utf8' }).split(' ')[1]));
  }
  report.stepN50 = { nativeNs: range(native), browserNs: range(web),
    ratio: range(web.map((w, i) => w / native[i]), 2) };
  await server.close();
  await b.close();
  console.log(JSON.stringify(report, null, 2));
})().catch((e) => { console.error(e); process.exit(1); });
