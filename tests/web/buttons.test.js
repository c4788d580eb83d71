// A mouse button whose release the page never hears (another window took the
// focus, the tab was hidden, the pointer was let go outside the browser) must
// not stay held: the next click has to be read as a click. The press is the
// right button, over the graph while the animation menu waits; a button left
// held there makes the coordinate read-out ignore the left click that follows.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const h = require('./harness');

const script = path.join(__dirname, 'parity.script');
const graphPoint = [336, 222];  // the click of the read-out in parity.script

let browser, server, native;
before(async () => {
  native = h.NativePages(script);
  browser = await h.LaunchBrowser();
  server = await h.ServeFolder(h.siteFolder);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Plays parity.script up to a checkpoint.
async function PlayUntil(page, checkpoint) {
  for (const line of h.ReadScript(script)) {
    if (line.check === checkpoint) return;
    if (line.items) {
      await h.SendBatch(page, line.items);
      await h.Settle(page);
    }
  }
  throw new Error(`parity.script has no checkpoint ${checkpoint}`);
}

// Where a page pixel's middle is in the browser window.
async function ClientPoint(page, [x, y]) {
  const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  return { x: r.left + (x + 0.5) * r.width / 640, y: r.top + (y + 0.5) * r.height / 350 };
}

// A right press that reaches the page through the browser's own input, with
// no release after it: the browser driver is not told, so that its next click
// carries no held button either.
async function PressRightUnreleased(page, at) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: at.x, y: at.y, button: 'none', buttons: 0 });
  await cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', x: at.x, y: at.y, button: 'right', buttons: 2, clickCount: 1 });
  await cdp.detach();
}

const cases = [
  {
    how: 'another window takes the focus',
    lose: (page) => page.evaluate(() => window.dispatchEvent(new FocusEvent('blur'))),
  },
  {
    how: 'the tab is hidden',
    lose: (page) => page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.hidden;
    }),
  },
  {
    how: 'the pointer leaves the browser window with no button down',
    lose: (page) => page.evaluate(() => document.documentElement.dispatchEvent(
      new MouseEvent('mouseout', { bubbles: true, relatedTarget: null, buttons: 0, clientX: 0, clientY: 0 }))),
  },
  {
    how: 'the pointer comes back with no button down',
    lose: (page, at) => page.mouse.move(at.x + 4, at.y),
  },
];

test('a button whose release the page did not hear is not left held', async (t) => {
  const readout = h.ReadCheckpoint(native, 'values-readout');
  for (const c of cases) {
    await t.test(c.how, async () => {
      const { page, problems } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}`);
      await h.Settle(page);
      await PlayUntil(page, 'graph-after-steps');  // the animation menu waits
      const at = await ClientPoint(page, graphPoint);
      await PressRightUnreleased(page, at);
      await c.lose(page, at);
      await h.Settle(page);
      await h.SendBatch(page, ['char V']);
      await h.Settle(page);
      await page.mouse.click(at.x, at.y);
      await h.Settle(page);
      assert.equal(h.Differences(await h.CanvasIndices(page), readout.indices, null), '', 'the read-out of the click');
      assert.deepEqual(problems, []);
      await page.close();
    });
  }
});

test('a right click in the black bars is the program\'s, not the browser\'s menu', async () => {
  const { page } = await h.OpenPage(browser.browser, server.url, { width: 1280, height: 800 });
  await h.Settle(page);
  const taken = await page.evaluate(() => {
    const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2, clientX: 20, clientY: 400 });
    document.body.dispatchEvent(e);
    return e.defaultPrevented;
  });
  assert.equal(taken, true);
  await page.close();
});
