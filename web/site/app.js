// The page: the window's fields, the filter and "Make Names", the list with
// its link, figures and stars, the kept names, the About texts and printing.
import { filterForm, loadCore } from "./core.js";
import { Filter } from "./filter.js";
import { KeptNames } from "./kept.js";
import { linkChanges, linkFor, readLink } from "./link.js";
import { ListFind } from "./list_find.js";
import { NameListView, Saying, nameLanguage } from "./list_view.js";
import { counted, decimalSeparator, inLocaleDigits, withAsciiDigits } from "./numbers.js";

const $ = (id) => document.getElementById(id);
const countField = $("count");
const syllablesField = $("syllables");
const manOption = document.querySelector('input[name="kind"][value="man"]');
const womanOption = document.querySelector('input[name="kind"][value="woman"]');
const status = $("status");

const core = await loadCore(() =>
    say("The page's core stopped, and has been started again: the fields and the kept names are as they were."),
);
const kept = new KeptNames();
const saying = new Saying($("saying"), core.say);
const view = new NameListView($("names"), kept, () => starred());
const listFind = new ListFind($("find"), $("find-message"), view);

// The list being made or shown.
let shown = null;
let nextId = 0;

function say(text) {
    // A live region speaks a change: the same words twice are said again.
    status.textContent = status.textContent === text ? text + "\u00A0" : text;
}

// The fields as the window reads them: text that is no number becomes the
// field's default, and a number above the limit is lowered; either stays
// visible in the field.
function readFields() {
    const read = typedFields();
    if (read.countDefaulted) countField.value = String(read.defaultCount);
    else if (read.countLowered) countField.value = inLocaleDigits(read.countLowered);
    if (read.syllablesDefaulted) syllablesField.value = String(read.defaultSyllables);
    else if (read.syllablesLowered) syllablesField.value = inLocaleDigits(read.syllablesLowered);
    return read;
}

// What the fields ask for now, without changing them.
function typedFields() {
    return core.readFields(withAsciiDigits(countField.value), withAsciiDigits(syllablesField.value), decimalSeparator);
}

// The kind and syllables the fields ask for now.
function asked() {
    return { man: manOption.checked, syllables: typedFields().syllables };
}

const filter = new Filter(core, asked);
syllablesField.addEventListener("input", () => filter.update());
for (const option of [manOption, womanOption]) option.addEventListener("change", () => filter.update());

// The worker that makes the lists (names_worker.js); started for the first
// list, and again for the next list after its core stopped.
let worker = null;
function startWorker() {
    worker = new Worker("names_worker.js");
    worker.onmessage = ({ data }) => answered(data);
    worker.onerror = (event) => {
        event.preventDefault();
        coreStopped();
    };
}

// Hands the list shown to the worker, started first if there is none.
function sendShown() {
    if (!worker) startWorker();
    worker.postMessage({ ...shown, filter: filterForm(shown.filter) });
}

// The worker's core stopped, or the worker could not start: it can make
// nothing more. A list asked for after the one it stopped on goes to a fresh
// worker; the list it stopped on ends where it is. The fields, the list
// shown so far and the kept names stay as they are.
function coreStopped(stoppedOn) {
    worker?.terminate();
    worker = null;
    if (!shown) return;
    if (stoppedOn !== undefined && stoppedOn !== shown.id) return sendShown();
    shown = null;
    say("The names could not all be made: the page's name maker stopped. Make Names starts it again.");
}

// Makes the list of the fields with the seed, and puts it in the address. A
// filter that cannot be used makes nothing: the list stays as it was, and
// the filter says why (with the focus on the field at fault when `focus`).
// With `scroll`, the page scrolls to the list where it is below the screen.
function makeList(seed, { newEntry, focus = true, note = "", scroll = false }) {
    const { count, syllables } = readFields();
    const read = filter.update();
    showNote(note);
    if (read.message !== undefined) {
        say(`No names made. ${filter.message.textContent}`);
        filter.showRefusal(read, { focus });
        return;
    }
    const request = { id: ++nextId, man: manOption.checked, syllables, count, seed };
    request.filter = read.on ? filter.texts() : {};
    shown = request;
    const link = linkFor(request);
    if (newEntry) history.pushState(null, "", link);
    else history.replaceState(null, "", link);
    saying.hide();
    $("figures").textContent = "";
    view.start((made) => {
        say(made === 0 ? "No names made." : `${counted(made, "name", "names")} made.`);
    });
    listFind.clear();
    sendShown();
    if (scroll) showListStart();
}

// Scrolls the page so that the list's first names show, where they are below
// the screen's upper part (on a phone, under the fields).
function showListStart() {
    const heading = $("names-heading");
    if (heading.getBoundingClientRect().top > window.innerHeight / 2) heading.scrollIntoView({ block: "start" });
}

// What the worker answers, for the list shown; older lists' answers are let go.
function answered(data) {
    // A core that stopped can make nothing more, whichever list it was making.
    if (data.stopped !== undefined) return coreStopped(data.id);
    if (!shown || data.id !== shown.id) return;
    if (data.block !== undefined) return view.addBlock(data.block);
    if (data.refusal) {
        shown = null;
        say(`No names made. ${data.refusal.line}`);
        return;
    }
    $("figures").textContent = data.figures;
    view.finish();
}

// The line that says what of a link was read otherwise than it stands.
function showNote(text) {
    const note = $("link-note");
    note.textContent = text;
    note.hidden = !text;
}

// Shows the list an address names; an address without one leaves the page
// as it is, and so does the address of the list shown (Back may announce it twice).
function openLink() {
    if (!location.hash || (shown && location.hash === linkFor(shown))) return;
    const link = readLink(location.hash, filter.parts.map((part) => part.key));
    if (link.man !== null) (link.man ? manOption : womanOption).checked = true;
    if (link.count !== null) countField.value = link.count;
    if (link.syllables !== null) syllablesField.value = link.syllables;
    filter.set(link.filter);
    const seed = link.seed === null ? null : core.readSeed(link.seed);
    makeList(seed ?? core.freshSeed(), {
        newEntry: false,
        focus: false,
        note: linkChanges(link, typedFields(), seed !== null),
    });
}

$("request").addEventListener("submit", (event) => {
    event.preventDefault();
    makeList(core.freshSeed(), { newEntry: true, scroll: true });
});
window.addEventListener("popstate", openLink);
window.addEventListener("hashchange", openLink);

async function copyText(text) {
    try {
        await navigator.clipboard.writeText(text);
        return true;
    } catch {
        // Without the clipboard API (an address that is not https), the older way.
        const area = document.createElement("textarea");
        area.value = text;
        area.setAttribute("readonly", "");
        area.className = "offscreen";
        document.body.append(area);
        area.select();
        const copied = document.execCommand("copy");
        area.remove();
        return copied;
    }
}

$("copy-names").addEventListener("click", async () => {
    if (!view.names.length) return say("There are no names to copy.");
    say((await copyText(view.text())) ? "Names copied." : "The names could not be copied.");
});
$("copy-link").addEventListener("click", async () => {
    say((await copyText(location.href)) ? "Link copied." : "The link could not be copied.");
});
$("print").addEventListener("click", () => window.print());

// The kept names: the first of them on the page (enough for any use, and
// quick however many are kept), all of them copied and downloaded.
const mostKeptShown = 1000;
const keptList = $("kept");
function showKept() {
    keptList.replaceChildren(
        ...kept.names.slice(0, mostKeptShown).map((name) => {
            const row = document.createElement("li");
            const text = document.createElement("span");
            text.className = "name phonetic";
            text.lang = nameLanguage;
            text.textContent = name;
            const remove = document.createElement("button");
            remove.type = "button";
            remove.className = "remove";
            remove.textContent = "\u2715";
            remove.setAttribute("aria-label", `Remove ${name}`);
            remove.addEventListener("click", () => {
                const next = row.nextElementSibling || row.previousElementSibling;
                kept.remove(name);
                view.showKept(name, false);
                showKept();
                const focus = next && keptList.contains(next) ? next.querySelector("button") : $("kept-heading");
                focus.focus();
            });
            row.append(text, remove);
            return row;
        }),
    );
    const count = kept.names.length;
    $("kept-empty").hidden = count > 0;
    const more = $("kept-more");
    more.hidden = count <= mostKeptShown;
    more.textContent = more.hidden
        ? ""
        : `The first ${mostKeptShown} of ${count} kept names are shown; Copy and Download give them all.`;
    for (const id of ["copy-kept", "download-kept", "clear-kept"]) $(id).disabled = count === 0;
}

// A star was pressed: the kept names show it, and a name the browser would
// not store is said to last only as long as the page.
function starred() {
    showKept();
    if (!kept.stored) say("Kept for this visit only: this browser does not let the page store its kept names.");
}

// Marks the stars of the list's names that are among `names`.
function showStars(names, isKept) {
    const inList = new Set(view.names);
    for (const name of names) if (inList.has(name)) view.showKept(name, isKept);
}
$("kept-heading").tabIndex = -1;
$("copy-kept").addEventListener("click", async () => {
    say((await copyText(kept.text())) ? "Kept names copied." : "The kept names could not be copied.");
});
$("download-kept").addEventListener("click", () => {
    const file = URL.createObjectURL(new Blob([kept.text()], { type: "text/plain;charset=utf-8" }));
    const link = document.createElement("a");
    link.href = file;
    link.download = "kept-names.txt";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(file), 1000);
});
$("clear-kept").addEventListener("click", () => {
    showStars(kept.names, false);
    kept.clear();
    showKept();
    $("kept-heading").focus();
    say("Kept names removed.");
});
window.addEventListener("storage", () => {
    // Another tab changed them.
    const before = kept.names;
    Object.assign(kept, new KeptNames());
    showStars(before.filter((name) => !kept.has(name)), false);
    showStars(kept.names, true);
    showKept();
});

// How to say a name: the list's names as of the list's kind, kept ones as of either.
saying.watch($("names"), ".name", () => (shown ? shown.man : null));
saying.watch(keptList, ".name", () => null);

// The About texts, as the window shows them.
const about = core.about();
$("about-caption").textContent = about.caption;
$("about-title").textContent = about.title;
$("about-version").textContent = about.version;
$("about-description").textContent = about.description;
$("about-stress").textContent = about.stressNote;
$("about-duplicates").textContent = about.duplicatesNote;
$("about-credit").textContent = about.credit;
$("information").addEventListener("click", () => {
    const dialog = $("about");
    // OK takes the focus as the dialog opens, which scrolls a dialog taller
    // than the screen to its end: a frame after OK has the focus (WebKit
    // gives it only at a frame of its own), the dialog is put at its top.
    $("about-ok").addEventListener("focus", () => requestAnimationFrame(() => (dialog.scrollTop = 0)), {
        once: true,
    });
    dialog.showModal();
    dialog.scrollTop = 0;
});
$("about-ok").addEventListener("click", () => $("about").close());

showKept();
// The first screen shows names: the link's list, or one of the fields as they start.
if (location.hash) openLink();
else makeList(core.freshSeed(), { newEntry: false, focus: false });
document.documentElement.dataset.ready = "true";

// A new version of the site, kept by the service worker while this page was
// open, takes over only when asked, and the page then loads afresh: a page
// never runs on files of two versions.
function offerNewVersion(incoming) {
    $("new-version").hidden = false;
    $("reload").onclick = () => {
        navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
        incoming.postMessage("take over");
    };
}

if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").then((registration) => {
        const offer = (incoming) => {
            // Without a controller this is the first visit: nothing older is open.
            if (incoming && navigator.serviceWorker.controller) offerNewVersion(incoming);
        };
        offer(registration.waiting);
        registration.addEventListener("updatefound", () => {
            const incoming = registration.installing;
            incoming.addEventListener("statechange", () => {
                if (incoming.state === "installed") offer(incoming);
            });
        });
    });
}
