"""Runs fenmoor-cli in a throw-away home of its own and reads what it leaves behind."""

import json
import os
import select
import sqlite3
import subprocess
import tempfile
import unittest
from datetime import date, timedelta
from pathlib import Path

TABLE_FILES = ("file.dat", "file.idx", "income.dat", "income.idx",
               "expense.dat", "expense.idx", "budget.dat", "budget.idx",
               "occurrence.dat", "occurrence.idx")

PASSWORD_INCORRECT = "Password incorrect.  Try again!"
PASSWORD_VARIABLE = "FENMOOR_PASSWORD"
WARNING_PREFIX = "fenmoor-cli: warning: "


def cli_path():
    path = os.environ.get("FENMOOR_CLI")
    if not path:
        raise RuntimeError("FENMOOR_CLI names no fenmoor-cli program")
    return path


class Result:
    def __init__(self, completed):
        self.code = completed.returncode
        self.out = completed.stdout
        self.err = completed.stderr

    def message(self):
        """Standard error without the warnings that a password on the command line gives."""
        return "".join(line for line in self.err.splitlines(keepends=True)
                       if not line.startswith(WARNING_PREFIX))

    def rows(self):
        """The tab-separated lines of standard output, each split into its fields."""
        return [line.split("\t") for line in self.out.splitlines()]

    def __repr__(self):
        return f"exit {self.code}\nstdout:\n{self.out}stderr:\n{self.err}"


class Cli:
    """One home folder with its own settings and data folder."""

    def __init__(self, root):
        self.root = Path(root)
        self.data = self.root / "data"
        self.config = self.root / "config"
        self.config.mkdir(parents=True, exist_ok=True)
        self.env = dict(os.environ,
                        XDG_CONFIG_HOME=str(self.config),
                        XDG_DATA_HOME=str(self.root / "share"),
                        LANG="en_US.UTF-8", LC_ALL="")
        # A password from the environment of whoever runs the tests would open every budget.
        self.env.pop(PASSWORD_VARIABLE, None)

    def command(self, args, data=None):
        """The whole command line of a run."""
        folder = self.data if data is None else Path(data)
        return [cli_path(), "--data", str(folder), *map(str, args)]

    def run(self, *args, data=None, env=None):
        """Runs a command with standard input at its end: never a terminal, so that nothing
        asks. `env` adds to the home's environment."""
        completed = subprocess.run(
            self.command(args, data), env=dict(self.env, **(env or {})),
            stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
        return Result(completed)

    def run_on_terminal(self, *args, answers=(), env=None):
        """Runs a command with a terminal (a pseudo-terminal, as echoing as a fresh one is) for
        standard input and standard error, and types each answer at the next prompt, a text
        ending in ": ". The result's `err` is what the terminal showed, line breaks as "\n"."""
        master, slave = os.openpty()
        process = subprocess.Popen(
            self.command(args), env=dict(self.env, **(env or {})), stdin=slave,
            stdout=subprocess.PIPE, stderr=slave)
        os.close(slave)
        shown = b""
        pending = list(answers)
        try:
            while True:
                if not select.select([master], [], [], 30)[0]:
                    process.kill()
                    raise AssertionError(f"fenmoor-cli waits with {shown!r} on its terminal")
                try:
                    chunk = os.read(master, 4096)
                except OSError:  # the program has closed its end of the terminal
                    break
                if not chunk:
                    break
                shown += chunk
                if pending and shown.endswith(b": "):
                    os.write(master, pending.pop(0).encode() + b"\n")
            out = process.stdout.read().decode()
            process.wait(timeout=60)
        finally:
            os.close(master)
            process.stdout.close()
        completed = subprocess.CompletedProcess(
            args, process.returncode, out, shown.decode().replace("\r\n", "\n"))
        return Result(completed)

    def ok(self, *args):
        """Runs a command that must succeed and returns its output rows."""
        result = self.run(*args)
        if result.code != 0:
            raise AssertionError(f"fenmoor-cli {' '.join(map(str, args))} failed: {result!r}")
        return result.rows()

    def new_key(self, *args):
        rows = self.ok(*args)
        assert len(rows) == 1 and len(rows[0]) == 1, rows
        return rows[0][0]

    def entry_keys(self, budget_key):
        """The keys of a budget's ledger entries, by the key of their item (or of the budget, for
        the beginning balance), their date and their amount: a list, since a changed occurrence
        may fall on the day of another of its item."""
        with sqlite3.connect(f"file:{self.data / 'budget.dat'}?mode=ro", uri=True) as db:
            rows = db.execute("SELECT ID, BudgetDate, BudgetAmount, BudgetID FROM Budget "
                              "WHERE FileID = ?", (budget_key,)).fetchall()
        epoch = date(1899, 12, 30)
        keys = {}
        for origin, days, amount, key in rows:
            keys.setdefault((origin, epoch + timedelta(days=days), amount), []).append(key)
        return keys

    def set_short_date_format(self, fmt):
        (self.config / "Fenmoor.ini").write_text(f"[Settings]\nShortDateFormat={fmt}\n")

    def snapshot(self, folder=None):
        """Every file below the data folder with its bytes, to prove that nothing changed."""
        root = self.data if folder is None else Path(folder)
        if not root.exists():
            return {}
        return {str(p.relative_to(root)): p.read_bytes()
                for p in sorted(root.rglob("*")) if p.is_file()}


def options(fields):
    """A dict of option names and values as command-line words."""
    return [word for name, value in fields.items() for word in (f"--{name}", value)]


def assert_refused(test, cli, args, message, code=1, context=""):
    """The command fails with this message (None: any text) and stores nothing."""
    before = cli.snapshot()
    result = cli.run(*args)
    note = f"{result!r}{context}"
    test.assertEqual(result.code, code, note)
    if message is not None:
        test.assertEqual(result.message(), message.replace("\r", "\n") + "\n", note)
    else:
        test.assertNotEqual(result.message().strip(), "", note)
    test.assertEqual(result.out, "", note)
    test.assertEqual(cli.snapshot(), before,
                     f"the refused command changed the data folder{context}")
    return result


class Number(str):
    """A JSON number, kept as the text it was written with."""


# The fields of each listing's JSON objects, in the order of the tab-separated columns.
JSON_FIELDS = {
    "budget list": ("key", "name", "begin", "end", "balance", "protected", "keep"),
    "item list": ("kind", "key", "name", "begin", "end", "interval", "amount", "total",
                  "weekend"),
    "occurrence list": ("item", "planned", "date", "amount", "status"),
    "ledger": ("date", "name", "amount", "balance"),
    "update": ("kind", "item", "date", "name", "amount"),
    # Each line of the summary has fields of its own, named by its first.
    "summary": {"lowest": ("line", "date", "amount"), "below-zero": ("line", "date", "days"),
                "below-keep": ("line", "date", "days"), "ending": ("line", "amount")},
}
JSON_NUMBERS = {"balance", "amount", "total", "keep", "days"}
JSON_DATES = {"begin", "end", "date"}


def assert_json_matches(test, cli, args, context=""):
    """Runs a listing plain and with --json and holds the JSON document against the lines field
    by field: one object per line with the listing's field names; dates as "YYYY-MM-DD" strings,
    amounts as numbers with the very digits of the line, yes/no as true/false, an empty
    amount and a date of "-" as null. The ledger's last line, the ending balance, has no object. Returns the
    document."""
    plain = cli.run(*args)
    result = cli.run(*args, "--json")
    note = f"{result!r}{context}"
    test.assertEqual((plain.code, result.code), (0, 0), note)
    document = json.loads(result.out, parse_float=Number, parse_int=Number)
    rows = plain.rows()
    command = next(name for name in JSON_FIELDS if args[:len(name.split())] == name.split())
    if command == "ledger":
        test.assertEqual(rows[-1][0], "Ending Balance", note)
        rows = rows[:-1]
    test.assertIsInstance(document, list, note)
    test.assertEqual(len(document), len(rows), note)
    for number, (item, row) in enumerate(zip(document, rows)):
        where = f"row {number} of {' '.join(args)}{context}"
        fields = JSON_FIELDS[command]
        if isinstance(fields, dict):
            fields = fields[row[0]]
        test.assertEqual(tuple(item), fields, where)
        for (name, value), text in zip(item.items(), row):
            if value == "-" == text:
                continue  # a changed occurrence's date or amount kept as planned
            if name in JSON_NUMBERS:
                test.assertIsInstance(value, (Number, type(None)), f"{name}, {where}")
                none = "-" if name == "keep" else ""
                test.assertEqual(none if value is None else value, text, f"{name}, {where}")
            elif value is None and name in JSON_DATES:
                test.assertEqual(text, "-", f"{name}, {where}")  # no such date
            elif name == "protected":
                test.assertEqual({True: "yes", False: "no"}[value], text, where)
            else:
                test.assertEqual(type(value), str, f"{name}, {where}")
                test.assertEqual(value, text, f"{name}, {where}")
                if name in JSON_DATES:
                    test.assertRegex(value, r"^\d{4}-\d{2}-\d{2}$", where)
    return document


def new_cli(test):
    """A home with an empty data folder, removed when the test ends."""
    tmp = tempfile.TemporaryDirectory(prefix="fenmoor-cli-")
    test.addCleanup(tmp.cleanup)
    cli = Cli(tmp.name)
    cli.data.mkdir()
    return cli


class CliTestCase(unittest.TestCase):
    """A fresh, initialised data folder for every test."""

    maxDiff = None

    def setUp(self):
        self.cli = new_cli(self)
        self.cli.ok("init")

    def add_budget(self, name="Home", begin="2024-01-31", end="2024-12-31", balance="1000"):
        return self.cli.new_key("budget", "add", *options(
            {"name": name, "begin": begin, "end": end, "balance": balance}))

    def add_item(self, budget, kind="income", name="Pay", begin="2024-01-31", end="2024-12-31",
                 interval="Monthly", amount="100"):
        return self.cli.new_key("item", "add", kind, "--budget", budget, *options(
            {"name": name, "begin": begin, "end": end, "interval": interval, "amount": amount}))

    def assertRefused(self, args, message, code=1):
        return assert_refused(self, self.cli, args, message, code)
