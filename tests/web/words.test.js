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

// The same words in German and Spanish, in the language the program speaks:
// the browser's (the context's locale), or the one a setup's lang= names over
// it. The page's own words around the program's (the prefixes, a field read
// as blank, the key row's spoken names, the end screen) and the page's
// language for a screen reader's voice follow it.
const german = {
  lang: 'de', fullScreen: 'Vollbild (Zugriffstaste U)', canvas: 'VENTARIS, ein Puls auf einer Saite aus Massen und Federn',
  menu: 'paragraph: "Menüpunkt: Neue Daten"', menuSpoken: /^VENTARIS\. Menü: Neue Daten/,
  message: 'paragraph: "Meldung: <ENTER> übernimmt die Daten"', blank: /^leer\s*$/,
  string: /paragraph: "?Saite: Antrieb: [^\n]*Fernes Ende: fest/, pace: /^Tempo x5\s*$/,
  stop: /^Angehalten bei t = [0-9.]+ s/, goItem: 'paragraph: "Menüpunkt: Los"',
  keyList: 'heading "Alle Tasten (jede Taste führt zum Menü zurück):" [level=1]', keyListSpoken: /zum Menü\. Alle Tasten/,
  keys: ['button "Pfeil links": ←', 'button "Bild auf": PgUp', 'button "Entfernen": Del', 'button "Tastenliste": "?"',
    'button "Federkonstante größer": K+', 'button "Rücktaste": ⌫'],
  quit: ['char Z', 'char E'], ended: 'Das Programm ist beendet. Laden Sie die Seite neu, um es wieder zu starten.',
};
const spanish = {
  lang: 'es', fullScreen: 'Pantalla completa (tecla de acceso U)', canvas: 'VENTARIS, un pulso en una cuerda de masas y resortes',
  menu: 'paragraph: "Opción del menú: Datos"', menuSpoken: /^VENTARIS\. Menú: Datos/,
  message: 'paragraph: "Mensaje: Pulse <ENTER> para aceptar los datos"', blank: /^vacío\s*$/,
  string: /paragraph: "?Cuerda: Forzamiento: [^\n]*Extremo lejano: fijo/, pace: /^ritmo x5\s*$/,
  stop: /^Detenido en t = [0-9.]+ s/, goItem: 'paragraph: "Opción del menú: Iniciar"',
  keyList: 'heading "Todas las teclas (cualquier tecla vuelve al menú):" [level=1]', keyListSpoken: /al menú\. Todas las teclas/,
  keys: ['button "Flecha izquierda": ←', 'button "Retroceder página": PgUp', 'button "Suprimir": Del',
    'button "Lista de teclas": "?"', 'button "Constante del resorte mayor": K+', 'button "Retroceso": ⌫'],
  quit: ['char R', 'char S'], ended: 'El programa ha terminado. Vuelva a cargar la página para empezar de nuevo.',
};
const languages = [
  { what: 'German, the browser\'s language', locale: 'de-DE', query: '', ...german },
  { what: 'Spanish, the browser\'s language', locale: 'es-ES', query: '', ...spanish },
  { what: 'Spanish named by the setup in an English browser', locale: 'en-US', query: '&lang=es', ...spanish },
];

test('the words in German and Spanish, on a tablet with its key row', async (t) => {
  const tablet = { width: 1024, height: 768 };
  for (const l of languages) {
    await t.test(l.what, async () => {
      const speaking = await h.LaunchBrowser({ locale: l.locale, hasTouch: true, isMobile: true, viewport: tablet });
      try {
        const { page, problems } = await h.OpenPage(speaking.browser, `${server.url}?date=${h.testDate}&end=fixed${l.query}`, tablet);
        await h.Settle(page);
        const Step = async (items, wait) => {
          await h.SendBatch(page, items);
          if (!wait) await h.Settle(page);
          await page.waitForTimeout(wait || 250);  // the live region has had its say
        };
        const Holds = (tree, lines) => lines.forEach((line) => assert.ok(tree.includes(line), `the tree holds ${line}:\n${tree}`));

        let tree = await Tree(page);
        assert.equal(await page.evaluate(() => document.documentElement.lang), l.lang, 'the page\'s language');
        Holds(tree, [`application "${l.canvas}"`, l.menu, ...l.keys]);
        assert.equal(await page.getAttribute('#bar button', 'title'), l.fullScreen, 'a button\'s tooltip');
        assert.match(await Spoken(page), l.menuSpoken);

        await Step(['char G']);  // the options screen
        Holds(await Tree(page), [l.message]);
        await Step(['ext 83']);  // its field emptied
        assert.match(await Spoken(page), l.blank, 'an empty field');
        await Step(['char 2', 'code 13'], 1500);  // accepted: Go runs
        assert.match(await Tree(page), l.string, 'the string during Go');
        await Step(['char +', 'char +'], 400);
        assert.match(await Spoken(page), l.pace, 'only the newer pace is said');
        await Step(['code 27']);
        tree = await Tree(page);
        assert.match(await Spoken(page), l.stop);
        assert.match(tree, l.string, 'the string after Go');
        Holds(tree, [l.goItem]);

        await Step(['char ?']);
        Holds(await Tree(page), [l.keyList]);
        assert.match(await Spoken(page), l.keyListSpoken);

        await Step(['char x', ...l.quit]);
        await page.waitForFunction(() => ventarisPage.ended, null, { timeout: 10000 });
        assert.match(await page.locator('#ended').textContent(), new RegExp(`${l.ended.replace(/\./g, '\\.')}\n$`));
        assert.deepEqual(problems, []);
      } finally {
        await speaking.close();
      }
    });
  }
});

// Without scripts the page cannot know its reader's language: it says that
// it needs them in each of its languages, each marked with its own, in
// Chromium's own accessibility tree (the driver's snapshot leaves noscript out).
test('without JavaScript the page says what it needs in every language', async () => {
  const plain = await h.LaunchBrowser({ javaScriptEnabled: false });
  try {
    const page = await plain.browser.newPage();
    await page.goto(server.url);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const texts = nodes.filter((n) => !n.ignored && n.role?.value === 'StaticText').map((n) => n.name?.value);
    const said = [
      { lang: 'en', text: 'VENTARIS needs JavaScript to run in the browser.' },
      { lang: 'de', text: 'VENTARIS braucht JavaScript, um im Browser zu laufen.' },
      { lang: 'es', text: 'VENTARIS necesita JavaScript para funcionar en el navegador.' },
    ];
    for (const s of said) {
      assert.ok(texts.includes(s.text), `the tree says ${s.text}: ${JSON.stringify(texts)}`);
      assert.equal(await page.locator(`p[lang="${s.lang}"]`).textContent(), s.text, s.lang);
    }
  } finally {
    await plain.close();
  }
});

// What the string is doing, in the accessibility tree, for a table of runs:
// Go started and stopped at once, then Step to the next sample as many times
// as a case asks (a sample every `every` steps of 0.02 s), so that each run
// stands where the headless program's words for it were checked.
test('the string\'s words for a table of runs', async (t) => {
  const english = { prefix: 'String', keys: ['char G', 'char S'] };
  const cases = [
    { what: 'a still string', query: '&end=fixed', steps: 0, ...english,
      sentences: ['Drive: a pulse on its way from the driven end.', 'The string is still.',
        'Far end: fixed, nothing has reached it yet.'] },
    { what: 'the pulse back from a fixed end', query: '&end=fixed&every=550', steps: 2, ...english,
      sentences: ['An upside-down pulse about 50 % along, moving left.',
        'Far end: fixed, the wave reflected there upside down.'] },
    { what: 'the pulse back from a free end', query: '&end=free&every=550', steps: 2, ...english,
      sentences: ['A pulse about 50 % along, moving left.', 'Far end: free, the wave reflected there the right way up.'] },
    { what: 'a light half into a heavy one', query: '&n=50&left=0.05&right=0.2&dur=1&every=450', steps: 1, ...english,
      sentences: ['A pulse about 60 % along, moving right, and a smaller one: an upside-down pulse about 30 % along, moving left.'] },
    { what: 'a standing wave', query: '&end=fixed&drive=sine&mode=3&damp=0.02&every=1000', steps: 3, ...english,
      sentences: ['Drive: the oscillator at 0.122 Hz, own frequency 3.', 'A standing wave with three loops.'] },
    { what: 'an unstable run', query: '&dt=0.5&every=60', steps: 1, ...english,
      sentences: ['The motion is unstable: choose a smaller time step (New data).'] },
    { what: 'in German, the pulse back from a fixed end', query: '&lang=de&end=fixed&every=550', steps: 2,
      prefix: 'Saite', keys: ['char G', 'char S'],
      sentences: ['Ein umgekehrter Puls bei etwa 50 % der Länge, nach links laufend.',
        'Fernes Ende: fest, die Welle wurde dort umgekehrt reflektiert.'] },
    { what: 'in Spanish, the pulse back from a free end', query: '&lang=es&end=free&every=550', steps: 2,
      prefix: 'Cuerda', keys: ['char G', 'char P'],
      sentences: ['Un pulso a un 50 % del largo, hacia la izquierda.',
        'Extremo lejano: libre, la onda se reflejó allí derecha.'] },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      const { page, problems } = await h.OpenPage(browser.browser, `${server.url}?date=${h.testDate}${c.query}`);
      await h.Settle(page);
      await h.SendBatch(page, [c.keys[0], 'code 13', 'code 27']);  // Go, stopped at once
      await h.Settle(page);
      for (let s = 0; s < c.steps; ++s) {
        await h.SendBatch(page, [c.keys[1]]);
        await h.Settle(page);
      }
      const tree = await Tree(page);
      const words = tree.match(new RegExp(`paragraph: "?${c.prefix}: ([^\\n]*)`));
      assert.ok(words, `a paragraph of the string's words:\n${tree}`);
      for (const sentence of c.sentences) assert.ok(words[1].includes(sentence), `"${sentence}" in ${words[1]}`);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }
});
