// Keeps the whole site in the browser on the first visit, so that the page
// works offline afterwards. The build fills in the list of files and a cache
// name made from their contents: a new site replaces the old cache.
const CACHE = "ondrel-names-@SITE_VERSION@";
const FILES = ["@SITE_FILES@"];

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(CACHE)
            .then((cache) => cache.addAll(FILES))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((keys) =>
                Promise.all(
                    keys.filter((key) => key.startsWith("ondrel-names-") && key !== CACHE).map((key) => caches.delete(key)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

// The site's own files from the cache; anything else from the network.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)));
});
