// Words for a screen reader: the accessibility tree of the page holds what the
// screen says (the title, the prompt, the message after a refused value, the
// menu item the arrow keys move to, the field under the cursor with its label
// and value), the live region says it, and none of it shows on the page.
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

// The tree once the live region has had its say.
async function Tree(page) {
  await page.waitForTimeout(250);
  return page.locator('body').ariaSnapshot();
}

const Spoken = (page) => page.locator('#words-live').textContent();

test('the accessibility tree follows the screen', async (t) => {
  const { page, problems } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}`);
  await h.Settle(page);
  const steps = [
    { what: 'the introduction under the main menu', items: [],
      tree: ['application "VENTARIS, a pulse on a string of masses and springs"', 'heading "VENTARIS" [level=1]',
        'paragraph: "Menu item: New data"', 'paragraph: This program calculates the motion of a set of masses'],
      spoken: /Menu: New data/ },
    { what: 'an arrow key moves the menu', items: ['ext 77'],
      tree: ['paragraph: "Menu item: Graphs"'], spoken: /Graphs/ },
    { what: 'the options screen: its title, prompt and the field under the cursor', items: ['code 13'],
      tree: ['heading "VENTARIS: OPTIONS" [level=1]', 'paragraph: "Message: Press <ENTER> to accept data"',
        'textbox "Enter the code for the one you want": "2"'],
      spoken: /Enter the code for the one you want 2/ },
    { what: 'a refused value', items: ['char x', 'code 13'],
      tree: ['paragraph: "Message: INPUT SCREEN ERROR: Letters in Numeric field 1"',
        'textbox "Enter the code for the one you want": x'], spoken: /x/ },
    { what: 'typing to the end of the field moves to the next one', items: ['char 2'],
      tree: ['\'textbox "Mass #"\': "2"'], spoken: /Mass # 2/ },  // quoted for the # in it
  ];
  for (const step of steps) {
    await t.test(step.what, async () => {
      if (step.items.length > 0) {
        await h.SendBatch(page, step.items);
        await h.Settle(page);
      }
      const tree = await Tree(page);
      for (const line of step.tree) assert.ok(tree.includes(line), `the tree holds ${line}:\n${tree}`);
      assert.match(await Spoken(page), step.spoken);
    });
  }
  assert.equal(await page.locator('#words-menu').isHidden(), true, 'no menu on the options screen');
  assert.deepEqual(problems, []);
  await page.close();
});

test('the words take no room on the page', async () => {
  const { page } = await h.OpenPage(browser.browser, server.url);
  await h.Settle(page);
  const boxes = await page.evaluate(() => [...document.querySelectorAll('#words, #words *')]
    .map((e) => ({ id: e.id || e.tagName, ...e.getBoundingClientRect().toJSON(), clip: getComputedStyle(document.getElementById('words')).clipPath })));
  const seen = boxes.filter((b) => b.width * b.height > 0 && b.clip !== 'inset(50%)');
  assert.deepEqual(seen, [], 'every word is clipped away');
  await page.close();
});

// What the moving string is doing stays in a paragraph of its own; the words
// after an action are said alone, the newest of a quick run of them, and the
// key list is a screen whose words the page holds.
test('the string in words, the actions one at a time, and the key list', async (t) => {
  const { page, problems } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}&end=fixed`);
  await h.Settle(page);
  await h.SendBatch(page, ['char G']);
  await h.Settle(page);
  await h.SendBatch(page, ['code 13']);  // the options screen accepted: Go runs
  await page.waitForTimeout(1500);
  await t.test('the string while Go runs', async () => {
    const tree = await Tree(page);
    assert.match(tree, /paragraph: "?String: Drive: [^\n]*Far end: fixed/, tree);
  });
  await t.test('two pace keys at once: only the newer is said', async () => {
    await h.SendBatch(page, ['char +', 'char +']);
    await page.waitForTimeout(400);
    const spoken = await Spoken(page);
    assert.match(spoken, /pace x5/);
    assert.doesNotMatch(spoken, /pace x2|Press <ESC>/);
  });
  await t.test('the stop, and the string as it stands', async () => {
    await h.SendBatch(page, ['code 27']);
    await h.Settle(page);
    const tree = await Tree(page);
    assert.match(await Spoken(page), /Stopped at t = [0-9.]+ s/);
    assert.match(tree, /paragraph: "?String: Drive: [^\n]*Energy: /, tree);
    assert.ok(tree.includes('paragraph: "Menu item: Go"'), tree);
  });
  await t.test('? on the menu: the key list', async () => {
    await h.SendBatch(page, ['char ?']);
    await h.Settle(page);
    const tree = await Tree(page);
    assert.ok(tree.includes('heading "Every key (any key returns to the menu):" [level=1]'), tree);
    assert.match(tree, /\+ and - the pace/);
    assert.match(await Spoken(page), /Every key/);
    await h.SendBatch(page, ['char x']);
    await h.Settle(page);
    assert.ok((await Tree(page)).includes('paragraph: "Menu item: Go"'), 'the animation menu again');
  });
  assert.deepEqual(problems, []);
  await page.close();
});
