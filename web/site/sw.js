// Keeps the whole site in the browser on the first visit, so that the page
// works offline afterwards. The build fills in the list of files and a cache
// name made from their contents. A new site waits until no page of the old
// one is open, or until a page asks it to take over (its "Reload"), so that a
// page never mixes files of two versions; then it removes the old caches.
const CACHE = "ondrel-names-@SITE_VERSION@";
const FILES = ["@SITE_FILES@"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

// The page's "Reload": the new version takes over at once.
self.addEventListener("message", (event) => {
    if (event.data === "take over") self.skipWaiting();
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
            // On a first visit, the page open is offline-ready without a reload.
            .then(() => self.clients.claim()),
    );
});

// The site's own files from this version's cache; anything else from the network.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(
        caches
            .open(CACHE)
            .then((cache) => cache.match(event.request, { ignoreSearch: true }))
            .then((hit) => hit || fetch(event.request)),
    );
});
