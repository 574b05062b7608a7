// The list of names: the names are kept as data, and only the rows in the
// list's view (with a margin around it) are on the page, so that a list of
// any length costs what is on screen. The keyboard moves through it as
// through one control (one Tab stop; arrow keys inside).

// The names are no English words: screen readers are told so.
export const nameLanguage = "und-x-ondrel";
const ipaLanguage = "und-fonipa";

// Rows are drawn and measured a chunk at a time. A chunk drawn once keeps its
// measured height; one never drawn is taken at the average height of the rows
// measured so far (a long name wraps, so rows differ).
const chunkRows = 50;
// Drawn beyond the view, above and below, so that a short scroll draws nothing.
const marginPixels = 800;
// A row's height before any is measured: its star's 2.75rem.
const firstGuessHeight = 44;
// The most the list is made tall, within every browser's limit on an
// element's height (Firefox's is about 17.9 million pixels): a longer list
// (long names wrapping in large type on a phone) is scrolled through a
// space of this height, see render().
const mostSpace = 8000000;

const escapes = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => escapes[c]);

// The nearest ancestor that scrolls its content, or null.
function scrollerOf(element) {
    for (let parent = element.parentElement; parent; parent = parent.parentElement)
        if (/auto|scroll/.test(getComputedStyle(parent).overflowY)) return parent;
    return null;
}

// The box that says how to say a name, beside the name it belongs to.
export class Saying {
    constructor(box, say) {
        this.box = box;
        this.say = say;
        this.owner = null;
        this.scroller = null;
        // A key moves the box to the focused name; the pointer takes it back
        // only once it moves, not when the page scrolls under a resting pointer.
        this.pointerMoved = true;
        document.addEventListener("keydown", (event) => {
            this.pointerMoved = false;
            if (event.key === "Escape" && !this.box.hidden) this.hide();
        });
        const moved = (event) => {
            if (event.movementX || event.movementY) this.pointerMoved = true;
        };
        document.addEventListener("mousemove", moved, { capture: true, passive: true });
        // The box follows its name when the list or the page scrolls: after
        // the frame's scroll handlers, which may draw other rows.
        const follow = () => requestAnimationFrame(() => this.follow());
        document.addEventListener("scroll", follow, { capture: true, passive: true });
        window.addEventListener("resize", follow);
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
        this.scroller = scrollerOf(element);
        element.setAttribute("aria-describedby", this.box.id);
        this.box.hidden = false;
        this.follow();
    }

    hide(element) {
        if (element && element !== this.owner) return;
        this.box.hidden = true;
        if (this.owner) this.owner.removeAttribute("aria-describedby");
        this.owner = null;
    }

    // Beside its name while the name is in view; out of sight while the name
    // is scrolled away, and gone with it when the name is no longer drawn.
    follow() {
        if (!this.owner || this.box.hidden) return;
        if (!this.owner.isConnected) return this.hide();
        const rect = this.owner.getBoundingClientRect();
        const view = this.scroller ? this.scroller.getBoundingClientRect() : { top: 0, bottom: window.innerHeight };
        const inView = rect.bottom > Math.max(0, view.top) && rect.top < Math.min(window.innerHeight, view.bottom);
        this.box.style.visibility = inView ? "" : "hidden";
        if (inView) this.place(rect);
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
            if (element && this.pointerMoved) this.show(element, kindOf());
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
    // list: the <ul>, inside the element that scrolls it; kept: the KeptNames;
    // onChange(name, kept) when a star is pressed.
    constructor(list, kept, onChange) {
        this.list = list;
        this.box = list.parentElement;
        this.kept = kept;
        this.onChange = onChange;
        // The whole list as text, for printing only: the drawn rows are a few.
        this.printed = document.createElement("div");
        this.printed.className = "printed-names phonetic";
        this.printed.lang = nameLanguage;
        this.box.after(this.printed);
        window.addEventListener("beforeprint", () => (this.printed.textContent = this.text()));
        window.addEventListener("afterprint", () => (this.printed.textContent = ""));
        this.reset();
        list.addEventListener("click", (event) => {
            const star = event.target.closest(".keep");
            if (star) this.toggle(this.indexOf(star.closest("li")));
        });
        list.addEventListener("keydown", (event) => this.key(event));
        list.addEventListener("focusin", (event) => this.rove(event.target));
        this.box.addEventListener("scroll", () => this.render(), { passive: true });
        // Another width wraps the names otherwise: every height is measured again.
        new ResizeObserver(() => {
            this.forgetHeights();
            this.render();
        }).observe(this.box);
    }

    reset() {
        cancelAnimationFrame(this.frame);
        this.frame = 0;
        this.list.replaceChildren();
        this.list.style.padding = "";
        this.names = [];
        this.partial = "";
        this.finished = false;
        this.whenShown = null;
        // The drawn rows, first to end (not included); `drawn` holds their elements.
        this.first = 0;
        this.end = 0;
        this.drawn = [];
        // The row and column with the list's Tab stop, which stays drawn (`pinned`)
        // while it is scrolled away, so that the focus is never lost.
        this.current = 0;
        this.column = 0;
        this.pinned = null;
        this.setSize = 0;
        // How far the list lies above the top of its scrolled space (0 unless
        // the list is taller than mostSpace), and the scroll position last seen.
        this.shift = 0;
        this.lastTop = 0;
        // The row the list's find shows, or -1.
        this.found = -1;
        this.forgetHeights();
    }

    forgetHeights() {
        this.heights = [];
        this.measuredRows = 0;
        this.measuredHeight = 0;
    }

    // Starts a new, empty list; whenShown(count) is called once every name of it is in the list.
    start(whenShown) {
        this.reset();
        this.whenShown = whenShown;
    }

    // A block of lines, each name ended by LF. The first names are drawn at
    // once; later blocks in the next frame, together.
    addBlock(text) {
        const lines = (this.partial + text).split("\n");
        this.partial = lines.pop();
        for (const line of lines) this.names.push(line);
        if (this.drawn.length === 0) this.render();
        else this.schedule();
    }

    finish() {
        if (this.partial) this.names.push(this.partial);
        this.partial = "";
        this.finished = true;
        this.schedule();
    }

    schedule() {
        if (this.frame) return;
        this.frame = requestAnimationFrame(() => {
            this.frame = 0;
            this.render();
            if (this.finished && this.whenShown) {
                const done = this.whenShown;
                this.whenShown = null;
                done(this.names.length);
            }
        });
    }

    chunkCount() {
        return Math.ceil(this.names.length / chunkRows);
    }

    averageHeight() {
        return this.measuredRows ? this.measuredHeight / this.measuredRows : firstGuessHeight;
    }

    heightOf(chunk) {
        const measured = this.heights[chunk];
        if (measured !== undefined) return measured;
        return Math.min(chunkRows, this.names.length - chunk * chunkRows) * this.averageHeight();
    }

    // Where the chunk's first row is, from the top of the list.
    offsetOf(chunk) {
        let offset = 0;
        for (let c = 0; c < chunk; ++c) offset += this.heightOf(c);
        return offset;
    }

    // Where the row is, as far as its chunk's height tells.
    rowOffset(index) {
        const chunk = Math.floor(index / chunkRows);
        return this.offsetOf(chunk) + (index - chunk * chunkRows) * this.averageHeight();
    }

    // The scroll position in the space the list is scrolled through that
    // shows the list from `offset` on, and the shift that goes with it: the
    // same, or in proportion when the list is taller than the space.
    placeFor(offset) {
        const total = this.offsetOf(this.chunkCount());
        const space = Math.min(total, mostSpace);
        const view = this.box.clientHeight;
        if (total <= space || total <= view) return { top: offset, shift: 0 };
        const top = (offset * (space - view)) / (total - view);
        return { top, shift: offset - top };
    }

    // Scrolls the list to show it from `offset` on.
    scrollToOffset(offset) {
        const place = this.placeFor(offset);
        this.shift = place.shift;
        this.box.scrollTop = place.top;
        this.lastTop = this.box.scrollTop;
    }

    // Draws the chunks that meet the view and its margins; the list's padding
    // stands for the rows above and below them. A row seen before keeps its
    // place on the screen while estimated heights above it become measured ones.
    //
    // A list taller than mostSpace is scrolled through a space of that height:
    // a short scroll moves it as far, a jump (the scroll bar dragged) goes to
    // the same proportion of the list, and near the space's ends the view is
    // moved, unseen, to its proportional place, so that scrolling on reaches
    // the list's ends. Heights measured anew can leave part of the view
    // undrawn: then it draws again, a few times at most.
    render(again = 0) {
        const chunks = this.chunkCount();
        const total = this.offsetOf(chunks);
        const space = Math.min(total, mostSpace);
        const view = this.box.clientHeight;
        const scrollTop = this.box.scrollTop;
        const jumped = total > space && Math.abs(scrollTop - this.lastTop) > 2 * view;
        // Where the view is in the list.
        const at = jumped ? (scrollTop * (total - view)) / Math.max(1, space - view) : scrollTop + this.shift;
        const nearEnds = scrollTop < view + marginPixels || scrollTop > space - 2 * view - marginPixels;
        // Once the list is whole, a view at its end stays there as the heights become known.
        const atEnd =
            this.finished &&
            scrollTop > 0 &&
            scrollTop + view >= this.box.scrollHeight - 1 &&
            (jumped || this.shift >= total - space - 1);
        if (total <= space) this.shift = 0;
        else if (jumped || nearEnds) this.shift = this.placeFor(at).shift;
        const { firstChunk, endChunk, blockTop } = this.chunksFor(at);
        const first = firstChunk * chunkRows;
        const end = Math.min(this.names.length, endChunk * chunkRows);
        let anchor = null;
        let anchorShift = 0;
        if (first !== this.first || end !== this.end) {
            if (!jumped) anchor = this.drawn.find((row) => row.offsetTop + row.offsetHeight > scrollTop);
            if (anchor) anchorShift = this.inView(anchor);
            const anchorIndex = anchor ? this.indexOf(anchor) : -1;
            this.draw(first, end);
            anchor = this.rowAt(anchorIndex);
        }
        // The pinned row back among the drawn ones is in their flow before they are measured.
        this.placePinned();
        this.measure();
        // The drawn rows lie within the space, and the space within the list.
        const drawnTop = this.offsetOf(firstChunk);
        const drawnBottom = this.offsetOf(endChunk);
        const measuredTotal = this.offsetOf(chunks);
        const measuredSpace = Math.min(measuredTotal, mostSpace);
        const lowest = Math.max(0, drawnBottom - measuredSpace);
        this.shift = Math.min(Math.max(this.shift, lowest), measuredTotal - measuredSpace, drawnTop);
        this.list.style.paddingTop = `${drawnTop - this.shift}px`;
        this.list.style.paddingBottom = `${measuredSpace - (drawnBottom - this.shift)}px`;
        this.placePinned();
        if (this.setSize !== this.names.length) {
            this.setSize = this.names.length;
            for (const row of this.pinned ? [...this.drawn, this.pinned] : this.drawn)
                row.setAttribute("aria-setsize", this.names.length);
        }
        // The view stays on the rows it showed: the anchor's, or the same
        // place among the drawn rows.
        let wanted = drawnTop + (at - blockTop) - this.shift;
        if (atEnd) wanted = this.box.scrollHeight;
        else if (anchor) wanted = scrollTop + this.inView(anchor) - anchorShift;
        if (Math.abs(wanted - scrollTop) > 0.01) this.box.scrollTop = wanted;
        this.lastTop = this.box.scrollTop;
        const now = this.chunksFor(this.box.scrollTop + this.shift);
        if (again < 3 && (now.firstChunk !== firstChunk || now.endChunk !== endChunk)) this.render(again + 1);
    }

    // Where a row's top is in the view, to the fraction of a pixel (offsetTop
    // is rounded, and a row seen before must not creep as the view redraws).
    inView(row) {
        return row.getBoundingClientRect().top - this.box.getBoundingClientRect().top;
    }

    // The chunks that meet the view, from `at` in the list, and its margins,
    // and where the first of them is.
    chunksFor(at) {
        const chunks = this.chunkCount();
        const top = at - marginPixels;
        const bottom = at + this.box.clientHeight + marginPixels;
        let chunk = 0;
        let offset = 0;
        while (chunk < chunks - 1 && offset + this.heightOf(chunk) <= top) offset += this.heightOf(chunk++);
        const firstChunk = chunk;
        const blockTop = offset;
        while (chunk < chunks && offset < bottom) offset += this.heightOf(chunk++);
        return { firstChunk, endChunk: chunk, blockTop };
    }

    // Draws rows first to end in place of those drawn, keeping the pinned row
    // (and so the focus) in the page.
    draw(first, end) {
        const pinned = this.pinned && this.pinned.isConnected ? this.pinned : null;
        const rows = (from, to) => {
            let html = "";
            for (let i = from; i < to; ++i) html += this.rowHtml(i);
            return html;
        };
        if (!pinned) {
            this.list.replaceChildren();
            this.list.insertAdjacentHTML("beforeend", rows(first, end));
        } else {
            while (pinned.previousSibling) pinned.previousSibling.remove();
            while (pinned.nextSibling) pinned.nextSibling.remove();
            const split = Math.max(first, Math.min(end, this.current));
            pinned.insertAdjacentHTML("beforebegin", rows(first, split));
            pinned.insertAdjacentHTML("afterend", rows(split === this.current ? split + 1 : split, end));
        }
        this.first = first;
        this.end = end;
        this.drawn = [...this.list.children].filter((row) => {
            const index = this.indexOf(row);
            return index >= first && index < end;
        });
        if (!pinned) this.pinned = this.rowAt(this.current);
    }

    // Takes the heights of the drawn chunks that are whole.
    measure() {
        for (let start = this.first; start < this.end; start += chunkRows) {
            const chunk = start / chunkRows;
            const last = Math.min(this.end, start + chunkRows) - 1;
            if (last - start + 1 < chunkRows && !this.finished) continue;
            const height = this.rowAt(last).getBoundingClientRect().bottom - this.rowAt(start).getBoundingClientRect().top;
            const before = this.heights[chunk];
            if (before === undefined) this.measuredRows += last - start + 1;
            this.measuredHeight += height - (before ?? 0);
            this.heights[chunk] = height;
        }
    }

    // The pinned row, when scrolled away from the drawn ones, lies where it
    // would be, out of the flow.
    placePinned() {
        const away = this.pinned && (this.current < this.first || this.current >= this.end);
        if (!this.pinned) return;
        this.pinned.classList.toggle("away", away);
        if (!away) return this.pinned.style.removeProperty("top");
        const space = Math.min(this.offsetOf(this.chunkCount()), mostSpace);
        this.pinned.style.top = `${Math.max(0, Math.min(space, this.rowOffset(this.current) - this.shift))}px`;
    }

    rowHtml(index) {
        const name = this.names[index];
        const text = escapeHtml(name);
        const kept = this.kept.has(name);
        const stop = (column) => (index === this.current && column === this.column ? 0 : -1);
        return (
            `<li aria-posinset="${index + 1}" aria-setsize="${this.names.length}"${index === this.found ? ' class="found"' : ""}>` +
            `<span class="name phonetic" lang="${nameLanguage}" tabindex="${stop(0)}">${text}</span>` +
            `<button type="button" class="keep" tabindex="${stop(1)}" aria-pressed="${kept}" aria-label="Keep ${text}">` +
            `${kept ? "\u2605" : "\u2606"}</button></li>`
        );
    }

    indexOf(row) {
        return Number(row.getAttribute("aria-posinset")) - 1;
    }

    // The element of row index, if it is drawn.
    rowAt(index) {
        if (index >= this.first && index < this.end) return this.drawn[index - this.first];
        return index === this.current && this.pinned ? this.pinned : null;
    }

    // The whole list as text, a name a line.
    text() {
        return this.names.map((name) => name + "\n").join("");
    }

    toggle(index) {
        const name = this.names[index];
        if (name === undefined) return;
        const kept = this.kept.toggle(name);
        this.showKept(name, kept);
        this.onChange(name, kept);
    }

    // Every drawn star of the name shows whether it is kept; the others are drawn so.
    showKept(name, kept) {
        const rows = this.pinned && !this.drawn.includes(this.pinned) ? [...this.drawn, this.pinned] : this.drawn;
        for (const row of rows) {
            if (this.names[this.indexOf(row)] !== name) continue;
            const star = row.lastElementChild;
            star.setAttribute("aria-pressed", String(kept));
            star.textContent = kept ? "\u2605" : "\u2606";
        }
    }

    // One Tab stop in the list: the element that last had the focus. Tab
    // back to a row scrolled away brings it into view among the others.
    rove(element) {
        if (!element.matches(".name, .keep")) return;
        const row = element.closest("li");
        const column = element.matches(".keep") ? 1 : 0;
        if (row.classList.contains("away")) this.reveal(this.indexOf(row), column);
        else this.makeCurrent(this.indexOf(row), column);
    }

    makeCurrent(index, column) {
        const row = this.rowAt(index);
        if (!row) return;
        if (this.pinned && this.pinned !== row) {
            for (const stop of this.pinned.children) stop.tabIndex = -1;
            if (this.pinned.classList.contains("away")) this.pinned.remove();
        }
        this.current = index;
        this.column = column;
        this.pinned = row;
        row.children[column].tabIndex = 0;
        row.children[1 - column].tabIndex = -1;
        this.placePinned();
    }

    // Scrolls the row into the view, draws it and gives it the list's Tab stop.
    reveal(index, column) {
        const drawn = this.rowAt(index);
        if (!drawn || drawn.classList.contains("away")) {
            const top = this.rowOffset(index);
            this.scrollToOffset(index > this.current ? top - this.box.clientHeight + this.averageHeight() : top);
            this.render();
        }
        if (!this.rowAt(index)) return false;
        this.makeCurrent(index, column);
        this.pinned.scrollIntoView({ block: "nearest" });
        this.render();
        return true;
    }

    focusRow(index, column) {
        if (this.reveal(index, column)) this.pinned.children[column].focus({ preventScroll: true });
    }

    // Shows row index as the one found (-1 for none).
    showFound(index) {
        const before = this.rowAt(this.found);
        if (before) before.classList.remove("found");
        this.found = index;
        if (index >= 0 && this.reveal(index, 0)) this.pinned.classList.add("found");
    }

    // Rows a page moves: those the view shows, but one.
    pageRows() {
        return Math.max(1, Math.floor(this.box.clientHeight / this.averageHeight()) - 1);
    }

    key(event) {
        const element = event.target;
        const row = element.closest("li");
        if (!row || !element.matches(".name, .keep")) return;
        const column = element.matches(".keep") ? 1 : 0;
        const index = this.indexOf(row);
        if (event.key === "k" || event.key === "K") {
            if (event.ctrlKey || event.metaKey || event.altKey) return;
            event.preventDefault();
            this.toggle(index);
            return;
        }
        const moves = {
            ArrowDown: [index + 1, column],
            ArrowUp: [index - 1, column],
            PageDown: [index + this.pageRows(), column],
            PageUp: [index - this.pageRows(), column],
            Home: [0, column],
            End: [this.names.length - 1, column],
            ArrowRight: [index, 1],
            ArrowLeft: [index, 0],
        };
        const move = moves[event.key];
        if (!move || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        this.focusRow(Math.max(0, Math.min(this.names.length - 1, move[0])), move[1]);
    }
}
