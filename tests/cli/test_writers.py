"""Several writers on one data folder: command-line processes side by side, and Fenmoor."""

import fcntl
import os
import sqlite3
import subprocess

from harness import CliTestCase, cli_path, options

ADDS = 200


class TwoWritersTest(CliTestCase):
    def test_two_processes_adding_at_once_share_no_key_and_lose_nothing(self):
        budget = self.add_budget("Home")
        base = [cli_path(), "--data", str(self.cli.data), "item", "add"]
        loops = []
        for kind in ("income", "expense"):
            # One shell per writer runs its adds back to back, so the two overlap throughout.
            words = " ".join(f"'{w}'" for w in [*base, kind, "--budget", budget, *options(
                {"begin": "2024-01-31", "end": "2024-03-31", "interval": "Monthly",
                 "amount": "1"})])
            script = (f"for i in $(seq {ADDS}); do {words} --name {kind}$i >/dev/null "
                      f"|| exit 1; done")
            loops.append(subprocess.Popen(["/bin/sh", "-c", script], env=self.cli.env,
                                          stderr=subprocess.PIPE, text=True))
        for loop in loops:
            _, err = loop.communicate(timeout=600)
            self.assertEqual(loop.returncode, 0, err)

        keys = []
        for table, column in (("file", "FileID"), ("income", "IncomeID"),
                              ("expense", "ExpenseID"), ("budget", "BudgetID")):
            with sqlite3.connect(f"file:{self.cli.data / (table + '.dat')}?mode=ro",
                                 uri=True) as db:
                keys += [row[0] for row in db.execute(f"SELECT {column} FROM {table}")]
        self.assertEqual(len(keys), len(set(keys)), "a key is shared")
        with sqlite3.connect(f"file:{self.cli.data / 'income.dat'}?mode=ro", uri=True) as db:
            self.assertEqual(db.execute("SELECT count(*) FROM Income").fetchone()[0], ADDS)
        with sqlite3.connect(f"file:{self.cli.data / 'expense.dat'}?mode=ro", uri=True) as db:
            self.assertEqual(db.execute("SELECT count(*) FROM Expense").fetchone()[0], ADDS)
        # Three monthly entries per item and the beginning balance, then the ending balance.
        ledger = self.cli.ok("ledger", "--budget", budget)
        self.assertEqual(ledger[-1][0], "Ending Balance")
        self.assertEqual(len(ledger) - 1, 1 + 3 * 2 * ADDS)


class FenmoorHoldsTheFolderTest(CliTestCase):
    def test_writing_commands_refuse_while_fenmoor_has_the_folder_open(self):
        budget = self.add_budget("Home")
        backup = self.cli.root / "b.zip"
        self.cli.ok("backup", "--to", backup)
        lock = os.open(self.cli.data / ".fenmoor.lock", os.O_RDWR | os.O_CREAT)
        self.addCleanup(os.close, lock)
        # Fenmoor holds its lock exclusively for as long as it has the folder open.
        fcntl.flock(lock, fcntl.LOCK_EX)
        message = (f'Fenmoor has the data folder "{self.cli.data}" open. Close Fenmoor first, '
                   "then try again.")
        for args in (["budget", "add", "--name", "Car", "--begin", "2024-01-01", "--end",
                      "2024-12-31", "--balance", "0"],
                     ["item", "add", "income", "--budget", budget, "--name", "Pay", "--begin",
                      "2024-01-31", "--end", "2024-12-31", "--interval", "Monthly",
                      "--amount", "5"],
                     ["budget", "delete", budget],
                     ["restore", backup]):
            with self.subTest(args=args):
                self.assertRefused(args, message)
        # Reading goes on.
        self.assertEqual(len(self.cli.ok("budget", "list")), 1)
        # A lock of a process that ended is no lock.
        fcntl.flock(lock, fcntl.LOCK_UN)
        self.add_budget("Car")
