// The setup in the browser: the page's query starts both editions with it (the
// page's own parameters aside), a refused one is named on the page while the
// defaults run, the setup in use is kept in the browser's storage for the next
// visit, the Export menu gives the page's link with the setup and the run's
// files as downloads.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const h = require('./harness');

let browser, server, folder;
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ventaris-setup-'));
  browser = await h.LaunchBrowser();
  server = await h.ServeFolder(h.siteFolder);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The options screen after N on the introduction, then the data screen.
const startScript = ['check introduction', 'char N', 'check options', 'code 13', 'check data-screen'];

function Script(name, lines) {
  const file = path.join(folder, `${name}.script`);
  fs.writeFileSync(file, `${lines.join('\n')}\n`);
  return file;
}

// Plays the script on the page and compares it at each checkpoint with the
// headless backend started with the setup (or none).
async function SamePages(page, script, setup) {
  const native = h.NativePages(script, setup);
  for (const line of h.ReadScript(script)) {
    if (line.items) {
      await h.SendBatch(page, line.items);
      await h.Settle(page);
      continue;
    }
    const expected = h.ReadCheckpoint(native, line.check);
    const mask = expected.blink.length === 4 ? expected.blink : null;
    assert.equal(h.Differences(await h.CanvasIndices(page), expected.indices, mask), '', `page at ${line.check}`);
  }
}

// A page of the site (or the single file) with a query, its storage emptied
// first unless a kept setup is wanted there.
async function Open(query, { single = false, kept } = {}) {
  const base = single ? pathToFileURL(h.singleFile).href : server.url;
  const opened = await h.OpenPage(browser.browser, `${base}?date=${h.testDate}`);
  // The program of this first load reads the storage as it starts: once it has
  // settled, what is written now is only for the next load.
  await h.Settle(opened.page);
  await opened.page.evaluate((text) => {
    localStorage.clear();
    if (text !== undefined) localStorage.setItem('ventaris.setup', text);
  }, kept);
  // Only the warnings of the page opened with the query count: the first load's
  // program may still be starting (and reading the storage just set) when the
  // second one is asked for.
  const warnings = [];
  opened.page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
  // Everything the live region says, as it comes (each saying replaces the last).
  await opened.page.addInitScript(() => {
    window.ventarisSpoken = [];
    document.addEventListener('DOMContentLoaded', () => {
      const live = document.getElementById('words-live');
      new MutationObserver(() => window.ventarisSpoken.push(live.textContent))
        .observe(live, { childList: true, characterData: true, subtree: true });
    });
  });
  opened.page.on('framenavigated', (frame) => { if (frame === opened.page.mainFrame()) warnings.length = 0; });
  await opened.page.goto(`${base}?date=${h.testDate}${query}`);
  await h.Settle(opened.page);
  return { ...opened, warnings };
}

test('a setup in the page\'s query starts both editions with it', async () => {
  const script = Script('query', startScript);
  for (const single of [false, true]) {
    const { page, problems } = await Open('&n=50&left=0.05&end=fixed', { single });
    await SamePages(page, script, 'n=50 left=0.05 end=fixed');
    assert.equal(await page.evaluate(() => ventarisPage.noticeText), null, 'no notice');
    assert.equal(await page.evaluate(() => localStorage.getItem('ventaris.setup')), 'n=50 left=0.05 end=fixed',
      'the accepted setup is kept');
    assert.deepEqual(problems, []);
    await page.close();
  }
});

test('a refused setup is named on the page and the defaults run', async () => {
  const { page, problems } = await Open('&left=0.05&n=0');
  await SamePages(page, Script('refused', startScript));
  const notice = await page.evaluate(() => {
    const box = document.getElementById('notice');
    return { text: box.textContent, shown: getComputedStyle(box).display !== 'none' };
  });
  assert.deepEqual(notice, { text: 'Setup not used: n=0: Number of masses must be from 1 to 50', shown: true });
  assert.deepEqual(problems, []);
  await page.close();
});

// Refused, the address's setup leaves the program to start as without one:
// with the setup kept from the last visit. A screen reader hears why, and an
// encoded blank in a value is named with its key.
test('a refused setup starts the kept one, and the live region says why', async () => {
  const { page, problems } = await Open('&bogus=1', { kept: 'n=20' });
  await page.waitForFunction(() => window.ventarisSpoken.some((t) => t.includes('Setup not used: bogus=1: unknown key')),
    null, { timeout: 5000 });
  await SamePages(page, Script('refused-kept', startScript), 'n=20');
  assert.deepEqual(problems, []);
  await page.close();

  const blank = await Open('&n=%2040%20');
  assert.equal(await blank.page.evaluate(() => ventarisPage.noticeText),
    'Setup not used: n= 40: a blank inside the value of n');
  await blank.page.close();
});

// The line at the foot of the page stands clear of the 4:3 picture, whatever
// the window's size.
test('the notice never covers the picture', async () => {
  for (const size of [{ width: 1280, height: 960 }, { width: 1280, height: 800 }, { width: 800, height: 800 },
    { width: 500, height: 900 }, { width: 1400, height: 500 }]) {
    const { page } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}&n=0`, size);
    await h.Settle(page);
    const boxes = await page.evaluate(() => {
      const rect = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return { picture: rect('screen'), notice: rect('notice'),
        shown: getComputedStyle(document.getElementById('notice')).display === 'block' };
    });
    const what = `${size.width} x ${size.height}: ${JSON.stringify(boxes)}`;
    assert.ok(boxes.shown, what);
    assert.ok(boxes.notice.top >= boxes.picture.bottom - 0.5 || boxes.notice.bottom <= boxes.picture.top + 0.5, what);
    assert.ok(boxes.notice.bottom <= size.height + 0.5, what);
    assert.ok(Math.abs(boxes.picture.width * 3 - boxes.picture.height * 4) <= 4, what);
    // Closed, the line gives its room back to the picture.
    await page.locator('#notice').click();
    const after = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().height);
    assert.ok(after >= boxes.picture.height, `${what}, then ${after}`);
    await page.close();
  }
});

test('the setup in use is kept in the browser\'s storage for the next visit', async () => {
  // Lesson 4 (light to heavy) chosen and run, then the page opened again.
  const first = await Open('');
  for (const batch of [['char L'], ['code 13'], ['char 4', 'code 13', 'code 27']]) {
    await h.SendBatch(first.page, batch);
    await h.Settle(first.page);
  }
  const kept = await first.page.evaluate(() => localStorage.getItem('ventaris.setup'));
  assert.equal(kept, 'n=50 left=0.05 dur=1 m1=15 m2=35');
  await first.page.goto(`${server.url}?date=${h.testDate}`);
  await h.Settle(first.page);
  await SamePages(first.page, Script('kept', startScript), kept);
  assert.deepEqual(first.problems, []);
  await first.page.close();

  // The query wins over what is kept.
  const query = await Open('&n=20', { kept: 'n=40' });
  await SamePages(query.page, Script('wins', startScript), 'n=20');
  await query.page.close();

  // Something that is no setup is ignored with one line on the console.
  const damaged = await Open('', { kept: 'garbage' });
  await SamePages(damaged.page, Script('damaged', startScript));
  assert.deepEqual(damaged.warnings.filter((w) => w.startsWith('ventaris:')), [
    'ventaris: the kept setup is ignored (garbage: not a key=value pair (keys: n left right amp dur dt drive freq ' +
      'mode k damp plot m1 c1 m2 c2 every method end off palette trace lang))']);
  assert.deepEqual(damaged.problems, []);
  await damaged.page.close();
});

// Graphs (from the introduction, with the options screen accepted; or from
// the main menu), Go stopped at once, Export and the item. A batch reaches the
// program whole: Escape waits while the keys before it are taken.
async function Export(page, item, fromIntroduction = true) {
  const graphs = fromIntroduction ? [['char G'], ['code 13', 'code 27']] : [['char G', 'code 27']];
  for (const batch of [...graphs, ['char E'], [`char ${item}`]]) {
    await h.SendBatch(page, batch);
    await h.Settle(page);
  }
}

test('Export, Setup shows the page\'s link with the setup and copies it', async () => {
  await browser.browser.grantPermissions(['clipboard-read', 'clipboard-write']);
  const { page, problems } = await Open('&n=50&end=fixed');
  await Export(page, 'S');
  const link = `${server.url}?n=50&end=fixed`;
  assert.equal(await page.evaluate(() => ventarisPage.lastLink), link);
  await page.waitForFunction((l) => navigator.clipboard.readText().then((t) => t === l), link, { timeout: 5000 });
  assert.deepEqual(problems, []);
  await page.close();
});

test('Export, Files offers the picture and the run\'s numbers as downloads', async () => {
  const { page, problems } = await Open('&n=20');
  const downloads = [];
  page.on('download', (d) => downloads.push(d));
  for (let round = 0; round < 2; round++) {
    await Export(page, 'F', round === 0);
    await h.SendBatch(page, ['code 32', 'char R']);  // the message, then back to the main menu
    await h.Settle(page);
  }
  await page.waitForFunction(() => ventarisPage.downloads.length === 4);
  assert.deepEqual(downloads.map((d) => d.suggestedFilename()),
    ['ventaris-1.png', 'ventaris-1.csv', 'ventaris-2.png', 'ventaris-2.csv'],
    'each save has a number of its own, as on the desktop');
  const picture = fs.readFileSync(await downloads[0].path());
  assert.deepEqual([...picture.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'a PNG');
  const numbers = fs.readFileSync(await downloads[1].path(), 'utf8');
  assert.match(numbers, /^t,y0,y1,.*,y20,ke,pe,work,damped,absorbed\n0,/, 'the numbers of a 20-mass string from t = 0');
  assert.deepEqual(problems, []);
  await page.close();
});

// Until what the test itself holds comes true (the browser's downloads reach it
// a moment after the page made them).
async function WaitFor(condition, ms = 5000) {
  for (const end = Date.now() + ms; !condition(); await new Promise((r) => setTimeout(r, 20))) {
    if (Date.now() > end) throw new Error('waited in vain');
  }
}

// The page's own buttons beside the picture: the link of the setup in use
// copied at any time; the picture and the numbers saved while the graphs are
// on view, during Go (which goes on) and under the animation menu, and
// refused elsewhere with the button dimmed.
test('the page\'s buttons copy the setup link and save the picture and the numbers', async (t) => {
  await browser.browser.grantPermissions(['clipboard-read', 'clipboard-write']);
  const { page, problems } = await Open('&n=20');
  const downloads = [];
  page.on('download', (d) => downloads.push(d.suggestedFilename()));
  const save = page.getByRole('button', { name: 'Save the picture and the numbers' });
  const saveDimmed = () => save.getAttribute('aria-disabled').then((v) => v === 'true');
  const notice = () => page.evaluate(() => ventarisPage.noticeText);
  await t.test('the link, on the introduction', async () => {
    await page.getByRole('button', { name: 'Copy the setup link' }).click();
    const link = `${server.url}?n=20`;
    await page.waitForFunction((l) => navigator.clipboard.readText().then((c) => c === l), link, { timeout: 5000 });
    await page.waitForFunction((l) => ventarisPage.noticeText === `Setup link copied: ${l}`, link);
  });
  await t.test('no save away from the graphs', async () => {
    assert.equal(await saveDimmed(), true);
    await save.click({ force: true });  // a dimmed button still answers
    assert.match(await notice(), /^Open the graphs/);
    assert.deepEqual(downloads, []);
  });
  await t.test('a save during Go, which goes on', async () => {
    await h.SendBatch(page, ['char G']);
    await h.Settle(page);
    await h.SendBatch(page, ['code 13']);  // the options screen accepted: Go runs
    await page.waitForFunction(() => document.getElementById('words-message').textContent.includes('Press <ESC>'));
    assert.equal(await saveDimmed(), false);
    await save.click();  // a click on the page's own button is no click of the program's, which would stop Go
    await page.waitForFunction(() => ventarisPage.downloads.length === 2, null, { timeout: 10000 });
    await WaitFor(() => downloads.length === 2);
    assert.deepEqual(downloads, ['ventaris-1.png', 'ventaris-1.csv']);
    assert.equal(await notice(), 'Saved ventaris-1.png and ventaris-1.csv (downloads)');
    const shown = await page.evaluate(() => ventarisPage.presentCount);
    await page.waitForFunction((n) => ventarisPage.presentCount > n + 10, shown);
    assert.match(await page.locator('#words-message').textContent(), /Press <ESC>/, 'still in Go');
  });
  await t.test('a save under the animation menu, which still takes the next key', async () => {
    await h.SendBatch(page, ['code 27']);
    await h.Settle(page);
    await h.PressAccessKey(page, 's');
    await page.waitForFunction(() => ventarisPage.downloads.length === 4, null, { timeout: 10000 });
    await WaitFor(() => downloads.length === 4);
    assert.deepEqual(downloads.slice(2), ['ventaris-2.png', 'ventaris-2.csv'], 'numbered as the desktop numbers them');
    await page.waitForFunction(() => document.getElementById('words-live').textContent.includes('Saved ventaris-2.png'),
      null, { timeout: 5000 });  // a screen reader hears it too
    await h.SendBatch(page, ['char R']);
    await h.Settle(page);
    assert.equal(await saveDimmed(), true, 'dimmed again on the main menu');
  });
  await t.test('the next visit\'s save takes the next number', async () => {
    const next = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}&n=20`);
    const later = [];
    next.page.on('download', (d) => later.push(d.suggestedFilename()));
    await h.Settle(next.page);
    for (const batch of [['char G'], ['code 13', 'code 27']]) {  // the options screen, Go stopped at once
      await h.SendBatch(next.page, batch);
      await h.Settle(next.page);
    }
    await h.PressAccessKey(next.page, 's');
    await WaitFor(() => later.length === 2);
    assert.deepEqual(later, ['ventaris-3.png', 'ventaris-3.csv']);
    assert.deepEqual(next.problems, []);
    await next.page.close();
  });
  assert.deepEqual(problems, []);
  await page.close();
});

// The page's own words follow the browser's language: buttons, labels, a
// refusal's notice and a refused address setup in German and Spanish, and English for a language without
// words of its own.
test('the page\'s own words are in the browser\'s language', async () => {
  const cases = [
    { locale: 'de-DE', save: 'Bild und Zahlen speichern', link: 'Link zum Setup kopieren', bar: 'Seite',
      refusal: /^Zum Speichern von Bild und Zahlen die Grafiken öffnen/,
      setup: 'Einstellung nicht verwendet: n=0: Die Zahl der Massen muss von 1 bis 50 gehen' },
    { locale: 'es-ES', save: 'Guardar la imagen y los números', link: 'Copiar el enlace de la configuración',
      bar: 'Página', refusal: /^Abra las gráficas/,
      setup: 'Ajuste no usado: n=0: El número de masas debe ir de 1 a 50' },
    { locale: 'fr-FR', save: 'Save the picture and the numbers', link: 'Copy the setup link', bar: 'Page',
      refusal: /^Open the graphs/, setup: 'Setup not used: n=0: Number of masses must be from 1 to 50' },
  ];
  for (const c of cases) {
    const speaking = await h.LaunchBrowser({ locale: c.locale });
    try {
      const { page, problems } = await h.OpenPage(speaking.browser, `${server.url}?date=${h.testDate}`);
      await h.Settle(page);
      await page.getByRole('button', { name: c.link }).waitFor();
      assert.equal(await page.getAttribute('#bar', 'aria-label'), c.bar, c.locale);
      await page.getByRole('button', { name: c.save }).click({ force: true });  // dimmed on the introduction
      assert.match(await page.evaluate(() => ventarisPage.noticeText), c.refusal, c.locale);
      assert.deepEqual(problems, [], c.locale);
      const refused = await h.OpenPage(speaking.browser, `${server.url}?date=${h.testDate}&n=0`);
      await h.Settle(refused.page);
      assert.equal(await refused.page.evaluate(() => ventarisPage.noticeText), c.setup, c.locale);
      assert.deepEqual(refused.problems, [], c.locale);
    } finally {
      await speaking.close();
    }
  }
});
