// The site edition keeps a copy of itself in the browser (sw.js, the service
// worker), so that after one visit it opens with no network and installs
// from the browser's menu as an app (manifest.webmanifest). Only a page that
// links a manifest is the site edition: the single file has neither and opens
// from disk as it is.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator) || !document.querySelector('link[rel="manifest"]')) return;
  // Each visit asks the server for sw.js at once: a new build changes it, and
  // the browser then copies the new files.
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      registration.update().catch(function () { /* no server now: the copy serves */ });
    }, function (err) {
      console.warn('VENTARIS keeps no offline copy here: ' + err.message);
    });
  });
})();
