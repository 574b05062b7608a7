#!/usr/bin/env python3
"""Reads the tool's tsv and json output with real parsers and checks it
against the text and 8-bit forms of the same names.

usage: cli_formats_test.py [EMULATOR...] ONDREL_NAMES_CLI
(an emulator such as Wine runs a cross-built tool)
"""
import json
import subprocess
import sys
import unittest

CLI = sys.argv[1:] or ["ondrel-names-cli"]
del sys.argv[1:]
KEYS = ["name", "syllables", "legacy_hex", "vowels", "stress", "stress_choices", "ipa"]
VOWELS = {"a", "e", "i", "u", "\u0259"}


def run(*args):
    done = subprocess.run([*CLI, *args], capture_output=True, stdin=subprocess.DEVNULL, check=False)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr!r}")
    return done.stdout


def refuse(value):
    raise ValueError(f"not JSON: {value}")


def strict_object(pairs):
    keys = [k for k, _ in pairs]
    if len(set(keys)) != len(keys):
        raise ValueError(f"a key twice: {keys}")
    return dict(pairs)


def json_lines(data):
    """Each line parsed strictly: UTF-8, LF only, one object, no NaN, no repeated key."""
    text = data.decode("utf-8")
    if not text:
        return []
    assert text.endswith("\n") and "\r" not in text, repr(text[-20:])
    return [json.loads(line, object_pairs_hook=strict_object, parse_constant=refuse)
            for line in text[:-1].split("\n")]


def check_saying(test, record):
    """The types and the sense of the fields that say how a name is said."""
    vowels, stress, choices = record["vowels"], record["stress"], record["stress_choices"]
    test.assertIsInstance(vowels, list)
    test.assertTrue(vowels and all(isinstance(v, str) and v in VOWELS for v in vowels), vowels)
    test.assertEqual(len(vowels), sum(record["name"].count(v) for v in VOWELS))
    test.assertTrue(stress is None or type(stress) is int, stress)
    test.assertIsInstance(choices, list)
    test.assertTrue(all(type(c) is int and 1 <= c <= len(vowels) for c in choices), choices)
    test.assertEqual(choices, sorted(set(choices)))
    if stress is None:
        test.assertGreater(len(choices), 1)
    else:
        test.assertEqual(choices, [stress])
    test.assertIsInstance(record["ipa"], str)
    test.assertTrue(record["ipa"])


def tsv_rows(data, line_end="\n"):
    text = data.decode("utf-8")
    assert text.endswith(line_end), repr(text[-20:])
    rows = [line.split("\t") for line in text[: -len(line_end)].split(line_end)]
    assert rows[0] == KEYS, rows[0]
    return [dict(zip(KEYS, row, strict=True)) for row in rows[1:]]


class JsonLines(unittest.TestCase):
    def test_each_line_is_a_mans_name_made_of_its_syllables(self):
        records = json_lines(run("-c5", "-mv", "--format", "json", "--seed", "7"))
        self.assertEqual(len(records), 5)
        text = run("-c5", "-m", "--seed", "7").decode("utf-8").splitlines()
        legacy = run("-c5", "-m", "--seed", "7", "--legacy").split(b"\n")[:-1]
        # The tsv lines are checked to be man's names by the C++ tests.
        rows = tsv_rows(run("-c5", "-m", "--format", "tsv", "--seed", "7"))
        for record, name, codes, row in zip(records, text, legacy, rows, strict=True):
            self.assertEqual(list(record), KEYS)
            self.assertIsInstance(record["syllables"], list)
            self.assertTrue(all(isinstance(s, str) and s for s in record["syllables"]))
            self.assertEqual("".join(record["syllables"]), record["name"])
            self.assertEqual(record["name"], name)
            self.assertEqual(record["legacy_hex"], codes.hex())
            self.assertEqual(row["name"], record["name"])
            self.assertEqual(row["syllables"], "\u00b7".join(record["syllables"]))
            self.assertEqual(row["legacy_hex"], record["legacy_hex"])
            check_saying(self, record)
            # In tsv, lists are joined by a middle dot and a missing stress is empty.
            self.assertEqual(row["vowels"], "\u00b7".join(record["vowels"]))
            self.assertEqual(row["stress"], "" if record["stress"] is None else str(record["stress"]))
            self.assertEqual(row["stress_choices"], "\u00b7".join(map(str, record["stress_choices"])))
            self.assertEqual(row["ipa"], record["ipa"])

    def test_saying_fields_and_the_text_form_agree(self):
        records = json_lines(run("-c", "3000", "-s", "4", "--format", "json", "--seed", "11"))
        sayings = run("-c", "3000", "-s", "4", "--stress", "--ipa", "--seed", "11").decode("utf-8").splitlines()
        undecided = 0
        for record, saying in zip(records, sayings, strict=True):
            check_saying(self, record)
            columns = saying.split("\t")
            self.assertEqual(columns[-1], record["ipa"])
            if record["stress"] is None:
                undecided += 1
                self.assertEqual(columns[0], record["name"])
                self.assertEqual(len(columns[1].split(" / ")), len(record["stress_choices"]))
            else:
                self.assertEqual(len(columns), 2)
        self.assertGreater(undecided, 0)

    def test_stress_and_ipa_change_no_record(self):
        for form in ("json", "tsv"):
            plain = run("-c", "50", "--format", form, "--seed", "4")
            self.assertEqual(run("-c", "50", "--format", form, "--seed", "4", "--stress", "--ipa"), plain)

    def test_any_count_parses(self):
        # Several output blocks; no record split between them.
        records = json_lines(run("-c", "100000", "-s", "3", "--format=json", "--seed", "3"))
        self.assertEqual(len(records), 100000)
        self.assertTrue(all(len(r["syllables"]) == 3 for r in records))
        self.assertEqual(json_lines(run("-c", "0", "--format", "json")), [])
        self.assertEqual(run("-c", "0", "--format", "tsv"), "\t".join(KEYS).encode() + b"\n")

    def test_crlf_ends_tsv_lines_but_not_json_lines(self):
        plain = json_lines(run("-c", "40", "--format", "json", "--seed", "9"))
        self.assertEqual(json_lines(run("-c", "40", "--format", "json", "--seed", "9", "--crlf")), plain)
        rows = tsv_rows(run("-c", "40", "--format", "tsv", "--seed", "9", "--crlf"), "\r\n")
        self.assertEqual([r["name"] for r in rows], [r["name"] for r in plain])

    def test_unique_lists_every_name_once(self):
        records = json_lines(run("--unique", "-m", "-s", "1", "-c", "43", "--format", "json", "--seed", "2"))
        self.assertEqual(len({r["name"] for r in records}), 43)
        rows = tsv_rows(run("--unique", "-m", "-s", "1", "-c", "43", "--format", "tsv", "--seed", "2"))
        self.assertEqual([r["name"] for r in rows], [r["name"] for r in records])


class StatsObject(unittest.TestCase):
    def stats(self, *args):
        (figures,) = json_lines(run("--stats", "--format", "json", *args))
        self.assertEqual(list(figures), ["kind", "syllables", "count", "different_names", "two_alike",
                                         "repeat_chance", "expected_repeats"])
        for key in ("repeat_chance", "expected_repeats"):
            figure = figures[key]
            self.assertLessEqual(figure["low"], figure["value"])
            self.assertLessEqual(figure["value"], figure["high"])
        return figures

    def test_exact_figures(self):
        figures = self.stats("-m", "-s", "1", "-c", "20")
        self.assertEqual((figures["kind"], figures["syllables"], figures["count"]), ("man", 1, 20))
        self.assertEqual(figures["different_names"], "43")
        self.assertAlmostEqual(1 / figures["two_alike"], 25.9, delta=0.05)
        self.assertTrue(figures["repeat_chance"]["exact"])
        self.assertEqual(figures["repeat_chance"]["low"], figures["repeat_chance"]["high"])

    def test_a_chance_lies_between_0_and_1(self):
        # Near certainty, the rounding of the error bound once took the high
        # bound of a chance above 1.
        for kind in ("-m", "-w"):
            for syllables in range(4, 9):
                for count in ("1000000", "1000000000"):
                    chance = self.stats(kind, "-s", str(syllables), "-c", count)["repeat_chance"]
                    with self.subTest(kind=kind, syllables=syllables, count=count):
                        self.assertGreaterEqual(chance["low"], 0)
                        self.assertLessEqual(chance["high"], 1)

    def test_large_counts_are_strings_and_estimates_have_bounds(self):
        figures = self.stats("-w", "-s", "20", "-c", "1000000000")
        table = run("--stats", "-w", "-s", "20", "-c", "1000000000").decode()
        self.assertGreater(len(figures["different_names"]), 30)
        self.assertIn(" " + figures["different_names"] + "  exact", table)
        chance = figures["repeat_chance"]
        self.assertFalse(chance["exact"])
        self.assertGreater(chance["high"], chance["value"])


if __name__ == "__main__":
    unittest.main()
