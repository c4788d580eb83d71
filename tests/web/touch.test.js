// A tablet, with Chromium's touch emulation (a mobile device with a touch
// screen, whose main pointer is coarse): a tap does what a click does, on the
// menus, in a field, for the read-out and to stop Go, and the page's row of
// keys types into a field and leaves a screen, the picture still in its 4:3 box.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const h = require('./harness');

const script = path.join(__dirname, 'touch.script');
const tablet = { width: 1024, height: 768 };

let browser, server, native;
before(async () => {
  native = h.NativePages(script);
  browser = await h.LaunchBrowser({ hasTouch: true, isMobile: true, viewport: tablet });
  server = await h.ServeFolder(h.siteFolder);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function OpenTablet() {
  const opened = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}`, tablet);
  await h.Settle(opened.page);
  return opened;
}

const Box = (page, selector) => page.evaluate((s) => document.querySelector(s).getBoundingClientRect().toJSON(), selector);

test('the key row stands under the picture, which keeps its 4:3 box', async () => {
  const { page } = await OpenTablet();
  assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true, 'the emulated main pointer is coarse');
  const row = await Box(page, '#keys');
  const picture = await Box(page, '#screen');
  assert.ok(row.height > 0 && row.top >= picture.bottom && row.bottom <= tablet.height, `row ${JSON.stringify(row)} under ${JSON.stringify(picture)}`);
  assert.ok(Math.abs(picture.width * 3 - picture.height * 4) <= 4, `4:3: ${picture.width} x ${picture.height}`);
  const keys = await page.locator('#keys button').evaluateAll((list) => list.map((b) => b.dataset.key));
  // Every key the screens and Go name that a tablet lacks (+ and - for the
  // pace, F2 for the string's physics, Ins, Del and Shift+Tab on the fields,
  // and Go's keys for the moving string).
  for (const k of ['Escape', 'Enter', 'Tab', 'Shift+Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp',
    'PageDown', 'Insert', 'Delete', 'F1', 'F2', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '-', '+',
    '[', ']', 'a', 'A', 'd', 'D', 'k', 'K', 'O', 'S', 'T', 'P', '?']) {
    assert.ok(keys.includes(k), `the row has ${k}`);
  }
  // A button's answer on the notice line leaves the row in reach.
  await page.getByRole('button', { name: 'Save the picture and the numbers' }).tap({ force: true });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('notice')).display === 'block');
  const notice = await Box(page, '#notice');
  assert.ok(notice.bottom <= row.top + 1, `notice ${JSON.stringify(notice)} above the row ${JSON.stringify(row)}`);
  await page.close();
});

// Upright, the row's number pad stays a pad: 7 8 9 over 4 5 6 over 1 2 3
// over 0; on its side, the pad's keys stay together on one line.
test('the number pad stays a pad on an upright tablet', async () => {
  for (const size of [{ width: 768, height: 1024 }, tablet]) {
    const { page } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}`, size);
    await h.Settle(page);
    const at = await page.locator('#keys .pad button').evaluateAll((list) => Object.fromEntries(
      list.map((b) => { const r = b.getBoundingClientRect(); return [b.dataset.key, { x: Math.round(r.left), y: Math.round(r.top) }]; })));
    const what = `${size.width} x ${size.height}: ${JSON.stringify(at)}`;
    if (size.height > size.width) {
      for (const [row, keys] of [[0, '789'], [1, '456'], [2, '123']]) {
        for (const k of keys) assert.equal(at[k].y, at[keys[0]].y, `${k} on the pad's row ${row}: ${what}`);
      }
      for (const [above, below] of [['7', '4'], ['4', '1'], ['1', '0'], ['8', '5'], ['9', '6'], ['6', '3']]) {
        assert.equal(at[below].x, at[above].x, `${below} under ${above}: ${what}`);
        assert.ok(at[below].y > at[above].y, `${below} under ${above}: ${what}`);
      }
    } else {
      for (const k of Object.keys(at)) assert.equal(at[k].y, at['7'].y, `${k} on the pad's line: ${what}`);
    }
    await page.close();
  }
});

test('taps and the key row do what clicks and keys do', async (t) => {
  const { page, problems } = await OpenTablet();
  for (const line of h.ReadScript(script)) {
    if (line.items) {
      await h.TapBatch(page, line.items);
      await h.Settle(page);
      continue;
    }
    await t.test(line.check, async () => {
      const expected = h.ReadCheckpoint(native, line.check);
      const mask = expected.blink.length === 4 ? expected.blink : null;
      assert.equal(h.Differences(await h.CanvasIndices(page), expected.indices, mask), '', `page at ${line.check}`);
    });
  }
  // Go by a tap on its menu item runs until a tap anywhere on the picture.
  await t.test('a tap on Go starts it, a tap stops it', async () => {
    const words = (id) => page.evaluate((i) => document.getElementById(i).textContent, id);
    const go = await h.ClientPoint(page, 40, 12);
    await page.touchscreen.tap(go.x, go.y);
    await page.waitForFunction(() => /stop animation/.test(document.getElementById('words-message').textContent));
    await page.waitForTimeout(300);
    const middle = await h.ClientPoint(page, 320, 200);
    await page.touchscreen.tap(middle.x, middle.y);
    await h.Settle(page);
    assert.equal(await words('words-menu'), 'Menu item: Go', 'the animation menu waits again');
    const stopped = await h.CanvasIndices(page);
    await page.waitForTimeout(300);
    assert.equal(h.Differences(await h.CanvasIndices(page), stopped, null), '', 'the picture no longer moves');
  });
  assert.deepEqual(problems, []);
  await page.close();
});
