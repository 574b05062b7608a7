// The filter under the main fields: which names "Make Names" makes. Its
// fields are made from the core's description of the filter's parts; the
// core reads them as the user types and says how many different names they
// leave, or what is wrong, in one line beside them; a palette writes the
// kind's special letters; "No Filter" empties the fields.
import { nameLanguage } from "./list_view.js";
import { withAsciiDigits } from "./numbers.js";

const $ = (id) => document.getElementById(id);
const typedLetters = (part) => part.holds !== "count";

// The field of a part: its caption, with what a number counts, and its input.
function partField(part) {
    const field = document.createElement("div");
    field.className = "field";
    const label = document.createElement("label");
    label.htmlFor = part.key;
    label.textContent = part.unit ? `${part.caption} (${part.unit})` : part.caption;
    const input = document.createElement("input");
    input.id = part.key;
    input.type = "text";
    input.autocomplete = "off";
    input.spellcheck = false;
    if (part.placeholder) input.placeholder = part.placeholder;
    if (typedLetters(part)) {
        input.className = "phonetic";
        input.lang = nameLanguage;
        input.setAttribute("autocapitalize", "none");
        input.maxLength = 200;
    } else {
        input.inputMode = "numeric";
        input.maxLength = 20;
    }
    field.append(label, input);
    return field;
}

export class Filter {
    // asked(): the kind (man) and syllables the main fields ask for now.
    constructor(core, asked) {
        this.core = core;
        this.asked = asked;
        this.parts = core.filterParts();
        this.panel = $("filter");
        this.message = $("filter-message");
        this.keys = $("letter-keys");
        this.keysOfMan = null;
        $("filter-fields").replaceChildren(...this.parts.map(partField));
        // The text field the palette writes into: the last one that had the focus.
        const letterFields = this.parts.filter(typedLetters).map((part) => $(part.key));
        [this.firstText] = letterFields;
        this.lastText = this.firstText;
        for (const part of this.parts) $(part.key).addEventListener("input", () => this.update());
        for (const field of letterFields) field.addEventListener("focus", () => (this.lastText = field));
        $("no-filter").addEventListener("click", () => {
            this.set({});
            this.lastText.focus();
        });
        this.update();
    }

    // The fields' texts by key, the numbers of letters in digits 0-9.
    texts() {
        const texts = {};
        for (const part of this.parts) {
            const typed = $(part.key).value;
            texts[part.key] = typedLetters(part) ? typed : withAsciiDigits(typed);
        }
        return texts;
    }

    // Fills the fields (those not given empty); a filter that is on shows.
    set(texts) {
        for (const part of this.parts) $(part.key).value = texts[part.key] ?? "";
        if (this.update().on) this.panel.open = true;
    }

    // Has the core read the fields for what the main fields ask now, shows
    // what that leaves or what is wrong, and gives the reading: {on, left,
    // line} or {on, field, message, line}.
    update() {
        const { man, syllables } = this.asked();
        this.showKeys(man);
        const read = this.core.readFilter(man, syllables, this.texts());
        const refused = read.message !== undefined;
        for (const part of this.parts) {
            const field = $(part.key);
            const wrong = refused && read.field === part.key;
            field.setAttribute("aria-invalid", String(wrong));
            if (wrong) field.setAttribute("aria-describedby", "filter-message");
            else field.removeAttribute("aria-describedby");
        }
        this.message.classList.toggle("refused", refused);
        this.message.textContent = read.line;
        $("filter-state").textContent = read.on ? "on" : "";
        document.title = read.on ? "Ondrel Names \u2014 filtered" : "Ondrel Names";
        return read;
    }

    // Shows the filter, with the focus where it is wrong when `focus`.
    showRefusal(read, { focus }) {
        this.panel.open = true;
        if (focus) (read.field ? $(read.field) : this.firstText).focus();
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
