// The page: the window's fields, the filter and "Make Names", the list with
// its link, figures and stars, the kept names, the About texts and printing.
import { loadCore } from "./core.js";
import { Filter } from "./filter.js";
import { KeptNames } from "./kept.js";
import { linkFor, readLink } from "./link.js";
import { ListFind } from "./list_find.js";
import { NameListView, Saying, nameLanguage } from "./list_view.js";
import { decimalSeparator, inLocaleDigits, withAsciiDigits } from "./numbers.js";

const $ = (id) => document.getElementById(id);
const countField = $("count");
const syllablesField = $("syllables");
const manOption = document.querySelector('input[name="kind"][value="man"]');
const womanOption = document.querySelector('input[name="kind"][value="woman"]');
const status = $("status");

const core = await loadCore();
const worker = new Worker("names_worker.js");
const kept = new KeptNames();
const saying = new Saying($("saying"), core.say);
const view = new NameListView($("names"), kept, () => showKept());
const listFind = new ListFind($("find"), $("find-message"), view);

// The list being made or shown.
let shown = null;
let nextId = 0;

const say = (text) => {
    // A live region speaks a change: the same words twice are said again.
    status.textContent = status.textContent === text ? text + "\u00A0" : text;
};

// The fields as the window reads them: text that is no number becomes the
// field's default, and a number above the limit is lowered; either stays
// visible in the field.
function readFields() {
    const read = core.readFields(
        withAsciiDigits(countField.value),
        withAsciiDigits(syllablesField.value),
        decimalSeparator,
    );
    if (read.countDefaulted) countField.value = String(read.defaultCount);
    else if (read.countLowered) countField.value = inLocaleDigits(read.countLowered);
    if (read.syllablesDefaulted) syllablesField.value = String(read.defaultSyllables);
    else if (read.syllablesLowered) syllablesField.value = inLocaleDigits(read.syllablesLowered);
    return read;
}

// The kind and syllables the fields ask for now, without changing them.
function asked() {
    const read = core.readFields(
        withAsciiDigits(countField.value),
        withAsciiDigits(syllablesField.value),
        decimalSeparator,
    );
    return { man: manOption.checked, syllables: read.syllables };
}

const filter = new Filter(core, asked);
syllablesField.addEventListener("input", () => filter.update());
for (const option of [manOption, womanOption]) option.addEventListener("change", () => filter.update());

// Makes the list of the fields with the seed, and puts it in the address. A
// filter that cannot be used makes nothing: the list stays as it was, and
// the filter says why (with the focus on the field at fault when `focus`).
function makeList(seed, { newEntry, focus = true }) {
    const { count, syllables } = readFields();
    const read = filter.update();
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
        say(made === 0 ? "No names made." : made === 1 ? "1 name made." : `${made} names made.`);
    });
    listFind.clear();
    worker.postMessage({ ...request, filter: filter.textsInOrder() });
}

worker.onerror = () => say("The names could not be made.");
worker.onmessage = ({ data }) => {
    if (!shown || data.id !== shown.id) return;
    if (data.block !== undefined) {
        view.addBlock(data.block);
        return;
    }
    $("figures").textContent = data.figures;
    if (!data.ok) say("The names could not be made.");
    view.finish();
};

// Shows the list an address names; an address without one leaves the page
// as it is, and so does the address of the list shown (Back may announce it twice).
function openLink() {
    if (!location.hash || (shown && location.hash === linkFor(shown))) return;
    const link = readLink(location.hash);
    if (link.man !== null) (link.man ? manOption : womanOption).checked = true;
    if (link.count !== null) countField.value = link.count;
    if (link.syllables !== null) syllablesField.value = link.syllables;
    filter.set(link.filter);
    makeList(link.seed ?? core.freshSeed(), { newEntry: false, focus: false });
}

$("request").addEventListener("submit", (event) => {
    event.preventDefault();
    makeList(core.freshSeed(), { newEntry: true });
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

// The kept names.
const keptList = $("kept");
function showKept() {
    keptList.replaceChildren(
        ...kept.names.map((name) => {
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
    $("kept-empty").hidden = kept.names.length > 0;
    for (const id of ["copy-kept", "download-kept", "clear-kept"]) $(id).disabled = kept.names.length === 0;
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
    for (const name of kept.names) view.showKept(name, false);
    kept.clear();
    showKept();
    $("kept-heading").focus();
    say("Kept names removed.");
});
window.addEventListener("storage", () => {
    // Another tab changed them.
    const before = kept.names;
    Object.assign(kept, new KeptNames());
    for (const name of before) if (!kept.has(name)) view.showKept(name, false);
    for (const name of kept.names) view.showKept(name, true);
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
$("information").addEventListener("click", () => $("about").showModal());
$("about-ok").addEventListener("click", () => $("about").close());

showKept();
openLink();
document.documentElement.dataset.ready = "true";

if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
