// The core (names_core.wasm) on the page's own thread: reading the fields and
// the filter, drawing and reading seeds, saying a name and the About texts.
// Lists are made by the worker (names_worker.js), which loads its own copy.

// Calls a core function with its text arguments copied into the module's
// heap (not its stack, which a field's text of any length could overflow)
// and returns the text it returns.
function textCall(core, name) {
    const call = core[`_${name}`];
    return (...args) => {
        const held = [];
        try {
            const passed = args.map((arg) => {
                if (typeof arg !== "string") return arg;
                const bytes = core.lengthBytesUTF8(arg) + 1;
                const at = core._malloc(bytes);
                held.push(at);
                core.stringToUTF8(arg, at, bytes);
                return at;
            });
            return core.UTF8ToString(call(...passed));
        } finally {
            held.forEach((at) => core._free(at));
        }
    };
}

// A filter's texts by its parts' keys as the core takes them: form-encoded,
// as a link's parts are, the empty ones left out.
export function filterForm(texts) {
    return new URLSearchParams(Object.entries(texts).filter(([, text]) => text)).toString();
}

const kindNumber = (man) => (man === null ? -1 : man ? 1 : 0);

export async function loadCore() {
    const core = await globalThis.OndrelNamesCore();
    const call = (name) => textCall(core, name);
    const json = (name) => {
        const text = call(name);
        return (...args) => JSON.parse(text(...args));
    };
    const readFields = json("ondrel_read_fields");
    const readSeed = call("ondrel_read_seed");
    const readFilter = json("ondrel_read_filter");
    const say = json("ondrel_say");
    const specialLetters = call("ondrel_special_letters");
    return {
        // What the window makes of the fields' texts (digits 0-9, the locale's separator).
        readFields,
        freshSeed: call("ondrel_fresh_seed"),
        // The seed a link's text gives, in decimal, or null when it is no decimal 64-bit number.
        readSeed: (text) => readSeed(text) || null,
        // The filter's parts, in the order they are shown: {key, caption, placeholder, holds, unit}.
        filterParts: json("ondrel_filter_parts")(),
        // Reads the filter's texts (by the parts' keys, numbers with digits 0-9)
        // for the kind and syllables: {on, left, line} with the number of
        // different names it passes, as text, and the line that says so, or
        // {on, field, message} when it cannot be used.
        readFilter: (man, syllables, texts) => readFilter(man ? 1 : 0, syllables, filterForm(texts)),
        // How to say a name of the kind (man true or false, null for either):
        // its rows {label, text, ipa}, or null when it is no such name.
        say(name, man) {
            const rows = say(name, kindNumber(man));
            return rows.length ? rows : null;
        },
        about: json("ondrel_about"),
        // The kind's letters a keyboard lacks.
        specialLetters: (man) => specialLetters(man ? 1 : 0).split(" "),
    };
}
