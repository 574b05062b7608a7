// The page's address holds the list shown: #kind=man&syllables=2&count=5&seed=42.
// Opening it makes the same list again.

const longestValue = 64;

// What an address asks for, each value as text (null where it says nothing
// usable): the fields read them as typed ones, and a seed that is not a
// decimal 64-bit number is none.
export function readLink(hash) {
    const params = new URLSearchParams(hash.replace(/^#/, ""));
    const value = (key) => {
        const text = params.get(key);
        return text !== null && text.length <= longestValue ? text : null;
    };
    const kind = value("kind");
    const seed = value("seed");
    return {
        man: kind === "man" ? true : kind === "woman" ? false : null,
        syllables: value("syllables"),
        count: value("count"),
        seed: seed !== null && /^[0-9]{1,20}$/.test(seed) && BigInt(seed) < 2n ** 64n ? BigInt(seed).toString() : null,
    };
}

export function linkFor({ man, syllables, count, seed }) {
    return `#kind=${man ? "man" : "woman"}&syllables=${syllables}&count=${count}&seed=${seed}`;
}
