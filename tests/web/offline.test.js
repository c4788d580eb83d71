// The site edition installed and offline: after one visit the browser keeps a
// copy of it (the service worker's cache), so that with the server gone a
// reload still starts the program at its introduction; the site can be
// installed as an app; and a new build, served on the same address, replaces
// the copy on the next visit. Each test serves its own copy of the built site.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const h = require('./harness');

let browser, native, site, server;
before(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ventaris-offline-'));
  const script = path.join(folder, 'start.script');
  fs.writeFileSync(script, 'check introduction\n');
  native = h.NativePages(script);
  site = path.join(folder, 'site');
  fs.mkdirSync(site);
  for (const name of fs.readdirSync(h.siteFolder)) fs.copyFileSync(path.join(h.siteFolder, name), path.join(site, name));
  browser = await h.LaunchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The cache the site's service worker keeps its copy in.
const CacheName = () => /const cacheName = '([^']+)'/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];

// Waits until the browser keeps exactly the given copy, with every file of it.
async function WaitForCopy(page, name) {
  const files = /const files = \[([^\]]*)\]/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1].split(',').length;
  for (let tries = 0; tries < 600; tries++) {  // up to half a minute on a slow machine
    // Only the cache that stays is opened: opening one that the worker is
    // deleting would make it anew.
    const kept = await page.evaluate(async (wanted) => {
      const names = await caches.keys();
      if (names.length !== 1 || names[0] !== wanted) return 0;
      return (await (await caches.open(wanted)).keys()).length;
    }, name);
    if (kept === files) return;
    await page.waitForTimeout(50);
  }
  const state = await page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    const worker = (w) => (w ? `${w.state} ${w.scriptURL}` : 'none');
    return { caches: await caches.keys(), active: worker(r && r.active), waiting: worker(r && r.waiting),
      installing: worker(r && r.installing) };
  });
  throw new Error(`the browser never kept exactly ${name} with its ${files} files: ${JSON.stringify(state)}`);
}

async function ShowsIntroduction(page, what) {
  await h.Settle(page);
  const intro = h.ReadCheckpoint(native, 'introduction');
  assert.equal(h.Differences(await h.CanvasIndices(page), intro.indices, null), '', what);
}

const Build = (page) => page.evaluate(() => document.querySelector('meta[name="ventaris-build"]')?.content || 'first');

// A new build of the site: its page differs, and its service worker is stamped
// anew by the build's own stamping.
function RebuildSite() {
  const file = path.join(site, 'index.html');
  fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace('<head>', '<head>\n<meta name="ventaris-build" content="second">'));
  execFileSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${path.join(h.repo, 'web/sw.js.in')}`, '-P',
    path.join(h.repo, 'web/StampSite.cmake')]);
}

test('after one visit the site opens with no network, installs, and takes a new build on the next visit', async (t) => {
  // Served as a plain static server serves: the new build must reach the
  // next visit all the same, and whole.
  server = await h.ServeFolder(site, 0, { lastModified: true });
  const port = server.port;
  const { page } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}`);
  await ShowsIntroduction(page, 'the first visit');
  const firstCopy = CacheName();
  await WaitForCopy(page, firstCopy);

  await t.test('installable from the browser\'s menu', async () => {
    const cdp = await page.context().newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest reads without errors');
    assert.match(manifest.url, /manifest\.webmanifest$/);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    await cdp.detach();
    const data = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
    assert.equal(data.display, 'standalone');
    assert.deepEqual(data.icons.map((i) => i.sizes), ['192x192', '512x512']);
    for (const icon of data.icons) {
      const png = fs.readFileSync(path.join(site, icon.src));
      const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
      assert.equal(size, icon.sizes, `${icon.src} is as large as the manifest says`);
    }
  });

  await t.test('with the server gone a reload starts the program', async () => {
    await server.close();
    await page.reload();
    await ShowsIntroduction(page, 'offline');
    assert.equal(await Build(page), 'first');
  });

  await t.test('a new build shows on the next visit and replaces the copy', async () => {
    RebuildSite();
    assert.notEqual(CacheName(), firstCopy, 'the new build has a cache of its own');
    server = await h.ServeFolder(site, port, { lastModified: true });
    await page.reload();
    await ShowsIntroduction(page, 'the new build online');
    assert.equal(await Build(page), 'second');
    await WaitForCopy(page, CacheName());
    await server.close();
    await page.reload();
    await ShowsIntroduction(page, 'the new build offline');
    assert.equal(await Build(page), 'second');
  });
  await page.close();
});
