// The list of names: rows of a name and its star, shown block by block so
// that the page stays responsive however long the list, with the keyboard
// moving through it as through one control (one Tab stop; arrow keys inside).

// The names are no English words: screen readers are told so.
export const nameLanguage = "und-x-ondrel";
const ipaLanguage = "und-fonipa";
// Rows added to the page a frame: the first screenfuls at once, then as many
// as are on the page already, up to a limit. Each frame costs the browser
// time for every row on the page, so a few growing batches are far quicker
// than many small ones, and the page still answers between them.
const firstRows = 500;
const mostRowsPerFrame = 25000;

const escapes = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => escapes[c]);

// The box that says how to say a name, beside the name it belongs to.
export class Saying {
    constructor(box, say) {
        this.box = box;
        this.say = say;
        this.owner = null;
        document.addEventListener("keydown", (event) => {
            if (event.key === "Escape" && !this.box.hidden) this.hide();
        });
        // Any scroll, the page's or the list's, moves the name away from its box.
        document.addEventListener("scroll", () => this.hide(), { capture: true, passive: true });
    }

    // Shows how to say the name in element; man: the kind it is read as
    // (null for either).
    show(element, man) {
        const rows = this.say(element.textContent, man);
        if (!rows) return this.hide();
        this.box.replaceChildren(
            ...rows.map(({ label, text, ipa }) => {
                const row = document.createElement("div");
                const value = document.createElement("span");
                value.lang = ipa ? ipaLanguage : nameLanguage;
                value.className = "phonetic";
                value.textContent = text;
                row.append(`${label}: `, value);
                return row;
            }),
        );
        if (this.owner && this.owner !== element) this.owner.removeAttribute("aria-describedby");
        this.owner = element;
        element.setAttribute("aria-describedby", this.box.id);
        this.box.hidden = false;
        this.place(element.getBoundingClientRect());
    }

    hide(element) {
        if (element && element !== this.owner) return;
        this.box.hidden = true;
        if (this.owner) this.owner.removeAttribute("aria-describedby");
        this.owner = null;
    }

    // Below the name, or above it where there is no room below; never past
    // the window's sides.
    place(rect) {
        const box = this.box.getBoundingClientRect();
        const margin = 8;
        const left = Math.max(margin, Math.min(rect.left, window.innerWidth - box.width - margin));
        const below = rect.bottom + 4;
        const top = below + box.height <= window.innerHeight - margin ? below : Math.max(margin, rect.top - box.height - 4);
        this.box.style.left = `${left}px`;
        this.box.style.top = `${top}px`;
    }

    // Shows the saying of every element of `selector` within root on hover,
    // focus and tap.
    watch(root, selector, kindOf) {
        const named = (event) => event.target.closest && event.target.closest(selector);
        root.addEventListener("mouseover", (event) => {
            const element = named(event);
            if (element) this.show(element, kindOf());
        });
        root.addEventListener("mouseout", (event) => {
            const element = named(event);
            if (element && element !== document.activeElement) this.hide(element);
        });
        root.addEventListener("focusin", (event) => {
            const element = named(event);
            if (element) this.show(element, kindOf());
        });
        root.addEventListener("focusout", (event) => {
            const element = named(event);
            if (element) this.hide(element);
        });
    }
}

export class NameListView {
    // list: the <ul>; kept: the KeptNames; onChange(name, kept) when a star is pressed.
    constructor(list, kept, onChange) {
        this.list = list;
        this.kept = kept;
        this.onChange = onChange;
        this.names = [];
        this.pending = [];
        this.rendered = 0;
        this.partial = "";
        this.frame = 0;
        this.whenShown = null;
        list.addEventListener("click", (event) => {
            const star = event.target.closest(".keep");
            if (star) this.toggle(star.closest("li"));
        });
        list.addEventListener("keydown", (event) => this.key(event));
        list.addEventListener("focusin", (event) => this.rove(event.target));
    }

    // Starts a new, empty list; whenShown() is called once every name of it is on the page.
    start(whenShown) {
        cancelAnimationFrame(this.frame);
        this.frame = 0;
        this.list.replaceChildren();
        this.names = [];
        this.pending = [];
        this.rendered = 0;
        this.partial = "";
        this.finished = false;
        this.whenShown = whenShown;
    }

    // A block of lines, each name ended by LF.
    addBlock(text) {
        const lines = (this.partial + text).split("\n");
        this.partial = lines.pop();
        for (const line of lines) this.names.push(line);
        this.schedule();
    }

    finish() {
        if (this.partial) this.names.push(this.partial);
        this.partial = "";
        this.finished = true;
        this.schedule();
    }

    schedule() {
        if (this.frame) return;
        // The first rows go on at once; the rest a batch a frame.
        if (this.rendered === 0) this.render();
        if (this.rendered < this.names.length || this.finished) this.frame = requestAnimationFrame(() => this.next());
    }

    next() {
        this.frame = 0;
        this.render();
        if (this.rendered < this.names.length) this.schedule();
        else if (this.finished && this.whenShown) {
            const done = this.whenShown;
            this.whenShown = null;
            done(this.names.length);
        }
    }

    render() {
        const batch = Math.min(mostRowsPerFrame, Math.max(firstRows, this.rendered));
        const end = Math.min(this.names.length, this.rendered + batch);
        let html = "";
        for (let i = this.rendered; i < end; ++i) html += this.rowHtml(this.names[i], i === 0);
        if (html) this.list.insertAdjacentHTML("beforeend", html);
        this.rendered = end;
    }

    rowHtml(name, first) {
        const text = escapeHtml(name);
        const kept = this.kept.has(name);
        return (
            `<li><span class="name phonetic" lang="${nameLanguage}" tabindex="${first ? 0 : -1}">${text}</span>` +
            `<button type="button" class="keep" tabindex="-1" aria-pressed="${kept}" aria-label="Keep ${text}">` +
            `${kept ? "\u2605" : "\u2606"}</button></li>`
        );
    }

    // The whole list as text, a name a line.
    text() {
        return this.names.map((name) => name + "\n").join("");
    }

    toggle(row) {
        const name = this.names[Array.prototype.indexOf.call(this.list.children, row)];
        if (name === undefined) return;
        const kept = this.kept.toggle(name);
        this.showKept(name, kept);
        this.onChange(name, kept);
    }

    // Every star of the name shows whether it is kept.
    showKept(name, kept) {
        const rows = this.list.children;
        for (let i = 0; i < this.rendered; ++i) {
            if (this.names[i] !== name) continue;
            const star = rows[i].lastElementChild;
            star.setAttribute("aria-pressed", String(kept));
            star.textContent = kept ? "\u2605" : "\u2606";
        }
    }

    // One Tab stop in the list: the element that last had the focus.
    rove(element) {
        if (!element.matches(".name, .keep")) return;
        for (const stop of this.list.querySelectorAll('[tabindex="0"]')) if (stop !== element) stop.tabIndex = -1;
        element.tabIndex = 0;
    }

    key(event) {
        const element = event.target;
        const row = element.closest("li");
        if (!row || !element.matches(".name, .keep")) return;
        const column = element.matches(".keep") ? 1 : 0;
        const rows = this.list.children;
        const index = Array.prototype.indexOf.call(rows, row);
        const moves = {
            ArrowDown: [index + 1, column],
            ArrowUp: [index - 1, column],
            PageDown: [index + 10, column],
            PageUp: [index - 10, column],
            Home: [0, column],
            End: [rows.length - 1, column],
            ArrowRight: [index, 1],
            ArrowLeft: [index, 0],
        };
        if (event.key === "k" || event.key === "K") {
            if (event.ctrlKey || event.metaKey || event.altKey) return;
            event.preventDefault();
            this.toggle(row);
            return;
        }
        const move = moves[event.key];
        if (!move || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        const target = rows[Math.max(0, Math.min(rows.length - 1, move[0]))];
        target.children[move[1]].focus();
    }
}
