// The core (names_core.wasm) on the page's own thread: reading the fields,
// drawing seeds, saying a name and the About texts. Lists are made by the
// worker (names_worker.js), which loads its own copy.

import { filterFields } from "./filter_fields.js";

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

export async function loadCore() {
    const core = await globalThis.OndrelNamesCore();
    const readFields = textCall(core, "ondrel_read_fields");
    const freshSeed = textCall(core, "ondrel_fresh_seed");
    const say = textCall(core, "ondrel_say");
    const about = textCall(core, "ondrel_about");
    const setFilter = textCall(core, "ondrel_set_filter");
    const specialLetters = textCall(core, "ondrel_special_letters");
    return {
        // What the window makes of the fields' texts (digits 0-9, the locale's separator).
        readFields: (count, syllables, separator) => JSON.parse(readFields(count, syllables, separator)),
        freshSeed,
        // How to say a name of the kind (man true or false, null for either), or
        // null when it is no such name.
        say(name, man) {
            const text = say(name, man === null ? -1 : man ? 1 : 0);
            if (!text) return null;
            const [syllables, accented, ipa] = text.split("\n");
            return { syllables, accented, ipa };
        },
        about: () => JSON.parse(about()),
        // Reads the filter fields' texts (filterFields, numbers with digits 0-9)
        // for the kind and syllables: {on, line} with the line that says how many
        // different names it passes, or {on, field, message} when it cannot be used.
        setFilter: (man, syllables, texts) =>
            JSON.parse(setFilter(man ? 1 : 0, syllables, ...filterFields.map((id) => texts[id] ?? ""))),
        // The kind's letters a keyboard lacks.
        specialLetters: (man) => specialLetters(man ? 1 : 0).split(" "),
    };
}
