// A short random campaign of real key presses and clicks in the browser, with
// a fixed seed, ending with Quit: the program must reach its end screen, with
// no exception and no error in the page's console.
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

// xorshift32: the same sequence on every run.
function Generator(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    return state;
  };
  return { below: (n) => next() % n, chance: (percent) => next() % 100 < percent };
}

// Keys a user reaches for most, then any other key the program knows.
const favoured = [...'NGOHQSVRngohqsvr0123456789.-+eE ', 'Enter', 'Escape', 'Backspace', 'Tab'];
const others = ['Shift+Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp',
  'PageDown', 'Insert', 'Delete', 'F1', 'F2', 'F3', 'F5', 'F9', 'F10', 'x', 'Z', '!', 'Control+a', 'Alt+g'];

async function RandomAction(page, g, box) {
  const at = (x, y) => [box.left + (x + 0.5) * box.width / 640, box.top + (y + 0.5) * box.height / 350];
  if (g.chance(65)) {
    const list = g.chance(70) ? favoured : others;
    await page.keyboard.press(list[g.below(list.length)]);
  } else {
    const [x, y] = at(g.below(640), g.chance(30) ? g.below(24) : g.below(350));
    if (g.chance(70)) await page.mouse.click(x, y); else await page.mouse.move(x, y);
  }
  await page.waitForTimeout(g.below(40));
}

// From any screen, as in the native campaigns: a click outside every graph, Escape
// twice, Return, Quit, and Escape for the options screen after a Quit at the start.
async function QuitTail(page, box) {
  for (let round = 0; round < 4; round++) {
    if (await page.evaluate(() => ventarisPage.ended)) return;
    await page.mouse.up();
    await page.mouse.click(box.left + box.width - 1, box.top + box.height - 1);
    await page.waitForTimeout(300);
    for (const key of ['Escape', 'Escape', 'r', 'q', 'Escape']) {
      await page.keyboard.press(key);
      await page.waitForTimeout(60);
    }
  }
}

test('a random campaign ends in Quit without an error', async () => {
  const { page, problems } = await h.OpenPage(browser.browser, server.url);
  await h.Settle(page);
  const box = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  const g = Generator(20261222);
  for (let i = 0; i < 150; i++) await RandomAction(page, g, box);
  await QuitTail(page, box);
  await page.waitForFunction(() => ventarisPage.ended, null, { timeout: 10000 });
  const text = await page.evaluate(() => document.getElementById('ended').textContent);
  assert.match(text, /The program has ended\. Reload the page to start again\./);
  assert.equal(await page.evaluate(() => document.getElementById('screen').style.display), 'none');
  assert.deepEqual(problems, []);
});
