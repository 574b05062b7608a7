// The page's address holds the list shown: #kind=man&syllables=2&count=5&seed=42,
// and the filter's fields that are not empty (&begins-with=%C6%9B%CC%93&max-letters=7).
// Opening it makes the same list again.
import { counted } from "./numbers.js";

const listKeys = ["kind", "syllables", "count", "seed"];

// What an address asks for, each value as text, null where it has none; a
// key given twice takes its last value, as the tool's options do. The filter
// holds the texts of the parts by their keys (filterKeys), empty where the
// address has none; unknown lists the keys that name nothing.
export function readLink(hash, filterKeys) {
    const params = new URLSearchParams(hash.replace(/^#/, ""));
    const value = (key) => params.getAll(key).pop() ?? null;
    const known = new Set([...listKeys, ...filterKeys]);
    const kind = value("kind");
    return {
        kind,
        man: kind === "man" ? true : kind === "woman" ? false : null,
        syllables: value("syllables"),
        count: value("count"),
        seed: value("seed"),
        filter: Object.fromEntries(filterKeys.map((key) => [key, value(key) ?? ""])),
        unknown: [...new Set(params.keys())].filter((key) => key && !known.has(key)),
    };
}

// A value of the address as a line quotes it: long ones cut.
const quoted = (text) => (text.length > 24 ? `${text.slice(0, 24)}\u2026` : text);

// One line that says what of the address was read otherwise than it stands,
// or left out, beside the list made ({count, syllables} as made, seedRead
// whether its seed was taken); empty when all of it was taken as it is.
export function linkChanges(link, made, seedRead) {
    const notes = [];
    if (link.kind !== null && link.man === null) notes.push(`kind=${quoted(link.kind)} is neither man nor woman`);
    if (link.syllables !== null && link.syllables !== String(made.syllables))
        notes.push(`syllables=${quoted(link.syllables)} makes names of ${counted(made.syllables, "syllable", "syllables")}`);
    if (link.count !== null && link.count !== String(made.count))
        notes.push(`count=${quoted(link.count)} makes ${counted(made.count, "name", "names")}`);
    if (link.seed !== null && !seedRead)
        notes.push(`seed=${quoted(link.seed)} is not a decimal 64-bit number, so the seed is a fresh one`);
    for (const key of link.unknown) notes.push(`${quoted(key)} is not part of a list's link and is left out`);
    return notes.length ? `From the link: ${notes.join("; ")}.` : "";
}

export function linkFor({ man, syllables, count, seed, filter }) {
    let link = `#kind=${man ? "man" : "woman"}&syllables=${syllables}&count=${count}&seed=${seed}`;
    for (const [key, text] of Object.entries(filter)) if (text) link += `&${key}=${encodeURIComponent(text)}`;
    return link;
}
