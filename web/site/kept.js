// The kept names: kept in this browser's localStorage, across visits, and
// never sent anywhere. Where storage is refused (a private window, storage
// turned off or full) they last as long as the page, and `stored` says so.

const key = "ondrel-names.kept";

function load() {
    try {
        const stored = JSON.parse(localStorage.getItem(key) || "[]");
        return Array.isArray(stored) ? [...new Set(stored.filter((name) => typeof name === "string"))] : [];
    } catch {
        return [];
    }
}

export class KeptNames {
    constructor() {
        this.names = load();
        this.kept = new Set(this.names);
        this.stored = true;
    }

    has(name) {
        return this.kept.has(name);
    }

    // Keeps the name, or lets it go when it is kept; true when it is now kept.
    toggle(name) {
        if (this.has(name)) {
            this.remove(name);
            return false;
        }
        this.names.push(name);
        this.kept.add(name);
        this.save();
        return true;
    }

    remove(name) {
        this.names = this.names.filter((kept) => kept !== name);
        this.kept.delete(name);
        this.save();
    }

    clear() {
        this.names = [];
        this.kept.clear();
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
