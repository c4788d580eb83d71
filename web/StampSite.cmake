# Writes the site's service worker (sw.js) from its template, with the list of
# the files it keeps offline and a cache name made from a SHA-256 over those
# files, so that every build that changes any of them gets a cache of its own.
#   cmake -DSITE=folder -DTEMPLATE=sw.js.in -P StampSite.cmake
set(site_files index.html index.js index.wasm manifest.webmanifest icon-192.png icon-512.png)
set(listing "")
set(SITE_FILES "'./'")
foreach(name ${site_files})
  file(SHA256 ${SITE}/${name} file_hash)
  string(APPEND listing "${name} ${file_hash}\n")
  string(APPEND SITE_FILES ", '${name}'")
endforeach()
string(SHA256 site_hash "${listing}")
string(SUBSTRING ${site_hash} 0 16 SITE_HASH)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
