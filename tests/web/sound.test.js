// The string's sound and the projector palette in the browser: S during Go
// (a key, so a user's gesture) plays the string's voices through Web Audio,
// rendered by the program's own procedure, never clipping and faded out when
// Go stops; P puts the picture on white in the projector palette's colours.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const h = require('./harness');

let browser, server;
before(async () => {
  browser = await h.LaunchBrowser();
  server = await h.ServeFolder(h.siteFolder);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const projector = [0xFFFFFF, 0xC0D2EA, 0x117733, 0x00677A, 0x9E1B1B, 0x7B2A8C, 0x7A4B00, 0x333333,
  0x737373, 0x0060B0, 0x00805A, 0x00708A, 0xD0206A, 0xA0207F, 0x9A5F00, 0x000000];

test('S during Go sounds the string through Web Audio, P the projector palette', async () => {
  const { page, problems } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}&end=fixed&drive=sine&mode=3`);
  await h.Settle(page);
  await page.keyboard.press('g');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await page.keyboard.press('S');
  await page.keyboard.press('P');
  await page.waitForFunction(() => ventarisPage.voices.audible && ventarisPage.voices.rendered > 44100 &&
    ventarisPage.voices.peak > 0, null, { polling: 50, timeout: 20000 });
  const playing = await page.evaluate(() => ({ ...ventarisPage.voices }));
  assert.ok(playing.peak < 32767, `no sample clips: peak ${playing.peak}`);
  await page.keyboard.press('Escape');
  await h.Settle(page);
  assert.equal(await page.evaluate(() => ventarisPage.voices.audible), false, 'Go\'s end fades the sound out');
  const colours = await page.evaluate(() => {
    const rgba = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
    const seen = {};
    for (let i = 0; i < rgba.length; i += 4) {
      const c = (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2];
      seen[c] = (seen[c] || 0) + 1;
    }
    return seen;
  });
  for (const c of Object.keys(colours)) assert.ok(projector.includes(Number(c)), `colour ${Number(c).toString(16)} is the projector palette's`);
  assert.ok(colours[0xFFFFFF] > 640 * 350 / 2, 'the picture stands on white');
  assert.deepEqual(problems, []);
  await page.close();
});
