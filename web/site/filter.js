// The filter under the main fields: which names "Make Names" makes. The core
// reads the fields (ondrel_set_filter) as the user types and says how many
// different names they leave, or what is wrong, in one line beside them; a
// palette writes the kind's special letters; "No Filter" empties the fields.
import { filterFields, filterNumberFields, filterTextFields } from "./filter_fields.js";
import { nameLanguage } from "./list_view.js";
import { withAsciiDigits } from "./numbers.js";

const $ = (id) => document.getElementById(id);

export class Filter {
    // asked(): the kind (man) and syllables the main fields ask for now.
    constructor(core, asked) {
        this.core = core;
        this.asked = asked;
        this.panel = $("filter");
        this.message = $("filter-message");
        this.keys = $("letter-keys");
        this.keysOfMan = null;
        // The text field the palette writes into: the last one that had the focus.
        this.lastText = $(filterTextFields[0]);
        for (const id of filterFields) $(id).addEventListener("input", () => this.update());
        for (const id of filterTextFields) $(id).addEventListener("focus", () => (this.lastText = $(id)));
        $("no-filter").addEventListener("click", () => {
            this.set({});
            this.lastText.focus();
        });
        this.update();
    }

    // The fields' texts by id, the numbers of letters in digits 0-9.
    texts() {
        const texts = {};
        for (const id of filterFields)
            texts[id] = filterNumberFields.includes(id) ? withAsciiDigits($(id).value) : $(id).value;
        return texts;
    }

    // The same texts in the order the core reads them.
    textsInOrder() {
        const texts = this.texts();
        return filterFields.map((id) => texts[id]);
    }

    // Fills the fields (those not given empty); a filter that is on shows.
    set(texts) {
        for (const id of filterFields) $(id).value = texts[id] ?? "";
        if (this.update().on) this.panel.open = true;
    }

    // Has the core read the fields for what the main fields ask now, shows
    // what that leaves or what is wrong, and gives the reading: {on, line}
    // or {on, field, message}.
    update() {
        const { man, syllables } = this.asked();
        this.showKeys(man);
        const read = this.core.setFilter(man, syllables, this.texts());
        for (const id of filterFields) {
            const wrong = read.message !== undefined && read.field === id;
            $(id).setAttribute("aria-invalid", String(wrong));
            if (wrong) $(id).setAttribute("aria-describedby", "filter-message");
            else $(id).removeAttribute("aria-describedby");
        }
        this.message.classList.toggle("refused", read.message !== undefined);
        if (read.message !== undefined) {
            const caption = read.field ? `${$(read.field).labels[0].textContent}: ` : "";
            this.message.textContent = caption + read.message;
        } else {
            this.message.textContent = read.line;
        }
        $("filter-state").textContent = read.on ? "on" : "";
        document.title = read.on ? "Ondrel Names \u2014 filtered" : "Ondrel Names";
        return read;
    }

    // Shows the filter, with the focus where it is wrong when `focus`.
    showRefusal(read, { focus }) {
        this.panel.open = true;
        if (focus) $(read.field || filterTextFields[0]).focus();
    }

    // The palette: a key for each of the kind's special letters.
    showKeys(man) {
        if (this.keysOfMan === man) return;
        this.keysOfMan = man;
        this.keys.replaceChildren(
            ...this.core.specialLetters(man).map((letter) => {
                const key = document.createElement("button");
                key.type = "button";
                key.className = "letter-key phonetic";
                key.lang = nameLanguage;
                key.textContent = letter;
                key.setAttribute("aria-label", `Letter ${letter}`);
                key.title = `Write ${letter} where the cursor is`;
                // A pointer leaves the focus, and a phone's keyboard, in the text field.
                key.addEventListener("pointerdown", (event) => event.preventDefault());
                key.addEventListener("click", () => this.write(letter));
                return key;
            }),
        );
    }

    write(letter) {
        const field = this.lastText;
        field.setRangeText(letter, field.selectionStart, field.selectionEnd, "end");
        field.dispatchEvent(new Event("input"));
    }
}
