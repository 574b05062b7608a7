// Numbers in the fields as the window reads and writes them: the browser's
// locale (its default for Intl) gives the decimal separator and the digits a
// lowered number is written in; digits of any script read as 0-9.

const parts = new Intl.NumberFormat().formatToParts(1.5);
export const decimalSeparator = (parts.find((part) => part.type === "decimal") || { value: "." }).value;
const zero = new Intl.NumberFormat(undefined, { useGrouping: false }).format(0).codePointAt(0);

const isDigit = (codePoint) => /^\p{Nd}$/u.test(String.fromCodePoint(codePoint));

// Every script's digits are runs of ten from its zero, and where runs touch
// each run is whole: a digit's value is its distance from the start of its
// stretch of digits, modulo ten.
function digitValue(codePoint) {
    let start = codePoint;
    while (isDigit(start - 1)) start -= 1;
    return (codePoint - start) % 10;
}

// The text with every decimal digit, of whatever script, as its ASCII digit.
export function withAsciiDigits(text) {
    let ascii = "";
    for (const char of text) {
        const codePoint = char.codePointAt(0);
        ascii += codePoint > 0x7f && isDigit(codePoint) ? String(digitValue(codePoint)) : char;
    }
    return ascii;
}

// A number the core wrote (0-9 and '.') in the locale's digits and separator.
export function inLocaleDigits(text) {
    let local = "";
    for (const char of text) {
        if (char >= "0" && char <= "9") local += String.fromCodePoint(zero + Number(char));
        else if (char === ".") local += decimalSeparator;
        else local += char;
    }
    return local;
}

// A count of things, in the singular after 1: counted(1, "name", "names") is "1 name".
export const counted = (n, one, many) => (n === 1 ? `1 ${one}` : `${n} ${many}`);
