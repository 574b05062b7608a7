// Makes the lists off the page's thread, so that a long list never stops the
// page: the core hands each block of whole names over as it is made, and the
// page shows the first names while the rest are still coming.
//
// Asked {id, man, syllables, count, seed}, it answers {id, block} for each
// block, then {id, done: true, ok, figures}.
importScripts("names_core.js");

const decoder = new TextDecoder();
let current = null;
const ready = OndrelNamesCore({
    onBlock(bytes) {
        postMessage({ id: current, block: decoder.decode(bytes) });
    },
}).then((core) => ({
    makeList: core.cwrap("ondrel_make_list", "number", ["number", "number", "number", "string"]),
    figuresLine: core.cwrap("ondrel_figures_line", "string", ["number", "number", "number"]),
}));

onmessage = async ({ data }) => {
    const core = await ready;
    const { id, man, syllables, count, seed } = data;
    current = id;
    const ok = core.makeList(man ? 1 : 0, syllables, count, seed) === 1;
    const figures = ok ? core.figuresLine(man ? 1 : 0, syllables, count) : "";
    postMessage({ id, done: true, ok, figures });
};
