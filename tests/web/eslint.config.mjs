// The page's JavaScript (web/site/) against ESLint's recommended rules and a
// few of its own, each script with what the place it runs in offers: the
// page's modules, the worker that makes the lists, the service worker, and
// the plain script that runs where modules cannot.
import js from "@eslint/js";
import globals from "globals";

export default [
    js.configs.recommended,
    {
        files: ["web/site/*.js"],
        languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: globals.browser },
        rules: { eqeqeq: "error", "no-var": "error", "prefer-const": "error" },
    },
    {
        files: ["web/site/names_worker.js"],
        languageOptions: { sourceType: "script", globals: { ...globals.worker, OndrelNamesCore: "readonly" } },
    },
    { files: ["web/site/sw.js"], languageOptions: { sourceType: "script", globals: globals.serviceworker } },
    { files: ["web/site/served.js"], languageOptions: { sourceType: "script" } },
];
