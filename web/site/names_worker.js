// Makes the lists off the page's thread, so that a long list never stops the
// page: block by block, each handed over as it is made, so that the page
// shows the first names while the rest are still coming.
//
// Asked {id, man, syllables, count, seed, filter}, filter being the filter's
// texts form-encoded by their keys (as core.js's filterForm() writes them),
// it answers {id, block} for each block, then {id, done: true, figures}, or
// {id, done: true, refusal: {field, message, line}} when the core cannot make the
// list. A newer request ends the one being made, between two blocks. When
// the core stops (a fault, or no memory left), it answers {id, stopped} and
// can make nothing more: the page starts another worker. The page sends only
// seeds and filters its own core has read, whose texts are short: they may
// pass through the module's stack.
importScripts("names_core.js");

const ready = OndrelNamesCore().then((core) => ({
    startList: core.cwrap("ondrel_start_list", "string", ["number", "number", "number", "string", "string"]),
    nextBlock: core.cwrap("ondrel_next_block", "string", []),
    listFigures: core.cwrap("ondrel_list_figures", "string", []),
}));

// The newest request: the one being made gives way to it.
let newest = 0;

// Lets the messages that came meanwhile in (a channel's message, unlike a
// timer, is never held back).
function letMessagesIn() {
    return new Promise((resume) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resume();
        channel.port2.postMessage(null);
    });
}

onmessage = async ({ data }) => {
    const { id, man, syllables, count, seed, filter } = data;
    newest = id;
    try {
        const core = await ready;
        if (id !== newest) return;
        const refused = core.startList(man ? 1 : 0, syllables, count, seed, filter);
        if (refused) return postMessage({ id, done: true, refusal: JSON.parse(refused) });
        for (let block = core.nextBlock(); block; block = core.nextBlock()) {
            postMessage({ id, block });
            await letMessagesIn();
            if (id !== newest) return;
        }
        postMessage({ id, done: true, figures: core.listFigures() });
    } catch (error) {
        postMessage({ id, stopped: String(error?.message ?? error) });
    }
};
