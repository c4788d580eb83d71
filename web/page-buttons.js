// The page's buttons for a lesson, on the bar beside the picture: the setup
// link copied to the clipboard, and the picture on view and the run's numbers
// saved as downloads (what the Export menu's Setup and Files give, without
// leaving the screen). A press goes to the program as a request among the
// other events, since the program may be asleep in the middle of one of its
// loops; the program says which requests it can serve now (a save only while
// the graphs are on view under the animation menu or during Go: the button
// looks dimmed otherwise) and answers each one: with the setup in use, of
// which the page makes the link, or with the files it saved.
(function (page) {
  'use strict';
  var LINK = 1, SAVE = 2;  // the kinds of request
  var offered = {}, buttons = {};
  var noticeSeconds = 8;

  var linkIcon = '<svg viewBox="0 0 20 20"><path d="M8 12l4-4M9 6l1.5-1.5a3 3 0 0 1 4.5 4.5L13.5 10' +
    'M11 14l-1.5 1.5a3 3 0 0 1-4.5-4.5L6.5 10"/></svg>';
  var saveIcon = '<svg viewBox="0 0 20 20"><path d="M10 3v10M5.5 8.5L10 13l4.5-4.5M3 17h14"/></svg>';

  function Tell(text, seconds) {
    page.notice(text, seconds);
    if (page.say) page.say(text);
  }

  function Press(kind) {
    if (page.ended) return;
    if (!offered[kind]) {
      if (kind === SAVE) Tell(page.tr('Open the graphs to save their picture and numbers.'), noticeSeconds);
      return;
    }
    page.request(kind);
  }

  page.offerRequest = function (kind, yes) {
    offered[kind] = yes;
    var b = buttons[kind];
    if (!b) return;
    if (yes) b.removeAttribute('aria-disabled'); else b.setAttribute('aria-disabled', 'true');
  };

  // The link is copied where the browser allows it (the press is a moment
  // ago, well within the time a page may write to the clipboard after one);
  // where it does not, the notice holds the link to copy by hand.
  function CopyLink(setup) {
    var copying = page.copySetupLink(setup), link = page.lastLink;
    copying.then(function (copied) {
      if (copied) {
        Tell(page.tr('Setup link copied: ') + link, noticeSeconds);
      } else {
        Tell(page.tr('Setup link (select it to copy): ') + link, 0);
      }
    });
  }

  page.answerRequest = function (kind, text) {
    if (kind === LINK) CopyLink(text);
    // the program's words for "Saved" in each of its languages
    else if (kind === SAVE) {
      Tell(text + (/^(Saved|Gespeichert|Guardados)/.test(text) ? page.tr(' (downloads)') : ''), noticeSeconds);
    }
  };

  function Add(kind, label, icon, key) {
    buttons[kind] = page.addButton({
      label: label, icon: icon, accessKey: key,
      action: function () { Press(kind); },
    });
    page.offerRequest(kind, !!offered[kind]);
  }

  Add(LINK, 'Copy the setup link', linkIcon, 'l');
  Add(SAVE, 'Save the picture and the numbers', saveIcon, 's');
})(ventarisPage);
