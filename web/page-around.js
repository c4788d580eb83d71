// The page around the picture: the 4:3 box the canvas is shown in, a small bar
// of the page's own buttons beside or under it (full screen; more are added
// with ventarisPage.addButton), and on a touch screen a row of the keys a
// tablet lacks under it. None of it takes a key the program uses: a button is
// reached by its access key (Alt, or Alt+Shift, with its letter, as the
// browser has it; F and E open the browser's own menus there, so they are not
// taken) or by a screen reader, and gives the keyboard back to the program once
// it has done its work.
(function (page) {
  'use strict';
  var canvas = null, bar = null, keys = null;
  var barButtonSize = 32, barGap = 4;
  var barThickness = barButtonSize + 2 * barGap;
  var coarse = window.matchMedia ? window.matchMedia('(pointer: coarse)') : { matches: false };

  // The keys of the row: every key the program's screens and Go name that a
  // tablet has no key for, by their KeyboardEvent names (Shift+Tab as one
  // key), in groups that wrap whole, Go's keys for the moving string among
  // them. The last group is the number pad, kept a pad where the window
  // stands upright (its grid in index.html's style).
  var rowGroups = [
    [['Esc', 'Escape', 'Escape'], ['Tab', 'Tab', 'Tab'], ['\u21e4', 'Shift+Tab', 'Shift Tab'],
      ['Enter', 'Enter', 'Enter']],
    [['\u2190', 'ArrowLeft', 'Left'], ['\u2191', 'ArrowUp', 'Up'], ['\u2193', 'ArrowDown', 'Down'],
      ['\u2192', 'ArrowRight', 'Right'], ['PgUp', 'PageUp', 'Page up'], ['PgDn', 'PageDown', 'Page down'],
      ['Ins', 'Insert', 'Insert'], ['Del', 'Delete', 'Delete'], ['F1', 'F1', 'F1'], ['F2', 'F2', 'F2'],
      ['?', '?', 'Key list']],
    // The resonance finder, the amplitude, the damping, K, the drive off and on,
    // the sound, the trace and the projector palette.
    [['[', '[', 'Previous own frequency'], [']', ']', 'Next own frequency'],
      ['A\u2212', 'a', 'Amplitude down'], ['A+', 'A', 'Amplitude up'], ['D\u2212', 'd', 'Damping down'],
      ['D+', 'D', 'Damping up'], ['K\u2212', 'k', 'Spring constant down'], ['K+', 'K', 'Spring constant up'],
      ['O', 'O', 'Drive off or on'], ['S', 'S', 'Sound on or off'], ['T', 'T', 'Trace on or off'],
      ['P', 'P', 'Projector palette on or off']],
    [['7', '7'], ['8', '8'], ['9', '9'], ['4', '4'], ['5', '5'], ['6', '6'], ['1', '1'], ['2', '2'],
      ['3', '3'], ['0', '0'], ['.', '.', 'Point'], ['-', '-', 'Minus'], ['+', '+', 'Plus'],
      ['\u232b', 'Backspace', 'Backspace']],
  ];
  var padAreas = { '.': 'point', '-': 'minus', '+': 'plus', Backspace: 'back' };

  // The largest 4:3 box in a w x h area.
  function Fit(w, h) {
    var bw = Math.max(0, w), bh = Math.floor(bw * 3 / 4);
    if (bh > h) { bh = Math.max(0, h); bw = Math.floor(bh * 4 / 3); }
    return { width: bw, height: bh };
  }

  // The box takes what the key row leaves (rowHeight under it), less the
  // bar's thickness on the side where it loses least: beside the picture on a
  // wide window, under it on a tall one. The box stays centred in the window
  // while the bar and the row fit next to it; the row follows the picture.
  function Layout(w, h, rowHeight) {
    var beside = Fit(w - barThickness, h - rowHeight), below = Fit(w, h - rowHeight - barThickness);
    var box, under = rowHeight;
    if (beside.width >= below.width) {
      box = beside;
      box.left = Math.min(Math.floor((w - box.width) / 2), w - barThickness - box.width);
      box.bar = 'beside';
    } else {
      box = below;
      box.left = Math.floor((w - box.width) / 2);
      box.bar = 'below';
      under += barThickness;
    }
    box.top = Math.min(Math.floor((h - box.height) / 2), h - under - box.height);
    box.rowTop = box.top + box.height + under - rowHeight;
    return box;
  }

  function PlaceBar(box) {
    var s = bar.style, count = bar.children.length;
    bar.className = box.bar === 'below' ? 'below' : '';
    if (box.bar === 'beside') {
      s.left = (box.left + box.width) + 'px';
      s.top = box.top + 'px';
    } else {
      var length = count * barButtonSize + (count + 1) * barGap;
      s.left = Math.max(0, box.left + box.width - length) + 'px';
      s.top = (box.top + box.height) + 'px';
    }
  }

  // The notice line, while it shows, stands under the picture and above the
  // key row (which stays in reach): the picture is fitted to what both leave.
  page.place = function () {
    if (!canvas) return;
    keys.hidden = !coarse.matches || page.ended;
    var rowHeight = keys.hidden ? 0 : Math.ceil(keys.getBoundingClientRect().height);
    var notice = document.getElementById('notice');
    var noticeHeight = notice && notice.style.display === 'block' ? Math.ceil(notice.getBoundingClientRect().height) : 0;
    var box = Layout(window.innerWidth, window.innerHeight, rowHeight + noticeHeight);
    keys.style.top = (box.rowTop + noticeHeight) + 'px';
    if (notice) {
      notice.style.top = box.rowTop + 'px';
      notice.style.bottom = 'auto';
    }
    var s = canvas.style;
    s.width = box.width + 'px';
    s.height = box.height + 'px';
    s.left = box.left + 'px';
    s.top = box.top + 'px';
    PlaceBar(box);
  };

  // A button on the bar, in the order added: label (its name for a screen
  // reader and its tooltip, given in English and shown in the page's
  // language), icon (SVG markup or a short text), accessKey (a letter; not F
  // or E) and action (called with the button). The pointer never
  // takes the keyboard from the program; after the action the program has it
  // again. Returns the button. It may be called before the page is there: the
  // button then joins the bar when it is.
  //   ventarisPage.addButton({ label: 'Copy the setup link', icon: 'L',
  //     accessKey: 'l', action: function (button) { ... } });
  page.addButton = function (control) {
    if (bar === null) bar = document.createElement('div');
    var b = document.createElement('button');
    b.type = 'button';
    b.innerHTML = control.icon;
    if (control.accessKey) b.accessKey = control.accessKey;
    SetLabel(b, control.label);
    page.onLanguage(function () { SetLabel(b, b.dataset.label); });
    b.addEventListener('mousedown', function (e) { e.preventDefault(); });
    b.addEventListener('click', function () {
      control.action(b);
      page.focusScreen();
    });
    bar.appendChild(b);
    page.place();
    return b;
  };

  // The label in the page's language; the English one is kept for the next.
  function SetLabel(b, english) {
    var label = page.tr(english);
    b.dataset.label = english;
    b.setAttribute('aria-label', label);
    b.title = b.accessKey ? label + ' (' + page.tr('access key') + ' ' + b.accessKey.toUpperCase() + ')' : label;
  }

  // Full screen, where the browser allows it. Escape is the program's: while
  // the page fills the screen it keeps the key, and the browser leaves full
  // screen when Escape is held down (where it offers that).
  var enterIcon = '<svg viewBox="0 0 20 20"><path d="M2 7V2h5M13 2h5v5M18 13v5h-5M7 18H2v-5"/></svg>';
  var leaveIcon = '<svg viewBox="0 0 20 20"><path d="M7 2v5H2M18 7h-5V2M13 18v-5h5M2 13h5v5"/></svg>';
  function AddFullScreenButton() {
    var root = document.documentElement;
    if (!document.fullscreenEnabled || !root.requestFullscreen) return;
    var button = page.addButton({
      label: 'Full screen', icon: enterIcon, accessKey: 'u',
      action: function () {
        if (document.fullscreenElement) {
          document.exitFullscreen().catch(function () {});
          return;
        }
        root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
          if (navigator.keyboard && navigator.keyboard.lock) return navigator.keyboard.lock(['Escape']);
        }).catch(function () {});
      },
    });
    document.addEventListener('fullscreenchange', function () {
      var full = !!document.fullscreenElement;
      button.innerHTML = full ? leaveIcon : enterIcon;
      SetLabel(button, full ? 'Leave full screen' : 'Full screen');
      if (!full && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
    });
  }

  // The key row: a key is sent when the finger lets go over it; touching it
  // moves neither the focus nor the page. A key shows the name the program's
  // screens give it in every language (PgUp, Ins, Enter); its spoken name is
  // in the page's language.
  function KeyButton(k, group, pad) {
    var b = document.createElement('button');
    b.type = 'button';
    b.tabIndex = -1;
    b.textContent = k[0];
    b.dataset.key = k[1];
    if (k[2]) b.setAttribute('aria-label', page.tr(k[2]));
    if (pad) b.style.gridArea = padAreas[k[1]] || 'd' + k[1];
    b.addEventListener('pointerdown', function (e) { e.preventDefault(); });
    b.addEventListener('mousedown', function (e) { e.preventDefault(); });
    b.addEventListener('click', function () { page.pressKey(k[1]); });
    group.appendChild(b);
  }

  function RelabelKeyRow() {
    var all = keys.querySelectorAll('button');
    rowGroups.flat().forEach(function (k, i) {
      if (k[2]) all[i].setAttribute('aria-label', page.tr(k[2]));
    });
  }

  function BuildKeyRow() {
    rowGroups.forEach(function (keysOfGroup, g) {
      var group = document.createElement('div');
      var pad = g === rowGroups.length - 1;
      group.className = pad ? 'group pad' : 'group';
      keysOfGroup.forEach(function (k) { KeyButton(k, group, pad); });
      keys.appendChild(group);
    });
  }

  // Full screen comes first on the bar; the buttons added before the page was
  // there follow it.
  function Install() {
    canvas = document.getElementById('screen');
    var early = bar;
    bar = document.getElementById('bar');
    keys = document.getElementById('keys');
    AddFullScreenButton();
    while (early && early.firstChild) bar.appendChild(early.firstChild);
    BuildKeyRow();
    page.onLanguage(RelabelKeyRow);
    if (coarse.addEventListener) coarse.addEventListener('change', page.place);
    window.addEventListener('resize', page.place);
    page.place();
  }

  page.endAround = function () {
    if (keys) keys.hidden = true;
  };

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', Install);
  } else {
    Install();
  }
})(ventarisPage);
