// The self-contained HTML file opened from disk, as a teacher hands it out:
// no server, the program inlined, the same pages as the headless backend, and
// no manifest or service worker (those are the site's).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const h = require('./harness');

let browser, native, script;
before(async () => {
  // The first two checkpoints of the parity script: the introduction and, after N, the options screen.
  script = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ventaris-single-')), 'start.script');
  fs.writeFileSync(script, 'check introduction\nchar N\ncheck options\n');
  native = h.NativePages(script);
  browser = await h.LaunchBrowser();
});
after(async () => { await browser?.close(); });

test('the single file runs from a file:// address', async () => {
  assert.ok(fs.statSync(h.singleFile).size > 0);
  const html = fs.readFileSync(h.singleFile, 'utf8');
  assert.doesNotMatch(html, /<script[^>]*\bsrc=/, 'no script is loaded from elsewhere');
  assert.doesNotMatch(html, /<link[^>]*rel="manifest"/, 'no manifest, so no service worker either (a file:// page cannot have one)');
  const url = `${pathToFileURL(h.singleFile).href}?date=${h.testDate}`;
  const { page, problems } = await h.OpenPage(browser.browser, url);
  await h.Settle(page);
  const intro = h.ReadCheckpoint(native, 'introduction');
  assert.equal(h.Differences(await h.CanvasIndices(page), intro.indices, null), '', 'the introduction');
  await page.keyboard.press('n');  // a real key press this time
  await h.Settle(page);
  const options = h.ReadCheckpoint(native, 'options');
  assert.equal(h.Differences(await h.CanvasIndices(page), options.indices, options.blink), '', 'the options screen');
  assert.deepEqual(problems, []);
});
