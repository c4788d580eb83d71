// The web page against the headless backend: the same input gives the same
// page, pixel for pixel, at each checkpoint of parity.script.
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

test('the same input gives the same page as the headless backend', async (t) => {
  const { page, problems } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}`);
  await h.Settle(page);
  for (const line of h.ReadScript(path.join(__dirname, 'parity.script'))) {
    if (line.items) {
      await h.SendBatch(page, line.items);
      await h.Settle(page);
      continue;
    }
    await t.test(line.check, async () => {
      const expected = h.ReadCheckpoint(native, line.check);
      const tones = await page.evaluate(() => ventarisPage.tones.map((tone) => tone.hz));
      assert.deepEqual(tones, expected.tones, 'tones started so far');
      if (expected.ended) {
        const text = await page.evaluate(() => (ventarisPage.ended ? document.getElementById('ended').textContent : null));
        const lines = [...expected.console, 'The program has ended. Reload the page to start again.', ''];
        assert.equal(text, lines.join('\n'), 'the end screen');
        return;
      }
      // The cursor of an input screen blinks by counting polling passes,
      // which the browser's timers pace differently from the headless
      // backend's instant polls: the blinking cell alone may show either look.
      const mask = expected.blink.length === 4 ? expected.blink : null;
      const got = await h.CanvasIndices(page);
      assert.equal(h.Differences(got, expected.indices, mask), '', `page at ${line.check}`);
    });
  }
  assert.deepEqual(problems, []);
});
