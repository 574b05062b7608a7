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

// The calls the page makes of one instance of the module.
function calls(core) {
    const call = (name) => textCall(core, name);
    const json = (name) => {
        const text = call(name);
        return (...args) => JSON.parse(text(...args));
    };
    const readSeed = call("ondrel_read_seed");
    const filterParts = json("ondrel_filter_parts");
    const readFilter = json("ondrel_read_filter");
    const say = json("ondrel_say");
    const specialLetters = call("ondrel_special_letters");
    return {
        // What the window makes of the fields' texts (digits 0-9, the locale's separator).
        readFields: json("ondrel_read_fields"),
        freshSeed: call("ondrel_fresh_seed"),
        // The seed a link's text gives, in decimal, or null when it is no decimal 64-bit number.
        readSeed: (text) => readSeed(text) || null,
        // The filter's parts, in the order they are shown: {key, caption, placeholder, holds, unit}.
        filterParts,
        // Reads the filter's texts (by the parts' keys, numbers with digits 0-9)
        // for the kind and syllables: {on, left, line} with the number of
        // different names it passes, as text, and the line that says so, or
        // {on, field, message, line} when it cannot be used.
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

// The core's calls. A module that stops (a fault, or no memory left) can
// answer nothing more: its call throws, a fresh module takes its place as
// soon as it has loaded, and then stopped() is told.
export async function loadCore(stopped) {
    let current = calls(await globalThis.OndrelNamesCore());
    let restarting = false;
    const guarded = (name) => (...args) => {
        try {
            return current[name](...args);
        } catch (error) {
            if (!restarting) {
                restarting = true;
                globalThis.OndrelNamesCore().then(
                    (core) => {
                        current = calls(core);
                        restarting = false;
                        stopped();
                    },
                    // A module that could not load is tried again at the next call.
                    () => (restarting = false),
                );
            }
            throw error;
        }
    };
    return Object.fromEntries(Object.keys(current).map((name) => [name, guarded(name)]));
}
