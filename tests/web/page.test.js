// How the page behaves around the program: the 4:3 letterbox that follows the
// window, which keys are kept from the browser, the mouse cursor, the date, the
// page's own buttons beside the picture.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const h = require('./harness');

let browser, server, native;
before(async () => {
  native = h.NativePages(path.join(__dirname, 'parity.script'));
  browser = await h.LaunchBrowser();
  server = await h.ServeFolder(h.siteFolder);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function CanvasBox(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, rendering: getComputedStyle(c).imageRendering };
  });
}

test('the page is shown at 4:3, letterboxed and crisp, following resizes', async () => {
  const { page, problems } = await h.OpenPage(browser.browser, server.url, { width: 1000, height: 500 });
  await h.Settle(page);
  assert.deepEqual(await CanvasBox(page), { left: 167, top: 0, width: 666, height: 500, rendering: 'pixelated' });
  await page.setViewportSize({ width: 800, height: 800 });
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width === 800);
  assert.deepEqual(await CanvasBox(page), { left: 0, top: 100, width: 800, height: 600, rendering: 'pixelated' });
  assert.deepEqual(problems, []);
});

test('keys the program uses are kept from the browser, its own shortcuts are not', async () => {
  const { page } = await h.OpenPage(browser.browser, server.url);
  await h.Settle(page);
  const cases = [
    { key: 'Tab', taken: true }, { key: 'Tab', shiftKey: true, taken: true }, { key: 'ArrowDown', taken: true },
    { key: 'PageDown', taken: true }, { key: 'Backspace', taken: true }, { key: 'F1', taken: true },
    { key: 'F5', taken: true }, { key: 'F10', taken: true }, { key: ' ', taken: true }, { key: '/', taken: true },
    { key: 'Escape', taken: true }, { key: 'Enter', taken: true },
    { key: 'r', ctrlKey: true, taken: false }, { key: 'w', ctrlKey: true, taken: false },
    { key: '+', ctrlKey: true, taken: false }, { key: 'F11', taken: false }, { key: 'F12', taken: false },
    { key: 'Shift', taken: false },
  ];
  const taken = await page.evaluate((list) => list.map((c) => {
    const e = new KeyboardEvent('keydown', { key: c.key, shiftKey: !!c.shiftKey, ctrlKey: !!c.ctrlKey, bubbles: true, cancelable: true });
    window.dispatchEvent(e);
    ventarisPage.events.length = 0;  // not for the program this time
    return e.defaultPrevented;
  }), cases);
  cases.forEach((c, i) => assert.equal(taken[i], c.taken, `${c.ctrlKey ? 'Ctrl+' : ''}${c.shiftKey ? 'Shift+' : ''}${c.key}`));
});

test('the menu shows the mouse cursor; the date box shows the local date', async () => {
  const { page } = await h.OpenPage(browser.browser, server.url);
  await h.Settle(page);
  assert.equal(await page.evaluate(() => document.getElementById('screen').style.cursor), 'default');
  const d = new Date();
  assert.deepEqual(await page.evaluate(() => ventarisPage.date()), [d.getFullYear(), d.getMonth() + 1, d.getDate()]);
  // A key pressed as soon as the page has loaded (the program may still be
  // compiling) is kept for it: N at the
  // introduction leads to the options screen.
  const early = await browser.browser.newPage();
  await early.setViewportSize({ width: 1280, height: 960 });
  await early.addInitScript(() => {
    window.addEventListener('load', () => {
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'n', bubbles: true, cancelable: true }));
    });
  });
  await early.goto(`${server.url}?date=${h.testDate}`);
  await h.Settle(early);
  const options = h.ReadCheckpoint(native, 'options');
  assert.equal(h.Differences(await h.CanvasIndices(early), options.indices, options.blink), '', 'the options screen');
  await early.close();
});

test('the page\'s own buttons stand outside the picture and take no key the program uses', async (t) => {
  const { page, problems } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}`);
  await h.Settle(page);
  const state = () => page.evaluate(() => ({
    full: !!document.fullscreenElement, focus: document.activeElement.id, keys: ventarisPage.events.length,
  }));
  await t.test('beside the 4:3 box, no key row with a fine pointer', async () => {
    const [picture, bar] = await page.evaluate(() => ['#screen', '#bar'].map((s) => document.querySelector(s).getBoundingClientRect().toJSON()));
    assert.ok(bar.left >= picture.right || bar.top >= picture.bottom, `bar ${JSON.stringify(bar)} outside ${JSON.stringify(picture)}`);
    assert.ok(Math.abs(picture.width * 3 - picture.height * 4) <= 4, `4:3: ${picture.width} x ${picture.height}`);
    assert.equal(await page.locator('#keys').isHidden(), true, 'no key row');
    assert.doesNotMatch(await page.locator('body').ariaSnapshot(), /group "Keys"/);
  });
  await t.test('full screen by its access key, and the program keeps the keyboard', async () => {
    await h.PressAccessKey(page, 'u');
    await page.waitForFunction(() => !!document.fullscreenElement);
    assert.deepEqual(await state(), { full: true, focus: 'screen', keys: 0 });
    await h.PressAccessKey(page, 'u');
    await page.waitForFunction(() => !document.fullscreenElement);
    assert.deepEqual(await state(), { full: false, focus: 'screen', keys: 0 });
  });
  await t.test('a button that has the keyboard keeps its keys; Escape gives them back', async () => {
    await page.focus('#bar button');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !!document.fullscreenElement);
    assert.deepEqual(await state(), { full: true, focus: 'screen', keys: 0 }, 'the button did its work and handed back');
    await page.focus('#bar button');
    await page.keyboard.press('Escape');
    assert.deepEqual(await state(), { full: true, focus: 'screen', keys: 0 }, 'Escape only handed the keyboard back');
    await page.evaluate(() => document.exitFullscreen());
  });
  await t.test('after a click on a button the next key is the program\'s', async () => {
    await page.click('#bar button');
    await page.waitForFunction(() => !!document.fullscreenElement);
    await page.keyboard.press('n');
    await h.Settle(page);
    const options = h.ReadCheckpoint(native, 'options');
    assert.equal(h.Differences(await h.CanvasIndices(page), options.indices, options.blink), '', 'the options screen');
  });
  assert.deepEqual(problems, []);
  await page.close();
});
