"""Runs fenmoor-cli in a throw-away home of its own and reads what it leaves behind."""

import os
import sqlite3
import subprocess
import tempfile
import unittest
from datetime import date, timedelta
from pathlib import Path

TABLE_FILES = ("file.dat", "file.idx", "income.dat", "income.idx",
               "expense.dat", "expense.idx", "budget.dat", "budget.idx")

PASSWORD_INCORRECT = "Password incorrect.  Try again!"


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

    def run(self, *args, data=None, env=None):
        folder = self.data if data is None else Path(data)
        completed = subprocess.run(
            [cli_path(), "--data", str(folder), *map(str, args)],
            env=self.env if env is None else env, capture_output=True, text=True, timeout=60)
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
        the beginning balance) and their date."""
        with sqlite3.connect(f"file:{self.data / 'budget.dat'}?mode=ro", uri=True) as db:
            rows = db.execute("SELECT ID, BudgetDate, BudgetID FROM Budget WHERE FileID = ?",
                              (budget_key,)).fetchall()
        epoch = date(1899, 12, 30)
        return {(origin, epoch + timedelta(days=days)): key for origin, days, key in rows}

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
        test.assertEqual(result.err, message.replace("\r", "\n") + "\n", note)
    else:
        test.assertNotEqual(result.err.strip(), "", note)
    test.assertEqual(result.out, "", note)
    test.assertEqual(cli.snapshot(), before,
                     f"the refused command changed the data folder{context}")
    return result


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
