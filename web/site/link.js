// The page's address holds the list shown: #kind=man&syllables=2&count=5&seed=42,
// and the filter's fields that are not empty (&begins-with=%C6%9B%CC%93&max-letters=7).
// Opening it makes the same list again.
import { filterFields } from "./filter_fields.js";

const longestValue = 64;
// The core refuses longer filter texts with a message of its own.
const longestFilterText = 400;

// What an address asks for, each value as text (null where it says nothing
// usable): the fields read them as typed ones, and a seed that is not a
// decimal 64-bit number is none. The filter holds the texts of its fields,
// empty where the address has none.
export function readLink(hash) {
    const params = new URLSearchParams(hash.replace(/^#/, ""));
    const value = (key, longest = longestValue) => {
        const text = params.get(key);
        return text !== null && text.length <= longest ? text : null;
    };
    const kind = value("kind");
    const seed = value("seed");
    return {
        man: kind === "man" ? true : kind === "woman" ? false : null,
        syllables: value("syllables"),
        count: value("count"),
        seed: seed !== null && /^[0-9]{1,20}$/.test(seed) && BigInt(seed) < 2n ** 64n ? BigInt(seed).toString() : null,
        filter: Object.fromEntries(filterFields.map((key) => [key, value(key, longestFilterText) ?? ""])),
    };
}

export function linkFor({ man, syllables, count, seed, filter }) {
    let link = `#kind=${man ? "man" : "woman"}&syllables=${syllables}&count=${count}&seed=${seed}`;
    for (const key of filterFields) if (filter[key]) link += `&${key}=${encodeURIComponent(filter[key])}`;
    return link;
}
