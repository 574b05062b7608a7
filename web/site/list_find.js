// The list's own find: the browser's find sees only the rows drawn, a few
// around the view, so the page looks through the whole list itself. Typing
// shows the first name that holds the text; Enter the next, Shift+Enter the
// one before, from the row shown last.
import { counted } from "./numbers.js";

export class ListFind {
    // field: the text box; message: where it says what it found; view: the NameListView.
    constructor(field, message, view) {
        this.field = field;
        this.message = message;
        this.view = view;
        field.addEventListener("input", () => this.find(0, 1));
        field.addEventListener("keydown", (event) => {
            if (event.key !== "Enter") return;
            event.preventDefault();
            const from = this.view.found < 0 ? 0 : this.view.found + (event.shiftKey ? -1 : 1);
            this.find(from, event.shiftKey ? -1 : 1);
        });
    }

    // Shows the first name from `from` on, going by step (1 or -1, round the
    // list's ends), that holds the field's text.
    find(from, step) {
        const text = this.field.value;
        const names = this.view.names;
        // The places of the names that hold the text, in one pass over the list.
        const holding = [];
        if (text) names.forEach((name, i) => name.includes(text) && holding.push(i));
        if (holding.length === 0) {
            this.view.showFound(-1);
            this.message.textContent = text ? `No name in the list holds '${text}'.` : "";
            return;
        }
        // The first of them from `from` on, going by step, round the list's ends.
        const start = (from + names.length) % names.length;
        const next = holding.findIndex((i) => i >= start);
        const upTo = next < 0 ? holding.length : next; // those before start
        let at = upTo % holding.length;
        if (step < 0) at = holding[upTo] === start ? upTo : (upTo - 1 + holding.length) % holding.length;
        const index = holding[at];
        this.view.showFound(index);
        this.message.textContent =
            `${at + 1} of ${counted(holding.length, "name that holds", "names that hold")} '${text}': ` +
            `name ${index + 1} of ${names.length}. Enter shows the next.`;
    }

    // A new list: nothing found in it yet.
    clear() {
        this.message.textContent = "";
    }
}
