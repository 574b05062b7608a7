// Opened from the file system, a browser runs none of the page's modules and
// loads no WebAssembly: the page says how to open it instead of reloading
// itself at Make Names. (A plain script, which file:// still runs.)
if (location.protocol === "file:") {
    document.getElementById("request").addEventListener("submit", (event) => event.preventDefault());
    document.getElementById("make-names").disabled = true;
    const note = document.getElementById("served-note");
    note.textContent =
        "This page needs to be served to work: run make run-web, or put its folder on a web server, and open the address.";
    note.hidden = false;
}
