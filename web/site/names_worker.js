// Makes the lists off the page's thread, so that a long list never stops the
// page: block by block, each handed over as it is made, so that the page
// shows the first names while the rest are still coming.
//
// Asked {id, man, syllables, count, seed, filter}, filter being the texts of
// the filter's fields in the order the core reads them, it answers {id, block}
// for each block, then {id, done: true, ok, figures}. The page sends only a
// filter its own core has read, whose texts are short: they may pass through
// the module's stack.
importScripts("names_core.js");

const ready = OndrelNamesCore().then((core) => ({
    setFilter: core.cwrap("ondrel_set_filter", "string", ["number", "number", ...Array(7).fill("string")]),
    startList: core.cwrap("ondrel_start_list", "number", ["number", "number", "number", "string"]),
    nextBlock: core.cwrap("ondrel_next_block", "string", []),
    figuresLine: core.cwrap("ondrel_figures_line", "string", ["number", "number", "number"]),
}));

onmessage = async ({ data }) => {
    const core = await ready;
    const { id, man, syllables, count, seed, filter } = data;
    core.setFilter(man ? 1 : 0, syllables, ...filter);
    const ok = core.startList(man ? 1 : 0, syllables, count, seed) === 1;
    for (let block = ok ? core.nextBlock() : ""; block; block = core.nextBlock()) postMessage({ id, block });
    const figures = ok ? core.figuresLine(man ? 1 : 0, syllables, count) : "";
    postMessage({ id, done: true, ok, figures });
};
