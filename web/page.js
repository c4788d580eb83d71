// The page side of the browser edition: the canvas, the keyboard, mouse and
// touch listeners that feed one event queue the program drains while it polls,
// the WebAudio speaker, the date and the end screen. Runs before the program's
// code is loaded, so keys typed at once are kept. The page around the picture
// (its 4:3 box, the button bar, the key row) is page-around.js, the words for
// a screen reader page-words.js, the offline copy page-offline.js.
var ventarisPage = (function () {
  'use strict';
  var page = {
    events: [],        // [kind, a, b] in arrival order; kinds are listed below
    consoleText: '',   // what the program wrote on its text console
    tones: [],         // every tone asked for: {hz, start, end} (ms of performance.now)
    cursorShown: false,
    ended: false,
    presentCount: 0,       // frames put on the canvas
    firstContentMs: null,  // when the first frame that is not all black was put there
  };
  var KEY = 1, EXTENDED = 2, MOVE = 3, BUTTONS = 4, REQUEST = 5;
  var canvas = null;
  var buttons = 0;
  var touchPointer = null;  // the finger that holds the left button down
  var lastTouchMs = -1e9;   // when a finger last touched or left the canvas

  // Keys that arrive as 0 followed by a scan code, as on the PC keyboard.
  var extendedKeys = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  var controlKeys = { Enter: 13, Escape: 27, Backspace: 8 };

  // The PC code of a key, as [kind, code], or null for keys the program does not
  // use. Ctrl+letter gives its control code; Alt and the system key give nothing.
  function Translate(e) {
    if (e.altKey || e.metaKey) return null;
    var k = e.key;
    if (e.ctrlKey) {
      if (k.length === 1 && /[a-z]/i.test(k)) return [KEY, k.toUpperCase().charCodeAt(0) - 64];
      return null;
    }
    if (k === 'Tab') return e.shiftKey ? [EXTENDED, 15] : [KEY, 9];
    if (controlKeys.hasOwnProperty(k)) return [KEY, controlKeys[k]];
    if (extendedKeys.hasOwnProperty(k)) return [EXTENDED, extendedKeys[k]];
    if (k.length === 1) {
      var c = k.charCodeAt(0);
      if (c >= 32 && c < 127) return [KEY, c];
    }
    return null;
  }

  // Whether an element lies within what the selector names.
  function Within(element, selector) {
    return !!(element && element.closest && element.closest(selector));
  }
  // The page's own controls (page-around.js): one that has the keyboard (a
  // screen reader took it there) keeps its keys, Escape hands them back to the
  // program. They, the key row and the notice take their clicks: a press there
  // is no click of the program's (it would stop Go, or read a point on the
  // picture's edge under Values).
  var controls = '#bar', clickedItself = '#bar, #keys, #notice';

  // The browser keeps its own shortcuts (reload, close, zoom, full screen, the
  // developer tools, access keys): only keys with a meaning here are taken from
  // it, and Ctrl combinations always go on to the browser.
  function OnKeyDown(e) {
    ResumeAudio();
    if (Within(e.target, controls)) {
      if (e.key === 'Escape') {
        e.preventDefault();
        page.focusScreen();
      }
      return;
    }
    var code = Translate(e);
    if (code === null) return;
    if (!e.ctrlKey) e.preventDefault();
    if (!page.ended) page.events.push([code[0], code[1], 0]);
  }

  // A key of the page's own key row, by its KeyboardEvent name, as if typed.
  page.pressKey = function (key) {
    ResumeAudio();
    var shifted = key === 'Shift+Tab';
    var code = Translate({ key: shifted ? 'Tab' : key, shiftKey: shifted, ctrlKey: false, altKey: false, metaKey: false });
    if (code !== null && !page.ended) page.events.push([code[0], code[1], 0]);
  };

  // A press of one of the page's own buttons, for the program to serve
  // (platform/PageRequests.h numbers the kinds).
  page.request = function (kind) {
    if (!page.ended) page.events.push([REQUEST, kind, 0]);
  };

  page.focusScreen = function () {
    if (canvas && !page.ended) canvas.focus({ preventScroll: true });
  };

  // Where a point of the browser window falls on the 640 x 350 page, through the
  // canvas's 4:3 box; points in the bars are clamped to the page's edge.
  function PagePoint(e) {
    var r = canvas.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return [0, 0];
    var x = Math.floor((e.clientX - r.left) * 640 / r.width);
    var y = Math.floor((e.clientY - r.top) * 350 / r.height);
    return [Math.min(639, Math.max(0, x)), Math.min(349, Math.max(0, y))];
  }

  // Bits of the button mask as the program reads it, which is also how a
  // mouse event's buttons field counts them: 1 left, 2 right, 4 middle.
  function ButtonBit(button) { return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0; }

  // Tells the program of a new set of held buttons, where the pointer is (or,
  // without an event, where it last was); the same set again is no news.
  function SetButtons(held, e) {
    held &= 7;
    if (!canvas || page.ended || held === buttons) return;
    buttons = held;
    if (e) {
      var p = PagePoint(e);
      page.events.push([MOVE, p[0], p[1]]);
    }
    page.events.push([BUTTONS, buttons, 0]);
  }

  // A release can happen where the page does not hear it: outside the
  // browser window, over its own context menu, while another window takes the
  // focus. Every mouse event says which buttons are held now, so a button that
  // is no longer held is released at the next move; a press is only taken from
  // a press on the page, never from a button held on the way in.
  function OnMouseMove(e) {
    if (!canvas || page.ended || FromTouch()) return;
    var p = PagePoint(e);
    page.events.push([MOVE, p[0], p[1]]);
    SetButtons(buttons & e.buttons, null);
  }

  // The event's own button decides its own transition (a synthetic event may
  // carry no buttons field); the other held buttons come from the event. A
  // press of a button still counted as held first releases it: its release
  // was lost, and the program must see this press as one.
  function OnMouseButton(e, down) {
    if (!canvas || FromTouch()) return;
    if (down && Within(e.target, clickedItself)) return;
    if (down) {
      ResumeAudio();
      window.focus();
      if (e.target === canvas) e.preventDefault();  // no text selection, no focus move
    }
    var bit = ButtonBit(e.button);
    if (bit === 0) return;
    var others = buttons & e.buttons & ~bit;
    if (down && (buttons & bit) !== 0) SetButtons(others, e);
    SetButtons(down ? others | bit : others, e);
  }

  // The pointer left the browser window: with no button down, nothing is
  // held any longer (a drag that goes on outside keeps its button, as the
  // browser still reports its release).
  function OnMouseOut(e) {
    if (e.relatedTarget === null) SetButtons(buttons & e.buttons, null);
  }

  // A touch screen: a finger on the canvas is the left button, held where it
  // touches and let go where it leaves, so that a tap is a click (menus,
  // fields, the read-out, a tap that stops Go). The browser's own gestures
  // (scrolling, zooming) are off on the canvas, and the mouse events it makes
  // up from a touch are not heard, or a tap would click twice.
  function FromTouch() { return performance.now() - lastTouchMs < 1000; }

  function OnPointerDown(e) {
    if (e.pointerType === 'mouse' || !canvas || page.ended) return;
    e.preventDefault();
    lastTouchMs = performance.now();
    if (touchPointer !== null) return;  // a second finger adds nothing
    ResumeAudio();
    page.focusScreen();
    touchPointer = e.pointerId;
    SetButtons(buttons | 1, e);
  }

  function OnPointerMove(e) {
    if (e.pointerId !== touchPointer || page.ended) return;
    lastTouchMs = performance.now();
    var p = PagePoint(e);
    page.events.push([MOVE, p[0], p[1]]);
  }

  // A finger lifted is what lets a page start its sound (a finger put down is not).
  function OnPointerUp(e) {
    if (e.pointerId !== touchPointer) return;
    ResumeAudio();
    lastTouchMs = performance.now();
    touchPointer = null;
    SetButtons(buttons & ~1, e);
  }

  // The page lost the keyboard and the mouse to another window or tab: their
  // releases go there, so every button counts as released now. Keys need no
  // such care, as the page takes a key when it goes down and holds none.
  function ReleaseAll() {
    touchPointer = null;
    SetButtons(0, null);
  }

  // The speaker. Browsers keep audio suspended until the user presses a key
  // or clicks, so the context is made (or resumed) then; without an audio
  // device every call quietly does nothing.
  var audio = null, oscillator = null;
  function ResumeAudio() {
    try {
      if (audio === null) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) { audio = false; return; }
        // The program's voices are rendered at 44.1 kHz.
        try { audio = new Context({ sampleRate: 44100 }); } catch (err) { audio = new Context(); }
      }
      if (audio && audio.state === 'suspended') audio.resume().catch(function () {});
    } catch (err) {
      audio = false;
    }
  }

  page.startTone = function (hz) {
    page.stopTone();
    page.tones.push({ hz: hz, start: performance.now(), end: null });
    if (!audio || audio.state !== 'running') return;
    try {
      var gain = audio.createGain();
      gain.gain.value = 0.08;
      gain.connect(audio.destination);
      oscillator = audio.createOscillator();
      oscillator.type = 'square';
      oscillator.frequency.value = hz;
      oscillator.connect(gain);
      oscillator.start();
    } catch (err) {
      oscillator = null;
    }
  };

  page.stopTone = function () {
    var last = page.tones[page.tones.length - 1];
    if (last && last.end === null) last.end = performance.now();
    if (oscillator === null) return;
    try { oscillator.stop(); oscillator.disconnect(); } catch (err) { /* already stopped */ }
    oscillator = null;
  };

  // The string's sound: the program renders its voices (the procedure the
  // window's audio and the sound file use) as a script processor asks for
  // samples. The key that turns it on is a user's gesture, which has resumed
  // the audio context. Silent targets fade out in the program; the node
  // stays, rendering silence. page.voices tells the tests what was played.
  var voiceNode = null;
  page.voices = { calls: 0, audible: false, rendered: 0, peak: 0 };
  page.playVoices = function (audible, render, capacity) {
    page.voices.calls++;
    page.voices.audible = audible;
    if (voiceNode !== null || !audible || !audio) return;
    try {
      voiceNode = audio.createScriptProcessor(4096, 0, 1);
      voiceNode.onaudioprocess = function (event) {
        var out = event.outputBuffer.getChannelData(0);
        var samples = render(Math.min(out.length, capacity));
        for (var i = 0; i < out.length; i++) {
          var v = i < samples.length ? samples[i] : 0;
          out[i] = v / 32768;
          if (Math.abs(v) > page.voices.peak) page.voices.peak = Math.abs(v);
        }
        page.voices.rendered += out.length;
      };
      voiceNode.connect(audio.destination);
    } catch (err) {
      voiceNode = null;
    }
  };

  // Today's local date, or the one a test fixes with ?date=YYYY-MM-DD.
  page.date = function () {
    var fixed = /[?&]date=(\d{4})-(\d{1,2})-(\d{1,2})/.exec(location.search);
    if (fixed) return [+fixed[1], +fixed[2], +fixed[3]];
    var d = new Date();
    return [d.getFullYear(), d.getMonth() + 1, d.getDate()];
  };

  // The program hides the cursor while it draws and shows it again after: the
  // canvas takes the cursor the program leaves when it next waits, so that a
  // blinking field does not restyle the page twice a blink.
  var cursorPending = false;
  function ApplyCursor() {
    cursorPending = false;
    var wanted = page.cursorShown ? 'default' : 'none';
    if (canvas && canvas.style.cursor !== wanted) canvas.style.cursor = wanted;
  }
  page.setCursor = function (shown) {
    page.cursorShown = shown;
    if (cursorPending) return;
    cursorPending = true;
    Promise.resolve().then(ApplyCursor);
  };

  // The 640 x 350 RGBA picture the program keeps in its memory, of which only
  // the rectangles that changed are put on the canvas (left, top, width,
  // height each); the rest of the canvas already shows what it holds.
  var image = null, context = null;
  page.present = function (pixels, rects) {
    if (!canvas) return;
    if (context === null) context = canvas.getContext('2d', { alpha: false, desynchronized: true });
    if (image === null || image.data.buffer !== pixels.buffer || image.data.byteOffset !== pixels.byteOffset) {
      image = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, 640 * 350 * 4), 640, 350);
    }
    for (var i = 0; i + 3 < rects.length; i += 4) {
      context.putImageData(image, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
    }
    page.presentCount++;
    if (page.firstContentMs === null && pixels.some(function (v, i) { return v !== 0 && (i & 3) !== 3; })) {
      page.firstContentMs = performance.now();
    }
  };

  page.write = function (text) {
    page.consoleText += text;
    if (text.endsWith('\n')) console.log(text.slice(0, -1));
  };

  // The end of the program: the canvas gives way to what the program wrote on
  // its console and a line that says how to start again.
  page.end = function () {
    page.ended = true;
    page.stopTone();
    page.events.length = 0;
    var end = document.getElementById('ended');
    if (canvas) canvas.style.display = 'none';
    if (page.endAround) page.endAround();
    if (end) {
      end.textContent = page.consoleText + page.tr('The program has ended. Reload the page to start again.') + '\n';
      end.style.display = 'block';
    }
  };

  // ---- The setup: the page's query, the kept setup, the link, downloads ----

  // The page's own parameters, which are no part of a setup.
  var pageParameters = { date: true };

  // The setup in the page's query (index.html?n=50&left=0.05&end=fixed) as the
  // program reads a setup, or null when the query holds none.
  page.setupQuery = function () {
    var pairs = [];
    new URLSearchParams(location.search).forEach(function (value, key) {
      if (!pageParameters.hasOwnProperty(key)) pairs.push(key + '=' + value);
    });
    return pairs.length > 0 ? pairs.join(' ') : null;
  };

  // The setup kept from the last run in this browser (null: none kept, or
  // storage that the browser refuses).
  var keptSetupKey = 'ventaris.setup';
  page.readKeptSetup = function () {
    try { return window.localStorage.getItem(keptSetupKey); } catch (err) { return null; }
  };
  page.writeKeptSetup = function (text) {
    try { window.localStorage.setItem(keptSetupKey, text); } catch (err) { /* storage refused */ }
  };

  // A line at the foot of the page: why the setup in the page's address was
  // not used, or the answer to one of the page's buttons. It goes when it is
  // clicked (not when its text was selected to be copied), or after seconds
  // when they are given; a newer notice takes its place.
  // The picture makes room for the line while it shows (page-around.js).
  page.noticeText = null;
  var noticeTimer = null;
  function ShowNoticeBox(box, shown) {
    box.style.display = shown ? 'block' : 'none';
    if (page.place) page.place();
  }
  page.notice = function (text, seconds) {
    page.noticeText = text;
    console.warn(text);
    var show = function () {
      var box = document.getElementById('notice');
      if (!box) return;
      box.textContent = text;
      ShowNoticeBox(box, true);
      box.onclick = function () {
        if (String(window.getSelection ? window.getSelection() : '') === '') ShowNoticeBox(box, false);
      };
      clearTimeout(noticeTimer);
      if (seconds > 0) noticeTimer = setTimeout(function () { ShowNoticeBox(box, false); }, seconds * 1000);
    };
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', show); else show();
  };

  // The page's address with the setup as its query.
  page.lastLink = null;
  page.linkOf = function (setup) {
    var address = location.href.split(/[?#]/)[0];
    return setup ? address + '?' + setup.split(' ').join('&') : address;
  };

  // Puts text on the clipboard; the promise says whether the browser let it.
  page.copyText = function (text) {
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        return navigator.clipboard.writeText(text).then(function () { return true; }, function () { return false; });
      }
    } catch (err) { /* no clipboard here */ }
    return Promise.resolve(false);
  };

  // The page's link with the setup, handed to the clipboard when the browser
  // allows it; the promise says whether it did. page.lastLink holds the link.
  page.copySetupLink = function (setup) {
    page.lastLink = page.linkOf(setup);
    return page.copyText(page.lastLink);
  };

  // The link the setup screen shows, copied as well.
  page.setupLink = function (setup) {
    page.copySetupLink(setup);
    return page.lastLink;
  };

  // Files the program writes into its in-memory folder, offered as downloads.
  // The program names its saves with the first number whose names are free,
  // as on the desktop: an offered file stays as an empty stand-in, and the
  // numbers of earlier visits stand in too (the last one is kept in the
  // browser's storage), so that each save has a number of its own.
  var filesBefore = {};
  var savedNumberKey = 'ventaris.saved';
  page.downloads = [];
  function LastSavedNumber() {
    try { return Math.min(9999, parseInt(window.localStorage.getItem(savedNumberKey), 10) || 0); } catch (err) { return 0; }
  }
  function NoteSavedNumber(name) {
    var number = /^ventaris-(\d+)\./.exec(name);
    if (!number || Number(number[1]) <= LastSavedNumber()) return;
    try { window.localStorage.setItem(savedNumberKey, number[1]); } catch (err) { /* storage refused */ }
  }
  page.noteFolder = function (fs) {
    for (var k = 1; k <= LastSavedNumber(); ++k) {
      ['.png', '.csv'].forEach(function (end) {
        var name = 'ventaris-' + k + end;
        if (!fs.analyzePath(name).exists) fs.writeFile(name, '');
      });
    }
    filesBefore = {};
    fs.readdir('.').forEach(function (name) { filesBefore[name] = true; });
  };
  page.offerNewFiles = function (fs) {
    fs.readdir('.').forEach(function (name) {
      if (filesBefore.hasOwnProperty(name) || !fs.isFile(fs.stat(name).mode)) return;
      var data = fs.readFile(name);
      var type = /\.png$/.test(name) ? 'image/png' : /\.csv$/.test(name) ? 'text/csv' : 'application/octet-stream';
      var url = URL.createObjectURL(new Blob([data], { type: type }));
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      page.downloads.push(name);
      NoteSavedNumber(name);
      fs.writeFile(name, '');
    });
  };

  // Keys are listened for from the start; the canvas is taken once the
  // document is there (page-around.js places it).
  window.addEventListener('keydown', OnKeyDown, true);
  window.addEventListener('mousemove', OnMouseMove);
  window.addEventListener('mousedown', function (e) { OnMouseButton(e, true); });
  window.addEventListener('mouseup', function (e) { OnMouseButton(e, false); });
  window.addEventListener('mouseout', OnMouseOut);
  window.addEventListener('blur', ReleaseAll);
  document.addEventListener('visibilitychange', function () { if (document.hidden) ReleaseAll(); });
  // A right click anywhere on the page (the black bars too) is the program's:
  // the browser's menu would take the release.
  window.addEventListener('contextmenu', function (e) { if (!page.ended) e.preventDefault(); });
  window.addEventListener('pointerup', OnPointerUp);
  window.addEventListener('pointercancel', OnPointerUp);
  // The page's own words in the program's language: German and Spanish each
  // give, for an English text, the same words; a text a table lacks stays
  // English, as does a language without a table.
  var pageWords = {
    de: {
      'Click to close': 'Klicken zum Schließen',
      'VENTARIS, a pulse on a string of masses and springs': 'VENTARIS, ein Puls auf einer Saite aus Massen und Federn',
      'Page': 'Seite',
      'Keys': 'Tasten',
      'Full screen': 'Vollbild',
      'Leave full screen': 'Vollbild verlassen',
      'access key': 'Zugriffstaste',
      'Copy the setup link': 'Link zum Setup kopieren',
      'Save the picture and the numbers': 'Bild und Zahlen speichern',
      'Open the graphs to save their picture and numbers.': 'Zum Speichern von Bild und Zahlen die Grafiken öffnen.',
      'Setup link copied: ': 'Link zum Setup kopiert: ',
      'Setup link (select it to copy): ': 'Link zum Setup (zum Kopieren markieren): ',
      ' (downloads)': ' (Downloads)',
      'The program has ended. Reload the page to start again.':
        'Das Programm ist beendet. Laden Sie die Seite neu, um es wieder zu starten.',
      // the words for a screen reader around the program's own
      'Message: ': 'Meldung: ',
      'Menu item: ': 'Menüpunkt: ',
      'Menu: ': 'Menü: ',
      'String: ': 'Saite: ',
      'blank': 'leer',
      // the key row's keys by their spoken names
      'Escape': 'Escape',
      'Tab': 'Tabulator',
      'Shift Tab': 'Umschalt Tabulator',
      'Enter': 'Eingabe',
      'Left': 'Pfeil links',
      'Up': 'Pfeil hoch',
      'Down': 'Pfeil runter',
      'Right': 'Pfeil rechts',
      'Page up': 'Bild auf',
      'Page down': 'Bild ab',
      'Insert': 'Einfügen',
      'Delete': 'Entfernen',
      'Key list': 'Tastenliste',
      'Previous own frequency': 'Vorige Eigenfrequenz',
      'Next own frequency': 'Nächste Eigenfrequenz',
      'Amplitude down': 'Amplitude kleiner',
      'Amplitude up': 'Amplitude größer',
      'Damping down': 'Dämpfung kleiner',
      'Damping up': 'Dämpfung größer',
      'Spring constant down': 'Federkonstante kleiner',
      'Spring constant up': 'Federkonstante größer',
      'Drive off or on': 'Antrieb aus oder an',
      'Sound on or off': 'Klang an oder aus',
      'Trace on or off': 'Spur an oder aus',
      'Projector palette on or off': 'Beamerfarben an oder aus',
      'Point': 'Punkt',
      'Minus': 'Minus',
      'Plus': 'Plus',
      'Backspace': 'Rücktaste',
    },
    es: {
      'Click to close': 'Clic para cerrar',
      'VENTARIS, a pulse on a string of masses and springs': 'VENTARIS, un pulso en una cuerda de masas y resortes',
      'Page': 'Página',
      'Keys': 'Teclas',
      'Full screen': 'Pantalla completa',
      'Leave full screen': 'Salir de pantalla completa',
      'access key': 'tecla de acceso',
      'Copy the setup link': 'Copiar el enlace de la configuración',
      'Save the picture and the numbers': 'Guardar la imagen y los números',
      'Open the graphs to save their picture and numbers.': 'Abra las gráficas para guardar su imagen y sus números.',
      'Setup link copied: ': 'Enlace de la configuración copiado: ',
      'Setup link (select it to copy): ': 'Enlace de la configuración (selecciónelo para copiarlo): ',
      ' (downloads)': ' (descargas)',
      'The program has ended. Reload the page to start again.':
        'El programa ha terminado. Vuelva a cargar la página para empezar de nuevo.',
      'Message: ': 'Mensaje: ',
      'Menu item: ': 'Opción del menú: ',
      'Menu: ': 'Menú: ',
      'String: ': 'Cuerda: ',
      'blank': 'vacío',
      'Escape': 'Escape',
      'Tab': 'Tabulador',
      'Shift Tab': 'Mayúsculas Tabulador',
      'Enter': 'Intro',
      'Left': 'Flecha izquierda',
      'Up': 'Flecha arriba',
      'Down': 'Flecha abajo',
      'Right': 'Flecha derecha',
      'Page up': 'Retroceder página',
      'Page down': 'Avanzar página',
      'Insert': 'Insertar',
      'Delete': 'Suprimir',
      'Key list': 'Lista de teclas',
      'Previous own frequency': 'Frecuencia propia anterior',
      'Next own frequency': 'Frecuencia propia siguiente',
      'Amplitude down': 'Amplitud menor',
      'Amplitude up': 'Amplitud mayor',
      'Damping down': 'Amortiguamiento menor',
      'Damping up': 'Amortiguamiento mayor',
      'Spring constant down': 'Constante del resorte menor',
      'Spring constant up': 'Constante del resorte mayor',
      'Drive off or on': 'Forzamiento apagado o encendido',
      'Sound on or off': 'Sonido encendido o apagado',
      'Trace on or off': 'Rastro encendido o apagado',
      'Projector palette on or off': 'Colores de proyector encendidos o apagados',
      'Point': 'Punto',
      'Minus': 'Menos',
      'Plus': 'Más',
      'Backspace': 'Retroceso',
    },
  };
  page.tr = function (english) {
    var table = pageWords[page.language];
    return table && Object.prototype.hasOwnProperty.call(table, english) ? table[english] : english;
  };

  // The language as the program takes it from a language tag ("de-AT",
  // "es_MX", "en-GB"): German, Spanish, else English. The page starts in the
  // browser's language, as the program does, and follows the program when a
  // setup names another (its lang=); the parts of the page that hold words
  // are told with page.onLanguage.
  function LanguageOfTag(tag) {
    var match = /^(de|es)(?:[-_.@]|$)/i.exec(String(tag || ''));
    return match ? match[1].toLowerCase() : 'en';
  }
  page.language = LanguageOfTag(navigator.language);
  var languageListeners = [];
  page.onLanguage = function (relabel) { languageListeners.push(relabel); };
  page.setLanguage = function (code) {
    var language = LanguageOfTag(code);
    if (language === page.language) return;
    page.language = language;
    document.documentElement.lang = language;
    languageListeners.forEach(function (relabel) { relabel(); });
  };

  // The labels index.html writes in English, kept to be said again in another language.
  var englishLabels = null;
  function TranslateLabels() {
    if (document.readyState === 'loading') return;  // Install labels them
    if (englishLabels === null) {
      englishLabels = [];
      var notice = document.getElementById('notice');
      if (notice) englishLabels.push([notice, 'title', notice.title]);
      ['screen', 'bar', 'keys'].forEach(function (id) {
        var el = document.getElementById(id);
        if (el && el.hasAttribute('aria-label')) englishLabels.push([el, 'aria-label', el.getAttribute('aria-label')]);
      });
    }
    document.documentElement.lang = page.language;
    englishLabels.forEach(function (label) { label[0].setAttribute(label[1], page.tr(label[2])); });
  }
  page.onLanguage(TranslateLabels);

  function Install() {
    TranslateLabels();
    canvas = document.getElementById('screen');
    canvas.addEventListener('pointerdown', OnPointerDown);
    canvas.addEventListener('pointermove', OnPointerMove);
    // The canvas lost on a busy machine comes back blank: all of it again.
    canvas.addEventListener('contextrestored', function () { if (image) context.putImageData(image, 0, 0); });
    page.setCursor(page.cursorShown);
    window.focus();
    page.focusScreen();
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', Install);
  } else {
    Install();
  }
  return page;
})();
