// The core (names_core.wasm) on the page's own thread: reading the fields,
// drawing seeds, saying a name and the About texts. Lists are made by the
// worker (names_worker.js), which loads its own copy.

export async function loadCore() {
    const core = await globalThis.OndrelNamesCore();
    const readFields = core.cwrap("ondrel_read_fields", "string", ["string", "string", "string"]);
    const freshSeed = core.cwrap("ondrel_fresh_seed", "string", []);
    const say = core.cwrap("ondrel_say", "string", ["string", "number"]);
    const about = core.cwrap("ondrel_about", "string", []);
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
    };
}
