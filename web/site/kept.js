// The kept names: kept in this browser's localStorage, across visits, and
// never sent anywhere. Where storage is refused (a private window, storage
// turned off) they last as long as the page.

const key = "ondrel-names.kept";
// Enough for any person's list, and far within what storage allows.
const mostKept = 10000;

function load() {
    try {
        const stored = JSON.parse(localStorage.getItem(key) || "[]");
        return Array.isArray(stored) ? stored.filter((name) => typeof name === "string").slice(0, mostKept) : [];
    } catch {
        return [];
    }
}

export class KeptNames {
    constructor() {
        this.names = load();
        this.stored = true;
    }

    has(name) {
        return this.names.includes(name);
    }

    // Keeps the name, or lets it go when it is kept; true when it is now kept.
    toggle(name) {
        if (this.has(name)) {
            this.remove(name);
            return false;
        }
        if (this.names.length >= mostKept) return false;
        this.names.push(name);
        this.save();
        return true;
    }

    remove(name) {
        this.names = this.names.filter((kept) => kept !== name);
        this.save();
    }

    clear() {
        this.names = [];
        this.save();
    }

    text() {
        return this.names.map((name) => name + "\n").join("");
    }

    save() {
        try {
            localStorage.setItem(key, JSON.stringify(this.names));
            this.stored = true;
        } catch {
            this.stored = false;
        }
    }
}
