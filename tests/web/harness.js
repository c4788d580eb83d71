// What the browser tests share: Debian's Chromium driven by playwright-core,
// a small static server on 127.0.0.1 for the built site, the native parity
// pages, and the input of a test script turned into the page's own events.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const repo = path.resolve(__dirname, '../..');
const webBuild = process.env.VENTARIS_WEB_BUILD || path.join(repo, 'build/web');
const siteFolder = path.join(webBuild, 'site');
const singleFile = path.join(webBuild, 'single/ventaris.html');
const parityProgram = process.env.VENTARIS_PARITY_PAGES || path.join(repo, 'build/parity_pages');
const testDate = '2026-12-22';  // the headless backend's date
const width = 640, height = 350;

// Debian's binary, not /usr/bin/chromium (a wrapper script).
function ChromiumPath() {
  const candidates = [process.env.VENTARIS_CHROMIUM, '/usr/lib/chromium/chromium', '/usr/lib/chromium-browser/chromium-browser'];
  const found = candidates.find((p) => p && fs.existsSync(p));
  if (!found) throw new Error('no Chromium binary found; set VENTARIS_CHROMIUM');
  return found;
}

// A headless browser with a fresh profile and nothing that reaches the network;
// options are those of its one context (a touch screen, a mobile device).
async function LaunchBrowser(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ventaris-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // The persistent context is what passes the fresh profile as --user-data-dir.
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: ChromiumPath(), headless: true, args, ...options,
  });
  return {
    browser: context,
    profile,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// Serves one folder on 127.0.0.1, on the given port or an ephemeral one.
// With lastModified, each file is sent as a plain static server (python3 -m
// http.server) sends it: a Last-Modified date long past and no Cache-Control,
// which lets a browser take its HTTP cache's copy as fresh for hours.
async function ServeFolder(folder, port = 0, { lastModified = false } = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' };
    if (lastModified) headers['Last-Modified'] = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();
    response.writeHead(200, headers);
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  // Closing twice is closing once (a test that failed half-way closes again).
  let closed = null;
  const close = () => new Promise((r) => {
    server.close(r);
    server.closeAllConnections();  // a browser's keep-alive connection would hold close() open
  });
  return { url: `http://127.0.0.1:${server.address().port}/`, port: server.address().port,
    close: () => closed || (closed = close()) };
}

// A page that records what would count as a failure: uncaught exceptions and
// console errors.
async function OpenPage(browser, url, viewport = { width: 1280, height: 960 }) {
  const page = await browser.newPage();
  await page.setViewportSize(viewport);
  const problems = [];
  page.on('pageerror', (e) => problems.push(`exception: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  await page.goto(url);
  return { page, problems };
}

// Waits until the program has taken all input and has only polled for a while.
async function Settle(page, quietMs = 120) {
  await page.waitForFunction((ms) => typeof Module !== 'undefined' && Module.calledRun &&
    (ventarisPage.ended || Module._ventarisSettled(ms) === 1), quietMs, { polling: 20, timeout: 20000 });
}

// The canvas read back as colour indices of the standard palette (255 for a
// colour outside it), mapped in the page and handed over as base64.
async function CanvasIndices(page) {
  const encoded = await page.evaluate(() => {
    const palette = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF];
    const rgba = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) {
      const k = palette.indexOf((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
      text += String.fromCharCode(k < 0 ? 255 : k);
    }
    return btoa(text);
  });
  return new Uint8Array(Buffer.from(encoded, 'base64'));
}

// One line of a test script: a checkpoint or a batch of input items.
function ReadScript(file) {
  return fs.readFileSync(file, 'utf8').split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))
    .map((l) => (l.startsWith('check ') ? { check: l.slice(6).trim() } : { items: l.split(';').map((i) => i.trim()) }));
}

const keyNames = { 8: 'Backspace', 9: 'Tab', 13: 'Enter', 27: 'Escape' };
const scanNames = { 72: 'ArrowUp', 80: 'ArrowDown', 75: 'ArrowLeft', 77: 'ArrowRight', 71: 'Home', 79: 'End',
  73: 'PageUp', 81: 'PageDown', 82: 'Insert', 83: 'Delete', 59: 'F1', 60: 'F2', 61: 'F3', 62: 'F4', 63: 'F5',
  64: 'F6', 65: 'F7', 66: 'F8', 67: 'F9', 68: 'F10' };

// The DOM events of one script item: keys as keydown events with the key's
// name, clicks at the middle of the page pixel through the canvas's box.
function ItemEvents(item) {
  const space = item.indexOf(' ');
  const verb = item.slice(0, space < 0 ? item.length : space);
  const rest = space < 0 ? '' : item.slice(space + 1);
  const key = (k, extra = {}) => ({ type: 'key', key: k, ...extra });
  switch (verb) {
    case 'char': return [key(rest[0])];
    case 'text': return [...rest].map((c) => key(c));
    case 'code': { const c = +rest; return [key(keyNames[c] || String.fromCharCode(c))]; }
    case 'ext': return +rest === 15 ? [key('Tab', { shiftKey: true })] : [key(scanNames[+rest])];
    case 'click': { const [x, y] = rest.split(/\s+/).map(Number); return [{ type: 'click', x, y }]; }
    default: throw new Error(`unknown script item: ${item}`);
  }
}

// Dispatches a batch in one go, so that the program finds all of it waiting at
// its next poll, as the headless backend hands over a batch poll after poll.
async function SendBatch(page, items) {
  const events = items.flatMap(ItemEvents);
  await page.evaluate((list) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    for (const e of list) {
      if (e.type === 'key') {
        window.dispatchEvent(new KeyboardEvent('keydown', { key: e.key, shiftKey: !!e.shiftKey, bubbles: true, cancelable: true }));
        continue;
      }
      const at = { clientX: r.left + (e.x + 0.5) * r.width / 640, clientY: r.top + (e.y + 0.5) * r.height / 350, bubbles: true };
      const target = document.getElementById('screen');
      target.dispatchEvent(new MouseEvent('mousemove', at));
      target.dispatchEvent(new MouseEvent('mousedown', { ...at, button: 0 }));
      target.dispatchEvent(new MouseEvent('mouseup', { ...at, button: 0 }));
    }
  }, events);
}

// Where the middle of a page pixel is in the browser window.
async function ClientPoint(page, x, y) {
  const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  return { x: r.left + (x + 0.5) * r.width / 640, y: r.top + (y + 0.5) * r.height / 350 };
}

// A batch as a tablet gives it: a click is a tap on the touch screen, one key
// that the page's key row has is a tap on that key, anything else is typed.
async function TapBatch(page, items) {
  const events = items.flatMap(ItemEvents);
  if (events.length === 1 && events[0].type === 'click') {
    const at = await ClientPoint(page, events[0].x, events[0].y);
    await page.touchscreen.tap(at.x, at.y);
    return;
  }
  if (events.length === 1 && !events[0].shiftKey) {
    const key = page.locator(`#keys button[data-key="${events[0].key}"]`);
    if (await key.count() === 1) {
      await key.tap();
      return;
    }
  }
  await SendBatch(page, items);
}

// An access key as the browser takes it: Alt with the letter (Blink looks for
// access keys on the character the key types).
async function PressAccessKey(page, letter) {
  const cdp = await page.context().newCDPSession(page);
  const key = { modifiers: 1, key: letter, code: `Key${letter.toUpperCase()}`, windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0) };
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
  await cdp.send('Input.dispatchKeyEvent', { type: 'char', text: letter, unmodifiedText: letter, ...key });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await cdp.detach();
}

// Runs the native program on a script (started with a setup when one is
// given); returns the folder of checkpoint files.
function NativePages(script, setup) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ventaris-parity-'));
  execFileSync(parityProgram, setup === undefined ? [script, folder] : [script, folder, setup]);
  return folder;
}

function ReadCheckpoint(folder, name) {
  return {
    indices: fs.readFileSync(path.join(folder, `${name}.idx`)),
    ...JSON.parse(fs.readFileSync(path.join(folder, `${name}.json`), 'utf8')),
  };
}

// The pixels where the page differs from the native one, outside the mask
// box; the first few are described.
function Differences(got, expected, mask) {
  const out = [];
  let count = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (mask && x >= mask[0] && x <= mask[2] && y >= mask[1] && y <= mask[3]) continue;
      const i = y * width + x;
      if (got[i] === expected[i]) continue;
      if (count++ < 5) out.push(`(${x}, ${y}): colour ${got[i]} instead of ${expected[i]}`);
    }
  }
  return count === 0 ? '' : `${count} pixels differ, e.g. ${out.join('; ')}`;
}

module.exports = {
  LaunchBrowser, ServeFolder, OpenPage, Settle, CanvasIndices, ReadScript, SendBatch, TapBatch, ClientPoint,
  PressAccessKey, NativePages, ReadCheckpoint, Differences, repo, siteFolder, singleFile, testDate,
};
