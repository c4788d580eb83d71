// Words for a screen reader. The program tells the page what its screen says
// as it draws it (the kinds of platform/Announce.h): the page keeps it in
// labels outside the canvas, which no one sees (the title, the screen's text,
// the message line, the highlighted menu item, the field under the cursor with
// its label and value), and says what changed in a polite live region. Words
// that come together (a new screen, its prompt and its first field) are said
// together; the same words again are said only when something else was said
// in between (a refused value refused once more), not when the program draws
// them again unchanged (a message shown with every frame). What the moving
// string is doing stays in a paragraph of its own and is said when its words
// change. The words after an action (Go, Step, a stop, a change during Go, a
// refusal) are said alone: a newer action replaces one not yet said, and the
// message line that shows the same news is not said beside it. The program
// also says which language its words are in: the page's own words around
// them (the prefixes, a field read as blank) follow it.
(function (page) {
  'use strict';
  var SCREEN = 0, MESSAGE = 1, MENU_ITEM = 2, FIELD = 3, STATE = 4, ACTION = 5, LANGUAGE = 6;
  var NOTICE = 'notice';  // the page's own words, no kind of the program's
  var el = null;
  var current = {};          // per kind, the words it says now
  var saidSince = {};        // per kind, whether other words were said after its own
  var pending = [], flushTimer = null, flip = false;
  var sayDelayMs = 150;

  // Runs of blanks (the screen's columns) read as one space.
  function Words(text) { return String(text || '').replace(/\s+/g, ' ').trim(); }

  // A label says text, or is left out of the page while it says nothing.
  function Show(element, text) {
    element.textContent = text;
    element.hidden = text === '';
  }

  // A label that says its words after a prefix in the page's language.
  var prefixes = { message: 'Message: ', menu: 'Menu item: ', state: 'String: ' };
  function ShowLabelled(part, words) {
    Show(el[part], words === '' ? '' : page.tr(prefixes[part]) + words);
  }

  function ActionPending() {
    return pending.some(function (p) { return p.kind === ACTION; });
  }

  function Say(kind, text) {
    if (!text) return;
    if (kind === MESSAGE && ActionPending()) return;
    Object.keys(saidSince).forEach(function (k) { saidSince[k] = true; });
    saidSince[kind] = false;
    if (kind === ACTION) {
      pending = pending.filter(function (p) { return p.kind !== ACTION && p.kind !== MESSAGE; });
    }
    pending.push({ kind: kind, text: text });
    if (flushTimer === null) flushTimer = setTimeout(Flush, sayDelayMs);
  }

  // Words said together are sentences in a row: a full stop after each one
  // that does not end in its own.
  function Sentences(texts) {
    return texts.map(function (text, i) {
      return i === texts.length - 1 ? text : text + (/[.!?:]$/.test(text) ? ' ' : '. ');
    }).join('');
  }

  // A different text each time (a no-break space comes and goes), so that a
  // screen reader says it even when the words are the same as before.
  function Flush() {
    flushTimer = null;
    el.live.textContent = Sentences(pending.map(function (p) { return p.text; })) + (flip ? '\u00a0' : '');
    flip = !flip;
    pending = [];
  }

  // Whether words of a kind are news: different from what it says now, or
  // the same after other words were said.
  function IsNews(kind, words) {
    var news = words !== current[kind] || saidSince[kind] === true;
    current[kind] = words;
    return news;
  }

  function ShowScreen(text) {
    if (text === '') {
      // The screen was cleared: nothing of the old one is there any more.
      el.title.textContent = 'VENTARIS';
      el.screen.textContent = '';
      ShowMessage('');
      ShowMenuItem('');
      ShowField('', '');
      current[SCREEN] = '';
      return;
    }
    var lines = text.split('\n').map(Words).filter(function (l) { return l !== ''; });
    el.screen.textContent = '';
    lines.forEach(function (line) {
      var p = document.createElement('p');
      p.textContent = line;
      el.screen.appendChild(p);
    });
    // The same screen drawn again (after a refused value) is no news.
    var title = lines.length > 0 ? lines[0] : 'VENTARIS';
    el.title.textContent = title;
    if (title !== current[SCREEN]) Say(SCREEN, title);
    current[SCREEN] = title;
  }

  function ShowMessage(text) {
    var words = Words(text);
    ShowLabelled('message', words);
    if (IsNews(MESSAGE, words)) Say(MESSAGE, words);
  }

  // The first item of a menu is said with the word menu, the next ones alone.
  function ShowMenuItem(text) {
    var words = Words(text), opening = !current[MENU_ITEM];
    ShowLabelled('menu', words);
    if (IsNews(MENU_ITEM, words) && words !== '') Say(MENU_ITEM, opening ? page.tr('Menu: ') + words : words);
  }

  // A field is said with its label when the cursor comes to it; typing over
  // it says its new value alone.
  function ShowField(label, value) {
    var name = Words(label), words = Words(value);
    el.fieldBox.hidden = name === '' && value === '';
    el.fieldLabel.textContent = name;
    el.field.value = words;
    var before = current[FIELD];
    var now = name + '\n' + words;
    if (el.fieldBox.hidden) {
      current[FIELD] = '';
      return;
    }
    if (!IsNews(FIELD, now)) return;
    var sameField = before && before.split('\n')[0] === name && saidSince[FIELD] === false;
    var said = words || page.tr('blank');
    Say(FIELD, sameField ? said : name + ' ' + said);
  }

  // The string's words stay while a screen of the graphs is away (help, the
  // key list): they are what the string did when last seen.
  function ShowState(text) {
    var words = Words(text);
    ShowLabelled('state', words);
    if (IsNews(STATE, words)) Say(STATE, words);
  }

  page.announce = function (kind, text, value) {
    if (kind === LANGUAGE) page.setLanguage(text);
    if (!el) return;
    if (kind === SCREEN) ShowScreen(text);
    else if (kind === MESSAGE) ShowMessage(text);
    else if (kind === MENU_ITEM) ShowMenuItem(text);
    else if (kind === FIELD) ShowField(text, value);
    else if (kind === STATE) ShowState(text);
    else if (kind === ACTION) Say(ACTION, Words(text));
  };

  // The labels said again with the words of a new language around them (the
  // program draws its screen again in it, the page's own words change here).
  function Relabel() {
    if (!el) return;
    ShowLabelled('message', current[MESSAGE] || '');
    ShowLabelled('menu', current[MENU_ITEM] || '');
    ShowLabelled('state', current[STATE] || '');
  }
  page.onLanguage(Relabel);

  // Words of the page's own (the answer to one of its buttons), said as they come.
  page.say = function (text) {
    var words = Words(text);
    if (el && words !== '') Say(NOTICE, words);
  };

  function Install() {
    el = {
      title: document.getElementById('words-title'),
      screen: document.getElementById('words-screen'),
      message: document.getElementById('words-message'),
      menu: document.getElementById('words-menu'),
      state: document.getElementById('words-state'),
      fieldBox: document.getElementById('words-field-box'),
      fieldLabel: document.getElementById('words-field-label'),
      field: document.getElementById('words-field'),
      live: document.getElementById('words-live'),
    };
    if (!el.live) { el = null; return; }
    el.fieldBox.hidden = true;
    Show(el.message, '');
    Show(el.menu, '');
    Show(el.state, '');
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', Install);
  } else {
    Install();
  }
})(ventarisPage);
